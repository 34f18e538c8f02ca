// Where an actor goes to fight or to flee. The choosing actions leave the place in the shared tree data, for a move
// that follows; the moving ones serve a few kinds that get there in their own way.

#include "engine/animation/Animator.h"
#include "game/ai/bosses/BOSS_JiJia.h"
#include "game/ai/bosses/Captain.h"
#include "game/ai/tasks/PointActions.h"
#include "game/ai/tasks/TaskBases.h"
#include "game/battle/BattleController.h"
#include "game/battle/aspects/BattleAICtrl.h"

namespace game::tasks {

/// The nearest of the spawn record's attack points, or each in turn. Without any, the actor stays where it is.
class SeekAttackPoint : public TimeActionBase {
public:
    // Picks the rule in SeekNearest: list order when true, the shortest distance when false.
    bool isSequence = false;
    float SeekInterval = 1;

    void Describe(Fields& fields) override { FIELDS(isSequence, SeekInterval); }

private:
    void OnStart() override {
        // The list is read afresh at each start, but `index` is left alone, so a sequence carries
        // on from run to run instead of beginning again at the first point.
        attackPoints = ActionOwner->AiInfo->attackPoints;
        lastSeekTime = Time::Now();
    }

    TaskStatus OnUpdate() override {
        // The point is chosen before the controls are checked, so in sequence mode a run that
        // fails has still used up its turn. With no attack points the result is null, and that
        // null is handed on to GoToAttackPoint.
        const Ref<AIPointInfo> point = SeekNearest();
        if (!AiCtrl || !AiCtrl->FightingCtrl) return TaskStatus::Failure;
        GoToAttackPoint(*AiCtrl, *ActionOwner, point);
        return TaskStatus::Success;
    }

    Ref<AIPointInfo> SeekNearest() {
        if (attackPoints.IsEmpty()) return nullptr;
        if (isSequence) {
            // The remainder wraps the index round: with three points, successive runs take 0, 1, 2
            // and then 0 again. The empty list was turned away above, so the division is never by
            // zero.
            const Ref<AIPointInfo> point = attackPoints[index];
            index = (index + 1) % attackPoints.Count();
            return point;
        }
        Ref<AIPointInfo> nearest;
        float best = kInfinity;
        for (const Ref<AIPointInfo>& point : attackPoints) {
            const float distance = Distance(entity->Position(), point->pos);
            // Distance and point change together, so `best` always belongs to `nearest`. The
            // comparison is strict: of two points equally far away, the earlier in the list wins.
            if (distance < best) std::tie(best, nearest) = std::tuple(distance, point);
        }
        return nearest;
    }

    List<Ref<AIPointInfo>> attackPoints;
    int index = 0;
    float lastSeekTime = 0;
};
REGISTER_CLASS(SeekAttackPoint);

/// Where the target stands, to close in for a blow.
class SeekMeleePoint : public TimeActionBase {
public:
    float SeekInterval = 1;

    void Describe(Fields& fields) override { FIELDS(SeekInterval); }

private:
    // Falls back to the actor's own position when there is no target or the target has no view, so
    // the callers always get a usable place and the actor is sent to where it already stands.
    Vec3 TargetPlace() const {
        const Ref<IBiology> target = ActionOwner->Target();
        return target && target->view() ? target->view()->Position() : ActionOwner->view()->Position();
    }

    void OnStart() override {
        AiCtrl->FightingCtrl->nextAP = New<AIPointInfo>(TargetPlace());
        lastSeekTime = Time::Now();
    }

    TaskStatus OnUpdate() override {
        // The place is read again here, not taken over from OnStart, so a target that moved in
        // between is still met where it stands now.
        const Ref<AIPointInfo> point = New<AIPointInfo>(TargetPlace());
        // Next and current point become the same object. The shared tree data below gets the same
        // position, so a move that follows agrees with the fighting control on the goal.
        AiCtrl->FightingCtrl->nextAP = AiCtrl->FightingCtrl->currentAP = point;
        AiCtrl->BehavCtrl->BTGlobalData.TargetPosition = point->pos;
        AiCtrl->BehavCtrl->BTGlobalData.TargetPT = TargetPointType::MeleeAttack;
        return TaskStatus::Success;
    }

    float lastSeekTime = 0;
};
REGISTER_CLASS(SeekMeleePoint);

/// Cover for the actor: the nearest of the level's hiding places, or any one of them.
class SeekHidePoint : public MAction {
public:
    bool IsRandom = false;

