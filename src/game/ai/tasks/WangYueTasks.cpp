// The shadow-clone boss's tasks: his cast among clones, his volley of needles, and the waits that end a quiet spell.

#include "engine/behavior/BehaviorTask.h"
#include "game/ai/actor/Battlefield.h"
#include "game/ai/actor/control/AiController.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/ai/actor/weapons/BossSceneItems.h"
#include "game/ai/actor/weapons/BossThrowItems.h"
#include "game/ai/bosses/WangYue.h"
#include "game/ai/tasks/TaskBases.h"
#include "game/core/events/Events.h"
#include "game/core/time/Timer.h"
#include "game/fx/audio/AudioController.h"

namespace game::tasks {
namespace {

// Runs the boss's fight as tasks that meet through static state on WangYue: the weak list of
// clones and the one walk tween. WangYueClone adds to the list, places everybody and starts the
// walk; WangYueAttack stops the walk and lets every live clone throw along with him. Results pass
// through flags, which timers, events or the start itself set and OnUpdate reads on its next tick.
// The walk is not stopped when the task that began it ends, so whatever moves him next has to kill
// the tween first.
constexpr char kClonePath[] = "AnimatorPrefab/WangYueCloneItem";
// Not clamped to the distance: with a target nearer than this, the smoke lands beyond it.
constexpr float kSmokeAhead = 1;

/// One metre from `point` towards `target`, or the point itself when the two meet.
void Smoke(Vec3 point, Vec3 target) {
    const Vec3 way = target - point;
    const float length = Length(way);
    // Two points that all but coincide give no direction, and dividing by their distance could
    // divide by zero. From (0, 0, 0) towards (0, 0, 4) the smoke appears at (0, 0, 1).
    Battlefield::PlayEffect(EffectName::YanWu, length > 1e-4f ? point + way / length * kSmokeAhead : point);
    AudioController::Instance().Play(AudioName::Smoke_Bomb, AudioType::Effect);
}

// Builds a separate list of strong references, so callers can walk it while the shared list
// changes and no clone is freed under them. Clones that are gone or marked removed are passed over
// here, not erased from the shared list.
List<Ref<WangYueCloneItem>> LiveClones() {
    List<Ref<WangYueCloneItem>> live;
    for (const Weak<WangYueCloneItem>& each :
         static_cast<const List<Weak<WangYueCloneItem>>&>(WangYue::cloneItemlist)) {
        if (const Ref<WangYueCloneItem> clone = each.Lock(); clone && !clone->IsRemoved()) live.Add(clone);
    }
    return live;
}

/// Vanishes and comes back with clones topped up to `maxCloneCount`, everyone at a point of his record of his own.
class WangYueClone : public TimeActionBase {
public:
    int firstCloneCount = 3;
    int maxCloneCount = 5;
    float moveDis = 3;
    // Seconds for one leg, so his walk there and back takes twice this.
    float moveTime = 5;
    // Counted from the end of the casting clip, while effectDelayTime runs from its start.
    float delayCloneTime = 1;
    float effectDelayTime = 0.7f;

    void Describe(Fields& fields) override {
        FIELDS(firstCloneCount, maxCloneCount, moveDis, moveTime, delayCloneTime, effectDelayTime);
    }

private:
    Ref<WangYue> Boss() const { return ActionOwner.Lock().As<WangYue>(); }
    Vec3 Target() const { return ActionOwner->AiInfo->throwTargetPoint; }

    // With clones still alive the casting clip is skipped and Clone runs at once; with none,
    // Entrance leads to Clone through its timers.
    void OnStart() override {
        TimeActionBase::OnStart();
        isCloneEnd = false;
        FillPoints();
        if (LiveClones().IsEmpty()) return Entrance();
        Clone();
    }

    // Copies the positions, so that TakePoint can remove them without touching the boss's own
    // record.
    void FillPoints() {
        posList.Clear();
        for (const Ref<AIPointInfo>& point : ActionOwner->AiInfo->attackPoints) posList.Add(point->pos);
    }

    /// A free point; once every point is taken they are used again, and without any the one asking stays put.
    std::optional<Vec3> TakePoint() {
        // With 4 points, he and 5 clones draw 6 times: the fifth draw finds the list empty and
        // refills it, so the last two stand where somebody already is.
        if (posList.IsEmpty()) FillPoints();
        if (posList.IsEmpty()) return std::nullopt;
        const int at = Random::Range(0, posList.Count());
        const Vec3 point = posList[at];
        posList.RemoveAt(at);
        return point;
    }

