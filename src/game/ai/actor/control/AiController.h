#pragma once

#include "game/ai/actor/control/AnimController.h"
#include "game/ai/actor/control/BehaviorController.h"
#include "game/ai/actor/control/FightingController.h"
#include "game/ai/actor/control/InteractController.h"
#include "game/ai/actor/control/MoveController.h"

namespace game {

/// The hub through which an actor drives its body. It builds the controllers and tells them of hits and death.
class AiController : public Object {
public:
    // The three that a crowd's every frame asks for come first, so that they share a line with the object's head.
    Ref<BehaviorController> BehavCtrl;
    /// Empty for an actor that does not fight.
    Ref<FightingController> FightingCtrl;
    Ref<AnimController> AnimCtrl;
    Ref<MoveController> MoveCtrl;
    /// Only for bots.
    Ref<PVPFightController> PVPFightCtrl;
    Ref<InteractController> InteractCtrl;

    explicit AiController(const Ref<AIBase>& owner);

    void Init();
    /// Halts the actor until its flinch is over, and returns how long that takes.
    float OnHurt(HitMaterial hitMaterial);
    void OnHurtEnd();
    void OnDie();
    void OnRebirth();
    /// Drops every controller but `PVPFightCtrl`.
    void ClearCtrls();
    /// False before `Init` and after `ClearCtrls`. The controllers are plain objects that only `ClearCtrls` lets go,
    /// so the pointer answers without a read of the controller, which every hook of a crowd's frame would pay.
    bool HasCtrls() const { return BehavCtrl.Get() != nullptr; }
    /// Stands idle for a second, then moves on.
    void Avoid();

private:
    void OnAnimComplete(const std::string& fullName);
    void EndBehavior();

    Weak<AIBase> _owner;
};

}  // namespace game
