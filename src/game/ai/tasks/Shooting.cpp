// The cycle of an armed enemy: draw, choose a target, face it, aim, shoot, reload.

#include "game/ai/actor/Battlefield.h"
#include "game/ai/actor/kinds/Branches.h"
#include "game/ai/tasks/TaskBases.h"
#include "game/battle/BattleController.h"
#include "game/battle/aspects/BattleAICtrl.h"
#include "game/campaign/Mission.h"
#include "game/core/events/Events.h"
#include "game/core/util/Entities.h"
#include "game/data/enums/AIModelID.h"
#include "game/fx/audio/AudioController.h"
#include "game/player/Role.h"

namespace game::tasks {

/// Once in the actor's life; the weapon reaches the hand half way through the clip.
class TakeOutWeapon : public MAction {
    void OnStart() override {
        flag = ActionOwner->AiInfo->weaponPrefabName == "JiaTeLin";
        if (flag) return;
        AiCtrl->MoveCtrl->StopMove();
        draw = StartRoutine(WaitWeapon());
    }

    TaskStatus OnUpdate() override { return flag ? TaskStatus::Success : TaskStatus::Running; }
    void OnEnd() override { draw.Stop(); }

    Routine WaitWeapon() {
        if (ActionOwner.Lock().Is<HumanAttacker>()) {
            while (!WeaponOf(ActionOwner)) co_await NextFrame();
            if (!std::exchange(AiCtrl->FightingCtrl->IsTakeOutWeapon, true)) {
                if (!WeaponOf(ActionOwner).Is<CloseWeapon>()) EmptyHands();
                const float takeTime = AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Attack, GetAnim());
                co_await Seconds(takeTime / 2);
                Grip(WeaponOf(ActionOwner));
                co_await Seconds(takeTime / 2);
            }
        }
        flag = true;
    }

    std::string GetAnim() const {
        const std::string& name = ActionOwner->AiInfo->weaponPrefabName;
        if (name == "AK47" || name == "M16" || name == "MP5" || name == "SniperGun01") return "Open_AssaultBack";
        if (name == "Pistol") return "Open_Pistol";
        return name == "Bow" ? "Lin_nagong" : "";
    }

    void EmptyHands() const {
        for (const Weak<Entity>& hand : {ActionOwner->aiView->RightHandPoint, ActionOwner->aiView->LeftHandPoint}) {
            if (!hand) continue;
            for (const Ref<Entity>& item : hand->Children()) {
                if (JudgeNeedHide(item)) item->SetActive(false);
            }
        }
    }

    /// Props in the hands go while the weapon comes out, but not a shield, nor anything that a falcon holds.
    bool JudgeNeedHide(const Ref<Entity>& item) const {
        return ActionOwner->AiInfo->modelID != AIModelID::Falcon && !item->Get<AIWeapon>() &&
               !item->Name().starts_with("Shield");
    }

    void Grip(const Ref<AIWeapon>& weapon) const {
        if (!weapon) return;
        const AITransform& view = *ActionOwner->aiView;
        if (ActionOwner->AiInfo->weaponPrefabName != "Bow")
            return Util::SetParentZero(weapon->entity, view.RightHandPoint);
        if (view.bow) view.bow->SetActive(false);
        weapon->entity->SetActive(true);
        weapon->ReLoad();
    }

    RoutineHandle draw;
};
REGISTER_CLASS(TakeOutWeapon);

/// Chooses whom to fight: the nearest of the most wanted side, as the spawn record's kill queue ranks the sides. A
/// target that still lives is kept.
class SeekTargetBase : public TimeActionBase {
protected:
    /// Fills the sequence from the kill queue; empty, and logged, for a queue that this kind of seek does not know.
    void FillSequence(bool knowsEveryQueue) {
        const AIInfo& info = *ActionOwner->AiInfo;
        attackSequence = info.KillOrder();
        const bool unknown =
            attackSequence.IsEmpty() || (!knowsEveryQueue && (info.killQueue == "6" || info.killQueue == "7"));
        if (!unknown) return;
        attackSequence.Clear();
        Log::Warning("The kill queue of actor {} is not one of those known: '{}'", info.ID, info.killQueue);
    }