    void Describe(Fields& fields) override { FIELDS(IsRandom); }

private:
    void OnStart() override {
        // The cover is chosen once per start and left in the shared data. The state changes to
        // Hide whichever way the point was found.
        AiCtrl->BehavCtrl->BTGlobalData.TargetPosition = GetPoint();
        AiCtrl->BehavCtrl->CurrentState = AIState::Hide;
    }

    Vec3 GetPoint() const {
        const Ref<BattleAICtrl> actors = BattleCtrl<BattleAICtrl>();
        const List<Ref<GameTaskAiPointInfo>> covers =
            actors ? actors->positionInfoRecorder.hidePositionInfos : List<Ref<GameTaskAiPointInfo>>();
        // Covers come from the battle's recorder, not from the actor's own record. No battle
        // control and no recorded cover both end up here as an empty list.
        if (covers.IsEmpty()) {
            Log::Warning("Actor {} has no place to hide", ActionOwner->AiInfo->ID);
            return Vec3();
        }
        // The drawn number is used directly as an index, which relies on the integer range leaving
        // out its upper bound.
        if (IsRandom) return covers[Random::Range(0, covers.Count())]->Position();
        Vec3 nearest;
        float best = kInfinity;
        for (const Ref<GameTaskAiPointInfo>& cover : covers) {
            const float distance = Distance(entity->Position(), cover->Position());
            if (distance < best) std::tie(best, nearest) = std::tuple(distance, cover->Position());
        }
        return nearest;
    }
};
REGISTER_CLASS(SeekHidePoint);

/// A dash to one of the first three attack points, as long as the dash clip lasts.
class RandomMoveToAttackPoint : public MoveActionBase {
    void OnStart() override {
        // Has to be cleared before RandomMove, which sets it at once when there is nowhere to go.
        moveEnd = false;
        RandomMove();
    }

    TaskStatus OnUpdate() override { return moveEnd ? TaskStatus::Success : TaskStatus::Running; }

    void RandomMove() {
        constexpr int kChoices = 3;
        const List<Ref<AIPointInfo>>& points = ActionOwner->AiInfo->attackPoints;
        if (points.IsEmpty()) {
            moveEnd = true;
            return;
        }
        // The smaller of three and the list's length bounds the draw: five points give index 0 to
        // 2, two points give 0 or 1.
        const Vec3 goal = points[Random::Range(0, std::min(kChoices, points.Count()))]->pos;
        // Ends any walk still under way, so that the move control and the tween below don't both
        // steer the body.
        AiCtrl->MoveCtrl->StopMove();
        const Ref<Entity> body = ActionOwner->view();
        body->LookAt(goal);
        // The clip's length becomes the tween's duration, so the body arrives just as the dash
        // clip runs out, whatever the distance.
        const float dash = AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Move, "Boss3_Q_QF", true, 0);
        body->TweenPosition(goal, dash).SetEase(Ease::Linear).OnComplete({this, &RandomMoveToAttackPoint::Arrived});
    }

    void Arrived() { moveEnd = true; }

    bool moveEnd = false;
};
REGISTER_CLASS(RandomMoveToAttackPoint);

/// The walking machine goes to and fro along its attack points, one leg a run.
class MoveToNextAttackPoint : public MoveActionBase {
public:
    MoveToNextAttackPoint() { StopDistance = 0.1f; }

private:
    void OnStart() override {
        pathInfo = ActionOwner->AiInfo->attackPoints;
        jiJia = ActionOwner.Lock().As<BOSS_JiJia>();
        if (!jiJia || pathInfo.IsEmpty()) {
            jumpThisMove = true;
            return;
        }
        // The boss keeps the index of the next point between runs, while the direction, `flag`,
        // lives in this task. The two can disagree, and the corrections below bring an index
        // outside the list back in.
        index = jiJia->pathIndex;
        if (pathInfo.Count() > 1) {
            if (index < 0) index = 1;
            // Example with three points: a fresh task has `flag` false; if the boss is at index 2,
            // OnUpdate flips the flag to true and stores 3. The next start comes here, goes to
            // index 1 and keeps walking upwards, so index 2 turns him round properly.
            if (index >= pathInfo.Count()) {
                flag = true;
                index = pathInfo.Count() - 2;
            }
        }
        speed = ActionOwner->AiInfo->runSpeed;
        if (AiCtrl->InteractCtrl->IsInteracting) return;
        // A lone point is walked to once; after that `isMove` is set and the task succeeds without
        // moving.
        if (pathInfo.Count() == 1 && jiJia->isMove) {
            jumpThisMove = true;
            return;
        }
        Log::Info("Walking machine to point {}", index);
        MoveTo(pathInfo[index]->pos);
        jiJia->isMove = true;
    }

