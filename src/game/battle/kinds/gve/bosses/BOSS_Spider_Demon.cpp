/*
 * Runs a boss that burns its target with a beam and, after taking hits, may charge a flash that
 * strikes the crystal and the obstacles, or follow such a flash with a leap and a heal. The boss
 * class picks a behavior tree, and the steps further down do the work in coroutines. JudgeSkill
 * stores the chosen row on the boss before it switches trees, because the steps and the damage
 * formulas read it from there. During a skill step, lost hit points arrive through an event and
 * can break the charge or the heal. The steps stay running until a tree is switched, which is how
 * control returns to the boss.
 */
#include "game/battle/kinds/gve/bosses/BOSS_Spider_Demon.h"

#include "game/ai/actor/Battlefield.h"
#include "game/ai/actor/control/AiController.h"
#include "game/ai/actor/control/BehaviorController.h"
#include "game/ai/actor/control/FightingController.h"
#include "game/ai/actor/control/MTasks.h"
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

// The boss

void BOSS_Spider_Demon::AfterInitData() {
    GVEAIBossBase::AfterInitData();
    ReadRouteCycle();
}

// Deals no damage itself and ignores the role. It switches to the attack tree, whose step beams at
// its own target.
void BOSS_Spider_Demon::Attack(const Ref<IRole>&) { SwitchAttack(SkillType::Attack); }

void BOSS_Spider_Demon::SwitchAttack(SkillType type) {
    if (type == SkillType::Attack) SwitchTree(BehaviorName::Model_BOSS_Spider_Attack);
    if (type == SkillType::Flash) SwitchTree(BehaviorName::Model_BOSS_Spider_Flash);
    if (type == SkillType::Recover) SwitchTree(BehaviorName::Model_BOSS_Spider_Recover);
}

float BOSS_Spider_Demon::PlayDieAnim(HitMaterial) {
    if (view()) AudioController::Instance().PlayOneShot(AudioName::SpiderDie, view()->Position());
    return Play(AIAnimType::Die, "ZZEM_SW", true);
}

void BOSS_Spider_Demon::PlayHurtBloodEffect(Vec3 point, Vec3 euler) {
    constexpr float kBloodSize = 2;
    Battlefield::PlayEffect(EffectName::Blood, point, euler, kBloodSize);
}

void BOSS_Spider_Demon::Hurt(Hit& hit) {
    GVEAIBossBase::Hurt(hit);
    // Skills are judged after the hit has been applied, so the bands are compared with the new hit
    // points, and only while the boss is on its normal attack.
    if (currentAttackType == BossAttackType::Normal) JudgeSkill();
}

void BOSS_Spider_Demon::JudgeSkill() {
    if (BattleGVEController::GameIsEnd() || !gveAIInfo || isDead) return;
    if (const Ref<MagickaMonsterSkillData> flash = HpJudgeSkill(gveAIInfo->monsterSkillDatas2)) {
        // The row is kept in a field of its own besides currentSkillData, because StartAttack and
        // the damage methods look it up by skill. It has to be set before the switch, which starts
        // the step that reads it.
        currentSkillData = flashMagickaSkillInfo = flash;
        return SwitchAttack(SkillType::Flash);
    }
    if (const Ref<MagickaMonsterSkillData> recover = HpJudgeSkill(gveAIInfo->monsterSkillDatas3)) {
        currentSkillData = recoverMagickaSkillInfo = recover;
        SwitchAttack(SkillType::Recover);
    }
}

float BOSS_Spider_Demon::GetSkillDamage(SkillType type) const {
    float damage = BaseDamage();
    // The damage factor sits in property5 of a recover row but in property6 of a flash row. A
    // normal attack, or a skill whose row is not set, keeps the base damage.
    if (type == SkillType::Recover && recoverMagickaSkillInfo) damage *= recoverMagickaSkillInfo->property5;
    if (type == SkillType::Flash && flashMagickaSkillInfo) damage *= flashMagickaSkillInfo->property6;
    return TargetIsObstacle() ? damage * ObstacleFactor() : damage;
}

