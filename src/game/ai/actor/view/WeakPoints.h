#pragma once

#include "engine/physics/Listeners.h"
#include "game/Prelude.h"

namespace game {

/// A marked spot on a boss or prop that answers one arrow each time it is armed.
class AttackPoint : public Component, public ITriggerListener {
public:
    Callback<> OnHit;
    Vec3 breakableTipOffset;
    bool canAttack = false;

    void Describe(Fields& fields) override { FIELDS(breakableTipOffset); }
    void SwitchCanAttack(bool armed);

private:
    void OnTriggerEnter(const Ref<Collider>& other) override;
};

/// The exoskeleton guard's core, which swallows arrows and tells of each.
class ExoskeletonGuard_Core : public Component, public ITriggerListener {
    void OnTriggerEnter(const Ref<Collider>& other) override;
};

}  // namespace game
