#pragma once

#include "game/ai/actor/kinds/Vehicles.h"

namespace game {

/// A motorbike that its riders climb onto and off with animations. Shot at, they stop it, get off and fight on foot;
/// with its last rider dead it falls over and is left lying.
class IndiaMoto : public VehicleBase {
public:
    RoutineHandle unloadNPCRoutine;
    RoutineHandle unloadDriverRoutine;
    RoutineHandle loadRoutine;

    using VehicleBase::UnloadNpc;
    using VehicleBase::VehicleBase;

    void OnBeforeDie() override;
    void Dispose() override;
    /// Only the first request of a bike is carried out.
    void LoadNPC(const Ref<AIBase>& npc) override;
    /// The passengers get off into that tree, or each into his own after-unload tree for `None`.
    void UnloadNpc(BehaviorName behaviorName) override;
    /// The driver gets off, once a bike.
    void UnloadDriver(BehaviorName behaviorName);
    /// Falls over.
    void PlayDieAnim();

protected:
    bool CurrentAnimIgnoreDieAnim() const override { return false; }
    /// A bike has none of the body's death clips.
    float PlayDieAnim(HitMaterial part) override { return 0; }
    void OnDriverHurt() override;
    void OnDriverDie(Vec3 velocity) override;
    void OnNPCDie(Vec3 velocity) override;
    void OnNPCHurt() override;

private:
    Routine Load(Ref<AIBase> npc);
    Routine Unload(BehaviorName behaviorName);
    Routine UnloadDriverCor(BehaviorName behaviorName);
    /// Plays the clip on the bike.
    float PlayOnBike(const std::string& clip);
    bool HasLivingDriver() const { return driver && !driver->isDead; }
    bool HasSeatedPassengers() const;
    void StopBike();
    void WarnPassengers();
    static void SetOff(const Ref<AIBase>& rider, BehaviorName behaviorName);

    /// The handles of these two never clear: a bike loads once, and lets its driver off once.
    bool loaded = false;
    bool driverUnloaded = false;
    bool hasFallen = false;
    bool killingCrew = false;
};

/// A rider of a motorbike, who falls like anybody else when he is shot in his seat.
class MotoDriver : public HumanAttacker {
public:
    using HumanAttacker::HumanAttacker;

    bool IgnorePuppetDead() const override { return false; }
    /// Steps off to the bike's side, into the battle's crowd.
    void UnLoadSelf() override;

protected:
    bool CurrentAnimIgnoreDieAnim() const override { return false; }
};

}  // namespace game