    /// One pass: keeps a living target, or takes the best of the sequence.
    void SeakTargetFunc(bool knowsEveryQueue, bool marksFirstAttacker) {
        CastTime = ActionOwner->AiInfo->seekEnemyTime;
        FillSequence(knowsEveryQueue);
        FightingController& fight = *AiCtrl->FightingCtrl;
        if (!IsAlive(fight.Target())) fight.SetTarget(GetNearestHumanBySequence(knowsEveryQueue));
        if (marksFirstAttacker) MarkFirstAttacker(ActionOwner.Lock(), ActionOwner->Target());
        flag = IsAlive(fight.Target());
    }

    /// A seek that looks until it holds a target: its time from the spawn record, and nothing held yet.
    void StartLooking() {
        TimeActionBase::OnStart();
        CastTime = ActionOwner->AiInfo->seekEnemyTime;
        flag = false;
    }

    /// Looks again while it holds no target, in the aiming pose with the bow where it knows every queue. False while
    /// there is no player yet.
    bool LookAgain(bool knowsEveryQueue) {
        if (!Battlefield::PlayerRole()) return false;
        if (!flag) {
            TakeAimingPose(ActionOwner, knowsEveryQueue);
            SeakTargetFunc(knowsEveryQueue, true);
        }
        return true;
    }

    static bool IsAlive(const Ref<IBiology>& target) { return target && !target->isDead && !target->destroyed; }

    Ref<IBiology> GetNearestHumanBySequence(bool remembersFriend) const {
        for (const AIType side : attackSequence) {
            if (side == AIType::Player) return Battlefield::PlayerRole();
            if (const Ref<AIBase> nearest = GetNearestObj(Candidates(side, remembersFriend))) return nearest;
        }
        if (!attackSequence.IsEmpty())
            Log::Warning("Actor {} finds nobody to attack among {}", ActionOwner->AiInfo->ID,
                         ActionOwner->AiInfo->killQueue);
        return nullptr;
    }

    List<Ref<AIBase>> Candidates(AIType side, bool remembersFriend) const {
        List<Ref<AIBase>> found = Battlefield::Actors([&](const Ref<AIBase>& other) {
            return other->AiInfo->aiType == side && !other->isDead && !other->destroyed &&
                   (side != AIType::Enemy || ActionOwner->AiInfo->targetCampIndexs.HasAll(other->AiInfo->campIndex));
        });
        const Ref<BattleAICtrl> actors = BattleCtrl<BattleAICtrl>();
        if (actors && remembersFriend && side == AIType::Friend) {
            if (found.IsEmpty() && actors->friendAI) found.Add(actors->friendAI);
            if (!found.IsEmpty() && !actors->friendAI) actors->friendAI = found.First();
        }
        return found;
    }

    Ref<AIBase> GetNearestObj(const List<Ref<AIBase>>& candidates) const {
        Ref<AIBase> nearest;
        float best = kInfinity;
        for (const Ref<AIBase>& other : candidates) {
            if (other->isDead || !other->view()) continue;
            const float distance = Distance(entity->Position(), other->view()->Position());
            if (distance >= best) continue;
            best = distance;
            nearest = other;
        }
        return nearest;
    }

    List<AIType> attackSequence;
};

/// Seeks every tick until it holds a living target, and takes at least the spawn record's time over it.
class SeekTarget : public SeekTargetBase {
    void OnStart() override { StartLooking(); }

    TaskStatus OnUpdate() override {
        return LookAgain(true) && flag && IsTimeUp() ? TaskStatus::Success : TaskStatus::Running;
    }
};
REGISTER_CLASS(SeekTarget);

/// As the fight opens: done as soon as it has a target, or when the time is up without one.
class SeekTargetAtStart : public SeekTargetBase {
    void OnStart() override { StartLooking(); }

