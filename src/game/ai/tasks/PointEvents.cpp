// What a person does on reaching a route point of the layout. The route walk starts each of the point's events in
// turn, and goes on once the event has marked its record complete.

#include "game/ai/actor/Battlefield.h"
#include "game/ai/actor/view/AIGoods.h"
#include "game/ai/tasks/NPCActions.h"
#include "game/ai/tasks/TaskBases.h"
#include "game/battle/BattleController.h"
#include "game/battle/aspects/BattleTimerCtrl.h"
#include "game/battle/layout/PointEvent.h"
#include "game/core/GameDebug.h"
#include "game/core/events/Events.h"
#include "game/core/time/Timer.h"
#include "game/fx/audio/AudioController.h"

namespace game {
namespace {

constexpr float kBlend = AnimController::kBlend;

/// A countdown that completes the event's record, and that a restart of the battle cancels.
class CompletionTimer : public Object {
public:
    void Start(float seconds, const Callback<>& onComplete) {
        timer = New<Timer>(seconds);
        timer->OnComplete += onComplete;
        timer->Start();
        if (const auto timers = BattleCtrl<BattleTimerCtrl>()) {
            timers->OnRestartCallback += {this, &CompletionTimer::OnRestart};
        }
    }

    void Dispose() {
        if (timer) timer->Dispose();
        timer = nullptr;
    }

private:
    void OnRestart() {
        if (const auto timers = BattleCtrl<BattleTimerCtrl>()) {
            timers->OnRestartCallback -= {this, &CompletionTimer::OnRestart};
        }
        Dispose();
    }

    Ref<Timer> timer;
};

/// Plays the record's animation and sound, and completes after `AnimTime` seconds; without a time it stays at the
/// point.
float PlayRecordedAnim(const NPCPointEvent& event, float blendTime) {
    const PointEvent& record = *event.pointEvent;
    float length = 0;
    if (!record.AnimName.empty()) {
        GameDebug::Log("Base.{}", record.AnimName);
        length = event.AI->AiCtrl->AnimCtrl->PlayAnim("Base." + record.AnimName, false, blendTime);
    }
    if (record.audioName != AudioName::none) AudioController::Instance().PlayOneShot(record.audioName);
    return length;
}

}  // namespace

class NPCPointEvent_PlayAnim : public NPCPointEvent {
public:
    void Invoke(const List<std::string>& args) override {
        PlayRecordedAnim(*this, kBlend);
        const float seconds = pointEvent->AnimTime;
        if (seconds > 0) {
            GameDebug::Log("播放动画{}秒", seconds);
            timer = New<CompletionTimer>();
            timer->Start(seconds, {this, &NPCPointEvent_PlayAnim::Done});
        }
    }

    void Dispose() override {
        if (timer) timer->Dispose();
    }

private:
    Ref<CompletionTimer> timer;
};
REGISTER_CLASS(NPCPointEvent_PlayAnim);

/// Two people turn to each other and play their parts, one after the other or together.
class NPCPointEvent_NPCInteract : public NPCPointEvent {
public:
    void Invoke(const List<std::string>& args) override { routine = StartRoutine(Run()); }

    void Dispose() override {
        routine.Stop();
        const Ref<AIBase> partner = FindPartner();
        if (partner && partner->HasCtrls() && !partner->isDead) Release(partner);
    }

private:
    Ref<AIBase> FindPartner() const {
        if (pointEvent->npcRecivers.IsEmpty()) return nullptr;
        return Battlefield::ActorWithUID(pointEvent->npcRecivers.First().UID);
    }

    static void Release(const Ref<AIBase>& partner) {
        partner->AiCtrl->InteractCtrl->IsInteracting = false;
        partner->AiCtrl->MoveCtrl->ResumeMove();
    }

    static bool IsStillInteracting(const Ref<AIBase>& partner) {
        return partner->HasCtrls() && partner->AiCtrl->InteractCtrl->IsInteracting;
    }

    Routine Run() {
        const Ref<AIBase> self = AI.Lock();
        const Ref<AIBase> partner = FindPartner();
        // A layout that names nobody here has nobody to wait for.
        if (!partner || !partner->CanAct() || !self || !self->CanAct()) {
            GameDebug::Log("NPCInteract: no partner at the point");
            Done();
            co_return;
        }
        if (partner->state == AIState::Vigilance || partner->state == AIState::Warning) Done();

        const Ref<AnimController> mine = self->AiCtrl->AnimCtrl;
        const Ref<AnimController> theirs = partner->AiCtrl->AnimCtrl;
        partner->AiCtrl->InteractCtrl->IsInteracting = true;
        const std::string remembered = theirs->IsPlayingAnimFullName;
        partner->AiCtrl->MoveCtrl->PauseMove();
        theirs->PlayAnim(AIAnimType::Idle, "Idle_Man01");
        self->aiView->RotateTarget(partner);
        partner->aiView->RotateTarget(self);

        const std::string myAnim = pointEvent->NPCInteractAnim;
        const std::string theirAnim = pointEvent->npcRecivers.First().anim;
        switch (pointEvent->InteractType) {
            case NPCInteractType::Self:
                co_await Seconds(mine->PlayAnim(myAnim));
                if (!IsStillInteracting(partner)) co_return;
                co_await Seconds(theirs->PlayAnim(theirAnim));
                break;
            case NPCInteractType::Opposite:
                co_await Seconds(theirs->PlayAnim(theirAnim));
                if (!IsStillInteracting(partner)) co_return;
                co_await Seconds(mine->PlayAnim(myAnim));
                break;
            case NPCInteractType::Together: {
                mine->SetSpeed(1);
                theirs->SetSpeed(1);
                const float first = mine->PlayAnim(myAnim, false, 0);
                co_await Seconds(std::max(first, theirs->PlayAnim(theirAnim, false, 0)));
                break;
            }
        }
        // A looping interaction holds both at the point until the route task ends.
        if (pointEvent->NPCInteractAnimLoop) co_return;
        if (IsStillInteracting(partner)) {
            partner->AiCtrl->InteractCtrl->IsInteracting = false;
            theirs->PlayAnim(remembered);
            partner->AiCtrl->MoveCtrl->ResumeMove();
        }
        Done();
    }

