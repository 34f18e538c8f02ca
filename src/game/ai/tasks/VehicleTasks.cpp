// The actions that drive vehicles, and those of the people who ride in them.

#include "game/ai/actor/Battlefield.h"
#include "game/ai/actor/kinds/Motorbike.h"
#include "game/ai/tasks/TaskBases.h"
#include "game/core/GameDebug.h"
#include "game/core/events/Events.h"
#include "game/fx/audio/AudioController.h"
#include "game/player/Role.h"

namespace game::tasks {
namespace {

bool PlayerIsDead() {
    const Ref<Role> player = Battlefield::PlayerRole();
    return !player || player->isDead;
}

/// A wreck has controllers but has stopped acting.
bool StillDrives(const Ref<AIBase>& owner) { return owner && owner->CanAct() && owner->state != AIState::Die; }

}  // namespace

/// A vehicle's way along its patrol points. At each point it reaches it plays the point's events, each to its end,
/// and then goes on, for as long as the vehicle still goes.
class VehicleRoute : public MAction {
public:
    /// The point it is bound for.
    int index = 0;

protected:
    /// Whether the vehicle still goes: a wreck, or a vehicle that is gone, plays no more events.
    virtual bool StillGoes(const Ref<AIBase>& owner) const = 0;
    virtual void MoveToNext() = 0;

    void OnComplete() {
        const auto& events = ActionOwner->AiInfo->pointEvents;
        if (events.HasIndex(index) && !events[index].IsEmpty()) {
            StartRoutine(DoActions(events[index]));
        } else {
            MoveToNext();
        }
    }

    Routine DoActions(List<Ref<PointEvent>> actions) {
        for (const Ref<PointEvent>& action : actions) {
            const Ref<AIBase> owner = ActionOwner.Lock();
            if (!StillGoes(owner)) co_return;
            action->IsComplete = false;
            action->DoAction(owner);
            co_await Until([this, action, owner] { return action->IsComplete || !StillGoes(owner); });
        }
        GameDebug::Log("点事件执行完毕！！！");
        MoveToNext();
    }

    List<Ref<AIPointInfo>> points;
    Weak<VehicleBase> vehicle;
};

/// Shuttles a ground vehicle along its patrol points from when the mission starts, pausing before each leg. It ends at
/// once: the driving goes on from its routines until the player or the vehicle is done for.
class VehiclePatrol : public VehicleRoute {
public:
    float stayTime = 1;

    void Describe(Fields& fields) override { FIELDS(index, stayTime); }

private:
    void OnStart() override {
        vehicle = ActionOwner.Lock().As<VehicleBase>();
        points = ActionOwner->AiInfo->patrolPoints;
        Events::StartTask.Register({this, &VehiclePatrol::OnTaskStart});
    }

    void OnTaskStart() {
        Events::StartTask.Unregister({this, &VehiclePatrol::OnTaskStart});
        MoveTo();
    }

    void MoveTo() {
        // A route of one point has nowhere to go.
        if (!points.HasIndex(index)) return;
        StartRoutine(Move(points[index]->pos));
    }

    Routine Move(Vec3 point) {
        if (PlayerIsDead()) co_return KillMove();
        co_await Seconds(stayTime);
        const Ref<AIBase> owner = ActionOwner.Lock();
        if (PlayerIsDead() || !StillDrives(owner)) co_return KillMove();
        const Ref<Entity> body = owner->view();
        body->SetForward(point - body->Position());
        const float speed = owner->AiInfo->runSpeed;
        const float seconds = speed > 0 ? Distance(body->Position(), point) / speed : 0;
        const Tween leg = body->TweenPosition(point, seconds).OnComplete({this, [this] { OnComplete(); }});
        if (vehicle) vehicle->moveTweener = leg;
    }

    void KillMove() {
        if (vehicle) vehicle->moveTweener.Kill();
    }

    bool StillGoes(const Ref<AIBase>& owner) const override { return StillDrives(owner); }

    void MoveToNext() override {
        index += index == points.Count() - 1 ? -1 : 1;
        MoveTo();
    }
};
REGISTER_CLASS(VehiclePatrol);

/// Flies a vehicle along its route once from when the mission starts: it climbs to a point's height before it travels
/// there, and sinks onto a point that lies below.
class VehicleRouteMove : public VehicleRoute {
public:
    void Describe(Fields& fields) override { FIELDS(index); }

private:
    void OnStart() override {
        vehicle = ActionOwner.Lock().As<VehicleBase>();
        points = ActionOwner->AiInfo->patrolPoints;
        Events::StartTask.Register({this, &VehicleRouteMove::OnTaskStart});
    }

    TaskStatus OnUpdate() override { return isMoveEnd ? TaskStatus::Success : TaskStatus::Running; }

    void OnEnd() override { Events::StartTask.Unregister({this, &VehicleRouteMove::OnTaskStart}); }