    // Two timers run side by side from here: one shows the effect during the clip, the other lasts
    // as long as the clip, whose length Play returns. The second ends in smoke and arms
    // delayTimer, which calls Clone.
    void Entrance() {
        const Ref<WangYue> boss = Boss();
        if (!boss) return;
        ArmTimer(effectTimer, effectDelayTime,
                 {this, [this] {
                      // Looked up again, since he or his view may be gone by the time the timer
                      // fires.
                      const Ref<WangYue> boss = Boss();
                      if (!boss || !boss->aiView) return;
                      const Ref<Entity> hand = boss->aiView->RightHandPoint.Lock();
                      Battlefield::PlayEffect(EffectName::WangYueFenShen, (hand ? hand : boss->view())->Position());
                      AudioController::Instance().Play(AudioName::Wangyue_shadowclone, AudioType::Effect);
                  }});
        ArmTimer(clipTimer, boss->Play(AIAnimType::Special, "WangYue_fenshen"),
                 {this, [this] {
                      const Ref<WangYue> boss = Boss();
                      if (!boss || !boss->aiView) return;
                      Smoke(boss->view()->Position(), Target());
                      ArmTimer(delayTimer, delayCloneTime, {this, &WangYueClone::Clone});
                  }});
    }

    void Clone() {
        const Ref<WangYue> boss = Boss();
        if (!boss || !boss->CanAct()) return;
        const int live = LiveClones().Count();
        // With the defaults, a first cast makes 3; a later one that finds 2 alive adds 3, and one
        // that finds 5 adds none. Max keeps the number from going negative when more than the
        // maximum are alive.
        const int wanted = live == 0 ? firstCloneCount : Max(maxCloneCount - live, 0);
        const Ref<Entity> model = Assets::Load<Entity>(kClonePath);
        // Without the model no clone is made, but he and the clones already alive still change
        // places.
        for (int i = 0; model && i < wanted; ++i) {
            const Ref<Entity> clone = Instantiate(model, Vec3(0), Quat());
            Battlefield::AddDropProp(clone);
            // Being in the shared list is what lets the placing below, and later WangYueAttack,
            // find this clone.
            if (const Ref<WangYueCloneItem> item = clone->Get<WangYueCloneItem>()) WangYue::cloneItemlist.Add(item);
        }
        if (const std::optional<Vec3> point = TakePoint()) {
            Smoke(*point, Target());
            boss->view()->SetPosition(*point);
        }
        // Has to follow his change of place, because Leg measures where to stop from where he
        // stands.
        Walk(Random::Range(0.0f, 1.0f) <= 0.5f);
        // Read afresh, so that older clones are moved together with those just made.
        const List<Ref<WangYueCloneItem>> clones = LiveClones();
        for (int i = clones.Count() - 1; i >= 0; --i) {
            const std::optional<Vec3> point = TakePoint();
            const Ref<Entity> body = clones[i]->entity;
            if (point) {
                Smoke(*point, Target());
                body->SetPosition(*point);
            }
            // The target is taken at the clone's own height, so the body turns without tilting.
            body->LookAt(Vec3(Target().x, body->Position().y, Target().z));
            clones[i]->DoMove(Random::Range(0.0f, 1.0f) <= 0.5f, moveDis, moveTime);
        }
        isCloneEnd = true;
    }

    /// Two legs, one each way, then his idle.
    void Walk(bool left) {
        const Ref<WangYue> boss = Boss();
        if (!boss || !boss->aiView) return;
        boss->view()->LookAt(Vec3(Target().x, boss->view()->Position().y, Target().z));
        // With moveDis 3 and left first, he goes from x = 10 to 13 and then back to 10.
        Leg(left, [this, left] {
            Leg(!left, [this] {
                if (const auto boss = Boss()) boss->Play(AIAnimType::Idle, "WangYue_idle");
            });
        });
    }

    // If he cannot act, `then` is not called either, so the walk stops at that leg and the idle
    // clip is not played.
    void Leg(bool left, std::function<void()> then) {
        const Ref<WangYue> boss = Boss();
        if (!boss || !boss->CanAct()) return;
        AudioController::Instance().Play(AudioName::Wangyue_walk, AudioType::AI);
        boss->Play(AIAnimType::Move, left ? "WangYue_walkleft" : "WangYue_walkright");
        // A walk still running from an earlier cast would pull at the same position as the new
        // one.
        WangYue::walkTweener.Kill();
        const Ref<Entity> body = boss->view();
        WangYue::walkTweener = body->TweenPosition(Axis::X, body->Position().x + (left ? moveDis : -moveDis), moveTime)
                                   .SetEase(Ease::Linear)
                                   .OnComplete({this, std::move(then)});
    }

    TaskStatus OnUpdate() override { return isCloneEnd ? TaskStatus::Success : TaskStatus::Running; }

    // Keeps an interrupted entrance from calling Clone after the task has ended.
    void OnEnd() override {
        StopTimer(clipTimer);
        StopTimer(delayTimer);
        StopTimer(effectTimer);
    }

    // The points nobody has taken yet since the last filling.
    List<Vec3> posList;
    Ref<Timer> clipTimer, delayTimer, effectTimer;
    bool isCloneEnd = false;
};
REGISTER_CLASS(WangYueClone);

/// Everyone throws a needle at the target point; only his is real. Fails once the needles have flown.
class WangYueAttack : public MAction {
public:
    float flyTime = 0.5f;
    List<std::string> animList;

