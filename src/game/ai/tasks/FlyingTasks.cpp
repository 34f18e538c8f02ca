// The actions that move an actor without walking its route on the navigation mesh: flyers on tweens, a chase after
// a moving target, and the eagle's dive.

#include "game/ai/actor/Battlefield.h"
#include "game/ai/actor/kinds/Cars.h"
#include "game/ai/actor/kinds/Hoverers.h"
#include "game/ai/actor/weapons/AIWeapon.h"
#include "game/ai/tasks/TaskBases.h"
#include "game/battle/layout/PointEvent.h"
#include "game/core/events/Events.h"
#include "game/core/util/Parsing.h"
#include "game/fx/audio/AudioController.h"
#include "game/player/Role.h"

namespace game {
namespace tasks {
namespace {

/// A flyer turns on the spot before each leg, this much a frame, until it faces the next point this closely.
constexpr float kTurnStep = 10;
constexpr float kFacing = 0.1f;

Routine TurnToFace(Ref<Entity> body, Vec3 point) {
    const Quat goal = FacingOf(*body, point);
    while (body && Angle(body->Rotation(), goal) > kFacing) {
        co_await NextFrame();
        if (!body) co_return;
        body->SetRotation(RotateTowards(body->Rotation(), goal, kTurnStep));
    }
}

bool PlayerIsDead() {
    const Ref<Role> role = Battlefield::PlayerRole();
    return role && role->isDead;
}

/// There and back along the route: A, B, C is flown A, B, C, B, C, B...
int NextIndex(int index, int count) {
    if (count < 2) return 0;
    return index >= count - 1 ? index - 1 : index + 1;
}

/// The drone's tree parameters are "speed|seconds of patrol"; a missing piece is 0.
float DroneParam(const AIBase& drone, int piece) {
    const List<std::string> pieces = Split(drone.AiInfo->defaultBTParams, '|');
    if (piece >= pieces.Count()) {
        Log::Warning("Drone {} has no parameter {} in \"{}\"", drone.AiInfo->UID, piece, drone.AiInfo->defaultBTParams);
        return 0;
    }
    return Util::ToFloat(pieces[piece]);
}

void SwitchToAttack(const Ref<AIBase>& drone) {
    if (drone && drone->HasCtrls()) drone->AiCtrl->BehavCtrl->SwitchBT(BehaviorName::Model_UAV_Attack);
}

}  // namespace

/// A flight there and back along the patrol points on tweens: at each point it waits, turns to face the next, and
/// flies on at its speed.
class TweenPatrol : public MAction {
protected:
    /// The tween that the flier keeps its legs in; none where it can no longer fly.
    virtual Tween* Leg() = 0;
    /// Whether its engine hums as it flies a leg.
    virtual bool Hums() const { return true; }
    /// What it does on reaching the point it was bound for.
    virtual void OnComplete() = 0;

    void MoveTo() {
        if (points.IsEmpty() || moveSpeed <= 0) return;
        moving.Stop();
        moving = StartRoutine(Move(points[index]->pos));
    }

    Routine Move(Vec3 point) {
        const Ref<Entity> body = ActionOwner->view();
        if (PlayerIsDead()) {
            if (Tween* leg = Leg()) leg->Kill();
            co_return;
        }
        co_await Seconds(stayTime);
        co_await TurnToFace(body, point);
        Tween* leg = Leg();
        if (!body || !leg) co_return;
        if (Hums()) AudioController::Instance().Play(AudioName::UAV_flight, AudioType::Helicopter, true);
        *leg = body->TweenPosition(point, Distance(body->Position(), point) / moveSpeed).OnComplete({this, [this] {
                                                                                                         OnComplete();
                                                                                                     }});
    }

    int index = 0;
    float stayTime = 1;
    List<Ref<AIPointInfo>> points;
    float moveSpeed = 0;
    RoutineHandle moving;
};

/// Flies the spawn record's route on tweens for ever, acting out the events of each point it reaches.
class FlyPatrol : public TweenPatrol {
    void OnStart() override {
        points = ActionOwner->AiInfo->patrolPoints;
        moveSpeed = ActionOwner->AiInfo->walkSpeed;
        MoveTo();
        AiCtrl->MoveCtrl->useTweenerMove = true;
        AiCtrl->MoveCtrl->DisableNavMesh();
        AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Move, ActionOwner->AiInfo->patrolAnim.Anim(), false, 0.1f);
    }

