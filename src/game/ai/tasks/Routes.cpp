// The actions that walk an actor on foot.

#include "game/ai/actor/Battlefield.h"
#include "game/ai/actor/kinds/Humans.h"
#include "game/ai/tasks/TaskBases.h"

namespace game::tasks {

/// Walks the route once.
class RouteMove : public MoveByRouteBase {
protected:
    /// How long the actor stays at the current point.
    virtual float StayHere() const { return stayTime; }

private:
    TaskStatus OnAfterPointerMove() override {
        if (!HasStayed(StayHere())) return TaskStatus::Running;
        if (moveIndex() < LastIndex()) {
            ++moveIndex();
            StartMove();
            return TaskStatus::Running;
        }
        PlayIdleAnim();
        AiCtrl->MoveCtrl->StopMove();
        if (const auto sender = ActionOwner.Lock().As<PropSender>()) sender->IsReady = true;
        if (const auto receiver = ActionOwner.Lock().As<PropReciver>()) receiver->IsReady = true;
        return TaskStatus::Success;
    }
};
REGISTER_CLASS(RouteMove);

/// Walks the route once, with a stay of its own at each point. A point that the list leaves out has none.
class RouteMoveWithStayTime : public RouteMove {
    void OnStart() override {
        RouteMove::OnStart();
        stayTimes = Split(ActionOwner->AiInfo->defaultBTParams, '|');
    }

    float StayHere() const override {
        return moveIndex() < stayTimes.Count() ? Util::ToFloat(stayTimes[moveIndex()]) : 0;
    }

    List<std::string> stayTimes;
};
REGISTER_CLASS(RouteMoveWithStayTime);

/// Walks the route there and back, for ever.
class Patrol : public MoveByRouteBase {
    void OnStart() override {
        ActionOwner->ChangeStation(AIState::Patrol);
        MoveByRouteBase::OnStart();
        stayTime = Util::ToFloat(ActionOwner->AiInfo->patrolAnim.param1);
    }

    TaskStatus OnUpdate() override { return LastIndex() < 0 ? TaskStatus::Failure : MoveByRouteBase::OnUpdate(); }

    TaskStatus OnAfterPointerMove() override {
        // A route of one point leaves nowhere to patrol to: the actor keeps his post.
        if (!HasStayed(stayTime) || LastIndex() == 0) return TaskStatus::Running;
        int& index = moveIndex();
        index = std::min(index, LastIndex());
        if (index == 0 || index == LastIndex()) isOutbound = index == 0;
        index += isOutbound ? 1 : -1;
        StartMove();
        return TaskStatus::Running;
    }

    bool isOutbound = false;
};
REGISTER_CLASS(Patrol);

/// Paces between its attack points, facing the target at each, until the target is dead.
class AttackPatrol : public MoveByRouteBase {
    void OnStart() override {
        ActionOwner->ChangeStation(AIState::Patrol);
        MoveByRouteBase::OnStart();
        pathInfo = ActionOwner->AiInfo->attackPoints;
        pathIndex = 0;
        pacing = StartRoutine(MoveAttack());
    }

    TaskStatus OnUpdate() override {
        const Ref<IBiology> target = ActionOwner->Target();
        if (!target || !target->isDead) return TaskStatus::Running;
        ActionOwner->ChangeStation(AIState::CancleShot);
        return TaskStatus::Success;
    }

    void OnEnd() override {
        MoveByRouteBase::OnEnd();
        pacing.Stop();
    }

