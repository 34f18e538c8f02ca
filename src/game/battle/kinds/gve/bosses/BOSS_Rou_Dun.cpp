/*
 * Plays out the fight of a boss that shoots from alternating sides and, after taking hits, may
 * raise a shield or call up turrets. A hit enters through Hurt, which without a shield goes to the
 * base and then to JudgeSkill, and with one drains the shield through ChangeHp. JudgeSkill stores
 * the chosen row in currentSkillData before the skill starts, because the shield, its shots and
 * the turrets read their numbers from it later. The shield skill runs as a behavior tree whose
 * steps stand at the end, the turret skill as a coroutine. Turrets are units of their own, driven
 * by the game update until they are disposed.
 */
#include "game/battle/kinds/gve/bosses/BOSS_Rou_Dun.h"

#include "engine/render/Renderer.h"
#include "game/ai/actor/AIInfo.h"
#include "game/ai/actor/Battlefield.h"
#include "game/ai/actor/control/AiController.h"
#include "game/ai/actor/control/AnimController.h"
#include "game/ai/actor/control/BehaviorController.h"
#include "game/ai/actor/control/FightingController.h"
#include "game/ai/actor/control/MTasks.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/app/GameHooks.h"
#include "game/battle/BattleController.h"
#include "game/battle/BattleScreens.h"
#include "game/battle/aspects/BattlePlayerCtrl.h"
#include "game/battle/hit/HitRecords.h"
#include "game/battle/kinds/gve/BattleGVEAIController.h"
#include "game/battle/kinds/gve/BattleGVEController.h"
#include "game/battle/kinds/gve/DefenceScreens.h"
#include "game/core/GameDebug.h"
#include "game/core/events/Events.h"
#include "game/core/util/Parsing.h"
#include "game/fx/audio/AudioController.h"
#include "game/gve/GVELevelInfo.h"
#include "game/gve/GVETarget.h"
#include "game/gve/ShieldStateParam.h"
#include "game/gve/effects/GVEEffects.h"
#include "game/player/Role.h"
#include "game/player/elements/SpecialStateElement.h"