    TaskStatus OnUpdate() override {
        if (jumpThisMove) return TaskStatus::Success;
        if (AiCtrl->InteractCtrl->IsInteracting) return TaskStatus::Running;
        SetBlend();
        // A machine that has been shot down keeps the task running, even if its walk has ended, so
        // no further leg begins.
        if (!AiCtrl->MoveCtrl->IsMoveEnd() || jiJia->isShotDown) return TaskStatus::Running;
        if (pathInfo.Count() > 1) {
            // Both ends of the path turn the direction before the step. With three points the legs
            // run 0, 1, 2, 1, 0, 1. A single point skips this, as there is nothing to step to.
            if (index == pathInfo.Count() - 1 || index == 0) flag = !flag;
            index += flag ? 1 : -1;
            jiJia->pathIndex = index;
        }
        AiCtrl->MoveCtrl->StopMove();
        return TaskStatus::Success;
    }

    /// Lets the walk cycle follow the pace and the turning of the body.
    void SetBlend() {
        constexpr float kStanding = 0.2f;
        constexpr float kSteady = 0.1f;
        const float pace = Length(AiCtrl->MoveCtrl->GetCurrentVelocity());
        // The share of full running speed: pace 2 at speed 4 gives 0.5. A pace of 0.2 or less
        // counts as standing, and the test on `speed` also prevents a division by zero.
        blend = pace <= kStanding || speed <= 0 ? 0 : pace / speed;
        const Vec3 facing = ActionOwner->view()->Forward();
        // The angle turned since the previous update. On the first one there is no earlier facing
        // to compare with, so it counts as no turn; angles under 0.1 are dropped as jitter.
        rote = lastPos == Vec3() ? 0 : Angle(lastPos, facing);
        if (rote < kSteady) rote = 0;
        if (const Ref<Animator> animator = AiCtrl->AnimCtrl->animator.Lock()) {
            animator->SetFloat("Blend", blend);
            animator->SetFloat("rote", rote);
        }
        lastPos = facing;
    }

    List<Ref<AIPointInfo>> pathInfo;
    int index = 0;
    /// Walking towards the higher points.
    bool flag = false;
    bool jumpThisMove = false;
    float speed = 0, blend = 0, rote = 0;
    Weak<BOSS_JiJia> jiJia;
    // Holds the facing of the last update, not a position; the zero vector means none has been
    // stored yet.
    Vec3 lastPos;
};
REGISTER_CLASS(MoveToNextAttackPoint);

/// After a wound the captain runs to the retreat point of that wound, turning arrows away until he is there.
class CaptainRunAway : public MoveActionBase {
    void OnStart() override {
        AiCtrl->FightingCtrl->IsDefined = true;
        AiCtrl->FightingCtrl->StopTimer();
        const List<Ref<AIPointInfo>>& retreatPoints = ActionOwner->AiInfo->retreatPoints;
        const Ref<Captain> captain = ActionOwner.Lock().As<Captain>();
        const int index = captain ? captain->runAwayIndex : 0;
        moving = !retreatPoints.IsEmpty();
        if (moving) {
            // `runAwayIndex` counts from one, and zero or a number past the list falls back to the
            // first point. With three points, 1 gives the first, 3 the last, and 4 the first
            // again. An owner who is no Captain counts as zero.
            const bool beyond = index > retreatPoints.Count() || index == 0;
            MoveTo(retreatPoints[beyond ? 0 : index - 1]->pos);
        }
        AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Move, ActionOwner->AiInfo->fleeAnim.Anim());
    }

    TaskStatus OnUpdate() override {
        // Without retreat points `moving` is false, so the move control isn't asked and the task
        // ends on the first update in which no interaction is going on.
        if (AiCtrl->InteractCtrl->IsInteracting || (moving && !AiCtrl->MoveCtrl->IsMoveEnd()))
            return TaskStatus::Running;
        AiCtrl->MoveCtrl->StopMove();
        return TaskStatus::Success;
    }

    // Takes back the flag raised in OnStart; left up, it would go on turning arrows away after the
    // run.
    void OnEnd() override { AiCtrl->FightingCtrl->IsDefined = false; }

    bool moving = false;
};
REGISTER_CLASS(CaptainRunAway);

}  // namespace game::tasks