    TaskStatus OnUpdate() override {
        return LookAgain(false) && (flag || IsTimeUp()) ? TaskStatus::Success : TaskStatus::Running;
    }
};
REGISTER_CLASS(SeekTargetAtStart);

/// Looks once, among friends and bystanders only.
class SeekTargetExcludePlayer : public SeekTargetBase {
    void OnStart() override {
        TimeActionBase::OnStart();
        flag = false;
        if (const Ref<AIWeapon> weapon = WeaponOf(ActionOwner)) {
            if (weapon->Type == AIWeaponType::AK47 || weapon->Type == AIWeaponType::SniperGun01)
                AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Attack, "Shot_Assault_Aim");
            if (weapon->Type == AIWeaponType::Pistol) AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Attack, "Shot_Pistol_Aim");
        }
        CastTime = ActionOwner->AiInfo->seekEnemyTime;
        attackSequence = {AIType::Friend, AIType::Neutral};
        FightingController& fight = *AiCtrl->FightingCtrl;
        if (!IsAlive(fight.Target())) fight.SetTarget(GetNearestHumanBySequence(false));
        flag = IsAlive(fight.Target());
    }

    TaskStatus OnUpdate() override { return flag || IsTimeUp() ? TaskStatus::Success : TaskStatus::Running; }
};
REGISTER_CLASS(SeekTargetExcludePlayer);

/// A sniper's red dot roams round the target for a while; launchers and the gatling take their stance.
class SniperSeekTarget : public TimeActionBase {
    Ref<AISniperWeapon> Rifle() const {
        const Ref<AIWeapon> weapon = WeaponOf(ActionOwner);
        return weapon && weapon->Type == AIWeaponType::SniperGun01 ? weapon.As<AISniperWeapon>() : nullptr;
    }

    void OnStart() override {
        TimeActionBase::OnStart();
        SniperSeek();
    }

    TaskStatus OnUpdate() override {
        if (!ActionOwner || !ActionOwner.Lock().Is<HumanAttacker>() || !WeaponOf(ActionOwner) ||
            WeaponOf(ActionOwner)->Type != AIWeaponType::SniperGun01)
            return TaskStatus::Success;
        return TimeActionBase::OnUpdate();
    }

    void OnLateUpdate() override { AiCtrl->FightingCtrl->UpDateChestRotation(false); }
    void OnEnd() override { SniperEndSeek(); }

    void SniperSeek() {
        const Ref<AIWeapon> weapon = WeaponOf(ActionOwner);
        if (!weapon || !ActionOwner.Lock().Is<HumanAttacker>()) return;
        if (const Ref<AISniperWeapon> rifle = Rifle()) rifle->SeekTarget(ActionOwner->Target());
        if (weapon->Type == AIWeaponType::RPG)
            AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Attack, "Warker_Man_attack_standby");
        if (weapon->Type == AIWeaponType::JiaTeLin)
            AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Attack, "Npc_jiatelin_attack");
    }

    void SniperEndSeek() {
        if (const Ref<AISniperWeapon> rifle = Rifle(); rifle && ActionOwner.Lock().Is<HumanAttacker>())
            rifle->StopSeek();
    }
};
REGISTER_CLASS(SniperSeekTarget);

/// Faces where the target stands as the turn begins.
class RotateToTarget : public MAction {
public:
    float rotationEpsilon = 0.1f;
    /// Degrees a second.
    float rotationSpeed = 20;

    void Describe(Fields& fields) override { FIELDS(rotationEpsilon, rotationSpeed); }

private:
    Ref<Entity> TargetView() const {
        const Ref<IBiology> target = ActionOwner->Target();
        return target && !target->isDead ? target->view() : nullptr;
    }

    void OnStart() override {
        rotationSpeed = ActionOwner->AiInfo->turnSpeed;
        if (rotationSpeed == 0) Log::Warning("Actor {} has no turning speed", ActionOwner->AiInfo->ID);
        rotation = TargetView() ? FacingOf(*entity, TargetView()->Position()) : entity->Rotation();
    }