namespace game {
namespace {

void Show(const Weak<Entity>& object, bool shown) {
    if (const Ref<Entity> each = object.Lock()) each->SetActive(shown);
}

void Sound(AudioName name, const Ref<Entity>& at) {
    if (at) AudioController::Instance().PlayOneShot(name, at->Position());
}

bool IsPlayer(const Ref<IRole>& role) { return role && role.Get() == static_cast<IRole*>(Role::Current().Get()); }

// The shield's strength travels as the first argument of a timed state. A missing state, another
// kind of state or an empty argument list gives null, which ChangeHp takes to mean that no shield
// is up.
Ref<ShieldStateParam> ShieldOf(const Ref<ISpecialState>& state) {
    const auto timed = state.As<TimerSpeicalState>();
    return timed && timed->args.Count() > 0 ? timed->args[0].As<Ref<ShieldStateParam>>() : nullptr;
}

}  // namespace

// The boss

void BOSS_Rou_Dun::AfterInitData() {
    GVEAIBossBase::AfterInitData();
    ReadRouteCycle();
    specialStateElement = GetElement<SpecialStateElement>();
}

Ref<RouDunEffetPlay> BOSS_Rou_Dun::Effects() const { return effectPlay.Lock().As<RouDunEffetPlay>(); }

// The role and its view must exist, so callers check both first. A defended target standing at
// height 0 is aimed at 6 units up, another role at 3.
Vec3 BOSS_Rou_Dun::AimAt(const Ref<IRole>& role) {
    const float above = role.Is<GVETarget>() ? kAimAboveTarget : kAimAbove;
    return role->view()->Position() + Vec3(0, above, 0);
}

void BOSS_Rou_Dun::ChangeHp(float value) {
    const Ref<SpecialStateElement> states = specialStateElement.Lock();
    const Ref<ShieldStateParam> shield = states ? ShieldOf(states->GetState(SpecialStateID::GVEShield)) : nullptr;
    if (!shield) return GVEAIBossBase::ChangeHp(value);
    // The value is the size of the blow. With 100 left in the shield, a blow of 30 leaves 70. A
    // blow of exactly 100 already breaks it, because the comparison is strict, and so does one of
    // 150, whose extra 50 never reaches the hit points.
    if (value < shield->value) {
        shield->value -= value;
    } else {
        BrokenDun();
    }
}

void BOSS_Rou_Dun::Attack(const Ref<IRole>& role) {
    // The counter is shared with DunAttack, so the sides keep alternating across both kinds of
    // shot. Index 0 fires from the right, 1 from the left, 2 from the right again.
    const int index = attackIndex++;
    const Ref<RouDunEffetPlay> effects = Effects();
    const bool left = index % 2 == 1;
    Play(AIAnimType::Attack, left ? "ZuoGongJi" : "YouGongJi", true);
    if (HasCtrls() && gveAIInfo) AiCtrl->AnimCtrl->SetSpeedScale(gveAIInfo->attackInterval);
    const Ref<Entity> muzzle = effects ? (left ? effects->zuoXuLi : effects->YouXuLi).Lock() : nullptr;
    // Target and muzzle are held weakly, because either may be gone when the shot leaves half a
    // second later. FireNormalBullet then receives null and fires nothing.
    const Weak<IRole> aim = role;
    const Weak<Entity> from = muzzle;
    // The handle is kept so that StopAttack can call off a shot whose swing has begun but whose
    // bullet has not left yet.
    attackObservable =
        Delay::Seconds(kShotDelay, {this, [this, aim, from] { FireNormalBullet(aim.Lock(), from.Lock()); }});
}

void BOSS_Rou_Dun::FireNormalBullet(const Ref<IRole>& role, const Ref<Entity>& xuLi) {
    // The muzzle effect lights up before the target is checked, so it shows even when the target
    // vanished during the delay and no bullet follows.
    if (xuLi) xuLi->SetActive(true);
    if (!role || !role->view() || !xuLi) return;
    const Ref<Entity> made = SpawnGVEPrefab("GVE/Prefab/RouDunBullet", xuLi->Position(), kBulletScale);
    const Ref<GVEAIBullet> bullet = made ? made->Get<GVEAIBullet>() : nullptr;
    if (!bullet) return;
    AudioController::Instance().PlayOneShot(AudioName::RouDunPao1, xuLi->Position());
    bullet->MoveTo(AimAt(role));
    // Obstacles take the damage multiplied by ObstacleFactor. Other roles, the crystal included,
    // take the plain base damage.
    const float damage = BaseDamage() * (role.Is<GVEObstacle>() ? ObstacleFactor() : 1);
    GameDebug::Log("肉盾普通攻击伤害 {0}", damage);
    bullet->Init(this, role, damage);
}

void BOSS_Rou_Dun::DunAttack(const Ref<IRole>& role) {
    const int index = attackIndex++;
    const Ref<RouDunEffetPlay> effects = Effects();
    const bool left = index % 2 == 1;
    Play(AIAnimType::Attack, left ? "ZuoBeiGongJi" : "YouBeiGongJi", true);
    constexpr float kShieldShotPace = 0.6f;
    // The shielded swing scales its speed against a pace of 0.6: an attackInterval of 0.6 gives a
    // scale of 1, and 1.2 gives 2. The plain attack uses attackInterval itself as the scale.
    if (HasCtrls() && gveAIInfo) AiCtrl->AnimCtrl->SetSpeedScale(gveAIInfo->attackInterval / kShieldShotPace);
    const Ref<Entity> muzzle = effects ? (left ? effects->DunZuoPoint : effects->DunYouPoint).Lock() : nullptr;
    const Weak<IRole> aim = role;
    const Weak<Entity> from = muzzle;
    attackObservable =
        Delay::Seconds(kShotDelay, {this, [this, aim, from, left] { FireDunBullet(aim.Lock(), from.Lock(), left); }});
}

void BOSS_Rou_Dun::FireDunBullet(const Ref<IRole>& role, const Ref<Entity>& point, bool isZuo) {
    if (!role || !role->view() || !point) return;
    if (const Ref<RouDunEffetPlay> effects = Effects()) {
        // The two muzzle flashes exclude each other, so lighting one side also puts out what the
        // previous shot left burning on the other.
        Show(effects->ZuoPaoEffect, isZuo);
        Show(effects->YouPaoEffect, !isZuo);
    }
    const Ref<Entity> made = SpawnGVEPrefab("GVE/Prefab/RouDun_GuangPaoBullet", point->Position(), kBulletScale);
    const Ref<GVEAIBullet> bullet = made ? made->Get<GVEAIBullet>() : nullptr;
    if (!bullet) return;
    AudioController::Instance().PlayOneShot(AudioName::RouDunPao2, point->Position());
    const Vec3 start = made->Position();
    Vec3 flat = role->view()->Position() - start;
    flat.y = 0;
    constexpr float kTiny = 0.00001f;
    // A target straight above or below the muzzle leaves no horizontal direction, and normalizing
    // a zero vector would give invalid coordinates. The zero direction used instead makes the
    // curve simply rise.
    const Vec3 way = Length(flat) > kTiny ? Normalized(flat) : Vec3(0);
    // The path has three points: the muzzle, a point 3 up and 5 towards the target, and the aim.
    // From (0, 1, 0) at a crystal standing at (0, 0, 20) they are (0, 1, 0), (0, 4, 5) and (0, 6,
    // 20).
    bullet->MoveTo(List<Vec3>{start, start + Vec3(0, kCurveRise, 0) + kCurveReach * way, AimAt(role)});
    // The skill row sets the strength of the shielded shot, and without a row it equals the base
    // damage. No obstacle factor is applied here, unlike in FireNormalBullet.
    const float factor = currentSkillData ? currentSkillData->property5 : 1;
    GameDebug::Log("肉盾护盾攻击伤害 {0}", BaseDamage() * factor);
    bullet->Init(this, role, BaseDamage() * factor);
}

void BOSS_Rou_Dun::StopAttack() {
    GVEAIBossBase::StopAttack();
    // Cancels a bullet still waiting out its half second. The shield attack step relies on this
    // when it pauses or ends, or the shot would still leave after the step.
    attackObservable.Stop();
}

void BOSS_Rou_Dun::Hurt(Hit& hit) {
    if (!haveShield) {
        GVEAIBossBase::Hurt(hit);
        // A new skill is considered only during normal attacks. UsePaoTai changes the attack type
        // first thing, so blows landing during the roar cannot start another skill on top of it.
        if (currentAttackType == BossAttackType::Normal) JudgeSkill();
        if (isDead) {
            // The loop walks a snapshot, so it does not depend on the turret list staying
            // unchanged while turrets die. Slots holding a turret that fell earlier are passed
            // over.
            for (const Ref<GVEAIBase>& turret : paoList.Snapshot())
                if (turret && !turret->isDead) turret->ForceDie();
        }
        return;
    }
    // From here on the shield is up and the base Hurt is bypassed, so this path does its own
    // checks. Hits that carry no arrow have no effect on the shield.
    if (isDead || !aiView || !hit.Arrow()) return;
    critical = false;
    bool priced = false;
    hurtValue = HurtValueOf(hit, priced);
    ChangeHp(hurtValue);
    headShot = false;
    // The number on screen is the whole blow, even the part that exceeded a breaking shield, and
    // it appears only for hits dealt by the current player.
    if (IsPlayer(hit.attacker)) DefenceScreens().ShowGVEDamage(this, -hurtValue, aiView->HeadPoint.Lock());
}

float BOSS_Rou_Dun::PlayDieAnim(HitMaterial) {
    Sound(AudioName::RouDunDie, view());
    return Play(AIAnimType::Die, "RouDun_Die", true);
}

void BOSS_Rou_Dun::PlayHurtBloodEffect(Vec3 point, Vec3 euler) {
    constexpr float kBloodSize = 2;
    Battlefield::PlayEffect(EffectName::Blood, point, euler, kBloodSize);
}

void BOSS_Rou_Dun::JudgeSkill() {
    if (BattleGVEController::GameIsEnd() || !gveAIInfo) return;
    // The shield list is asked first, and a match returns at once, so turrets are considered only
    // when no shield row applies. The row has to be stored before SwitchBt, since the skill it
    // starts reads currentSkillData.
    if (const Ref<MagickaMonsterSkillData> shield = HpJudgeSkill(gveAIInfo->monsterSkillDatas2)) {
        currentSkillData = shield;
        return SwitchBt(SkillType::HuDun);
    }
    if (const Ref<MagickaMonsterSkillData> turrets = HpJudgeSkill(gveAIInfo->monsterSkillDatas3)) {
        currentSkillData = turrets;
        SwitchBt(SkillType::PaoTa);
    }
}

void BOSS_Rou_Dun::SwitchBt(SkillType type) {
    if (type == SkillType::HuDun) SwitchTree(BehaviorName::Model_GVE_RouDun_Dun);
    if (type == SkillType::PaoTa) {
        // An earlier turret routine is stopped before the new one starts, so two of them never
        // fill paoList or move the boss on side by side.
        turrets.Stop();
        turrets = StartRoutine(UsePaoTai());
    }
}

void BOSS_Rou_Dun::MoveToNextAction() {
    if (BattleGVEController::GameIsEnd() || isDead) return;
    GVEAIBossBase::MoveToNextAction();
}

// The shield

void BOSS_Rou_Dun::UseDun() {
    haveShield = true;
    // The strength is a share of the maximum hit points, cut to a whole number: a property3 of 0.1
    // with 12345 points gives 1234. Without a skill row it is 0, and the first blow breaks the
    // shield.
    const int strength = static_cast<int>((currentSkillData ? currentSkillData->property3 : 0) * MaxHp);
    if (const Ref<SpecialStateElement> states = specialStateElement.Lock())
        states->AddTimerState(SpecialStateID::GVEShield, kShieldSeconds,
                              Args{Value(New<ShieldStateParam>(this, static_cast<float>(strength), 0.0f))});
    if (const Ref<RouDunEffetPlay> effects = Effects()) {
        Show(effects->Dun, true);
        Show(effects->DunExp, false);
    }
    Sound(AudioName::Skill_HuDunShengCheng, view());
}

// Takes the shield down in both places that record it, the flag read by Hurt and the timed state
// read by ChangeHp. It lights DunExp but does not put it out, so both callers go on to
// MoveOnAfterShield, which does.
void BOSS_Rou_Dun::CloseDun() {
    haveShield = false;
    if (const Ref<SpecialStateElement> states = specialStateElement.Lock())
        states->RemoveState(SpecialStateID::GVEShield);
    if (const Ref<RouDunEffetPlay> effects = Effects()) {
        Show(effects->DunExp, true);
        Show(effects->Dun, false);
    }
}

void BOSS_Rou_Dun::BrokenDun() {
    CloseDun();
    Sound(AudioName::BrokenDun, view());
    // The shield tree is stopped before the hit animation plays, otherwise its attack step could
    // go on swinging over it while the boss waits to move on.
    if (HasCtrls()) AiCtrl->BehavCtrl->StopBehavior();
    Play(AIAnimType::Hit, "RouDun_Hit", true);
    MoveOnAfterShield();
}

void BOSS_Rou_Dun::AfterAttackMoveToNext() {
    CloseDun();
    MoveOnAfterShield();
}

void BOSS_Rou_Dun::MoveOnAfterShield() {
    Delay::Seconds(kAfterShieldSeconds, {this, [this] {
                                             // Checked when the delay ends and not when it starts,
                                             // because the boss can die or the battle can be
                                             // decided within that half second.
                                             if (BattleGVEController::GameIsEnd() || isDead) return;
                                             if (const Ref<RouDunEffetPlay> effects = Effects())
                                                 Show(effects->DunExp, false);
                                             MoveToNextAction();
                                         }});
}

// The turrets

Routine BOSS_Rou_Dun::UsePaoTai() {
    // Marks the boss as busy with a skill before the first wait, which keeps Hurt from judging
    // skills again. The tree is stopped so that it does not drive the boss during the roar.
    currentAttackType = BossAttackType::Skill;
    if (HasCtrls()) AiCtrl->BehavCtrl->StopBehavior();
    const float roar = Play(AIAnimType::Special, "RouDun_NuHou");
    constexpr float kRaise = 0.65f;
    // The burst appears at 65% of the roar and lasts for the rest of it. A roar of 2 seconds
    // lights it at 1.3 and puts it out at 2.
    co_await Seconds(kRaise * roar);
    if (const Ref<RouDunEffetPlay> effects = Effects()) Show(effects->DunExp, true);
    co_await Seconds((1 - kRaise) * roar);
    if (const Ref<RouDunEffetPlay> effects = Effects()) Show(effects->DunExp, false);
    // The boss may have died or the battle may have ended during the two waits. Turrets raised
    // after that would have missed the pass in Hurt that kills them with the boss.
    if (isDead || BattleGVEController::GameIsEnd()) co_return;

    const Ref<GVEEditorAIInfo> editor = gveAIInfo ? gveAIInfo->editorInfo : nullptr;
    const Ref<BattleGVEController> battle = Battle<BattleGVEController>();
    const Ref<GVELevelInfo> level = battle ? battle->LevelInfo() : nullptr;
    // The turrets' route is named by the second editor parameter, so at least two are needed. If
    // the parameter, the level or the route is missing, no turret rises, but the boss still moves
    // on below.
    const Ref<GVEActionItem> places =
        editor && editor->aiParams.Count() > 1 && level ? level->Route(Util::ToInt(editor->aiParams[1])) : nullptr;
    constexpr float kShake = 2;
    if (const Ref<BattlePlayerCtrl> player = BattleCtrl<BattlePlayerCtrl>()) player->ShakeRole(kShake);
    const Ref<BattleGVEAIController> units = BattleCtrl<BattleGVEAIController>();
    if (places && currentSkillData) {
        for (int index = 0; index < places->points.Count(); ++index) {
            // Slots follow the route's points. With three points and a list of one living and one
            // dead turret, the first is renewed where it stands, the second replaced in its slot
            // and a third appended.
            Ref<GVEAIBase> turret = index < paoList.Count() ? paoList[index] : nullptr;
            const bool made = !turret || turret->isDead;
            if (made) {
                turret = New<RouDunPaoTai>();
                if (units) units->AddAI(turret);
                if (index < paoList.Count()) {
                    paoList[index] = turret;
                } else {
                    paoList.Add(turret);
                }
            }
            // Column meanings depend on the skill: property3 multiplies the damage here but sizes
            // the shield in UseDun. For a living turret this call restores full hit points and
            // updates its strike and interval, while its timers run on.
            turret.As<RouDunPaoTai>()->Init(currentSkillData->property5, BaseDamage() * currentSkillData->property3,
                                            MaxHp * currentSkillData->property4, places->points[index]->position);
            // Announced after Init, so that listeners find the hit points, data and view already
            // set. A renewed turret was announced when it was first made and is not announced
            // again.
            if (made) Events::Event_GVE_CreateAI.Dispatch(turret);
        }
    }
    MoveToNextAction();
}

// A turret

namespace {

// The base constructor takes an AIInfo, and a turret is created without one of its own, so a
// minimal record is built here. Its zombie model id does not choose the look, which comes from the
// prefab in LoadView.
Ref<AIInfo> TurretRecord() {
    const Ref<AIInfo> record = New<AIInfo>();
    record->subType = AISubType::Zombie_01;
    record->modelID = AIModelID::Zombie_01;
    return record;
}

}  // namespace

RouDunPaoTai::RouDunPaoTai() : GVEAIBase(TurretRecord(), BattleController::Instance().aiTransform.Lock()) {}

void RouDunPaoTai::Init(float every, float strike, float points, Vec3 position) {
    // Init may run again on a turret that is still standing. It then keeps its view and does not
    // rise out of the ground a second time.
    if (!hasView) LoadView(position);
    hp = preHP = MaxHp = points;
    interval = every;
    damage = strike;
    gveAIInfo = New<GVEAIInfo>();
    constexpr int kTurretPriority = 10000;
    gveAIInfo->priority = kTurretPriority;
    gveAIInfo->score = 0;
    const Ref<MagickaMonsterData> row = New<MagickaMonsterData>();
    constexpr float kBarHeight = 3;
    row->sliderHigh = kBarHeight;
    row->accuracyRatio = 1;
    gveAIInfo->magickaMonsterData = row;
    battleRoleInfo = New<GVEAIBattleRoleInfo>(this, row);
    const Ref<SpecialStateElement> states = New<SpecialStateElement>(this);
    states->AddIgnoreState(SpecialStateID::Burn);
    states->AddIgnoreState(SpecialStateID::Shock);
    elements.Add(states);
    // Removing the handler before adding it keeps a single subscription when Init runs again. A
    // second one would advance the timers twice a frame and double the rate of fire.
    GameHooks::OnGameUpdate -= {this, &RouDunPaoTai::OnGameUpdate};
    GameHooks::OnGameUpdate += {this, &RouDunPaoTai::OnGameUpdate};
    GameDebug::Log("炮台 伤害 {0} 间隔 {1} 血量 {2}", damage, interval, hp);
}

void RouDunPaoTai::LoadView(Vec3 position) {
    const Ref<Entity> made = SpawnGVEPrefab("GVE/Prefab/RounDunPaoTai", position);
    const Ref<AITransform> shown = made ? made->Get<AITransform>() : nullptr;
    if (!shown) return;
    // Set only once the prefab has given a view, so after a failed load the next Init tries again.
    hasView = true;
    aiView = shown;
    shown->Init(this);
    effectPlay = made->GetInChildren<GVEEffectPlay>(Hidden::Include);
    const Ref<BattleGVEAIController> units = BattleCtrl<BattleGVEAIController>();
    const Ref<Entity> crystal = units && units->gveTarget ? units->gveTarget->view() : nullptr;
    if (crystal) {
        Vec3 way = crystal->Position() - position;
        // The height difference is dropped so that the turret turns towards the crystal without
        // tilting. The length test skips the turn when the crystal stands exactly over the spot,
        // where no direction exists.
        way.y = 0;
        if (Length(way) > 0) made->SetForward(way);
    }
    Battlefield::PlayEffect(EffectName::fangyuta_up, position);
    // Starts 5 units below its point and rises to it over 2 seconds, which matches the initial
    // startDelay, so it holds its fire until it is up.
    made->SetPosition(position - Vec3(0, kRiseDepth, 0));
    made->TweenPosition(position, kRiseSeconds);
    AudioController::Instance().PlayOneShot(AudioName::Tower, position);
    ShowBeam(false);
    BattleScreens().MarkBreakable(made, kTipOffset);
}

void RouDunPaoTai::ShowBeam(bool shown) {
    const auto effects = effectPlay.Lock().As<GVEEffectPlay_PaoTai>();
    if (!effects) return;
    Show(effects->EffectFrom, shown);
    Show(effects->EffectHit, shown);
    Show(effects->EffectLine, shown);
}

void RouDunPaoTai::OnGameUpdate() {
    // This timer also runs during the start delay. With an interval of 1 it is past due when the 2
    // seconds are over, so the first shot comes at once. With an interval of 5 it comes about 5
    // seconds after the start.
    attackTimer += Time::Delta();
    if (startDelay > 0) {
        startDelay -= Time::Delta();
        return;
    }
    if (attackTimer > interval) {
        Attack();
        // Resetting to zero drops the overshoot, so a long frame yields one shot and not several
        // to catch up.
        attackTimer = 0;
    }
}

void RouDunPaoTai::Attack() {
    Ref<IRole> aim = fireTarget.Lock();
    // A target is kept until it dies or disappears, even if another comes nearer. The beam is
    // therefore posed once, when the target changes, and not at each shot.
    if (!aim || aim->isDead) {
        const Ref<GVETarget> found = SearchTarget();
        fireTarget = found;
        aim = found;
        const auto effects = effectPlay.Lock().As<GVEEffectPlay_PaoTai>();
        const Ref<Entity> muzzle = effects ? effects->point.Lock() : nullptr;
        if (found && found->view() && muzzle) {
            ShowBeam(true);
            const Vec3 at = found->view()->Position() + Vec3(0, kAimAbove, 0);
            muzzle->LookAt(at);
            // The beam stops 1.5 short of the aim point. At a distance of 21.5 the reach is 20,
            // the hit effect sits 20 along the line, and the line's z scale becomes 20 / 10 * 0.64
            // = 1.28.
            const float reach = Distance(muzzle->Position(), at) - kHitShort;
            if (const Ref<Entity> hit = effects->EffectHit.Lock())
                hit->SetPosition(muzzle->Position() + reach * Normalized(at - muzzle->Position()));
            constexpr float kLineUnit = 10, kLineScale = 0.64f;
            if (const Ref<Entity> line = effects->EffectLine.Lock())
                line->SetLocalScale(Vec3(1, 1, reach / kLineUnit * kLineScale));
        } else {
            ShowBeam(false);
        }
    }
    if (aim) FireNormalBullet(aim);
}

Ref<GVETarget> RouDunPaoTai::SearchTarget() {
    const Ref<BattleGVEAIController> units = BattleCtrl<BattleGVEAIController>();
    // The crystal is added to a snapshot, which leaves the controller's own obstacle list
    // untouched. It comes last, so an obstacle at the same distance wins the strict comparison
    // below.
    targets = units ? units->obstavleList.Snapshot() : List<Ref<GVETarget>>{};
    if (units && units->gveTarget) targets.Add(units->gveTarget);
    if (!view()) return nullptr;
    Ref<GVETarget> nearest;
    float best = std::numeric_limits<float>::max();
    for (const Ref<GVETarget>& each : targets) {
        if (!each || each->isDead || !each->view()) continue;
        const float distance = Distance(each->view()->Position(), view()->Position());
        if (distance < best) {
            best = distance;
            nearest = each;
        }
    }
    return nearest;
}

void RouDunPaoTai::FireNormalBullet(const Ref<IRole>& role) {
    if (role && role->view())
        HitPipeline::Resolve(Hit::Dealt(role, this, HitMaterial::Body, New<DamageArrow>(this, damage)));
}

void RouDunPaoTai::BeDead(const Ref<IHitObject>&, const Ref<IAttackObject>&, Vec3) {
    // Disposing first ends the updates, so a fallen turret fires no more while its wreck lies
    // there. The view must outlast this call, since the wreck is shown on it for 5 seconds before
    // it sinks.
    Dispose();
    ShowBeam(false);
    const Ref<AITransform> shown = aiView.Lock();
    if (!shown) return;
    BattleScreens().UnmarkBreakable(shown->entity);
    if (const Ref<Renderer> body = shown->Render.Lock()) body->entity->SetActive(false);
    if (const Ref<Entity> wreck = shown->entity->FindDescendant("ShuiJing_1")) wreck->SetActive(true);
    Delay::Seconds(kWreckSeconds, {this, &RouDunPaoTai::SinkWreck});
}

void RouDunPaoTai::SinkWreck() {
    const Ref<AITransform> shown = aiView.Lock();
    if (!shown) return;
    const Weak<AITransform> going = shown;
    // The wreck sinks for 3 seconds, and only then is its entity destroyed and RemoveAI called,
    // about 8 seconds after the fall. The callback holds the view weakly, because it may be gone
    // by then.
    shown->entity->TweenPosition(shown->entity->Position() - Vec3(0, kRiseDepth, 0), kWreckSinkSeconds)
        .OnComplete({this, [this, going] {
                         if (const Ref<AITransform> each = going.Lock()) each->entity->Destroy();
                         if (const Ref<BattleGVEAIController> units = BattleCtrl<BattleGVEAIController>())
                             units->RemoveAI(this);
                     }});
}

void RouDunPaoTai::Dispose() {
    GVEAIBase::Dispose();
    // Mirrors the subscription made in Init. Without it the game update would go on calling a
    // turret that has been disposed.
    GameHooks::OnGameUpdate -= {this, &RouDunPaoTai::OnGameUpdate};
}

REGISTER_AI(BOSS_Rou_Dun);

}  // namespace game

