/*
 * Runs a boss fight of two paired hunters. The boss class holds what outlasts a single step: the
 * link to the companion, the damage prices, the ball over the crystal and the reaction to a death.
 * The task classes below are steps of the behaviour trees and play the claws, charge, whirl, joint
 * ball skill and rage through endless routines, which they stop when paused or ended. Steps of the
 * two hunters steer each other through flags on the bosses, such as startGroupSkill, isBreak and
 * rage, which OnUpdate polls. Loading pairs the hunters, and a death breaks the ball and leaves
 * the survivor raging.
 */
#include "game/battle/kinds/gve/bosses/BOSS_Hell_Hunter.h"

#include "game/ai/actor/Battlefield.h"
#include "game/ai/actor/control/AiController.h"
#include "game/ai/actor/control/BehaviorController.h"
#include "game/ai/actor/control/FightingController.h"
#include "game/ai/actor/control/MTasks.h"
#include "game/ai/actor/control/MoveController.h"
#include "game/battle/BattleController.h"
#include "game/battle/kinds/gve/BattleGVEAIController.h"
#include "game/battle/kinds/gve/BattleGVEController.h"
#include "game/battle/kinds/gve/tasks/GVEBossAction.h"
#include "game/core/GameDebug.h"
#include "game/core/events/Events.h"
#include "game/fx/audio/AudioController.h"
#include "game/gve/GVETarget.h"
#include "game/gve/effects/GVEEffects.h"