    TaskStatus OnUpdate() override {
        if (!TargetView()) return TaskStatus::Success;
        return TurnTowards(*entity, rotation, rotationSpeed * Time::Delta(), rotationEpsilon);
    }

    Quat rotation;
};
REGISTER_CLASS(RotateToTarget);

/// Aims for a random time; fails when the target dies. A cry from any wounded raving madman breaks every aim.
class AimingTarget : public TimeActionBase {
protected:
    Ref<AIWeapon> Gun() const {
        const Ref<AIWeapon> weapon = WeaponOf(ActionOwner);
        return weapon.Is<CloseWeapon>() ? nullptr : weapon;
    }

    bool DrawsAimLine(const Ref<AIWeapon>& gun) const {
        return ActionOwner.Lock().Is<HumanAttacker>() && (gun.Is<AISniperWeapon>() || gun.Is<AiWeaponGuiZhong>());
    }

    void OnStart() override {
        TimeActionBase::OnStart();
        isBreak = false;
        AiCtrl->MoveCtrl->StopMove();
        if (ActionOwner->IsKind(AISubType::AiSangDuo)) {
            AudioController::Instance().PlayOneShot(AudioName::Aisangduo_laugh, AudioType::Effect);
            AiCtrl->AnimCtrl->PlayAnim("Base.Idle.AiSangDuo_idle2");
        }
        if (!Gun()) return;
        const AIInfo& info = *ActionOwner->AiInfo;
        CastTime = Random::Range(info.aimmingMinTime, info.aimmingMaxTime);
        // A killer's own time is the second of his parameters; without one he aims like anybody else.
        const List<std::string> params = Split(info.defaultBTParams, '|');
        if (ActionOwner->IsKind(AISubType::Killer) && params.Count() > 1) CastTime = Util::ToFloat(params[1]);
        TakeAimingPose(ActionOwner);
        const bool launches = Gun()->Type == AIWeaponType::RPG || Gun()->Type == AIWeaponType::GuiZhongWuQi;
        if (launches && info.aimingAnim.Anim() == "Default")
            Events::Event_WillThrowGrenade.Dispatch(ActionOwner, GrenadeName::RPG, CastTime + 1);
        // Every soldier who has aimed hears every hurt, so the raise asks once for them all whether it is a madman's.
        Events::Event_AiHurt.Register({this, &AimingTarget::OnHurt}, &IsMaunder);
    }

    static bool IsMaunder(const Ref<IHitObject>&, const Ref<AIBase>& ai) {
        return ai && ai->IsKind(AISubType::Maunder);
    }

    /// Only for a hurt madman.
    void OnHurt(const Ref<IHitObject>&, const Ref<AIBase>&) {
        isBreak = true;
        Events::Event_AiHurt.Unregister({this, &AimingTarget::OnHurt});
        AudioController::Instance().PlayOneShot(AudioName::sfx_Maunder_hurt, AudioType::AI);
    }

    // Each aiming soldier asks every frame, so the gun is looked up once.
    TaskStatus OnUpdate() override {
        if (std::exchange(isBreak, false)) return TaskStatus::Failure;
        const Ref<AIWeapon> gun = Gun();
        if (!gun) return TaskStatus::Success;
        const Ref<IBiology> target = ActionOwner->Target();
        if (target && target->isDead) return TaskStatus::Failure;
        if (target && DrawsAimLine(gun)) gun->Aim(target);
        return TimeActionBase::OnUpdate();
    }

    void OnLateUpdate() override { AiCtrl->FightingCtrl->UpDateChestRotation(); }

    void OnEnd() override {
        if (!ActionOwner->Target()) return;
        if (const Ref<AIWeapon> gun = Gun(); DrawsAimLine(gun)) gun->StopAim();
    }

    bool isBreak = false;
};
REGISTER_CLASS(AimingTarget);

/// Aims in the spawn record's pose for a random time, warning the player of what is coming. The kinds below differ by
/// what breaks the aim.
class AimingWithWarning : public TimeActionBase {
public:
    GrenadeName grenadeName = GrenadeName::RPG;

