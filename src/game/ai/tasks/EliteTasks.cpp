// The weak moments of the elites, a plain one in a single clip and one in three clips with the summoner's extras, and
// the mechanic's idles.

#include "engine/behavior/BehaviorTask.h"
#include "game/ai/actor/control/AiController.h"
#include "game/ai/bosses/Bore.h"
#include "game/ai/bosses/Mechanic.h"
#include "game/ai/tasks/TaskBases.h"
#include "game/core/time/Timer.h"
#include "game/fx/audio/AudioController.h"

namespace game::tasks {
namespace {

constexpr float kHurtLead = 0.2f;
constexpr float kLoopBlend = 0.1f;

/// Plays one clip, the record's idle when it names none; an armoured guard's guard comes back up at its end.
class AiDoWeak : public MAction {
public:
    AIAnimType aiAnimType = AIAnimType::Idle;
    std::string anim;

    void Describe(Fields& fields) override { FIELDS(aiAnimType, anim); }

private:
    void OnStart() override {
        isWeakEnd = false;
        if (anim.empty()) anim = ActionOwner->AiInfo->idleAnim.Anim();
        AiCtrl->MoveCtrl->StopMove();
        const float length = AiCtrl->AnimCtrl->PlayAnim(aiAnimType, anim);
        ArmTimer(weakTimer, length, {this, [this] {
                                         isWeakEnd = true;
                                         const Ref<AIBase> owner = ActionOwner.Lock();
                                         if (owner && owner->IsKind(AISubType::ExoskeletonGuard) && owner->CanAct()) {
                                             AiCtrl->FightingCtrl->IsDefined = true;
                                         }
                                     }});
    }
    TaskStatus OnUpdate() override { return isWeakEnd ? TaskStatus::Success : TaskStatus::Running; }
    void OnEnd() override { StopTimer(weakTimer); }

    Ref<Timer> weakTimer;
    bool isWeakEnd = false;
};
REGISTER_CLASS(AiDoWeak);

/// A weak moment in three clips. The summoner first staggers with his guard down, and raises it again at the end
/// only while more than his second phase's share of life is left.
class AiDoWeak3 : public MAction {
public:
    std::string startAnim, loopAnim, endAnim;
    float loopTime = 3;
    /// The blend of the start and end clips.
    float process = 0.3f;

    void Describe(Fields& fields) override { FIELDS(startAnim, loopAnim, endAnim, loopTime, process); }

private:
    void OnStart() override {
        isWeakEnd = false;
        AiCtrl->MoveCtrl->StopMove();
        const Ref<Bore> bore = ActionOwner.Lock().As<Bore>();
        if (!bore) return BeginWeak();
        boreOwner = bore;
        boreIgnoreHitAnimBefore = bore->ignoreHitAnim();
        bore->SetIgnoreHitAnimInWeak(true);
        bore->SetGuard(false);
        AudioController::Instance().Play(AudioName::sfx_bore_weak, AudioType::AI);
        const float hurt = AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Hit, "Boruo_walkhurt2");
        ArmTimer(hurtTimer, hurt - kHurtLead, {this, &AiDoWeak3::BeginWeak});
    }

    void BeginWeak() {
        const float start = AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Special, startAnim, false, process);
        ArmTimer(weakTimer1, start, {this, [this] {
                                         AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Special, loopAnim, false, kLoopBlend);
                                         ArmTimer(weakTimer2, loopTime,
                                                  {this, [this] {
                                                       const float end = AiCtrl->AnimCtrl->PlayAnim(
                                                           AIAnimType::Special, endAnim, false, process);
                                                       ArmTimer(weakTimer3, end, {this, &AiDoWeak3::EndWeak});
                                                   }});
                                     }});
    }

    void EndWeak() {
        if (const Ref<Bore> bore = boreOwner.Lock(); bore && bore->hpLimit < bore->LifeShare()) bore->SetGuard(true);
        Restore();
        isWeakEnd = true;
    }

    void Restore() {
        if (const Ref<Bore> bore = std::exchange(boreOwner, nullptr).Lock()) {
            bore->SetIgnoreHitAnimInWeak(boreIgnoreHitAnimBefore);
        }
    }

    TaskStatus OnUpdate() override { return isWeakEnd ? TaskStatus::Success : TaskStatus::Running; }
    void OnEnd() override {
        StopTimer(hurtTimer);
        StopTimer(weakTimer1);
        StopTimer(weakTimer2);
        StopTimer(weakTimer3);
        Restore();
    }

    Ref<Timer> hurtTimer, weakTimer1, weakTimer2, weakTimer3;
    Weak<Bore> boreOwner;
    bool boreIgnoreHitAnimBefore = false;
    bool isWeakEnd = false;
};
REGISTER_CLASS(AiDoWeak3);

/// The mechanic once his shield is broken: he raises his arms and stays behind them.
class MechanicBrokenIdle : public MAction {
    void OnStart() override {
        const float length = AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Special, "Mechanic_defend");
        ArmTimer(defendTimer, length, {this, [this] {
                                           AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Special, "Mechanic_defend_idle", true,
                                                                      kIdleBlend);
                                       }});
    }
    TaskStatus OnUpdate() override { return TaskStatus::Running; }
    void OnEnd() override { StopTimer(defendTimer); }

    static constexpr float kIdleBlend = 0.2f;
    Ref<Timer> defendTimer;
};
REGISTER_CLASS(MechanicBrokenIdle);

/// The mechanic at ease behind his shield: his long idle, then `idle2Cd` seconds of the plain one, over and over.
class MechanicNormalIdle : public MAction {
public:
    float idle2Cd = 5;

    void Describe(Fields& fields) override { FIELDS(idle2Cd); }

private:
    void OnStart() override {
        LongIdle();
        if (const Ref<Mechanic> mechanic = ActionOwner.Lock().As<Mechanic>()) mechanic->ProduceShieldEffect();
    }
    void LongIdle() {
        ArmTimer(idle2Timer, AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Idle, "Mechanic_idle2"),
                 {this, &MechanicNormalIdle::PlainIdle});
    }
    void PlainIdle() {
        AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Idle, "Mechanic_idle", true, kIdleBlend);
        ArmTimer(idleTimer, idle2Cd, {this, &MechanicNormalIdle::LongIdle});
    }
    TaskStatus OnUpdate() override { return TaskStatus::Running; }
    void OnEnd() override {
        StopTimer(idle2Timer);
        StopTimer(idleTimer);
    }

    static constexpr float kIdleBlend = 0.2f;
    Ref<Timer> idle2Timer, idleTimer;
};
REGISTER_CLASS(MechanicNormalIdle);

}  // namespace
}  // namespace game::tasks