    TaskStatus OnUpdate() override { return TaskStatus::Running; }

    void OnPause(bool paused) override {
        const Tween& tween = AiCtrl->MoveCtrl->moveTweener;
        paused ? tween.Pause() : tween.Play();
    }

    void OnEnd() override {
        AudioController::Instance().Stop(AudioType::Helicopter);
        moving.Stop();
        actions.Stop();
        if (AiCtrl) AiCtrl->MoveCtrl->moveTweener.Kill();
    }

    Tween* Leg() override { return AiCtrl->HasCtrls() ? &AiCtrl->MoveCtrl->moveTweener : nullptr; }
    bool Hums() const override { return ActionOwner->IsKind(AISubType::UAV); }

    void OnComplete() override {
        const auto& events = ActionOwner->AiInfo->pointEvents;
        const int reached = index;
        index = NextIndex(index, points.Count());
        if (reached < events.Count() && !events[reached].IsEmpty()) {
            actions = StartRoutine(DoActions(events[reached]));
        } else {
            ResumeMove();
        }
    }

    Routine DoActions(List<Ref<PointEvent>> events) {
        for (const Ref<PointEvent>& event : events) {
            event->IsComplete = false;
            event->DoAction(ActionOwner);
            currentPoint = event;
            while (AiCtrl->HasCtrls() && (!event->IsComplete || AiCtrl->InteractCtrl->IsInteracting))
                co_await NextFrame();
            if (!AiCtrl->HasCtrls()) co_return;
        }
        ResumeMove();
    }

    void ResumeMove() { MoveTo(); }

    RoutineHandle actions;
    Ref<PointEvent> currentPoint;
};
REGISTER_CLASS(FlyPatrol);

/// Patrols the route on tweens until its time is up or any actor is hurt, and then switches to the attack.
class UAVPatrol : public TweenPatrol {
    void OnStart() override {
        points = ActionOwner->AiInfo->patrolPoints;
        waitSecondToAttack = DroneParam(*ActionOwner, 1);
        moveSpeed = DroneParam(*ActionOwner, 0);
        uav = ActionOwner.As<UAV>();
        Events::Event_AiHurt.Register({this, &UAVPatrol::OnHurt});
        OnTaskStart();
    }

    void OnTaskStart() {
        currentTimer = 0;
        isTaskStart = true;
        MoveTo();
    }

    TaskStatus OnUpdate() override {
        if (!isTaskStart) return TaskStatus::Running;
        currentTimer += Time::Delta();
        if (currentTimer < waitSecondToAttack) return TaskStatus::Running;
        Events::Event_AiHurt.Unregister({this, &UAVPatrol::OnHurt});
        Log::Info("时间到了，开始攻击！");
        AudioController::Instance().Stop(AudioType::Helicopter);
        SwitchToAttack(ActionOwner.Lock());
        return TaskStatus::Success;
    }

    void OnPause(bool paused) override {
        if (!uav) return;
        paused ? uav->moveTweener.Pause() : uav->moveTweener.Play();
    }

    /// Whoever it was that was hurt, the drone is alarmed.
    void OnHurt() {
        Events::Event_AiHurt.Unregister({this, &UAVPatrol::OnHurt});
        if (uav) uav->moveTweener.Kill();
        SwitchToAttack(ActionOwner.Lock());
        Log::Info("无人机受伤了 切换到攻击行为");
    }

    void OnEnd() override {
        // However the task ends, its listener goes with it.
        Events::Event_AiHurt.Unregister({this, &UAVPatrol::OnHurt});
        isTaskStart = false;
        if (moving.IsRunning()) AudioController::Instance().Stop(AudioType::Helicopter);
        moving.Stop();
        if (uav) uav->moveTweener.Kill();
    }

    Tween* Leg() override { return uav ? &uav->moveTweener : nullptr; }

    void OnComplete() override {
        index = NextIndex(index, points.Count());
        MoveTo();
    }

    bool isTaskStart = false;
    float waitSecondToAttack = 0;
    float currentTimer = 0;
    Weak<UAV> uav;
};
REGISTER_CLASS(UAVPatrol);

/// Flies straight to the first attack point: the whole of the first distance would take 5 / speed seconds.
class UAVMoveToAttackPoint : public MAction {
    static constexpr float kArrived = 1;
    static constexpr float kPace = 0.2f;