    void Describe(Fields& fields) override { FIELDS(grenadeName); }

protected:
    void OnStart() override {
        TimeActionBase::OnStart();
        isBreak = false;
        AiCtrl->MoveCtrl->StopMove();
        const AIInfo& info = *ActionOwner->AiInfo;
        AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Attack, info.aimingAnim.Anim());
        CastTime = Random::Range(info.aimmingMinTime, info.aimmingMaxTime);
        Events::Event_WillThrowGrenade.Dispatch(ActionOwner, grenadeName, CastTime + 1);
    }

    TaskStatus OnUpdate() override {
        if (std::exchange(isBreak, false)) return TaskStatus::Failure;
        if (const Ref<AIWeapon> weapon = AttackerWeapon(); weapon && ActionOwner->Target())
            weapon->Aim(ActionOwner->Target());
        return TimeActionBase::OnUpdate();
    }

    void OnEnd() override { StopAiming(); }

    Ref<AIWeapon> AttackerWeapon() const {
        return ActionOwner.Lock().Is<HumanAttacker>() ? WeaponOf(ActionOwner) : nullptr;
    }

    void StopAiming() const {
        if (const Ref<AIWeapon> weapon = AttackerWeapon(); weapon && ActionOwner->Target()) weapon->StopAim();
    }

    /// Stops the aim and takes the warning down.
    void Break() {
        StopAiming();
        Events::Event_BreakAimingTip.Dispatch(ActionOwner, grenadeName, 0);
        isBreak = true;
    }

    bool isBreak = false;
};

/// An aim that news of its own actor breaks; its warning comes down however it ends.
class BreakableAiming : public AimingWithWarning {
protected:
    /// Starts or stops hearing the news that breaks the aim.
    virtual void Listen(bool on) = 0;

    void OnStart() override {
        AimingWithWarning::OnStart();
        Listen(true);
    }

    void BreakIfOwn(const Ref<AIBase>& aiBase) {
        if (aiBase == ActionOwner.Lock()) Break();
    }

    void OnEnd() override {
        AimingWithWarning::OnEnd();
        Events::Event_BreakAimingTip.Dispatch(ActionOwner, grenadeName, 0);
        Listen(false);
    }
};

class AimingTargetCanBreakByHurt : public BreakableAiming {
    void Listen(bool on) override {
        if (on) return Events::Event_AiHurt.Register({this, &AimingTargetCanBreakByHurt::OnHurt});
        Events::Event_AiHurt.Unregister({this, &AimingTargetCanBreakByHurt::OnHurt});
    }
    void OnHurt(const Ref<IHitObject>&, const Ref<AIBase>& aiBase) { BreakIfOwn(aiBase); }
};
REGISTER_CLASS(AimingTargetCanBreakByHurt);

class AimingTargetCanBreakByWeak : public BreakableAiming {
    void Listen(bool on) override {
        if (on) return Events::Event_AIWeak.Register({this, &AimingTargetCanBreakByWeak::OnWeak});
        Events::Event_AIWeak.Unregister({this, &AimingTargetCanBreakByWeak::OnWeak});
    }
    void OnWeak(const Ref<AIBase>& aiBase) { BreakIfOwn(aiBase); }
};
REGISTER_CLASS(AimingTargetCanBreakByWeak);

class AimingTargetCanNotBreak : public AimingWithWarning {
public:
    AimingTargetCanNotBreak() { grenadeName = GrenadeName::Shotgun; }
};
REGISTER_CLASS(AimingTargetCanNotBreak);

/// Fires bursts for a random time and starts the kill timer. A launcher fires once, and its rocket does the killing.
class Attack : public TimeActionBase, public FireBursts {
public:
    void Describe(Fields& fields) override { FIELDS(FixedFireCount, FixedFireInterval, shotDelay); }

protected:
    bool IsLauncher() const { return ActionOwner->AiInfo->weaponPrefabName == "RPG"; }