    Routine MoveAttack() {
        constexpr float kTurnSeconds = 1;
        constexpr float kWatchSeconds = 3;
        if (pathInfo.Count() <= 1) co_return;
        const int last = pathInfo.Count() - 1;
        for (;;) {
            // Without a target there is nobody to face; the pacing goes on.
            const Ref<IBiology> target = ActionOwner->Target();
            if (target && target->view()) {
                const Vec3 away = target->view()->Position() - entity->Position();
                entity->TweenRotation(ToEuler(LookRotation(away)), kTurnSeconds);
            }
            co_await Seconds(kTurnSeconds);
            PlayIdleAnim();
            co_await Seconds(kWatchSeconds);
            if (pathIndex == 0 || pathIndex == last) isOutbound = !isOutbound;
            pathIndex += isOutbound ? 1 : -1;
            MoveTo(pathInfo[pathIndex]->pos);
            while (!AiCtrl->MoveCtrl->IsMoveEnd()) co_await NextFrame();
        }
    }

    List<Ref<AIPointInfo>> pathInfo;
    bool isOutbound = false;
    int pathIndex = 0;
    RoutineHandle pacing;
};
REGISTER_CLASS(AttackPatrol);

/// Walks to the place that an earlier task chose, in the gait that goes with its kind.
class MoveTo : public MoveActionBase {
    void OnStart() override {
        startTime = Time::Now();
        if (!AiCtrl->InteractCtrl->IsInteracting)
            MoveActionBase::MoveTo(AiCtrl->BehavCtrl->BTGlobalData.TargetPosition);
    }

    TaskStatus OnUpdate() override {
        constexpr float kFootprintSeconds = 0.3f;
        if (AiCtrl->InteractCtrl->IsInteracting) return TaskStatus::Running;
        const bool fleesWounded =
            AiCtrl->BehavCtrl->BTGlobalData.TargetPT == TargetPointType::Flee && ActionOwner->hp < 1;
        if (fleesWounded && AiCtrl->AnimCtrl->IsPlayingAnimFullName != "Base.Move.Walk_Shoushang") {
            AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Move, "Walk_Shoushang");
            AiCtrl->MoveCtrl->SetSpeed(ActionOwner->AiInfo->walkSpeed);
        }
        if (AiCtrl->MoveCtrl->IsMoveEnd()) {
            AiCtrl->MoveCtrl->StopMove();
            return TaskStatus::Success;
        }
        const bool leavesTracks = ActionOwner->IsKind(AISubType::Bore) || ActionOwner->IsKind(AISubType::BoreAvatar);
        if (leavesTracks && Time::Now() - startTime > kFootprintSeconds) {
            startTime = Time::Now();
            const Ref<Entity> body = ActionOwner->view();
            Battlefield::PlayEffect(EffectName::BoreJiaoYin, body->Position(), body->Euler());
        }
        return TaskStatus::Running;
    }

    float startTime = 0;
};
REGISTER_CLASS(MoveTo);

/// Glides round the route as a closed curve for ever, without the navigation mesh.
class DoTweenPatrol : public MAction {
    void OnStart() override {
        // A second run starts afresh: the last tween was killed, and the length is measured again.
        wayPoints.Clear();
        dis = 0;
        for (const Ref<AIPointInfo>& point : ActionOwner->AiInfo->patrolPoints) wayPoints.Add(point->pos);
        if (wayPoints.Count() < 2) return;
        for (int i = 0; i < wayPoints.Count(); ++i)
            dis += Distance(wayPoints[i], wayPoints[(i + 1) % wayPoints.Count()]);
        const float speed = ActionOwner->AiInfo->walkSpeed;
        if (speed <= 0) return;
        tween = ActionOwner->view()
                    ->TweenAlong(wayPoints, dis / speed, {.smooth = true, .closed = true, .faceForward = true})
                    .SetEase(Ease::Linear)
                    .SetLoops(Tween::kForever);
    }

    TaskStatus OnUpdate() override { return TaskStatus::Running; }

    void OnEnd() override {
        tween.Kill();
        tween = {};
    }

    Tween tween;
    List<Vec3> wayPoints;
    float dis = 0;
};
REGISTER_CLASS(DoTweenPatrol);

