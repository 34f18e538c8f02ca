/*
 * Stops a hovering shark, turns it toward its target and leaves the movement to the leap
 * component, which calls back for the bite's sound and animation.
 */
#include "game/ai/actor/control/MTasks.h"
#include "game/ai/actor/kinds/Hoverers.h"
#include "game/fx/audio/AudioController.h"

namespace game {

/// A shark's leap at its target. It runs until the tree ends it.
class SharkAttack : public MAction {
    void OnStart() override {
        if (const Ref<Shark> shark = ActionOwner.As<Shark>()) shark->StopHover();
        const Ref<IBiology> target = ActionOwner->Target();
        leap = entity->Get<SharkAttackFly>();
        // Without a target, its view or the leap component nothing moves, yet the task still
        // reports that it is running.
        if (!target || !target->view() || !leap) return;
        entity->LookAt(target->view()->Position());
        leap->Attack(target->view(), ActionOwner->AiInfo->runSpeed, {this, &SharkAttack::Bite});
    }

    TaskStatus OnUpdate() override { return TaskStatus::Running; }

    void OnEnd() override {
        if (leap) leap->SetEnabled(false);
    }

    void Bite() {
        AudioController::Instance().PlayOneShot(AudioName::shayuchushui);
        if (AiCtrl->AnimCtrl) AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Attack, "Shark_Attack");
    }

    Weak<SharkAttackFly> leap;
};

REGISTER_CLASS(SharkAttack);

}  // namespace game