    RoutineHandle routine;
};
REGISTER_CLASS(NPCPointEvent_NPCInteract);

/// Runs one of the scripted actions, which completes the record itself.
class NPCPointEvent_DOAction : public NPCPointEvent {
public:
    Ref<NPCActionBase> obj;

    void Invoke(const List<std::string>& args) override {
        obj = Classes::Create<NPCActionBase>(ToString(pointEvent->actionName));
        if (!obj) {
            GameDebug::Log("DOAction: no action named {}", ToString(pointEvent->actionName));
            Done();
            return;
        }
        obj->SetAi(AI.Lock())->SetPointEvent(pointEvent.Lock())->Do(args);
    }

    void Dispose() override {
        if (obj) obj->Dispose();
    }
};
REGISTER_CLASS(NPCPointEvent_DOAction);

/// Raises the level event that the record names.
class NPCPointEvent_SendEvent : public NPCPointEvent {
public:
    void Invoke(const List<std::string>& args) override {
        const std::string name = ToString(pointEvent->pointEventEnum);
        GameDebug::Log("{}", name);
        Event<>{name}.Dispatch();
        Done();
    }
};
REGISTER_CLASS(NPCPointEvent_SendEvent);

/// Hands the person over to another tree; the route goes on from the next point when a route task runs again.
class NPCPointEvent_SwtchBehavior : public NPCPointEvent {
public:
    void Invoke(const List<std::string>& args) override {
        if (pointEvent->behaviorName == BehaviorName::None || AI->hp <= 0) return;
        BehaviorController& mind = *AI->AiCtrl->BehavCtrl;
        mind.BTGlobalData.lastBTName = mind.BtName();
        if (AI->AiCtrl->FightingCtrl) AI->AiCtrl->FightingCtrl->ResetExceptionCondition();
        ++mind.BTGlobalData.moveIndex;
        mind.SwitchBT(pointEvent->behaviorName);
    }
};
REGISTER_CLASS(NPCPointEvent_SwtchBehavior);

/// Changes the gait of the legs still to walk.
class NPCPointEvent_ChangePatrolAnim : public NPCPointEvent {
public:
    void Invoke(const List<std::string>& args) override {
        AnimItem& gait = AI->AiInfo->patrolAnim;
        gait = AnimItem{pointEvent->patrolMove, gait.isRandom, gait.param1, gait.param2, gait.param3, AudioName{}};
        Done();
    }
};
REGISTER_CLASS(NPCPointEvent_ChangePatrolAnim);

/// A person who photographs: the camera it holds flashes while the animation repeats. No layout event selects it.
class NPCPointEvent_PlayCameraAnim : public NPCPointEvent {
public:
    Weak<AICamera> aiCamera;

    void Invoke(const List<std::string>& args) override {
        if (AI->aiView) aiCamera = AI->aiView->entity->GetInChildren<AICamera>(Hidden::Include);
        const float length = PlayRecordedAnim(*this, 0);
        const float seconds = pointEvent->AnimTime;
        if (seconds > 0) {
            GameDebug::Log("播放动画{}秒", seconds);
            timer = New<CompletionTimer>();
            timer->Start(seconds, {this, &NPCPointEvent_PlayCameraAnim::OnTimeUp});
        }
        // Without a clip there is no rhythm to flash in.
        if (length > 0) flash = StartRoutine(Flash(length));
    }

    void Dispose() override {
        if (timer) timer->Dispose();
        flash.Stop();
    }

private:
    static constexpr float kFirstFlash = 0.3f;

    void OnTimeUp() {
        flash.Stop();
        Done();
    }

    Routine Flash(float length) {
        co_await Seconds(kFirstFlash * length);
        while (true) {
            if (aiCamera) {
                const Vec3 euler = aiCamera->entity->Euler();
                Battlefield::PlayEffect(EffectName::XiangJi_Glow, aiCamera->entity->Position(), euler);
            }
            co_await Seconds(length);
        }
    }

    Ref<CompletionTimer> timer;
    RoutineHandle flash;
};
REGISTER_CLASS(NPCPointEvent_PlayCameraAnim);

}  // namespace game
