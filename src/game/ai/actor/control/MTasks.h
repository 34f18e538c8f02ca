#pragma once

#include "engine/behavior/BehaviorTask.h"
#include "game/ai/actor/AIBase.h"
#include "game/ai/actor/control/AiController.h"
#include "game/ai/actor/view/AITransform.h"

namespace game {

class HorizonTools;

bool IsInvisible(const Ref<IRole>& role);

/// The base of the game's actions. An override of `OnAwake` calls this one first.
class MAction : public BehaviorAction {
protected:
    void OnAwake() override;

    /// True with that chance.
    static bool IsWeights(float value);
    static bool IsIgnore(float percent) { return IsWeights(percent); }

    /// Whether a bot sees both the head and the chest of its target.
    bool CanSeeTargetAttack() const;
    /// The same, and the target is not invisible.
    bool CanSeeTarget() const;
    /// True half the time against an invisible target.
    bool IgnoreInvisibleAttack() const;

    Weak<AIBase> ActionOwner;
    Ref<AiController> AiCtrl;
    Ref<HorizonTools> horizonTools;
    /// A result for subclasses to keep between hooks.
    bool flag = false;

private:
    Ref<IRole> BotTarget() const;
};

/// The base of the game's conditions. An override of `OnAwake` calls this one first.
class MConditional : public BehaviorCondition {
protected:
    void OnAwake() override;

    /// True with that chance.
    static bool IsWeights(float value);

    Weak<AIBase> ConditionalOwner;
    Ref<AiController> AiCtrl;
    /// A result for subclasses to keep between hooks.
    bool flag = false;
};

}  // namespace game