namespace game {
namespace {

// Tells whether the object still exists, since a weak reference can outlive what it points to.
bool Present(const Weak<Entity>& object) { return static_cast<bool>(object.Lock()); }

Ref<MagickaMonsterSkillData> FirstOf(const List<Ref<MagickaMonsterSkillData>>& list) {
    return list.IsEmpty() ? nullptr : list[0];
}

}  // namespace

// Making and pairing

void BOSS_Hell_Hunter::Construct() {
    GVEAIBossBase::Construct();
    // Taken back in OnBeforeDie and again in Dispose, so the event does not reach a hunter that is
    // gone.
    Events::Event_EndGVEGame.Register({this, &BOSS_Hell_Hunter::EndGVEGame});
}

// Every model but the first gives false, so code that must rule out other models tests both IDs
// itself.
bool BOSS_Hell_Hunter::IsFirst() const { return AiInfo->modelID == AIModelID::BOSS_Hell_Hunter1; }

BehaviorName BOSS_Hell_Hunter::BossTree() const {
    // The tree whose name ends in 1 belongs to the second hunter, not the first.
    return IsFirst() ? BehaviorName::Model_BOSS_Hell_Hunter : BehaviorName::Model_BOSS_Hell_Hunter1;
}

// Links the two hunters when the later one loads: the earlier finds no partner in the list, and
// the later one then sets both ends.
void BOSS_Hell_Hunter::OnLoadGameObject(const Ref<AITransform>& model) {
    GVEAIBossBase::OnLoadGameObject(model);
    const AIModelID other = IsFirst() ? AIModelID::BOSS_Hell_Hunter2 : AIModelID::BOSS_Hell_Hunter1;
    if (AiInfo->modelID != AIModelID::BOSS_Hell_Hunter1 && AiInfo->modelID != AIModelID::BOSS_Hell_Hunter2) return;
    const Ref<BattleGVEAIController> units = BattleCtrl<BattleGVEAIController>();
    if (!units) return;
    for (const Ref<AIBase>& ai : units->curAIList) {
        const auto hunter = ai.As<BOSS_Hell_Hunter>();
        if (!hunter || hunter.Get() == this || hunter->isDead || !hunter->aiView) continue;
        // A hunter that already has a companion is passed over, so with several pairs in the field
        // each newcomer takes a free one.
        if (hunter->AiInfo->modelID != other || hunter->companion) continue;
        companion = hunter;
        // The other end is set here because that hunter's own search has already run.
        hunter->companion = this;
        return;
    }
}

Ref<GVEEffectPlay> BOSS_Hell_Hunter::Effects() const { return effectPlay.Lock(); }

// Skills

bool BOSS_Hell_Hunter::UseSkill() {
    if (!gveAIInfo) return false;
    // A row becomes the current skill, whose properties price the blows and time the tasks.
    // Without one the earlier row stays current and the caller falls back to claws.
    const Ref<MagickaMonsterSkillData> row = TakeBandRow(gveAIInfo->monsterSkillDatas2);
    if (!row) return false;
    currentmMagickaSkillInfo = row;
    return true;
}

// Prices one blow of the given type from the base damage and the skill rows. With a base of 100
// and a property5 of 1.5, a charge blow costs 150, before the obstacle factor.
float BOSS_Hell_Hunter::GetSkillDamage(SkillType type) const {
    const float base = BaseDamage();
    const Ref<MagickaMonsterSkillData> rageRow = gveAIInfo ? FirstOf(gveAIInfo->monsterSkillDatas4) : nullptr;
    const Ref<MagickaMonsterSkillData> groupRow = gveAIInfo ? FirstOf(gveAIInfo->monsterSkillDatas3) : nullptr;
    float damage = base;
    bool againstObstacle = true;
    switch (type) {
        case SkillType::ChargeForward:
        case SkillType::Whirlwind:
            // Without a current row the factor is 1, so the blow falls back to the plain base
            // damage.
            damage = (currentmMagickaSkillInfo ? currentmMagickaSkillInfo->property5 : 1) * base;
            break;
        case SkillType::GroupSkill:
            // This is a share and not a damage: UseGroupSkill multiplies it by the crystal's
            // maxHp, so 0.3 against 5000 gives 1500. Without a row it is zero.
            damage = groupRow ? groupRow->property5 : 0;
            againstObstacle = false;
            break;
        case SkillType::Rage:
            damage = (rageRow ? rageRow->property2 : 1) * base;
            // This type is struck at the crystal, so the obstacle factor is kept out even if the
            // hunter's current target is an obstacle.
            againstObstacle = false;
            break;
        case SkillType::RageObstavle: damage = (rageRow ? rageRow->property2 : 1) * base; break;
        default: break;
    }
    // Claws, charge, whirl and the rage against obstacles can take the factor; the ball and the
    // rage against the crystal have switched it off above.
    if (againstObstacle && TargetIsObstacle()) damage *= ObstacleFactor();
    GameDebug::Log("地狱猎手伤害 {0}", damage);
    return damage;
}

// Makes the ball for the pair. Both hunters call this, and the one that comes second finds its
// partner's ball and leaves, so a single ball hangs over the crystal.
void BOSS_Hell_Hunter::UseGroupSkill() {
    const Ref<BOSS_Hell_Hunter> partner = companion.Lock();
    if (partner && Present(partner->ball)) return;
    useGroupSkill = true;
    const Ref<BattleGVEAIController> units = BattleCtrl<BattleGVEAIController>();
    const Ref<GVETarget> crystal = units ? units->gveTarget : nullptr;
    if (!crystal || !crystal->view()) return;
    const Ref<Entity> made =
        SpawnGVEPrefab("GVE/Skill/DYLS_dafaqiu", crystal->view()->Position() + Vec3(0, kBallHeight, 0));
    if (!made) return;
    ball = made;
    // The damage is fixed when the ball appears, from the crystal's full health and not from what
    // is left of it.
    const float damage = GetSkillDamage(SkillType::GroupSkill) * static_cast<float>(crystal->maxHp);
    // Both hunters aim their lasers at the same ball, whichever of them made it.
    if (const Ref<GVEEffectPlay> effects = Effects()) effects->ActiveLaser(made);
    if (partner) {
        if (const Ref<GVEEffectPlay> effects = partner->Effects()) effects->ActiveLaser(made);
    }
    const Ref<MagickaMonsterSkillData> row = gveAIInfo ? FirstOf(gveAIInfo->monsterSkillDatas3) : nullptr;
    sequence.Stop();
    // Property3 of the row is the time the ball takes to grow, with one second if there is no row.
    sequence = StartRoutine(BallSequence(made, damage, row ? row->property3 : 1));
}

// Grows the ball, turns both lasers off, drops it and lets it burst on the crystal. The ball is
// looked up again after each wait, because it can be destroyed in between.
Routine BOSS_Hell_Hunter::BallSequence(Weak<Entity> grown, float damage, float growSeconds) {
    if (const Ref<Entity> each = grown.Lock()) co_await each->TweenScale(kBallScale, growSeconds);
    if (const Ref<GVEEffectPlay> effects = Effects()) effects->ActiveLaser(nullptr);
    if (const Ref<BOSS_Hell_Hunter> partner = companion.Lock()) {
        if (const Ref<GVEEffectPlay> effects = partner->Effects()) effects->ActiveLaser(nullptr);
    }
    if (const Ref<Entity> each = grown.Lock())
        co_await each->TweenPosition(each->Position() - Vec3(0, kBallDrop, 0), kBallDropSeconds)
            .SetEase(Ease::OutCubic);
    const Ref<Entity> landed = grown.Lock();
    // A ball that is gone before it lands does no damage and sends no Event_Skill_End.
    if (!landed) co_return;
    exp = SpawnGVEPrefab("GVE/Skill/DYLS_dafaqiuExp", landed->Position());
    AudioController::Instance().PlayOneShot(AudioName::LSBaoZha, landed->Position());
    landed->Destroy();
    if (const Ref<BattleGVEAIController> units = BattleCtrl<BattleGVEAIController>()) Strike(units->gveTarget, damage);
    // Tells the group steps that the ball has landed, upon which they go over to claws.
    Events::Event_Skill_End.Dispatch();
}

// Ends this hunter's part in the ball skill. Only the maker holds the ball and its sequence; for
// the other hunter this turns the lasers off and lets it move again, and the ball stays until its
// maker breaks too.
void BOSS_Hell_Hunter::Break() {
    breaked = true;
    // The sequence has to stop first, or it would go on to drop the ball and strike the crystal
    // while the ball fades.
    sequence.Stop();
    if (const Ref<GVEEffectPlay> effects = Effects()) effects->ActiveLaser(nullptr);
    if (const Ref<BOSS_Hell_Hunter> partner = companion.Lock(); partner && !partner->isDead) {
        if (const Ref<GVEEffectPlay> effects = partner->Effects()) effects->ActiveLaser(nullptr);
    }
    if (HasCtrls()) AiCtrl->MoveCtrl->ResumeMove();
    const Ref<Entity> shown = ball.Lock();
    if (!shown) return;
    if (const Ref<Entity> scattered = SpawnGVEPrefab("GVE/Skill/DYLS_dafaqiuXiaosan", shown->Position())) {
        // The scattering effect takes over the ball's present size, so a half-grown ball bursts at
        // half-grown scale.
        scattered->SetLocalScale(shown->LocalScale());
        xiaosan = scattered;
        StartRoutine(Fade(scattered));
    }
    StartRoutine(Fade(shown));
    // The ball is still shrinking on screen, but Present now reports none, so OnBeforeDie does not
    // break it a second time.
    ball = nullptr;
}

Routine BOSS_Hell_Hunter::Fade(Weak<Entity> object) {
    if (const Ref<Entity> each = object.Lock()) co_await each->TweenScale(kFadeScale, kFadeSeconds);
    if (const Ref<Entity> each = object.Lock()) each->Destroy();
}

void BOSS_Hell_Hunter::EndGVEGame(bool) {
    if (isDead) return;
    sequence.Stop();
    // At the end of the battle the ball and its explosion vanish at once, without the fade that
    // Break gives.
    if (const Ref<Entity> shown = ball.Lock()) shown->Destroy();
    if (const Ref<Entity> shown = exp.Lock()) shown->Destroy();
    if (const Ref<GVEEffectPlay> effects = Effects()) effects->ActiveLaser(nullptr);
}

// Hits and death

void BOSS_Hell_Hunter::Hurt(Hit& hit) {
    GVEAIBossBase::Hurt(hit);
    // The test on MaxHp keeps the logged share from dividing by zero.
    GameDebug::Log("地狱猎手血量 {0} {1}", hp, MaxHp > 0 ? hp / MaxHp : 0);
}

void BOSS_Hell_Hunter::Attack(const Ref<IRole>&) {
    if (AiInfo->modelID == AIModelID::BOSS_Hell_Hunter1 || AiInfo->modelID == AIModelID::BOSS_Hell_Hunter2)
        SwitchTree(BossTree());
}

// Takes the pair apart before this hunter dies: lasers off, the ball broken whoever made it, and
// the partner sent into rage.
void BOSS_Hell_Hunter::OnBeforeDie() {
    GVEAIBossBase::OnBeforeDie();
    Events::Event_EndGVEGame.Unregister({this, &BOSS_Hell_Hunter::EndGVEGame});
    if (const Ref<GVEEffectPlay> effects = Effects()) effects->ActiveLaser(nullptr);
    const Ref<BOSS_Hell_Hunter> partner = companion.Lock();
    // The partner's ball needs the partner's own Break, since the sequence that would drop it runs
    // there.
    if (partner && Present(partner->ball)) partner->Break();
    if (Present(ball)) Break();
    if (!partner) return;
    // The partner's running step polls this flag and ends by itself.
    partner->rage = true;
    // A partner that is attacking already runs its boss tree and needs only the flag. One still on
    // its route has to be halted and switched over by hand.
    if (partner->isAttack || partner->isDead || !partner->HasCtrls()) return;
    partner->AiCtrl->MoveCtrl->PauseMove();
    partner->SwitchTree(partner->BossTree());
}

float BOSS_Hell_Hunter::PlayDieAnim(HitMaterial) {
    if (view()) AudioController::Instance().PlayOneShot(AudioName::LSDie, view()->Position());
    return Play(AIAnimType::Die, "Death", true);
}

void BOSS_Hell_Hunter::PlayHurtBloodEffect(Vec3 point, Vec3 euler) {
    constexpr float kBloodSize = 5;
    Battlefield::PlayEffect(EffectName::Blood, point, euler, kBloodSize);
}

void BOSS_Hell_Hunter::Dispose() {
    GVEAIBossBase::Dispose();
    // The exchange returns the old value, so a second call stops here.
    if (std::exchange(disposedHunter, true)) return;
    Events::Event_EndGVEGame.Unregister({this, &BOSS_Hell_Hunter::EndGVEGame});
}

REGISTER_AI(BOSS_Hell_Hunter);

}  // namespace game

