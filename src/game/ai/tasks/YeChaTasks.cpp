// The fireball boss's tasks: his three attacks of growing strength, and his flinch when a fireball costs him.

#include "engine/behavior/BehaviorTask.h"
#include "game/ai/actor/control/AiController.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/ai/bosses/YeCha.h"
#include "game/ai/tasks/TaskBases.h"
#include "game/core/events/Events.h"
#include "game/core/time/Timer.h"
#include "game/fx/audio/AudioController.h"

namespace game::tasks {
namespace {

/// One attack: fireballs hurled at the target point, as many and as slow as the attack's number asks. Fails as soon as
/// a fireball shot down costs him, succeeds once they have flown.
class YeChaAttack : public TimeActionBase {
public:
    float flyTime1 = 4, flyTime2 = 6, flyTime3 = 8;
    int fireBallCount = 1;
    float flyTime = 4;
    float delayTime = 3.95f;
    float effectDelayTime = 3.9f;
    float duration = 0.85f;
    std::string animStr = "YaCha_attack1";

    void Describe(Fields& fields) override {
        FIELDS(flyTime1, flyTime2, flyTime3, fireBallCount, flyTime, delayTime, effectDelayTime, duration, animStr);
    }

private:
    struct Settings {
        int fireBalls;
        float launch, glow, glowTime;
        const char* clip;
    };

    void OnStart() override {
        TimeActionBase::OnStart();
        const int index = YeCha::attackIndex;
        YeCha::attackIndex = index + 1;
        isAttackEnd = isBreak = false;
        flyTime = flyTime1;
        Apply(index);
        Attack();
        Events::Event_YeChaHurt.Register({this, &YeChaAttack::OnHurt});
    }

    /// The second and third attacks have settings of their own; a later one repeats the last it used.
    void Apply(int index) {
        static constexpr Settings kSecond{1, 4.8f, 4.6f, 1.0f, "YaCha_attack2"};
        static constexpr Settings kThird{2, 3.3f, 4.1f, 1.3f, "YaCha_attack3"};
        if (index != 1 && index != 2) return;
        const Settings& each = index == 1 ? kSecond : kThird;
        fireBallCount = each.fireBalls;
        flyTime = index == 1 ? flyTime2 : flyTime3;
        delayTime = each.launch;
        effectDelayTime = each.glow;
        duration = each.glowTime;
        animStr = each.clip;
    }

    void Attack() {
        const Ref<YeCha> boss = ActionOwner.Lock().As<YeCha>();
        if (!boss) return;
        boss->Play(AIAnimType::Attack, animStr);
        AudioController::Instance().PlayOneShot(AudioName::Yecha_attack);
        ArmTimer(delayTimer, delayTime, {this, &YeChaAttack::Launch});
        ArmTimer(effectTimer, effectDelayTime, {this, [this] { YeCha::onYeChaAttack(duration); }});
    }

    void Launch() {
        const Ref<YeCha> boss = ActionOwner.Lock().As<YeCha>();
        if (!boss || !boss->aiView) return;
        for (int i = 0; i < fireBallCount; ++i) {
            const bool fromHead = i == 1 && YeCha::attackIndex == 3;
            boss->Hurl(fromHead ? boss->aiView->HeadPoint.Lock() : boss->WeaponOrHand(), flyTime);
        }
        ArmTimer(flyTimer, flyTime, {this, [this] { isAttackEnd = true; }});
    }

    void OnHurt() { isBreak = true; }

    TaskStatus OnUpdate() override {
        if (isBreak) return TaskStatus::Failure;
        return isAttackEnd ? TaskStatus::Success : TaskStatus::Running;
    }

    void OnEnd() override {
        StopTimer(delayTimer);
        StopTimer(flyTimer);
        StopTimer(effectTimer);
        Events::Event_YeChaHurt.Unregister({this, &YeChaAttack::OnHurt});
    }

    Ref<Timer> delayTimer, flyTimer, effectTimer;
    bool isAttackEnd = false;
    bool isBreak = false;
};
REGISTER_CLASS(YeChaAttack);

/// His flinch. Without an animation controller it never ends.
class YeChaPlayHurtAnim : public MAction {
    void OnStart() override {
        isPlayEnd = false;
        if (!AiCtrl || !AiCtrl->AnimCtrl) return;
        const float length = AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Hit, "YaCha_hurt");
        AudioController::Instance().PlayOneShot(AudioName::Yecha_attacked);
        ArmTimer(animTimer, length, {this, [this] { isPlayEnd = true; }});
    }
    TaskStatus OnUpdate() override { return isPlayEnd ? TaskStatus::Success : TaskStatus::Running; }

    Ref<Timer> animTimer;
    bool isPlayEnd = false;
};
REGISTER_CLASS(YeChaPlayHurtAnim);

}  // namespace
}  // namespace game::tasks