    void OnStart() override {
        moveSpeed = DroneParam(*ActionOwner, 0);
        IsMoveEnd = ActionOwner->AiInfo->attackPoints.IsEmpty();
        if (IsMoveEnd) return;
        attackPoint = ActionOwner->AiInfo->attackPoints.First()->pos;
        moving = StartRoutine(Move());
    }

    Routine Move() {
        AudioController::Instance().Play(AudioName::UAV_flight, AudioType::Helicopter, true);
        const Ref<Entity> body = ActionOwner->view();
        co_await TurnToFace(body, attackPoint);
        if (!body) co_return;
        const Vec3 dir = Normalized(attackPoint - body->Position());
        const float first = Distance(body->Position(), attackPoint);
        while (body && Distance(body->Position(), attackPoint) > kArrived) {
            const float left = Distance(body->Position(), attackPoint);
            body->SetPosition(body->Position() + dir * Min(left, first * Time::Delta() * moveSpeed * kPace));
            co_await NextFrame();
        }
        IsMoveEnd = true;
    }

    TaskStatus OnUpdate() override {
        if (!IsMoveEnd) return TaskStatus::Running;
        AudioController::Instance().Stop(AudioType::Helicopter);
        return TaskStatus::Success;
    }

    void OnEnd() override { moving.Stop(); }

    float moveSpeed = 0;
    bool IsMoveEnd = false;
    Vec3 attackPoint{0};
    RoutineHandle moving;
};
REGISTER_CLASS(UAVMoveToAttackPoint);

/// Bursts of fire at the target for a while; the kill timer does the harm.
class UAVAttack : public TimeActionBase, public FireBursts {
public:
    void Describe(Fields& fields) override {
        TimeActionBase::Describe(fields);
        FIELDS(FixedFireCount, FixedFireInterval, shotDelay);
    }

private:
    /// The player is aimed at this far above his feet.
    static constexpr float kPlayerAim = 1.6f;

    void OnStart() override {
        startTime = Time::Now();
        const AIInfo& info = *ActionOwner->AiInfo;
        if (const Ref<IBiology> target = ActionOwner->Target(); target && target->view()) {
            const Vec3 at = target->view()->Position() + (target.Is<Role>() ? kUp * kPlayerAim : Vec3(0));
            entity->LookAt(at);
        }
        FixedFire();
        CastTime = Random::Range(info.shootingMinTime, info.shootingMaxTime);
        FixedFireCount = info.fixedFireCount;
        FixedFireInterval = info.shotSpeed;
        if (AiCtrl->FightingCtrl) AiCtrl->FightingCtrl->StartRunTimer();
        ActionOwner->ChangeStation(AIState::Attack);
    }

    TaskStatus OnUpdate() override {
        const Ref<IBiology> target = ActionOwner->Target();
        if (Elapsed() > CastTime || !target || target->isDead) {
            count = 0;
            if (AiCtrl->FightingCtrl) AiCtrl->FightingCtrl->UpDateChestRotation(false);
            ActionOwner->ChangeStation(AIState::CancleShot);
            return TaskStatus::Success;
        }
        if (IsShotDue()) FixedFire();
        return TaskStatus::Running;
    }

    void FixedFire() {
        if (ActionOwner->hp <= 0) return;
        Fire();
    }

    void Fire() {
        constexpr float kShotSpeed = 50;
        const Ref<AITransform> view = ActionOwner->aiView.Lock();
        if (view) {
            const Ref<Entity> muzzle = view->WeaponPoint ? view->WeaponPoint.Lock() : view->entity;
            const Vec3 euler = ToEuler(LookRotation(muzzle->Forward()));
            Battlefield::PlayEffect(EffectName::AiShotSmoke, muzzle->Position(), euler);
            Battlefield::PlayTracer(EffectName::AiShot, muzzle->Position(), euler, kShotSpeed);
        }
        if (const Ref<AIWeapon> gun = WeaponOf(ActionOwner.Lock())) gun->TryPlayFireAudio();
        AiCtrl->BehavCtrl->CurrentState = AIState::Attack;
        CountShot();
    }
};
REGISTER_CLASS(UAVAttack);

}  // namespace tasks

/// Runs after the target, renewing the path only once the target has moved a little, and marks the first attacker
/// for the player's falcon.
class Chase : public tasks::MoveActionBase {
public:
    /// How far the target must move before the path is renewed.
    float moveDistance = 1;