// The steps of the hunters' trees

namespace game::tasks {
namespace {

using SkillType = BOSS_Hell_Hunter::SkillType;
using AttackType = GVEAIBossBase::BossAttackType;

constexpr float kClawDone = 0.9f;
constexpr float kHalfHealth = 0.5f;

}  // namespace

/// A step of a hunter, with the claw loop that several steps fall back to.
class HunterAction : public GVEBossAction<BOSS_Hell_Hunter> {
protected:
    // Does nothing while a claw loop runs, so it can be called on every update. The first flag
    // puts the hunter back to normal attacks, and the second ties the loop to a living companion.
    void StartClaw(bool setsNormal, bool watchesPair) {
        if (claw.IsRunning()) return;
        claw = StartRoutine(ClawLoop(setsNormal, watchesPair));
    }
    /// Walks on from where it stands once its target has fallen.
    void WalkOn() {
        if (!boss) return;
        // Cleared first, so the partner no longer counts this hunter as attacking.
        boss->isAttack = false;
        Play("walk", AIAnimType::Move);
        // Once the battle is over the hunter is not sent back to its route.
        if (!BattleGVEController::GameIsEnd()) boss->SwitchTree(BehaviorName::Model_GVE_RouteMove);
    }

    RoutineHandle claw;

private:
    Routine ClawLoop(bool setsNormal, bool watchesPair) {
        if (setsNormal) boss->SwitchAttackType(AttackType::Normal);
        for (;;) {
            if (watchesPair) {
                const Ref<BOSS_Hell_Hunter> partner = boss->companion.Lock();
                // Tested once per round of both clips, so a loop can still finish the round in
                // which the companion dies.
                if (boss->isDead || !boss->isAttack || !partner || partner->isDead) co_return;
            }
            for (const char* clip : {"GJ_1", "GJ_2"}) {
                const float length = Play(clip);
                // The blow falls halfway through the clip: a clip of 1.2 seconds strikes at 0.6
                // and gives way to the next at 1.2.
                co_await Seconds(length * 0.5f);
                // The target is looked up at each blow, as it can disappear while the clip plays.
                boss->Strike(target.Lock(), boss->GetSkillDamage(SkillType::Claw));
                co_await Seconds(length * 0.5f);
            }
        }
    }
};

/// Claws at the target until a tenth of the hunter's health is gone, its companion calls or its target falls.
class HellHunterClaw : public HunterAction {
protected:
    void OnStart() override {
        GVEBossAction::OnStart();
        if (!boss) return;
        StartClaw(false, false);
        // The partner reads this in CompanionAttacks, and OnBeforeDie uses it to tell whether a
        // tree switch is needed.
        boss->isAttack = true;
        boss->SwitchAttackType(AttackType::Normal);
    }

