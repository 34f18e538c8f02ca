#pragma once

#include "game/ai/actor/kinds/Branches.h"

namespace game {

class Role;

/// Keeps the player on a seat of the vehicle, and turns the player's aim as the vehicle turns.
class PlayerHolders : public Component {
public:
    Weak<Entity> point;
    Weak<Entity> player;
    Weak<Role> role;
    /// The seat's rotation when it was bound.
    Quat StartQuat;
    bool isHolde = false;

    void StartSynchronization(const Ref<Entity>& seat, const Ref<Role>& rider);

private:
    void LateUpdate() override;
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
    /// Lets the passengers off into the tree `behaviorName`; nothing for a vehicle that seats them without a routine.
    virtual void UnloadNpc(BehaviorName behaviorName) {}
    void Stop() { moveTweener.Kill(); }
    /// Seat 0 is the driver's, 1 the one beside it; empty when the view has no such seat.
    Ref<Entity> GetNpcPoint(int index) const;
    /// The player rides when the first seat of the list is the player's.
    bool CarriesPlayer() const;
    /// The wreck's blow to the player riding in it; false when he does not ride.
    bool HurtRidingPlayer();

    void FreezeOnLastArrow() override;
    void Dispose() override;

protected:
    void Construct() override;
    bool HasStiffBody() const override { return true; }

    virtual void OnDriverHurt() {}
    virtual void OnDriverDie(Vec3 velocity);
    virtual void OnNPCHurt() {}
    virtual void OnNPCDie(Vec3 velocity) {}
    /// Takes a living rider off its seat to where the vehicle stands, and kills it.
    void KillRider(const Ref<AIBase>& rider);

private:
    Routine SeatCrew();
    Routine SeatPlayer();
    void SeatDriver(const Ref<AIBase>& npc);
    void SeatPassenger(const Ref<AIBase>& npc, int seat);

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