    void Describe(Fields& fields) override {
        MoveActionBase::Describe(fields);
        FIELDS(moveDistance);
    }

private:
    void OnStart() override {
        targetAI = ActionOwner->Target();
        targetTrans = targetAI ? targetAI->view() : nullptr;
        StopDistance = ActionOwner->AiInfo->stopDistance;
        if (!targetTrans) return;
        hasMoved = false;
        // So far away that the first tick sets the chaser off.
        lastTargetPosition = targetTrans->Position() + Vec3(1) * (moveDistance + 9999);
    }

    TaskStatus OnUpdate() override {
        UpdateTarget();
        if (!targetAI || targetAI->isDead) {
            AiCtrl->MoveCtrl->StopMove();
            return TaskStatus::Success;
        }
        if (AiCtrl->InteractCtrl->IsInteracting) return TaskStatus::Running;
        Limp();
        if (targetTrans && Distance(ActionOwner->view()->Position(), targetTrans->Position()) < StopDistance) {
            AiCtrl->MoveCtrl->StopMove();
            return TaskStatus::Success;
        }
        return TaskStatus::Running;
    }

    void Limp() {
        const bool flees = AiCtrl->BehavCtrl->BTGlobalData.TargetPT == TargetPointType::Flee;
        if (flees && ActionOwner->hp < 1 && AiCtrl->AnimCtrl->IsPlayingAnimFullName != "Base.Move.Walk_Shoushang")
            AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Move, "Walk_Shoushang");
    }

    void UpdateTarget() {
        SetFirstAttackAI();
        if (AiCtrl->InteractCtrl->IsInteracting || !targetTrans) return;
        const Vec3 at = targetTrans->Position();
        if (Distance(at, lastTargetPosition) >= moveDistance) {
            MoveTo(at);
            lastTargetPosition = at;
            hasMoved = true;
        } else if (hasMoved && Distance(ActionOwner->view()->Position(), at) < StopDistance) {
            AiCtrl->MoveCtrl->StopMove();
            hasMoved = false;
            lastTargetPosition = at;
        }
    }

    void SetFirstAttackAI() { tasks::MarkFirstAttacker(ActionOwner.Lock(), targetAI.Lock()); }

    Weak<Entity> targetTrans;
    Weak<IBiology> targetAI;
    Vec3 lastTargetPosition{0};
    bool hasMoved = false;
};
REGISTER_CLASS(Chase);

/// Waits for a clear line to the target, then sends the eagle down at it.
class EagleAttack : public tasks::MoveActionBase {
    /// The dive aims at the head, this far above the feet.
    static constexpr Vec3 kHead{0, 1.8f, 0};

    void OnStart() override {
        const Ref<IBiology> target = ActionOwner->Target();
        targetTrans = target ? target->view() : nullptr;
        trans = ActionOwner->view();
        ActionOwner->ShowMark(0, true);
    }

    TaskStatus OnUpdate() override {
        if (!targetTrans || !trans || !isCanSee()) return TaskStatus::Running;
        if (const Ref<AIEagle> eagle = ActionOwner.As<AIEagle>()) eagle->StopHover();
        trans->LookAt(targetTrans->Position());
        const Ref<EagleAttackFly> dive = trans->Get<EagleAttackFly>();
        if (dive) dive->Attack(targetTrans.Lock(), ActionOwner->AiInfo->runSpeed, {this, &EagleAttack::Strike});
        return TaskStatus::Success;
    }

    void Strike() {
        if (ActionOwner && !ActionOwner->isDead && ActionOwner->HasCtrls())
            ActionOwner->AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Attack, "eagle_attack", false, 0.1f);
    }

    /// A collider between the eagle and the target's head hides it, unless the collider is tagged as something.
    bool isCanSee() const {
        const Vec3 from = trans->Position();
        const Vec3 to = targetTrans->Position();
        const Vec3 u = Normalized(to - from);
        const RaycastHit hit = Physics::Linecast(from + u, to - u * 2.0f + kHead);
        return !hit || (!hit.entity->tag.empty() && hit.entity->tag != "Untagged");
    }

    Weak<Entity> targetTrans;
    Weak<Entity> trans;
};
REGISTER_CLASS(EagleAttack);

}  // namespace game