    TaskStatus OnUpdate() override {
        if (!boss || boss->rage || boss->startGroupSkill) return TaskStatus::Success;
        // With a MaxHp of 1000 the step ends at 900 health or below.
        if (!TargetIsDead()) return boss->hp <= kClawDone * boss->MaxHp ? TaskStatus::Success : TaskStatus::Running;
        boss->isAttack = false;
        const Ref<BattleGVEAIController> units = BattleCtrl<BattleGVEAIController>();
        const Ref<IRole> aim = target.Lock();
        // Both sides are compared as IRole pointers, the type the target is held in.
        const bool crystal = units && aim && aim.Get() == static_cast<IRole*>(units->gveTarget.Get());
        // After an obstacle falls the hunter returns to its route; after the crystal it has
        // nowhere further to go.
        if (!crystal) boss->SwitchTree(BehaviorName::Model_GVE_RouteMove);
        return TaskStatus::Success;
    }

    // The loop has no end of its own here, so it would go on striking after the step.
    void OnPause(bool) override { claw.Stop(); }
    void OnEnd() override { claw.Stop(); }
};
REGISTER_CLASS(HellHunterClaw);

/// A charge or a whirl through the target from a band of the hunter's health, which blows can break.
class HunterSkillAction : public HunterAction {
public:
    // Health the hunter has to lose, counted from xlHp, before its skill breaks.
    float breakXlHp = 0;
    // True while blows can break the skill.
    bool xl = false;
    float xlHp = 0;
    // Seconds between two blows of the skill, taken from the row.
    float interval = 1;

protected:
    virtual Routine Skill() = 0;
    virtual void ShowSkill(bool shown) = 0;
    virtual std::string BreakClip() const = 0;
    virtual TaskStatus AtHalfHealth() = 0;