    void OnStart() override {
        TimeActionBase::OnStart();
        const AIInfo& info = *ActionOwner->AiInfo;
        launcher = IsLauncher();
        FixedFire();
        FixedFireCount = info.fixedFireCount;
        FixedFireInterval = info.shotSpeed;
        if (!launcher) AiCtrl->FightingCtrl->StartRunTimer();
        CastTime = launcher ? 1 : Random::Range(info.shootingMinTime, info.shootingMaxTime);
        ActionOwner->ChangeStation(AIState::Attack);
        if (ActionOwner->IsKind(AISubType::JiaTeLinValdu)) Events::Event_JiaTeLinStateChange.Dispatch(true);
    }

    TaskStatus OnUpdate() override {
        const Ref<IBiology> target = ActionOwner->Target();
        if (!target) return TaskStatus::Success;
        if (IsTimeUp() || target->isDead) {
            count = 0;
            AiCtrl->FightingCtrl->UpDateChestRotation();
            ActionOwner->ChangeStation(AIState::CancleShot);
            return TaskStatus::Success;
        }
        if (launcher) return TaskStatus::Running;
        if (IsShotDue()) FixedFire();
        return TaskStatus::Running;
    }

    void OnLateUpdate() override { AiCtrl->FightingCtrl->UpDateChestRotation(); }

    void FixedFire() {
        if (ActionOwner->hp <= 0) return;
        const Ref<AIWeapon> weapon = WeaponOf(ActionOwner);
        const std::string anim = ShotClip(ActionOwner);
        if (!anim.empty()) AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Attack, anim);
        // An archer looses in his own clip, whatever the record's shot.
        if (weapon && weapon->Type == AIWeaponType::Bow) AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Attack, "Lin_attack");
        if (weapon && ActionOwner.Lock().Is<HumanAttacker>()) {
            using enum AIWeaponType;
            if (weapon->Type == RPG || weapon->Type == Bow || weapon->Type == GuiZhongWuQi)
                weapon->FireAtTarget(ActionOwner);
            else
                weapon->Fire();
        }
        AiCtrl->BehavCtrl->CurrentState = AIState::Attack;
        CountShot();
    }

    /// Whether the weapon is a launcher, read once as the attack starts: the record's weapon stays through it.
    bool launcher = false;
};
REGISTER_CLASS(Attack);

/// An agent's task that his dodge breaks. The dodge names no agent, so any agent's breaks every agent's task.
template <class Task>
class BrokenByDodge : public Task {
protected:
    void OnStart() override {
        Task::OnStart();
        isDodge = false;
        Events::Event_AgentDodge.Register({this, &BrokenByDodge::OnDodge});
    }
    /// What the task drops as the dodge breaks it.
    virtual void OnDodged() {}
    void OnDodge() {
        if (!this->ActionOwner->IsKind(AISubType::Agent)) return;
        OnDodged();
        Events::Event_AgentDodge.Unregister({this, &BrokenByDodge::OnDodge});
        isDodge = true;
    }
    TaskStatus OnUpdate() override {
        if (std::exchange(isDodge, false)) return TaskStatus::Failure;
        return Task::OnUpdate();
    }
    void OnEnd() override {
        Task::OnEnd();
        Events::Event_AgentDodge.Unregister({this, &BrokenByDodge::OnDodge});
    }

    bool isDodge = false;
};

/// The agent's aim, which his dodge breaks.
class AgentAimingTarget : public BrokenByDodge<AimingTarget> {};
REGISTER_CLASS(AgentAimingTarget);

/// The agent's fire, which his dodge breaks, taking the pending kill of the player with it.
class AgentAttack : public BrokenByDodge<Attack> {
protected:
    void OnStart() override {
        BrokenByDodge::OnStart();
        AudioController::Instance().PlayOneShot(AudioName::Battle_PistolFire);
    }
    void OnDodged() override { AiCtrl->FightingCtrl->StopTimer(); }
};
REGISTER_CLASS(AgentAttack);

