#pragma once

#include "game/ai/actor/control/FightingController.h"
#include "game/ai/actor/control/MTasks.h"

namespace game::tasks {

/// A step of a boss's own tree: the boss, the target it fights as the step begins, and its clips.
template <class Boss>
class GVEBossAction : public MAction {
protected:
    void OnStart() override {
        boss = ActionOwner.Lock().template As<Boss>();
        const Ref<IBiology> chosen = AiCtrl && AiCtrl->FightingCtrl ? AiCtrl->FightingCtrl->Target() : nullptr;
        target = chosen.template As<IRole>();
    }
    bool TargetIsDead() const {
        const Ref<IRole> aim = target.Lock();
        return !aim || aim->isDead;
    }
    float Play(const std::string& clip, AIAnimType type = AIAnimType::Attack) const {
        return boss ? boss->Play(type, clip) : 0;
    }

    Ref<Boss> boss;
    Weak<IRole> target;
};

}  // namespace game::tasks