    void OnStart() override {
        GVEBossAction::OnStart();
        if (!boss) return;
        Events::Event_PVP_OnAfterRoleHurt.Register({this, &HunterSkillAction::OnHurt});
        // Without a row for the present health the hunter claws until a hit makes UseSkill succeed
        // in OnHurt.
        if (boss->UseSkill()) {
            StartAttack();
        } else {
            StartClaw(true, false);
        }
    }

    void StartAttack() {
        const Ref<MagickaMonsterSkillData> row = boss->currentmMagickaSkillInfo;
        if (!row) return;
        interval = row->property6;
        // Property4 is a share of full health: 0.05 of 2000 means a loss of 100 breaks the skill.
        breakXlHp = row->property4 * boss->MaxHp;
        // A new skill can begin during claws or a stagger, and both would otherwise go on playing
        // clips over it.
        claw.Stop();
        claw = {};
        breaking.Stop();
        breaking = {};
        skill = StartRoutine(Skill());
    }

    /// Every loss since the charge began counts, though only a priced hit tests it.
    void OnHurt(const Ref<IRole>& hurt, const Ref<IRole>&, HitMaterial, const Ref<IArrow>&) {
        // The event reports the hurt of other roles too, so hits on anyone but this hunter are
        // dropped.
        if (!boss || hurt.Get() != static_cast<IRole*>(boss.Get())) return;
        // A hit that brings a new row starts that skill afresh and is not counted towards breaking
        // the old one.
        if (boss->UseSkill()) return StartAttack();
        // With xlHp at 1800 and a limit of 100, the skill breaks on the first hit that leaves 1700
        // or less.
        if (!xl || xlHp - boss->hp < breakXlHp) return;
        // Cleared at once, so further hits during the stagger do not start a second break.
        xl = false;
        breaking = StartRoutine(Break());
    }

