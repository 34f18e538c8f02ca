// The harpoon boss's tasks: his throw, and his dive and rise through the water's surface.

#include "engine/behavior/BehaviorTask.h"
#include "game/ai/actor/Battlefield.h"
#include "game/ai/actor/control/AiController.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/ai/actor/weapons/BossThrowItems.h"
#include "game/ai/bosses/Long.h"
#include "game/ai/tasks/TaskBases.h"
#include "game/battle/layout/AIItem.h"
#include "game/core/events/Events.h"
#include "game/core/time/Timer.h"
#include "game/fx/audio/AudioController.h"

namespace game::tasks {
namespace {

/// A harpoon from his weapon point at the target point; the task lasts `time`, whether the tree waits or not.
class LongAttack : public MAction {
public:
    // With the defaults the task lasts half a second longer than the flight time given to Hurl: 2
    // against 1.5.
    float time = 2;
    float flyTime = 1.5f;

    void Describe(Fields& fields) override { FIELDS(time, flyTime); }

private:
    void OnStart() override {
        const Ref<Long> boss = ActionOwner.Lock().As<Long>();
        if (!boss) return;
        boss->Play(AIAnimType::Attack, boss->AiInfo->attackAnim.Anim());
        const Ref<Entity> harpoon = boss->Hurl(boss->WeaponOrHand(), flyTime);
        AudioController::Instance().PlayOneShot(AudioName::Harpoon_launch);
        // Cleared before the timer is armed, since a value left from an earlier run would make
        // OnUpdate report Success at once.
        isTimeEnd = false;
        ArmTimer(timer, time, {this, [this] { isTimeEnd = true; }});
        // If no harpoon comes back, or it has no LongThrowItem, listeners hear nothing, but the
        // timer still runs the task to its end.
        if (const Ref<LongThrowItem> item = harpoon ? harpoon->Get<LongThrowItem>() : nullptr) {
            Events::Event_OnLongAttack.Dispatch(item);
        }
    }
    TaskStatus OnUpdate() override { return isTimeEnd ? TaskStatus::Success : TaskStatus::Running; }

    Ref<Timer> timer;
    bool isTimeEnd = false;
};
REGISTER_CLASS(LongAttack);

/// A move to one of his places through the water's surface, which splashes once as he passes it.
class LongMove : public MAction {
public:
    float time = 2;
    Curve animationCurve;
    float waterHigh = -7.5f;

    void Describe(Fields& fields) override { FIELDS(time, animationCurve, waterHigh); }

protected:
    Ref<Long> Boss() const { return ActionOwner.Lock().As<Long>(); }

    void MoveTo(const std::optional<Vec3>& point) {
        // Both flags belong to one move: a stale isMoveEnd would end the next move at once, and a
        // stale isEffected would mute its splash.
        isMoveEnd = isEffected = false;
        const Ref<Long> boss = Boss();
        if (!boss || !boss->aiView || !point) {
            // Without a view or a point there is no tween to call Arrive, so the move counts as
            // done here. Without the boss, OnUpdate returns Failure instead.
            isMoveEnd = true;
            return;
        }
        moveTween.Kill();
        moveTween = boss->view()->TweenPosition(*point, time);
        if (!animationCurve.IsEmpty()) moveTween.SetEase(animationCurve);
        moveTween.OnUpdate({this, &LongMove::Step}).OnComplete({this, &LongMove::Arrive});
    }

    // Runs on tween updates and splashes at the first position for which Passed holds. With
    // waterHigh at -7.5, a dive sampled at -7.2 and then -7.8 splashes at -7.8, and isEffected
    // silences the later samples.
    void Step() {
        const Ref<Long> boss = Boss();
        if (!boss || boss->isDead || isEffected || !boss->aiView || !Passed(boss->view()->Position().y)) return;
        isEffected = true;
        Splash(boss->view()->Position());
    }

    virtual bool Passed(float height) const = 0;
    virtual void Splash(Vec3 at) const = 0;
    // An override must set isMoveEnd too, or OnUpdate keeps returning Running.
    virtual void Arrive() { isMoveEnd = true; }

    TaskStatus OnUpdate() override {
        const Ref<Long> boss = Boss();
        // Death is tested before isMoveEnd, so a boss who dies gives Failure even when his move is
        // over.
        if (!boss || boss->isDead) return TaskStatus::Failure;
        return isMoveEnd ? TaskStatus::Success : TaskStatus::Running;
    }
    // A move cut short must not go on pulling the view or calling back into this task.
    void OnEnd() override { moveTween.Kill(); }

    Tween moveTween;
    bool isMoveEnd = false;
    bool isEffected = false;
};

/// Down to the place under water below where he is, then along the bottom to another.
class LongDive : public LongMove {
    void OnStart() override {
        if (const Ref<Long> boss = Boss()) boss->Play(AIAnimType::Idle, boss->AiInfo->idleAnim.Anim());
        MoveTo(Long::PointAt(ActionOwner->AiInfo->patrolPoints));
    }
    bool Passed(float height) const override { return height <= waterHigh; }
    void Splash(Vec3 at) const override {
        Battlefield::PlayEffect(EffectName::LongDiveEffect, at);
        AudioController::Instance().Play(AudioName::Falling_into_water, AudioType::Effect);
    }
    void Arrive() override {
        // Drawn only after the descent, so that OnStart still found the place below his old
        // position. LongRise draws no index itself and comes up at the one chosen here, so
        // patrolPoints and attackPoints must list matching places in the same order.
        Long::SetRandomIndex();
        const Ref<Long> boss = Boss();
        if (const std::optional<Vec3> next = Long::PointAt(ActionOwner->AiInfo->patrolPoints); boss && next) {
            // He is set there at once, without a tween, so Step does not run and no second splash
            // follows.
            boss->view()->SetPosition(*next);
        }
        isMoveEnd = true;
    }
};
REGISTER_CLASS(LongDive);

/// Up to the place above water where he will throw from.
class LongRise : public LongMove {
    void OnStart() override { MoveTo(Long::PointAt(ActionOwner->AiInfo->attackPoints)); }
    // The mirror of the dive's test: an attack point lower than waterHigh would bring him up
    // without a splash.
    bool Passed(float height) const override { return height >= waterHigh; }
    void Splash(Vec3 at) const override {
        Battlefield::PlayEffect(EffectName::LongRiseEffect, at);
        AudioController::Instance().PlayOneShot(AudioName::Water_splash);
    }
};
REGISTER_CLASS(LongRise);

}  // namespace
}  // namespace game::tasks
