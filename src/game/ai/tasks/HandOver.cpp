// The scripted verbs by which people on their routes pick things up, hand them over and put them down. Two people meet
// through the flags of their InteractController: the receiver waits, the giver deals with it and releases it.

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/ai/actor/AIBase.h"
#include "game/ai/actor/Battlefield.h"
#include "game/ai/actor/control/AiController.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/ai/tasks/NPCActions.h"
#include "game/ai/tasks/TaskBases.h"
#include "game/battle/BattleController.h"
#include "game/battle/aspects/BattlePropsCtrl.h"
#include "game/battle/layout/PointEvent.h"
#include "game/core/GameDebug.h"

namespace game::npc {
namespace {

constexpr float kReach = 1;

Ref<Entity> FirstChild(const Weak<Entity>& point) {
    return point && !point->Children().IsEmpty() ? point->Children().First() : nullptr;
}

/// What the person holds: the right hand's thing before the left hand's.
Ref<Entity> HeldItem(const Ref<AIBase>& actor) {
    if (!actor->aiView) return nullptr;
    const Ref<Entity> right = FirstChild(actor->aiView->RightHandPoint);
    return right ? right : FirstChild(actor->aiView->LeftHandPoint);
}

void Hold(const Ref<Entity>& item, const Weak<Entity>& hand) {
    item->SetParent(hand.Lock(), Keep::LocalPose);
    item->SetLocalPosition(Vec3(0));
    item->SetLocalRotation(Quat());
}

bool IsWithinReach(const Ref<Entity>& item, std::string_view prefix, Vec3 from) {
    return item && item->Name().starts_with(prefix) && Distance(item->Position(), from) < kReach;
}

/// Picks up the first thing of that name lying within reach: among the dropped things first, then the node's props.
void PickUp(const Ref<AIBase>& actor, std::string_view prefix) {
    const Ref<BattlePropsCtrl> props = BattleCtrl<BattlePropsCtrl>();
    if (!props || !actor->aiView) return;
    const Vec3 from = actor->view()->Position();
    for (const Weak<Entity>& dropped : props->dropProps.Snapshot()) {
        if (!IsWithinReach(dropped.Lock(), prefix, from)) continue;
        Hold(dropped.Lock(), actor->aiView->RightHandPoint);
        props->dropProps.Remove(dropped);
        return;
    }
    for (const auto& [id, prop] : props->propsList) {
        if (!IsWithinReach(prop.view.Lock(), prefix, from)) continue;
        Hold(prop.view.Lock(), actor->aiView->RightHandPoint);
        return;
    }
}

}  // namespace

/// The receiving side: waits until somebody has dealt with it.
class WaitingInteract : public NPCActionBase {
    void Do(const List<std::string>& args) override {
        ai->AiCtrl->InteractCtrl->IsWaitingInteract = true;
        waiting = StartRoutine(Wait());
        if (!args.IsEmpty() && !args[0].empty()) {
            GameDebug::Log("Base.{}", args[0]);
            ai->AiCtrl->AnimCtrl->PlayAnim("Base." + args[0]);
        }
    }

    void Dispose() override {
        if (ai && ai->HasCtrls()) ai->AiCtrl->InteractCtrl->IsWaitingInteract = false;
        waiting.Stop();
    }

    Routine Wait() {
        const Weak<AIBase> self = ai;
        if (!self || !self->HasCtrls()) co_return;
        const Ref<InteractController> flags = self->AiCtrl->InteractCtrl;
        flags->IsWaitingInteract = true;
        while (flags->IsInteracting || flags->IsWaitingInteract) co_await NextFrame();
        ActionDone();
    }

    RoutineHandle waiting;
};
REGISTER_CLASS(WaitingInteract);

/// Releases, from a third point, the people of the given UIDs who wait for an interaction.
class CompleteInteract : public NPCActionBase {
    void Do(const List<std::string>& args) override {
        for (const std::string& text : args) {
            const std::optional<int> uid = TryParseInt(Trim(text));
            if (!uid) continue;
            const Ref<AIBase> other = Battlefield::ActorWithUID(*uid);
            if (!other || !other->HasCtrls()) continue;
            other->AiCtrl->InteractCtrl->IsInteracting = false;
            other->AiCtrl->InteractCtrl->IsWaitingInteract = false;
        }
        ActionDone();
    }
};
REGISTER_CLASS(CompleteInteract);

/// The giving side: turns to the receiver, waits for it to be ready, and hands over what its hand holds.
class SendBox : public NPCActionBase {
    void Do(const List<std::string>& args) override {
        const std::optional<int> uid = args.IsEmpty() ? std::nullopt : TryParseInt(Trim(args[0]));
        outer = StartRoutine(Outer(uid ? Battlefield::ActorWithUID(*uid) : nullptr));
    }