float BOSS_Spider_Demon::GetFlashDamageCrystal(SkillType type) const {
    const Ref<MagickaMonsterSkillData> row =
        type == SkillType::Recover ? recoverMagickaSkillInfo : flashMagickaSkillInfo;
    // Ignores the boss's current target, since the flash strikes everything at once. A base of 100
    // with a factor of 2.5 gives 250, and an obstacle factor of 2 would make that 500 for each
    // obstacle. Without a row the factor is 1.
    const float factor = !row ? 1 : (type == SkillType::Recover ? row->property5 : row->property6);
    return factor * BaseDamage();
}

float BOSS_Spider_Demon::GetFlashDamageObstacle(SkillType type) const {
    return GetFlashDamageCrystal(type) * ObstacleFactor();
}

void BOSS_Spider_Demon::MovePos() {
    // The route is switched before the jump, so that the boss lands at the start of the new route
    // and not of the one it is leaving.
    SwitchActionItem();
    JumpToRouteStart();
}

REGISTER_AI(BOSS_Spider_Demon);

}  // namespace game

// Its trees' steps

namespace game::tasks {
namespace {

using SkillType = BOSS_Spider_Demon::SkillType;

constexpr float kBreakSeconds = 2;
constexpr float kFlashRise = 0.1f;
constexpr float kFlashFade = 0.5f;
/// A beam's hits come at least a frame apart.
constexpr float kShortestInterval = 0.01f;

void Sound(AudioName name, const Ref<AIBase>& at) {
    if (at && at->view()) AudioController::Instance().PlayOneShot(name, at->view()->Position());
}

}  // namespace

/// A step of the spider, with its effect player.
class SpiderAction : public GVEBossAction<BOSS_Spider_Demon> {
protected:
    // May be null when there is no boss or its effect player is gone. The coroutines ask again
    // after each wait and do not keep the pointer, since that can change in between.
    Ref<GVEEffectPlay> Effects() const { return boss ? boss->effectPlay.Lock() : nullptr; }
};

/// Holds a beam on its target, rests, and beams again, until the target falls.
class BOSS_Spider_DemonAttack : public SpiderAction {
public:
    // The two continue times are the lengths of a beam above and below the hpPercent share of hit
    // points. They stay 0 without a monster row, and a beam then ends before its first hit.
    float startContinueTime = 0, interval = 0, afterContinueTime = 0, hpPercent = 0, currentContinueTime = 0,
          currentAttackTimer = 0;

protected:
    void OnStart() override {
        GVEBossAction::OnStart();
        if (!boss) return;
        const Ref<MagickaMonsterData> row = boss->gveAIInfo ? boss->gveAIInfo->magickaMonsterData : nullptr;
        if (row) {
            startContinueTime = row->shootingTime;
            afterContinueTime = row->property2;
            hpPercent = row->property1;
            reloadTime = row->reloadTime;
        }
        interval = boss->gveAIInfo ? boss->gveAIInfo->attackInterval : 1;
        // A loop that is already running is left alone, so starting the step again does not put
        // two beams on the target.
        if (!beam.IsRunning()) beam = StartRoutine(BeamLoop());
    }

    TaskStatus OnUpdate() override {
        // The step never reports success. The fall of the target switches to the route tree, and
        // that switch is what ends it.
        if (TargetIsDead() && boss && boss->HasCtrls()) boss->SwitchTree(BehaviorName::Model_GVE_RouteMove);
        return TaskStatus::Running;
    }