/// A wound stops the shooting and the kill timer with it.
class AttackCanBreakByHurt : public Attack {
    void OnStart() override {
        Attack::OnStart();
        isBreak = false;
        Events::Event_AiHurt.Register({this, &AttackCanBreakByHurt::OnHurt});
    }

    void OnHurt(const Ref<IHitObject>&, const Ref<AIBase>& hurt) {
        if (hurt != ActionOwner.Lock()) return;
        isBreak = true;
        AiCtrl->FightingCtrl->StopTimer();
    }

    TaskStatus OnUpdate() override { return std::exchange(isBreak, false) ? TaskStatus::Failure : Attack::OnUpdate(); }
    void OnEnd() override { Events::Event_AiHurt.Unregister({this, &AttackCanBreakByHurt::OnHurt}); }

    bool isBreak = false;
};
REGISTER_CLASS(AttackCanBreakByHurt);

class Reload : public TimeActionBase {
    void OnStart() override {
        if (WeaponOf(ActionOwner).Is<CloseWeapon>()) return;
        TimeActionBase::OnStart();
        const AIInfo& info = *ActionOwner->AiInfo;
        CastTime = info.reloadTime;
        if (info.reloadAnim.Anim() != "None") AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Attack, info.reloadAnim.Anim());
        AiCtrl->BehavCtrl->BTGlobalData.SeekAPProbability = Random::Value();
    }

    TaskStatus OnUpdate() override {
        constexpr float kMissileLoadTime = 0.8f;
        const Ref<AIWeapon> weapon = WeaponOf(ActionOwner);
        if (weapon.Is<CloseWeapon>()) return TaskStatus::Success;
        if ((weapon.Is<AIRPG>() || weapon.Is<AiBow>()) && Elapsed() >= kMissileLoadTime) {
            weapon->ReLoad();
            return TaskStatus::Success;
        }
        return TimeActionBase::OnUpdate();
    }
};
REGISTER_CLASS(Reload);

/// Shoots for show: flashes and bangs, but no kill timer.
class PretendToShoot : public TimeActionBase {
public:
    float stayTime = 0;

    void Describe(Fields& fields) override { FIELDS(stayTime); }

private:
    void OnStart() override {
        currentStayTime = 0;
        shooting = StartRoutine(Fire());
    }

    TaskStatus OnUpdate() override {
        currentStayTime += Time::Delta();
        return currentStayTime > stayTime ? TaskStatus::Success : TaskStatus::Running;
    }

    void OnEnd() override { shooting.Stop(); }

    Routine Fire() {
        constexpr float kFirstShot = 1;
        constexpr float kBetweenShots = 0.3f;
        AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Attack, "Shot_Pistol_Shooting");
        AiCtrl->BehavCtrl->CurrentState = AIState::Attack;
        co_await Seconds(kFirstShot);
        for (;;) {
            if (const Ref<AIWeapon> weapon = WeaponOf(ActionOwner); weapon && ActionOwner.Lock().Is<HumanAttacker>())
                weapon->Fire();
            co_await Seconds(kBetweenShots);
        }
    }

    float currentStayTime = 0;
    RoutineHandle shooting;
};
REGISTER_CLASS(PretendToShoot);

/// A sniper keeps aiming until the tree moves on.
class SniperAim : public MAction {
    TaskStatus OnUpdate() override {
        if (!ActionOwner) return TaskStatus::Running;
        const Ref<AIWeapon> weapon = WeaponOf(ActionOwner);
        const bool sniper = weapon && weapon->Type == AIWeaponType::SniperGun01;
        return ActionOwner.Lock().Is<HumanAttacker>() && !sniper ? TaskStatus::Success : TaskStatus::Running;
    }

    void OnEnd() override {
        const Ref<AISniperWeapon> rifle = WeaponOf(ActionOwner).As<AISniperWeapon>();
        if (rifle && ActionOwner->Target() && ActionOwner.Lock().Is<HumanAttacker>()) rifle->StopAim();
    }
};
REGISTER_CLASS(SniperAim);

}  // namespace game::tasks