    void OnTaskStart() {
        Events::StartTask.Unregister({this, &VehicleRouteMove::OnTaskStart});
        if (points.HasIndex(index)) {
            Move();
        } else {
            isMoveEnd = true;
        }
    }

    void Move() {
        const Ref<AIBase> owner = ActionOwner.Lock();
        if (PlayerIsDead() || !owner || owner->isDead || !owner->aiView) {
            if (vehicle) vehicle->moveTweener.Kill();
            return;
        }
        GameDebug::Log("Helicopter_flightMove");
        AudioController::Instance().Play(AudioName::Helicopter_flight, AudioType::Helicopter, true);
        if (index == 0) return MoveToLogic();
        const Ref<Entity> body = owner->view();
        const Vec3 away = points[index]->pos - body->Position();
        if (away.x == 0 && away.z == 0) return MoveToLogic();
        const Vec3 facing = ToEuler(LookRotation(Vec3(away.x, 0, away.z)));
        Store(body->TweenLocalRotation(facing, 1).OnComplete({this, [this] {
                                                                  if (ActionOwner && ActionOwner->aiView) MoveToLogic();
                                                              }}));
    }

    void MoveToLogic() {
        const Ref<AIBase> owner = ActionOwner.Lock();
        const Ref<Entity> body = owner->view();
        const Vec3 point = points[index]->pos;
        const Vec3 from = body->Position();
        const float d = Distance(from, point);
        const AIInfo& info = *owner->AiInfo;
        const auto after = [](float distance, float speed) { return speed > 0 ? distance / speed : 0; };
        if (from.y > point.y && d >= 1) {
            Store(body->TweenPosition(point, after(d, info.walkSpeed)).OnComplete({this, [this] { OnComplete(); }}));
        } else if (from.y > point.y) {
            // Over the point first, then down onto it.
            Store(body->TweenPosition(Vec3(point.x, from.y, point.z), after(d, info.runSpeed))
                      .OnComplete({this, [this, point] { LastLeg(point, ActionOwner->AiInfo->walkSpeed); }}));
        } else {
            // Up to its height first, then across.
            Store(body->TweenPosition(Vec3(from.x, point.y, from.z), after(d, info.walkSpeed))
                      .OnComplete({this, [this, point] { LastLeg(point, ActionOwner->AiInfo->runSpeed); }}));
        }
    }

    void LastLeg(Vec3 point, float speed) {
        if (!ActionOwner || !ActionOwner->aiView) return;
        const Ref<Entity> body = ActionOwner->view();
        const float seconds = speed > 0 ? Distance(body->Position(), point) / speed : 0;
        Store(body->TweenPosition(point, seconds).OnComplete({this, [this] { OnComplete(); }}));
    }

    /// A flight keeps its speed from end to end.
    void Store(const Tween& tween) {
        tween.SetEase(Ease::Linear);
        if (vehicle) vehicle->moveTweener = tween;
    }

    bool StillGoes(const Ref<AIBase>& owner) const override { return owner && !owner->isDead; }

    void MoveToNext() override {
        if (index < points.Count() - 1) {
            ++index;
            Move();
        } else {
            isMoveEnd = true;
        }
    }

    bool isMoveEnd = false;
};
REGISTER_CLASS(VehicleRouteMove);

/// Rides the motorbike along its route once, on the navigation mesh, for as long as it has a living driver.
class MotoRouteMove : public MoveByRouteBase {
    void OnStart() override {
        MoveByRouteBase::OnStart();
        moto = ActionOwner.Lock().As<IndiaMoto>();
        gotTime = false;
    }

    // The crew is seated a little after the bike appears, so the driver is asked for only at the points.
    TaskStatus OnAfterPointerMove() override {
        if (!HasLivingDriver()) return Halt();
        if (!gotTime) {
            gotTime = true;
            sTime = Time::Now();
            AiCtrl->MoveCtrl->PauseMove();
            PlayIdleAnim();
        }
        if (Time::Now() - sTime <= stayTime) return TaskStatus::Running;
        if (moveIndex() < LastIndex()) {
            ++moveIndex();
            gotTime = false;
            StartMove();
            return TaskStatus::Running;
        }
        PlayIdleAnim();
        AiCtrl->MoveCtrl->StopMove();
        return TaskStatus::Success;
    }

    bool HasLivingDriver() const {
        const Ref<VehicleBase> bike = moto ? Ref<VehicleBase>(moto.Lock()) : ActionOwner.Lock().As<VehicleBase>();
        return bike && bike->driver && !bike->driver->isDead;
    }

    TaskStatus Halt() {
        AiCtrl->MoveCtrl->StopMove();
        return TaskStatus::Failure;
    }

