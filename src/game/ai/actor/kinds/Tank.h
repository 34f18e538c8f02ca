#pragma once

#include "game/ai/actor/kinds/Vehicles.h"

namespace game {

/// Keeps a tank's turret and barrel on its target, after every frame's animation.
class TankAim : public Component {
public:
    Weak<AIBase> tank;

private:
    void LateUpdate() override;
};

/// A tank, which warns of its shell and fires it when its kill timer is up. Destroyed, it loses its turret and hurts
/// everybody within its blast radius. It fights on either side: a friendly one gives no warning.
class Tank : public VehicleBase, public ISkill {
public:
    /// The aim of the last shot, which lasts until the tank dies.
    Weak<TankAim> observable;
    RoutineHandle routine;

    using VehicleBase::VehicleBase;

    void UseSkill() override;
    void OnBeforeDie() override;
    void Dispose() override;
    bool IgnorePuppetDead() const override { return true; }
    Ref<FightingController> CreateFightingController() override;

protected:
    float PlayDieAnim(HitMaterial part) override { return 0; }

private:
    Routine Fire();
    void EndAim();
    void BlowOffTurret();
    void Blast();

    bool blownUp = false;
};

}  // namespace game
