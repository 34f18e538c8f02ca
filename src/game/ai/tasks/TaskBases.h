#pragma once

#include "game/ai/actor/control/MTasks.h"
#include "game/ai/actor/weapons/AIWeapon.h"
#include "game/core/util/Parsing.h"
#include "game/data/enums/AIEnums.h"

namespace game::tasks {

/// An action that succeeds after `CastTime` seconds.
class TimeActionBase : public MAction {
public:
    float CastTime = 3;

    void Describe(Fields& fields) override { FIELDS(CastTime); }

protected:
    void OnStart() override { startTime = Time::Now(); }
    TaskStatus OnUpdate() override { return IsTimeUp() ? TaskStatus::Success : TaskStatus::Running; }
    float Elapsed() const { return Time::Now() - startTime; }
    bool IsTimeUp() const { return Elapsed() > CastTime; }

    float startTime = 0;
};

/// The rhythm of an attack in bursts: `FixedFireCount` shots `FixedFireInterval` seconds apart, then a pause of
/// `shotDelay` seconds before the next burst.
struct FireBursts {
    int FixedFireCount = 3;
    float FixedFireInterval = 0.2f;
    float shotDelay = 1;
    /// The shots of this burst. An attack cut short keeps its count for the next.
    int count = 0;
    float lastShotTime = 0;
    float LastFixedFireTime = 0;

    /// Whether the next shot is due now: the first after a burst's pause begins the next burst.
    bool IsShotDue();
    /// Counts a shot that has been fired.
    void CountShot();
};

/// An action that walks, in the gait that suits the tree's kind of destination.
class MoveActionBase : public MAction {
public:
    float StopDistance = 0.1f;

    void Describe(Fields& fields) override { FIELDS(StopDistance); }

protected:
    void MoveTo(Vec3 position);
    void MoveTo(Vec3 position, float stopDis);
    virtual void SetAnim();
    /// Stops and succeeds on arrival.
    TaskStatus Arrive();

private:
    void SetSpeed(const std::string& anim);
};

/// An action that walks the spawn record's route, and acts out the events at each of its points.
class MoveByRouteBase : public MoveActionBase {
public:
    bool hasPatrolPoints = false;

protected:
    void OnStart() override;
    TaskStatus OnUpdate() override;
    void OnEnd() override;
    /// Each tick from when the actor has arrived and is free; gives the task's result.
    virtual TaskStatus OnAfterPointerMove() { return TaskStatus::Running; }

    void StartMove();
    /// At a point, while its events run and while the actor stays there.
    virtual void PlayIdleAnim();
    /// Halts at the point, and is true once that many seconds have passed there.
    bool HasStayed(float seconds);
    int& moveIndex() { return AiCtrl->BehavCtrl->BTGlobalData.moveIndex; }
    int moveIndex() const { return AiCtrl->BehavCtrl->BTGlobalData.moveIndex; }
    int LastIndex() const { return pathInfo.Count() - 1; }

    List<Ref<AIPointInfo>> pathInfo;
    float stayTime = 1;

private:
    Routine DoActions(List<Ref<PointEvent>> actions);

    bool hasArrived = false;
    bool onPlayPointerEvent = false;
    std::optional<float> stayStart;
    RoutineHandle actionEnumerator;
    Ref<PointEvent> currentPoint;
};

/// Empty for an actor that is unarmed.
Ref<AIWeapon> WeaponOf(const Ref<AIBase>& actor);
/// Takes the spawn record's aiming pose, or else the one that goes with the weapon; a bow's only when asked.
void TakeAimingPose(const Ref<AIBase>& actor, bool withBow = true);
/// The spawn record's shot clip, or else the one that goes with the weapon; empty for none.
std::string ShotClip(const Ref<AIBase>& actor);
/// One step of a turn on the spot, which succeeds within `epsilon` degrees of the goal.
TaskStatus TurnTowards(Entity& body, Quat goal, float maxDegrees, float epsilon);
/// When the player's falcon guards him, it goes for the first ordinary enemy that turns on him.
void MarkFirstAttacker(const Ref<AIBase>& attacker, const Ref<IBiology>& target);
/// The level facing from the body to the point.
Quat FacingOf(const Entity& body, Vec3 point);
/// Makes the point the attack point that the actor goes to, and leaves its place in the tree's data for the move that
/// follows: without a point, the actor's own place.
void GoToAttackPoint(AiController& ctrl, const AIBase& actor, const Ref<AIPointInfo>& point,
                     TargetPointType kind = TargetPointType::Attack);

}  // namespace game::tasks