// Its shield tree's steps

namespace game::tasks {

/// Charges the shield, then waits out the charge.
class GVE_RouDun_XuLi : public MAction {
public:
    bool complete = false;

protected:
    void OnStart() override {
        complete = false;
        const auto boss = ActionOwner.Lock().As<BOSS_Rou_Dun>();
        if (!boss) return;
        boss->Play(AIAnimType::Special, "RouDun_XuLi");
        // The shield goes up before the wait, so it already soaks up blows during the charge.
        boss->UseDun();
        // The charge lasts property4 seconds. Without a skill row it is 0, so the step has nothing
        // to wait for.
        const float charge = boss->currentSkillData ? boss->currentSkillData->property4 : 0;
        Delay::Seconds(charge, {this, [this] { complete = true; }});
    }
    TaskStatus OnUpdate() override { return complete ? TaskStatus::Success : TaskStatus::Running; }
};
REGISTER_CLASS(GVE_RouDun_XuLi);

/// Fires from behind the shield at the skill's pace until the target falls; an obstacle's fall closes the shield.
class GVE_RounDun_Dun_Attack : public MAction {
public:
    float interval = 2;
    // Starts at the largest float so that the first update is already past the interval and fires
    // at once. Adding a frame's time to it changes nothing.
    float timer = std::numeric_limits<float>::max();

protected:
    void OnStart() override {
        const auto boss = ActionOwner.Lock().As<BOSS_Rou_Dun>();
        const Ref<IBiology> chosen = AiCtrl && AiCtrl->FightingCtrl ? AiCtrl->FightingCtrl->Target() : nullptr;
        // Replaced only when the fighting controller offers a role. Otherwise the target of an
        // earlier start remains.
        if (const auto role = chosen.As<IRole>()) target = role;
        if (boss && boss->currentSkillData) interval = boss->currentSkillData->property6;
        GameDebug::Log("肉盾护盾攻击间隔 {0}", interval);
    }

    TaskStatus OnUpdate() override {
        const auto boss = ActionOwner.Lock().As<BOSS_Rou_Dun>();
        const Ref<IRole> aim = target.Lock();
        timer += Time::Delta();
        if (timer > interval) {
            timer = 0;
            if (boss) boss->DunAttack(aim);
        }
        if (aim && !aim->isDead) return TaskStatus::Running;
        // Closing the shield here also schedules the boss's next move. The fall of a target that
        // is not an obstacle just ends the step with success.
        if (boss && aim.Is<GVEObstacle>()) boss->AfterAttackMoveToNext();
        return TaskStatus::Success;
    }

    void OnPause(bool paused) override {
        MAction::OnPause(paused);
        if (const auto boss = ActionOwner.Lock().As<BOSS_Rou_Dun>()) boss->StopAttack();
    }
    void OnEnd() override {
        // The last swing may still have its bullet waiting, so the attack is stopped here to keep
        // it from leaving after the step is over.
        MAction::OnEnd();
        if (const auto boss = ActionOwner.Lock().As<BOSS_Rou_Dun>()) boss->StopAttack();
    }

private:
    Weak<IRole> target;
};
REGISTER_CLASS(GVE_RounDun_Dun_Attack);

}  // namespace game::tasks