    void Describe(Fields& fields) override { FIELDS(flyTime, animList); }

private:
    /// When each of his clips lets go of the needle.
    static float ThrowAt(const std::string& clip) {
        static const OrderedMap<std::string, float> kMoments = {{"WangYue_attack", 1.1f},
                                                                {"WangYue_attack02", 1.3f},
                                                                {"WangYue_attack03", 1.8f},
                                                                {"WangYue_attack04", 0.8f}};
        // A clip from `animList` that the table does not know lets go at 1.1 seconds, like the
        // first.
        return kMoments.GetOr(clip, 1.1f);
    }

    std::string AnyClip() const { return animList.IsEmpty() ? "WangYue_attack" : Random::Pick(animList); }

    void OnStart() override {
        isTimeEnd = false;
        // He would otherwise go on sliding sideways while he throws.
        WangYue::walkTweener.Kill();
        // Drawn once and kept, because the clip that plays must also be the one that ThrowAt
        // times.
        const std::string clip = AnyClip();
        AudioController::Instance().Play(AudioName::Wangyue_jinzhen, AudioType::Effect);
        AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Attack, clip);
        for (const Ref<WangYueCloneItem>& clone : LiveClones()) {
            clone->StopMove();
            // Each clone draws a clip of its own, yet all the needles leave at the moment his clip
            // sets.
            if (const Ref<Animator> animator = clone->animator.Lock()) animator->Play(AnyClip());
        }
        ArmTimer(timer, ThrowAt(clip), {this, &WangYueAttack::Throw});
    }

    void Throw() {
        const Ref<WangYue> boss = ActionOwner.Lock().As<WangYue>();
        if (!boss || !boss->aiView) return;
        Needle(boss, boss->aiView->RightHandPoint.Lock(), true);
        // The timer that waited for the throw now measures the flight: with WangYue_attack03 the
        // task ends after 1.8 + 0.5 = 2.3 seconds.
        ArmTimer(timer, flyTime, {this, [this] { isTimeEnd = true; }});
        const List<Ref<WangYueCloneItem>> clones = LiveClones();
        for (int i = clones.Count() - 1; i >= 0; --i) Needle(boss, clones[i]->attackTrans.Lock(), false);
    }

    void Needle(const Ref<WangYue>& boss, const Ref<Entity>& from, bool real) const {
        const Ref<Entity> needle = boss->Hurl(from, flyTime);
        // The mark is set on the needle once Hurl has returned it; no needle, or one without this
        // item, is passed over.
        if (const Ref<WangYueThrowItem> item = needle ? needle->Get<WangYueThrowItem>() : nullptr) item->isReal = real;
    }

    TaskStatus OnUpdate() override { return isTimeEnd ? TaskStatus::Failure : TaskStatus::Running; }

    Ref<Timer> timer;
    bool isTimeEnd = false;
};
REGISTER_CLASS(WangYueAttack);

/// Succeeds after `time` seconds in which he has not been hurt.
class WangYueIfWaitEnd : public MConditional {
public:
    float time = 10;

    void Describe(Fields& fields) override { FIELDS(time); }

private:
    void OnStart() override {
        isTimeEnd = false;
        Restart();
        Events::Event_WangYueHurt.Register({this, &WangYueIfWaitEnd::Restart});
    }
    // Also the handler for his wounds: hurt 7 seconds into a wait of 10, he has to stay unhurt for
    // another 10, so success comes at 17.
    void Restart() {
        ArmTimer(timer, time, {this, [this] { isTimeEnd = true; }});
    }
    TaskStatus OnUpdate() override { return isTimeEnd ? TaskStatus::Success : TaskStatus::Running; }
    void OnEnd() override {
        StopTimer(timer);
        // Names the same object and method as the registration, so that wounds no longer restart
        // the timer of a task that has ended.
        Events::Event_WangYueHurt.Unregister({this, &WangYueIfWaitEnd::Restart});
    }

    Ref<Timer> timer;
    bool isTimeEnd = false;
};
REGISTER_CLASS(WangYueIfWaitEnd);

/// Succeeds at the first clone burst or wound of his.
class WangYueIfCloneBeAttacked : public MConditional {
    void OnStart() override {
        isBeAttacked = false;
        Events::Event_WangYueCloneItemBomb.Register({this, &WangYueIfCloneBeAttacked::OnAttacked});
        Events::Event_WangYueHurt.Register({this, &WangYueIfCloneBeAttacked::OnAttacked});
    }
    // Only notes the event, so several hits before the next tick make a single success.
    void OnAttacked() { isBeAttacked = true; }
    TaskStatus OnUpdate() override {
        if (!isBeAttacked) return TaskStatus::Running;
        isBeAttacked = false;
        return TaskStatus::Success;
    }
    void OnEnd() override {
        Events::Event_WangYueCloneItemBomb.Unregister({this, &WangYueIfCloneBeAttacked::OnAttacked});
        Events::Event_WangYueHurt.Unregister({this, &WangYueIfCloneBeAttacked::OnAttacked});
    }

    bool isBeAttacked = false;
};
REGISTER_CLASS(WangYueIfCloneBeAttacked);

}  // namespace
}  // namespace game::tasks