/// A zombie runs, in one of its four runs, to the beacon that lured it.
class MoveToBeaconPoint : public MAction {
    void OnStart() override {
        const std::string& run = meleeMoveAniList[Random::Range(0, meleeMoveAniList.Count())];
        Log::Info("Melee zombie runs with {}", run);
        AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Move, run);
        AiCtrl->MoveCtrl->SetStopDistance(stopDistance);
        AiCtrl->MoveCtrl->MoveTo(ActionOwner->beaconPoint);
    }

    TaskStatus OnUpdate() override {
        if (Distance(ActionOwner->view()->Position(), ActionOwner->beaconPoint) > stopDistance)
            return TaskStatus::Running;
        AiCtrl->MoveCtrl->StopMove();
        return TaskStatus::Success;
    }

    float stopDistance = 0.2f;
    List<std::string> meleeMoveAniList{"Zombie_Melee_Run1", "Zombie_Melee_Run2", "Zombie_Melee_Run3",
                                       "Zombie_Melee_Run4"};
};
REGISTER_CLASS(MoveToBeaconPoint);

/// Strafes straight at the chosen place, facing the target, in the clip of the side it moves to. It counts the beats
/// of its bursts; the shots themselves are the clip's.
class MoveAttack : public MAction, public FireBursts {
public:
    NESTED_ENUM(Dir, Default, MoveShot_Forward, MoveShot_Back, MoveShot_Left, MoveShot_Right);

    float MoveSpeed = 2.5f;
    float StopDistance = 1;

    MoveAttack() {
        FixedFireInterval = 0.5f;
        shotDelay = 3;
    }

    void Describe(Fields& fields) override {
        FIELDS(FixedFireCount, FixedFireInterval, shotDelay, MoveSpeed, StopDistance);
    }

private:
    Vec3 Goal() const { return AiCtrl->BehavCtrl->BTGlobalData.TargetPosition; }

    void OnStart() override {
        AiCtrl->AnimCtrl->OnAttack(ToString(GetDir()));
        FixedFire();
    }

    TaskStatus OnUpdate() override {
        if (IsMoveEnd()) return TaskStatus::Success;
        const Ref<IBiology> target = ActionOwner->Target();
        if (target && target->view()) entity->LookAt(target->view()->Position());
        MoveToAttackPoint();
        if (IsShotDue()) FixedFire();
        return TaskStatus::Running;
    }

    Dir GetDir() const {
        const Vec3 away = Goal() - entity->Position();
        const Vec3 way = Length(away) <= 0.00001f ? Vec3() : Normalized(away);
        if (std::abs(away.x) < std::abs(away.z))
            return Dot(way, entity->Forward()) > 0 ? Dir::MoveShot_Forward : Dir::MoveShot_Back;
        return Dot(way, entity->Right()) > 0 ? Dir::MoveShot_Right : Dir::MoveShot_Left;
    }

    void MoveToAttackPoint() {
        const Vec3 away = Goal() - entity->Position();
        const float step = MoveSpeed * Time::Delta();
        entity->SetPosition(Length(away) <= step ? Goal() : entity->Position() + Normalized(away) * step);
    }

    bool IsMoveEnd() const { return Distance(entity->Position(), Goal()) <= StopDistance; }

    void FixedFire() {
        AiCtrl->BehavCtrl->CurrentState = AIState::Attack;
        CountShot();
    }
};
REGISTER_CLASS(MoveAttack);

/// Returns to the post that the actor left to look into something.
class MoveBack : public MoveActionBase {
    void OnStart() override {
        AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Move, ActionOwner->AiInfo->patrolAnim.Anim());
        AiCtrl->BehavCtrl->BTGlobalData.TargetPT = TargetPointType::Route;
        MoveTo(AiCtrl->BehavCtrl->LastAiStay);
    }

    TaskStatus OnUpdate() override { return Arrive(); }
};
REGISTER_CLASS(MoveBack);

}  // namespace game::tasks