    void OnEnd() override {
        if (!beam.IsRunning()) return;
        // Stopping the loop cuts it off wherever it waits, so the lines that would put out the
        // charge glow and the laser may never run. They are put out here first.
        if (const Ref<GVEEffectPlay> effects = Effects()) {
            effects->ActiveXL2(false);
            effects->ActiveLaser(nullptr);
        }
        beam.Stop();
    }

private:
    Routine BeamLoop() {
        for (;;) {
            if (const Ref<GVEEffectPlay> effects = Effects()) effects->ActiveXL2(true);
            co_await Seconds(Play("ZZEM_JGP_1"));
            Play("ZZEM_JGP_2");
            const Ref<IRole> aim = target.Lock();
            if (const Ref<GVEEffectPlay> effects = Effects()) {
                effects->ActiveXL2(false);
                effects->ActiveLaser(aim ? aim->view() : nullptr);
            }
            // Chosen once for each beam, so crossing the threshold takes effect with the next one.
            // With hpPercent at 0.5, 600 of 1000 points use startContinueTime, while exactly 500
            // already use afterContinueTime.
            const float beamTime = boss->hp / boss->MaxHp > hpPercent ? startContinueTime : afterContinueTime;
            GameDebug::Log("蜘蛛激光持续 {0}", beamTime);
            // With an interval of 0 the counter below would never advance and the beam would never
            // end.
            const float step = Max(interval, kShortestInterval);
            // The first hit lands at once: a beam of 2 seconds with a step of 0.5 hits at 0, 0.5,
            // 1 and 1.5, four times in all.
            for (currentContinueTime = 0; currentContinueTime < beamTime; currentContinueTime += step) {
                boss->Strike(target.Lock(), boss->GetSkillDamage(SkillType::Attack));
                co_await Seconds(step);
            }
            if (const Ref<GVEEffectPlay> effects = Effects()) effects->ActiveLaser(nullptr);
            co_await Seconds(Play("ZZEM_JGP_3"));
            Play("ZZEM_idle", AIAnimType::Idle);
            // Rests for reloadTime before the next charge. The loop has no end of its own and runs
            // until OnEnd stops it.
            co_await Seconds(reloadTime);
        }
    }

    float reloadTime = 0;
    RoutineHandle beam;
};
REGISTER_CLASS(BOSS_Spider_DemonAttack);

/// The charge of the great beam, whose flash hurts the crystal and every obstacle; blows during the charge break it.
class SpiderSkillAction : public SpiderAction {
public:
    // The loss of hit points, counted from the start of the step, at which the skill breaks.
    float breakXlHp = 0;
    // True while a break is possible. Losses are counted at other times too, but they are not
    // acted on until this is set.
    bool xl = false;
    float number = 0;
    float whiteTime = 0;
    Weak<GVETarget> crystal;
    List<Weak<GVETarget>> obstavleList;
    int currentHurtHp = 0;

protected:
    void OnStart() override {
        GVEBossAction::OnStart();
        // The count and the window are cleared before the event is registered, so losses from an
        // earlier run of the step cannot break this one.
        currentHurtHp = 0;
        xl = false;
        Events::Event_GVE_OnAIChangeHP.Register({this, &SpiderSkillAction::OnChangeHp});
        obstavleList.Clear();
        if (const Ref<BattleGVEAIController> units = BattleCtrl<BattleGVEAIController>()) {
            crystal = units->gveTarget;
            // The flash strikes the obstacles that stood when the step began, not ones added
            // later. They are held weakly, so one that is gone by then is skipped.
            for (const Ref<GVETarget>& each : units->obstavleList) obstavleList.Add(each);
        }
        StartAttack();
    }

    void OnEnd() override {
        // Pairs with the registration in OnStart. Without it the finished step would go on
        // counting losses and could start a break from outside its tree.
        Events::Event_GVE_OnAIChangeHP.Unregister({this, &SpiderSkillAction::OnChangeHp});
        skill.Stop();
        breaking.Stop();
    }

    virtual void StartAttack() = 0;
    virtual Routine Break() = 0;

    /// Every loss of its hit points since the step began counts towards the break.
    void OnChangeHp(const Ref<IRole>& role, int lost) {
        // The event carries the role that changed, so changes to other units are filtered out by
        // comparing pointers.
        if (!boss || role.Get() != static_cast<IRole*>(boss.Get())) return;
        if (lost > 0) currentHurtHp += lost;
        // Losses from the wind-up count as well. With a threshold of 500 and 450 lost before the
        // window opens, another 50 inside it breaks the skill. If the wind-up alone cost 600, the
        // next change inside the window does it.
        if (!xl || static_cast<float>(currentHurtHp) < breakXlHp) return;
        // The skill stops first, so its flash or its remaining heals never come. Closing the
        // window then keeps further blows from starting a second break.
        skill.Stop();
        xl = false;
        if (!breaking.IsRunning()) breaking = StartRoutine(Break());
    }