    Routine Break() {
        ShowSkill(false);
        boss->SwitchAttackType(AttackType::Normal);
        // Stopping the skill ends its blows before the stagger clip plays.
        skill.Stop();
        skill = {};
        if (boss->view()) AudioController::Instance().PlayOneShot(AudioName::BrokenLS, boss->view()->Position());
        co_await Seconds(Play(BreakClip()));
        StartClaw(true, false);
    }

    Routine Strikes() {
        co_await Seconds(interval);
        for (;;) {
            // The whirl uses this type too; GetSkillDamage prices both alike from the current row.
            boss->Strike(target.Lock(), boss->GetSkillDamage(SkillType::ChargeForward));
            // The lower limit keeps an interval of zero from turning the loop into blows without
            // any wait.
            co_await Seconds(Max(interval, 0.01f));
        }
    }

    TaskStatus OnUpdate() override {
        // A call to the group skill ends the step, but no longer once this hunter's ball skill has
        // been broken.
        if (!boss || boss->rage || (boss->startGroupSkill && !boss->breaked)) return TaskStatus::Success;
        if (TargetIsDead()) {
            WalkOn();
            return TaskStatus::Success;
        }
        return AtHalfHealth();
    }

    // True at half health or less while the partner is fighting as well; with a partner still on
    // its route the skill simply goes on.
    bool CompanionAttacks() const {
        const Ref<BOSS_Hell_Hunter> partner = boss->companion.Lock();
        return boss->hp <= kHalfHealth * boss->MaxHp && partner && partner->isAttack;
    }

    void StopAll() {
        skill.Stop();
        claw.Stop();
        breaking.Stop();
    }
    void OnPause(bool) override { StopAll(); }
    void OnEnd() override {
        if (!boss) return;
        // The effect is hidden here whichever way the step ended, since a break is just one of
        // them.
        ShowSkill(false);
        boss->SwitchAttackType(AttackType::Normal);
        Events::Event_PVP_OnAfterRoleHurt.Unregister({this, &HunterSkillAction::OnHurt});
        StopAll();
    }

    RoutineHandle skill;
    RoutineHandle breaking;
};

class HellHunterChargeForward : public HunterSkillAction {
protected:
    Routine Skill() override {
        boss->SwitchAttackType(AttackType::Skill);
        co_await Seconds(Play("CF_QY_XL"));
        // Blows count from here on, so the lead-in clip before it cannot be broken.
        xl = true;
        xlHp = boss->hp;
        co_await Seconds(Play("CF_XL"));
        Play("CF_Run");
        ShowSkill(true);
        co_await Strikes();
    }
    void ShowSkill(bool shown) override {
        if (const Ref<GVEEffectPlay> effects = boss ? boss->Effects() : nullptr) effects->ActiveCF(shown);
    }
    std::string BreakClip() const override { return "CF_attack_idle"; }
    // The charge just ends its step at half health; the whirl also calls the partner.
    TaskStatus AtHalfHealth() override { return CompanionAttacks() ? TaskStatus::Success : TaskStatus::Running; }
};
REGISTER_CLASS(HellHunterChargeForward);

class HellHunterWhirlwind : public HunterSkillAction {
protected:
    Routine Skill() override {
        boss->SwitchAttackType(AttackType::Skill);
        // The whirl has no lead-in and can be broken from its first moment.
        xl = true;
        xlHp = boss->hp;
        Play("XFZ");
        ShowSkill(true);
        co_await Strikes();
    }
    void ShowSkill(bool shown) override {
        if (const Ref<GVEEffectPlay> effects = boss ? boss->Effects() : nullptr) effects->ActiveWhirlwind(shown);
    }
    std::string BreakClip() const override { return "XFZ_attack"; }
    TaskStatus AtHalfHealth() override {
        if (!CompanionAttacks()) return TaskStatus::Running;
        // CompanionAttacks has just found the partner, so it is used without another test. The
        // flag makes the partner's own step end.
        boss->companion.Lock()->startGroupSkill = true;
        return TaskStatus::Success;
    }
};
REGISTER_CLASS(HellHunterWhirlwind);

/// Both hunters charge the ball over the crystal; blows on either during the charge break both.
class HellHunterGroupSkill : public HunterAction {
public:
    // True while blows count against the charge of the ball.
    bool isHT = false;
    float htHp = 0;
    float breakHTHp = 0;
    // Set once this step has noticed the partner's break, so it answers it one time; the boss has
    // a flag of the same name for its own broken ball skill.
    bool breaked = false;
    std::string qy, ht, idle;

protected:
    void OnStart() override {
        GVEBossAction::OnStart();
        if (!boss) return;
        companionHunter = boss->companion;
        const Ref<MagickaMonsterSkillData> row = boss->gveAIInfo && !boss->gveAIInfo->monsterSkillDatas3.IsEmpty()
                                                     ? boss->gveAIInfo->monsterSkillDatas3[0]
                                                     : nullptr;
        // Without a row the limit is zero, so the first hit during the charge breaks it.
        breakHTHp = (row ? row->property4 : 0) * boss->MaxHp;
        Events::Event_PVP_OnAfterRoleHurt.Register({this, &HellHunterGroupSkill::OnHurt});
        Events::Event_Skill_End.Register({this, &HellHunterGroupSkill::Skill_End});
        // Calls the partner out of its charge, whirl or claws, so that it can join in.
        if (const Ref<BOSS_Hell_Hunter> other = companionHunter.Lock()) other->startGroupSkill = true;
        const bool first = boss->IsFirst();
        qy = first ? "HT1_QY" : "HT2_QY";
        ht = first ? "HT1" : "HT2";
        idle = first ? "HT1_attack_idle" : "HT2_attack_idle";
    }