    void Dispose() override {
        outer.Stop();
        handOver.Stop();
        tweener1.Kill();
        tweener2.Kill();
    }

private:
    static constexpr float kTurnSeconds = 0.3f;
    static constexpr float kPause = 2;

    Routine Outer(Ref<AIBase> receiver) {
        handOver = StartRoutine(HandOver(receiver));
        co_await handOver;
        ActionDone();
    }

    Routine HandOver(Weak<AIBase> receiver) {
        const Weak<AIBase> sender = ai;
        if (!receiver || !receiver->CanAct() || !sender || !sender->CanAct()) {
            GameDebug::Log("SendBox: nobody to hand to");
            co_return;
        }
        const Ref<Entity> giver = sender->view();
        const Ref<Entity> taker = receiver->view();
        tweener1 = taker->TweenRotation(ToEuler(tasks::FacingOf(*taker, giver->Position())), kTurnSeconds);
        tweener2 = giver->TweenRotation(ToEuler(tasks::FacingOf(*giver, taker->Position())), kTurnSeconds);
        co_await Seconds(kPause);

        while (true) {
            if (!receiver || !receiver->HasCtrls()) co_return;
            if (receiver->AiCtrl->InteractCtrl->IsWaitingInteract) break;
            co_await NextFrame();
        }
        co_await NextFrame();
        if (!receiver || !receiver->HasCtrls() || !sender || !sender->HasCtrls()) co_return;

        const std::string anim = AnimController::GetAnimName({"Base", ToString(AIAnimType::Special), "TakeBox_Man"});
        receiver->AiCtrl->AnimCtrl->PlayAnim(anim);
        const float length = sender->AiCtrl->AnimCtrl->PlayAnim(anim);
        // Whoever holds nothing still goes through the motions.
        const Ref<Entity> box = FirstChild(sender->aiView->LeftHandPoint) ? FirstChild(sender->aiView->LeftHandPoint)
                                                                          : FirstChild(sender->aiView->RightHandPoint);
        co_await Seconds(length / 2);
        if (box && receiver && receiver->aiView) Hold(box, receiver->aiView->LeftHandPoint);
        co_await Seconds(length / 2);
        if (!receiver || !receiver->HasCtrls()) co_return;
        receiver->AiCtrl->InteractCtrl->IsInteracting = false;
        receiver->AiCtrl->InteractCtrl->IsWaitingInteract = false;
    }

    RoutineHandle outer;
    RoutineHandle handOver;
    Tween tweener1;
    Tween tweener2;
};
REGISTER_CLASS(SendBox);

/// Picks up a box lying within a metre.
class TakeBox : public NPCActionBase {
    void Do(const List<std::string>& args) override {
        PickUp(ai.Lock(), "Box");
        ActionDone();
    }
};
REGISTER_CLASS(TakeBox);

/// Picks up a water bucket lying within a metre.
class Bucket : public NPCActionBase {
    void Do(const List<std::string>& args) override {
        PickUp(ai.Lock(), "Shuitong");
        ActionDone();
    }
};
REGISTER_CLASS(Bucket);

/// Sets down what the person holds, upright at its feet.
class DropBox : public NPCActionBase {
    static constexpr float kSetDownHeight = 0.5f;

    void Do(const List<std::string>& args) override {
        if (const Ref<Entity> item = HeldItem(ai.Lock())) {
            item->SetParent(nullptr);
            item->SetEuler(Vec3(0, 0, 90));
            const Vec3 at = item->Position();
            item->SetPosition(Vec3(at.x, ai->view()->Position().y + kSetDownHeight, at.z));
            Battlefield::AddDropProp(item);
        }
        ActionDone();
    }
};
REGISTER_CLASS(DropBox);

/// Lets go of what the person holds, so that it falls.
class DropHandGoods : public NPCActionBase {
    void Do(const List<std::string>& args) override {
        if (const Ref<Entity> item = HeldItem(ai.Lock())) {
            item->SetParent(nullptr);
            if (const Ref<Rigidbody> body = item->Get<Rigidbody>()) {
                body->SetLocks(Locks::None);
                body->useGravity = true;
            }
            if (const Ref<Collider> collider = item->Get<Collider>()) collider->SetEnabled(true);
            Battlefield::AddDropProp(item);
        }
        ActionDone();
    }
};
REGISTER_CLASS(DropHandGoods);

}  // namespace game::npc