    void Flash(SkillType type) {
        // The white screen is announced with its rise, hold and fade times, and the damage follows
        // at once without waiting for them.
        Events::Event_HadFlash.Dispatch(kFlashRise, whiteTime, kFlashFade);
        if (const Ref<GVETarget> struck = crystal.Lock()) boss->Strike(struck, boss->GetFlashDamageCrystal(type));
        for (const Weak<GVETarget>& each : obstavleList) {
            if (const Ref<GVETarget> struck = each.Lock()) boss->Strike(struck, boss->GetFlashDamageObstacle(type));
        }
    }

    RoutineHandle skill;
    RoutineHandle breaking;
};

class BOSS_Spider_DemonFlash : public SpiderSkillAction {
protected:
    TaskStatus OnUpdate() override {
        // The target's fall ends this skill even in the middle of the charge, in which case the
        // flash never goes off.
        if (TargetIsDead() && boss) boss->SwitchTree(BehaviorName::Model_GVE_RouteMove);
        return TaskStatus::Running;
    }

    void OnEnd() override {
        // Has to come before the base OnEnd, which stops the routine, after which IsRunning could
        // no longer tell that a charge was cut short with its effects still lit.
        if (skill.IsRunning()) {
            if (const Ref<GVEEffectPlay> effects = Effects()) {
                effects->ActiveXL1(false);
                effects->ActiveBigLaser(false);
            }
        }
        SpiderSkillAction::OnEnd();
    }

    void StartAttack() override {
        const Ref<MagickaMonsterSkillData> row = boss ? boss->flashMagickaSkillInfo : nullptr;
        if (!row) return;
        number = row->property3;
        // The threshold is a share of the maximum hit points: 0.05 of 20000 means that a loss of
        // 1000 breaks the charge.
        breakXlHp = row->property4 * boss->MaxHp;
        whiteTime = row->property5;
        GameDebug::Log("蜘蛛闪光 蓄力 {0} 打断 {1} 白屏 {2} 伤害 {3}", number, breakXlHp, whiteTime,
                       boss->GetFlashDamageCrystal(SkillType::Flash));
        // Both routines are stopped so that a restarted step begins a fresh charge, with no older
        // one or its break still running.
        breaking.Stop();
        skill.Stop();
        skill = StartRoutine(FlashRoutine());
    }

    Routine FlashRoutine() {
        Sound(AudioName::SpiderBreak, boss);
        if (const Ref<GVEEffectPlay> effects = Effects()) effects->ActiveXL1(true);
        co_await Seconds(Play("ZZEM_JGP45D_XL1"));
        if (const Ref<GVEEffectPlay> effects = Effects()) effects->ActiveXL1(false);
        // Blows can break the charge from here until the hold of number seconds is over, but not
        // during the wind-up before it.
        xl = true;
        Play("ZZEM_JGP45D_XH2");
        if (const Ref<GVEEffectPlay> effects = Effects()) effects->ActiveBigLaser(true);
        Sound(AudioName::DYLSDaJiGuang, boss);
        co_await Seconds(number);
        if (const Ref<GVEEffectPlay> effects = Effects()) effects->ActiveBigLaser(false);
        // Closed before the burst, so from this point blows can no longer keep the flash from
        // coming.
        xl = false;
        const float burst = Play("ZZEM_JGP45D_FS3");
        if (const Ref<GVEEffectPlay> effects = Effects()) effects->Explode(true);
        Sound(AudioName::DYLSFlashing, boss);
        co_await Seconds(burst);
        if (const Ref<GVEEffectPlay> effects = Effects()) effects->Explode(false);
        Flash(SkillType::Flash);
        Play("ZZEM_idle", AIAnimType::Idle);
        boss->MoveToNextAction();
    }

    Routine Break() override {
        Sound(AudioName::SpiderBreak, boss);
        // The skill was stopped in mid-hold with its effects still on, so the break puts them out
        // itself. After the stagger the boss goes back to its normal attack and does not move to
        // another route.
        if (const Ref<GVEEffectPlay> effects = Effects()) {
            effects->ActiveXL1(false);
            effects->ActiveBigLaser(false);
        }
        Play("ZZEM_JGP45D_SJ4");
        co_await Seconds(kBreakSeconds);
        boss->SwitchAttack(SkillType::Attack);
    }
};
REGISTER_CLASS(BOSS_Spider_DemonFlash);

/// The same flash, then a leap to the next route and a heal, which blows break.
class BOSS_Spider_DemonRecover : public SpiderSkillAction {
public:
    float interval = 1;
    // Hit points given back at each step of the heal, not in total.
    int addHp = 0;

protected:
    // The target's fall is not watched, unlike in the flash step, so the leap and the heal follow
    // in any case. The routine or its break ends the step by switching trees.
    TaskStatus OnUpdate() override { return TaskStatus::Running; }