    TaskStatus OnUpdate() override {
        if (!boss || boss->rage) return TaskStatus::Success;
        if (TargetIsDead()) {
            // The routines stop before the walk begins, or a claw clip could play over it.
            Dispose();
            WalkOn();
            return TaskStatus::Success;
        }
        if (boss->finishGroupSkill && !claw.IsRunning()) StartClaw(true, true);
        // After a break with no routine left running, the hunter falls back to claws.
        if (boss->breaked && !claw.IsRunning() && !group.IsRunning() && !breaking.IsRunning()) StartClaw(true, true);
        const Ref<BOSS_Hell_Hunter> other = companionHunter.Lock();
        if (!other || other->isDead) return TaskStatus::Success;
        // A break of the partner's charge breaks this one too, even if this hunter has taken no
        // blow.
        if (other->isBreak && !breaked) {
            breaked = true;
            if (!breaking.IsRunning() && group.IsRunning()) breaking = StartRoutine(Break());
        }
        // The flag is kept on the hunter, so it outlasts this step and a later start does not
        // charge again while it is set.
        if (!boss->useGroupSkill) {
            boss->useGroupSkill = true;
            group = StartRoutine(Group());
        }
        return TaskStatus::Running;
    }

    Routine Group() {
        if (boss->view())
            AudioController::Instance().PlayOneShot(AudioName::DYLSJiGuangSheChu, boss->view()->Position());
        boss->SwitchAttackType(AttackType::Skill);
        // Set before the lead-in clip, so here, unlike in the charge, blows count from the start.
        isHT = true;
        htHp = boss->hp;
        co_await Seconds(Play(qy));
        Play(ht);
        boss->UseGroupSkill();
        // The routine ends here, and its part of the skill counts as under way until the step ends.
        co_await WaitForever();
    }

    void OnHurt(const Ref<IRole>& hurt, const Ref<IRole>&, HitMaterial, const Ref<IArrow>&) {
        if (!boss || hurt.Get() != static_cast<IRole*>(boss.Get())) return;
        if (!isHT || htHp - boss->hp < breakHTHp) return;
        // The partner's OnUpdate reads this flag and breaks its own charge.
        boss->isBreak = true;
        if (!breaking.IsRunning() && group.IsRunning()) breaking = StartRoutine(Break());
    }

    void Skill_End() {
        // The event reaches the step of either hunter, and each marks the other, so both count as
        // finished.
        if (const Ref<BOSS_Hell_Hunter> other = companionHunter.Lock()) other->finishGroupSkill = true;
        if (!claw.IsRunning() && boss && !boss->breaked) StartClaw(true, true);
    }

