#pragma once

#include "game/ai/actor/kinds/Branches.h"

namespace game {

class Role;

/// Keeps the player on a seat of the vehicle.
class PlayerHolders : public Component {
public:
    void StartSynchronization(const Ref<Entity>& seat, const Ref<Role>& rider);

private:
    void LateUpdate() override;

    Weak<Entity> point;
    Weak<Role> role;
};

/// A vehicle, which seats the crew that its spawn record lists and stops when it or its driver dies.
class VehicleBase : public AIBase {
public:
    Weak<AIBase> driver;
    /// The passengers.
    List<Weak<AIBase>> beLoadedNpc;
    /// Set by the task that moves it along its route.
    Tween moveTweener;

    using AIBase::AIBase;

    /// As the driver if there is none, else beside him.
    virtual void LoadNPC(const Ref<AIBase>& npc);
    /// Lets the living passengers off.
    virtual void UnloadNpc();
    void Stop() { moveTweener.Kill(); }

    void FreezeOnLastArrow() override;
    void Dispose() override;

protected:
    void Construct() override;
    bool HasStiffBody() const override { return true; }

    virtual void OnDriverHurt() {}
    virtual void OnDriverDie(Vec3 velocity);
    virtual void OnNPCHurt() {}
    virtual void OnNPCDie(Vec3 velocity) {}

private:
    Routine SeatCrew();
    Routine SeatPlayer();
    void SeatDriver(const Ref<AIBase>& npc);
    void SeatPassenger(const Ref<AIBase>& npc, int seat);
    Ref<Entity> Seat(int index) const;

    RoutineHandle seating;
};

/// A vehicle with a gun.
class VehicleAttacker : public VehicleBase, public IAttacker {
public:
    using VehicleBase::VehicleBase;

    bool KeepsThinkingWhenHurt() const override { return true; }
    void LoadWeapon() override;

protected:
    void Construct() override;
    virtual void OnLoadWeaponComplete(const Ref<AIWeapon>& model);
};

}  // namespace game