    void StartAttack() override {
        const Ref<MagickaMonsterSkillData> row = boss ? boss->recoverMagickaSkillInfo : nullptr;
        if (!row) return;
        // The columns differ from those of the flash row: here the white time is property4 and the
        // break share property8. The heal per step is cut to a whole number, so 0.015 of 1010
        // points gives 15.
        number = row->property3;
        interval = row->property7;
        whiteTime = row->property4;
        addHp = static_cast<int>(row->property6 * boss->MaxHp);
        breakXlHp = boss->MaxHp * row->property8;
        GameDebug::Log("蜘蛛回血 时长 {0} 间隔 {1} 每次 {2} 打断 {3}", number, interval, addHp, breakXlHp);
        breaking.Stop();
        // A routine that is already running is kept, so starting again does not repeat the flash
        // and the leap.
        if (!skill.IsRunning()) skill = StartRoutine(RecoverRoutine());
    }

    Routine RecoverRoutine() {
        Sound(AudioName::SpiderBreak, boss);
        if (const Ref<GVEEffectPlay> effects = Effects()) effects->ActiveXL1(true);
        co_await Seconds(Play("ZZEM_JGP45D_XL1"));
        if (const Ref<GVEEffectPlay> effects = Effects()) effects->ActiveXL1(false);
        const float hold = Play("ZZEM_JGP45D_FS3");
        if (const Ref<GVEEffectPlay> effects = Effects()) effects->ActiveBigLaser(true);
        Sound(AudioName::DYLSDaJiGuang, boss);
        // The length of one animation is used twice, first for the beam and then for the
        // explosion. With 1.5 seconds the flash comes 3 seconds after that animation starts.
        co_await Seconds(hold);
        if (const Ref<GVEEffectPlay> effects = Effects()) {
            effects->Explode(true);
            effects->ActiveBigLaser(false);
        }
        Sound(AudioName::DYLSFlashing, boss);
        co_await Seconds(hold);
        if (const Ref<GVEEffectPlay> effects = Effects()) effects->Explode(false);
        Flash(SkillType::Recover);
        // The leap comes after the flash has struck and before the heal, so the boss recovers at
        // the start of its next route.
        boss->MovePos();
        co_await Seconds(Play("ZZEM_HFSM_XL1", AIAnimType::Special));
        // Only the heal can be broken, not the flash before it. Losses taken since the step began
        // still count, so heavy damage during the flash makes the heal easier to break.
        xl = true;
        Play("ZZEM_HFSM_XH2", AIAnimType::Special);
        const float step = Max(interval, kShortestInterval);
        // The first heal comes at once: 3 seconds with a step of 1 heal at 0, 1 and 2, so 3 times
        // addHp. The lower limit on the step keeps the loop from running forever when the interval
        // is 0.
        for (float elapsed = 0; elapsed < number; elapsed += step) {
            if (const Ref<GVEEffectPlay> effects = Effects()) effects->ActiveHuiXue(true);
            boss->AddHp(addHp);
            co_await Seconds(step);
            if (const Ref<GVEEffectPlay> effects = Effects()) effects->ActiveHuiXue(false);
        }
        boss->SwitchTree(BehaviorName::Model_GVE_RouteMove);
    }

    Routine Break() override {
        Sound(AudioName::SpiderBreak, boss);
        // The heal stops with the break, so its glow goes out with it.
        if (const Ref<GVEEffectPlay> effects = Effects()) effects->ActiveHuiXue(false);
        Play("ZZEM_JGP45D_SJ4");
        co_await Seconds(kBreakSeconds);
        // The leap is already done when a break becomes possible, so the boss goes on along its
        // new route. What it healed before the break it keeps.
        boss->SwitchTree(BehaviorName::Model_GVE_RouteMove);
    }
};
REGISTER_CLASS(BOSS_Spider_DemonRecover);

}  // namespace game::tasks