    Routine Break() {
        boss->SwitchAttackType(AttackType::Normal);
        group.Stop();
        if (boss->view()) AudioController::Instance().PlayOneShot(AudioName::BrokenLS, boss->view()->Position());
        const float length = Play(idle);
        // Turns the lasers off and, if this hunter made the ball, scatters it.
        boss->Break();
        isHT = false;
        co_await Seconds(length);
        StartClaw(true, true);
        if (!BattleGVEController::GameIsEnd()) boss->SwitchTree(BehaviorName::Model_GVE_RouteMove);
    }

    // Can run twice, once from OnUpdate when the target falls and again from OnEnd, so its calls
    // have to bear repeating.
    void Dispose() {
        if (boss) boss->SwitchAttackType(AttackType::Normal);
        Events::Event_PVP_OnAfterRoleHurt.Unregister({this, &HellHunterGroupSkill::OnHurt});
        Events::Event_Skill_End.Unregister({this, &HellHunterGroupSkill::Skill_End});
        group.Stop();
        claw.Stop();
        breaking.Stop();
    }
    void OnPause(bool) override {
        group.Stop();
        claw.Stop();
        breaking.Stop();
    }
    void OnEnd() override { Dispose(); }

    Weak<BOSS_Hell_Hunter> companionHunter;
    RoutineHandle group;
    RoutineHandle breaking;

private:
    static Routine WaitForever() {
        for (;;) co_await NextFrame();
    }
};
REGISTER_CLASS(HellHunterGroupSkill);

/// The survivor strikes the crystal and every obstacle over and over until the battle ends.
class HellHunterRage : public HunterAction {
public:
    float interval = 1;
    std::string qy, ht;

protected:
    void OnStart() override {
        GVEBossAction::OnStart();
        if (!boss) return;
        boss->SwitchAttackType(AttackType::Skill);
        const Ref<MagickaMonsterSkillData> row = boss->gveAIInfo && !boss->gveAIInfo->monsterSkillDatas4.IsEmpty()
                                                     ? boss->gveAIInfo->monsterSkillDatas4[0]
                                                     : nullptr;
        // Property3 of the rage row is the time between two rounds of blows.
        interval = row ? row->property3 : 1;
        qy = boss->IsFirst() ? "HT1_QY" : "HT2_QY";
        ht = boss->IsFirst() ? "HT1" : "HT2";
        raging = StartRoutine(Rage());
    }

    Routine Rage() {
        if (boss->view()) AudioController::Instance().PlayOneShot(AudioName::DYLSNuHou, boss->view()->Position());
        co_await Seconds(Play(qy));
        Play(ht);
        ShowRage(true);
        // The first round comes one full interval after the lead-in clip, with the waves already
        // showing.
        co_await Seconds(interval);
        for (;;) {
            if (const Ref<BattleGVEAIController> units = BattleCtrl<BattleGVEAIController>()) {
                boss->Strike(units->gveTarget, boss->GetSkillDamage(SkillType::Rage));
                // The loop walks a snapshot because a blow can fell an obstacle and so change the
                // list.
                for (const Ref<GVETarget>& obstacle : units->obstavleList.Snapshot())
                    boss->Strike(obstacle, boss->GetSkillDamage(SkillType::RageObstavle));
            }
            // As with the charge, the limit keeps a zero interval from looping without a wait.
            co_await Seconds(Max(interval, 0.01f));
        }
    }

    void ShowRage(bool shown) const {
        if (const Ref<GVEEffectPlay> effects = boss ? boss->Effects() : nullptr) {
            effects->ActiveRage(shown);
            effects->ActiveRageWave(shown);
        }
    }

    TaskStatus OnUpdate() override {
        // The fall of a target does not end the rage; the step runs until the battle is over.
        return BattleGVEController::GameIsEnd() ? TaskStatus::Success : TaskStatus::Running;
    }
    void Stop() {
        // The effects are not tied to the routine, so they have to be hidden separately.
        ShowRage(false);
        raging.Stop();
    }
    void OnPause(bool) override { Stop(); }
    void OnEnd() override {
        if (boss) boss->SwitchAttackType(AttackType::Normal);
        Stop();
    }

    RoutineHandle raging;
};
REGISTER_CLASS(HellHunterRage);

}  // namespace game::tasks
