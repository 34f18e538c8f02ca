// The chained boss's tasks: his swing, his stand after it, and the weak spell after a jammed swing.

#include "engine/behavior/BehaviorTask.h"
#include "game/ai/actor/Battlefield.h"
#include "game/ai/actor/control/AiController.h"
#include "game/ai/actor/weapons/BossSceneItems.h"
#include "game/ai/bosses/XiuLuo.h"
#include "game/ai/tasks/TaskBases.h"
#include "game/core/events/Events.h"
#include "game/core/time/Timer.h"
#include "game/fx/audio/AudioController.h"
#include "game/level/props/Tips.h"
#include "game/player/Role.h"

namespace game::tasks {
namespace {

// Carries a swing to its strike or its jam, and plays the spells of standing and weakness, by
// means of timers and one shared event. XiuLuoAttack arms a timer for the length of its clip and
// succeeds if that timer runs out; Event_XiuLuoWeaponStateChange with true stops the timer and
// makes the task fail. XiuLuoXuRuo sends the same event with false once its last clip is over.
// Timers and handlers set flags, and OnUpdate turns these into results on its next tick.
constexpr float kSwingBlend = 0.001f;
constexpr float kStrike = 100;

/// The long swing: the chain's weight can be jammed while it swings, and if nothing jams it the player is struck as
/// it ends.
class XiuLuoAttack : public MAction {
    void OnStart() override {
        isAttackEnd = isBreak = false;
        Swing();
        Events::Event_XiuLuoWeaponStateChange.Register({this, &XiuLuoAttack::OnWeapon});
    }

    void Swing() {
        const Ref<XiuLuo> boss = ActionOwner.Lock().As<XiuLuo>();
        if (!boss) return;
        // Static, and lowered again by Strike or OnWeapon, whichever ends the swing.
        XiuLuo::isAttacking = true;
        XiuLuoThrowItem::canBeAttacked = true;
        const float length = boss->Play(AIAnimType::Attack, boss->AiInfo->attackAnim.Anim(), false, kSwingBlend);
        if (const Ref<BrokenTipObject> tip = boss->brokenTipObject.Lock()) tip->ResetData();
        AudioController::Instance().Play(AudioName::Xiuluo_attack, AudioType::Effect);
        // The blow falls when the clip's own length has passed, so a longer clip leaves more time
        // for a jam.
        ArmTimer(attackTimer, length, {this, &XiuLuoAttack::Strike});
    }

    void Strike() {
        XiuLuo::isAttacking = false;
        isAttackEnd = true;
        // With no living player there is neither blow nor sound, but the swing still counts as a
        // success.
        if (const Ref<Role> player = Battlefield::LivingPlayer()) {
            player->ChangeHp(kStrike);
            AudioController::Instance().Play(AudioName::Kusarigama_hit, AudioType::Effect);
        }
        if (const Ref<XiuLuo> boss = ActionOwner.Lock().As<XiuLuo>())
            boss->Play(AIAnimType::Attack, "xiuluo_attacktoidle");
    }

    void OnWeapon(bool jammed) {
        // False is what XiuLuoXuRuo sends when the weak spell is over, and it must not break a
        // swing.
        if (!jammed) return;
        isBreak = true;
        // Left running, the timer would still call Strike and hit the player in spite of the jam.
        StopTimer(attackTimer);
        XiuLuo::isAttacking = false;
    }

    TaskStatus OnUpdate() override {
        // Tested first, so a jam that comes after the strike but before this tick still makes the
        // task fail.
        if (isBreak) return TaskStatus::Failure;
        return isAttackEnd ? TaskStatus::Success : TaskStatus::Running;
    }

    void OnEnd() override {
        StopTimer(attackTimer);
        Events::Event_XiuLuoWeaponStateChange.Unregister({this, &XiuLuoAttack::OnWeapon});
    }

    Ref<Timer> attackTimer;
    bool isAttackEnd = false;
    bool isBreak = false;
};
REGISTER_CLASS(XiuLuoAttack);

/// Stands with the chain ready for `idleTime`.
class XiuLuoAttackIdle : public MAction {
public:
    float idleTime = 3;

    void Describe(Fields& fields) override { FIELDS(idleTime); }

private:
    void OnStart() override {
        AiCtrl->MoveCtrl->StopMove();
        AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Attack, "xiuluo_attack_idle");
        ArmTimer(idleTimer, idleTime, {this, [this] {
                                           // If he is dead when the time is up, the flag stays
                                           // down and the task does not succeed.
                                           if (!ActionOwner->isDead) isTimeEnd = true;
                                       }});
    }
    TaskStatus OnUpdate() override {
        if (!isTimeEnd) return TaskStatus::Running;
        // Cleared as it is used, since OnStart does not reset it: a flag left up would end the
        // next stand on its first tick.
        isTimeEnd = false;
        return TaskStatus::Success;
    }
    void OnEnd() override { StopTimer(idleTimer); }

    Ref<Timer> idleTimer;
    bool isTimeEnd = false;
};
REGISTER_CLASS(XiuLuoAttackIdle);

/// Thrown back by the jam, he stands open for `xuruoTime` and gathers himself, all in real time; then his guard is
/// back.
class XiuLuoXuRuo : public MAction {
public:
    float xuruoTime = 3;

    void Describe(Fields& fields) override { FIELDS(xuruoTime); }

private:
    // Hands back the clip's length, which the timers below take as their duration.
    float Play(AIAnimType type, const char* clip) const { return AiCtrl->AnimCtrl->PlayAnim(type, clip); }

    void OnStart() override {
        isPlayEnd = false;
        // Three timers form a chain, each armed when the one before it fires. If the two clips
        // lasted 1.2 and 0.8 seconds, the default spell would take 1.2 + 3 + 0.8 = 5 seconds.
        ArmTimer(jifeiTimer, Play(AIAnimType::Attack, "xiuluo_attack_beijifei"),
                 {this,
                  [this] {
                      Play(AIAnimType::Idle, "xiuluo_xuruo_idle");
                      ArmTimer(xuruoTimer1, xuruoTime,
                               {this,
                                [this] {
                                    AudioController::Instance().Play(AudioName::Xiuluo_pullback, AudioType::Effect);
                                    ArmTimer(xuruoTimer2, Play(AIAnimType::Idle, "xiuluo_xuruotoidle"),
                                             {this,
                                              [this] {
                                                  isPlayEnd = true;
                                                  // Goes out at the end of the whole chain; if the
                                                  // task ends sooner, OnEnd stops the timers and this
                                                  // event is not sent.
                                                  Events::Event_XiuLuoWeaponStateChange.Dispatch(false);
                                              }},
                                             true);
                                }},
                               true);
                  }},
                 true);
    }
    TaskStatus OnUpdate() override { return isPlayEnd ? TaskStatus::Success : TaskStatus::Running; }
    void OnEnd() override {
        // Any link of the chain may be the one waiting, so all three are stopped.
        StopTimer(jifeiTimer);
        StopTimer(xuruoTimer1);
        StopTimer(xuruoTimer2);
    }

    Ref<Timer> jifeiTimer, xuruoTimer1, xuruoTimer2;
    bool isPlayEnd = false;
};
REGISTER_CLASS(XiuLuoXuRuo);

}  // namespace
}  // namespace game::tasks