    bool gotTime = false;
    float sTime = 0;
    Weak<IndiaMoto> moto;
};
REGISTER_CLASS(MotoRouteMove);

/// The motorbike's driver stops it and gets off with his passengers, into the tree that his parameters name.
class GetOffMoto : public TimeActionBase {
    void OnStart() override {
        TimeActionBase::OnStart();
        const Ref<MotoDriver> rider = ActionOwner.Lock().As<MotoDriver>();
        if (!rider) return;
        const auto name = Trim(ActionOwner->AiInfo->defaultBTParams);
        behaviorName = name.empty() ? BehaviorName::None : Util::ToEnum<BehaviorName>(name);
        const Ref<IndiaMoto> bike = rider->vehicle.Lock().As<IndiaMoto>();
        if (!bike) return;
        if (bike->HasCtrls()) bike->AiCtrl->MoveCtrl->StopMove();
        bike->UnloadDriver(behaviorName);
        bike->UnloadNpc(behaviorName);
    }

    BehaviorName behaviorName = BehaviorName::None;
};
REGISTER_CLASS(GetOffMoto);

/// A passenger shoots from the vehicle in timed bursts, turned towards the target.
class PassengerAttack : public TimeActionBase, public FireBursts {
public:
    void Describe(Fields& fields) override {
        TimeActionBase::Describe(fields);
        FIELDS(FixedFireCount, FixedFireInterval, shotDelay);
    }

private:
    bool IsLauncher() const { return ActionOwner->AiInfo->weaponPrefabName == "RPG"; }

    void OnStart() override {
        startTime = Time::Now();
        const AIInfo& info = *ActionOwner->AiInfo;
        FixedFire();
        FixedFireCount = info.fixedFireCount;
        FixedFireInterval = info.shotSpeed;
        if (!IsLauncher()) {
            if (AiCtrl->FightingCtrl) AiCtrl->FightingCtrl->StartRunTimer();
            CastTime = Random::Range(info.shootingMinTime, info.shootingMaxTime);
        } else {
            CastTime = 1;
        }
        ActionOwner->ChangeStation(AIState::Attack);
    }

    TaskStatus OnUpdate() override {
        const Ref<IBiology> target = ActionOwner->Target();
        if (!target) return TaskStatus::Success;
        if (Elapsed() > CastTime || target->isDead) {
            count = 0;
            if (AiCtrl->FightingCtrl) AiCtrl->FightingCtrl->UpDateChestRotation(false);
            ActionOwner->ChangeStation(AIState::CancleShot);
            return TaskStatus::Success;
        }
        if (IsLauncher()) return TaskStatus::Running;
        if (IsShotDue()) FixedFire();
        return TaskStatus::Running;
    }

    void OnLateUpdate() override {
        const Ref<IBiology> target = ActionOwner->Target();
        if (target && target->view()) ActionOwner->view()->LookAt(target->view()->Position());
        if (AiCtrl->FightingCtrl) AiCtrl->FightingCtrl->UpDateChestRotation(false);
    }

    void FixedFire() {
        if (ActionOwner->hp <= 0) return;
        const Ref<AIWeapon> weapon = WeaponOf(ActionOwner);
        const std::string anim = ShotClip(ActionOwner);
        if (!anim.empty()) AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Attack, anim, false, 0.1f);
        if (weapon && ActionOwner.Lock().Is<HumanAttacker>()) {
            if (weapon->Type == AIWeaponType::RPG)
                weapon->FireAtTarget(ActionOwner);
            else
                weapon->Fire();
        }
        AiCtrl->BehavCtrl->CurrentState = AIState::Attack;
        CountShot();
    }
};
REGISTER_CLASS(PassengerAttack);

/// The war machine dashes to one of its attack points in its dash clip, and faces its target there.
class WarMachineRifleMove : public MoveActionBase {
public:
    int index = 0;

    void Describe(Fields& fields) override {
        MoveActionBase::Describe(fields);
        FIELDS(index);
    }

private:
    void OnStart() override {
        isMoveEnd = false;
        const List<Ref<AIPointInfo>>& points = ActionOwner->AiInfo->attackPoints;
        if (!points.HasIndex(index)) {
            Log::Warning("War machine {} has no attack point {}", ActionOwner->AiInfo->UID, index);
            isMoveEnd = true;
            return;
        }
        const Vec3 goal = points[index]->pos;
        MoveTo(goal);
        AiCtrl->MoveCtrl->StopMove();
        const Ref<Entity> body = ActionOwner->view();
        body->LookAt(goal);
        const float dash = AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Move, "Boss3_Q_QF", false, 0.1f);
        body->TweenPosition(goal, dash).OnComplete({this, &WarMachineRifleMove::Arrived});
    }

    void Arrived() {
        isMoveEnd = true;
        const Ref<IBiology> target = ActionOwner ? ActionOwner->Target() : nullptr;
        if (target && target->view() && ActionOwner->aiView) ActionOwner->view()->LookAt(target->view()->Position());
    }

    TaskStatus OnUpdate() override { return isMoveEnd ? TaskStatus::Success : TaskStatus::Running; }

    bool isMoveEnd = false;
};
REGISTER_CLASS(WarMachineRifleMove);

}  // namespace game::tasks
