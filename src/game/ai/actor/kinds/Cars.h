#pragma once

#include "game/ai/actor/kinds/Humans.h"
#include "game/ai/actor/kinds/Vehicles.h"
#include "game/fx/audio/Forward.h"

namespace game {

/// A car: it speeds up when its driver is hit, and is thrown aside as a wreck when he dies. A wreck stands in the
/// battle's list without being dead, so a layout gives a car the neutral camp when only its crew is to be killed.
class Car : public VehicleBase {
public:
    using VehicleBase::PlayDieAnim;
    using VehicleBase::VehicleBase;

    void OnBeforeDie() override;
    /// Throws the wreck up and aside, spinning, and hides whoever sits in it.
    void PlayDieAnim();

protected:
    void OnDriverHurt() override;
    void OnDriverDie(Vec3 velocity) override;
    /// Hides the seats, and with them their riders.
    void HideSeats();
    /// Throws the wreck, sets it burning and empties its seats. The player riding in it takes the wreck's damage:
    /// true where he did, and then the crew is left to the wreck.
    bool Burn();
    /// The blast sounds once a car: the death step sounds it for a car that is destroyed itself.
    void SoundBlast();

    bool isPlayAudio = false;
    /// The wreck has been thrown.
    bool wrecked = false;
};

/// A car that burns, kills its crew, sinks into the ground and is removed when it is destroyed.
class DestructibleCar : public Car {
public:
    /// The sinking.
    Tween tw;

    using Car::Car;

    void OnBeforeDie() override;
    void Destroy() override;

private:
    bool destroying = false;
};

/// A car that drives on whatever becomes of its driver, and burns with its crew when it is destroyed.
class DriverlessCar : public Car {
public:
    using Car::Car;

    void OnBeforeDie() override;

protected:
    void OnDriverHurt() override {}
    void OnDriverDie(Vec3 velocity) override {}

private:
    bool burnt = false;
};

/// A car whose model is swapped for its wreck in a great explosion when it is destroyed.
class MilitaryTruck : public Car {
public:
    using Car::Car;

    void OnCarExplode(Vec3 velocity);

protected:
    void Construct() override;
};

/// A boat that runs its route once from when the battle unfreezes it. Only explosions hurt it.
class Boat : public VehicleBase {
public:
    List<Vec3> wayPoints;
    /// The length of the route closed into a loop.
    float dis = 0;
    Tween tween;
    bool hasCtrl = true;
    Weak<AudioSource> audioCtrl;

    using VehicleBase::VehicleBase;

    void OnBeforeDie() override;
    void Dispose() override;
    void UnFreeze() override;
    bool PreChangeHp(HitMaterial part, const Ref<ArrowBase>& arrow) override { return false; }
    void StopHover() { tween.Kill(); }
    /// Stops for good.
    void GetOutOfControl();

protected:
    void OnViewObjectLoaded(const Ref<AITransform>& model) override;
    void PriceByPart(Hit& hit) override;
    void GuardAgainst(Hit& hit) override;
    float PlayDieAnim(HitMaterial part) override;
    void OnDriverHurt() override {}
    void OnDriverDie(Vec3 velocity) override;
    void OnNPCDie(Vec3 velocity) override;

private:
    void ShowWake(bool show);
    void SetEngine(bool on);
    bool sunk = false;
};

/// Falls out of the sky when its driver dies.
class Helicopter : public VehicleBase {
public:
    using VehicleBase::VehicleBase;
};

/// A helicopter whose rotor is heard for as long as it exists; it does not fall.
class AIHelicopter : public VehicleBase {
public:
    using VehicleBase::VehicleBase;

    void LoadView() override;
    void Dispose() override;
};

/// A drone, which explodes and vanishes when it is brought down.
class UAV : public VehicleAttacker {
public:
    /// The drone's own flight, which its tasks set.
    Tween moveTweener;

    using VehicleAttacker::VehicleAttacker;

    using VehicleAttacker::BeDead;
    void BeDead(const Ref<IHitObject>& hitPartcal, const Ref<IAttackObject>& attacker, Vec3 velocity) override;
    void DropSelf(Vec3 velocity);
    /// Its attack seeks and fires at a target like any gunman's.
    Ref<FightingController> CreateFightingController() override;

protected:
    void Construct() override;
};

/// A hijacked bystander, who keeps his last pose when he dies.
class Hijackee : public HumanBase {
public:
    using HumanBase::HumanBase;

    bool IgnorePuppetDead() const override { return true; }

protected:
    float PlayDieAnim(HitMaterial part) override { return 0; }
};

/// A shooter carried by a vehicle, who falls like anybody else even from his seat and leaves no stain.
class PassengerAttacker : public NormalAttacker {
public:
    using NormalAttacker::NormalAttacker;

    bool IgnorePuppetDead() const override { return false; }
    void PlayBloodEffect(Vec3 point) override {}

protected:
    bool CurrentAnimIgnoreDieAnim() const override { return false; }
};

}  // namespace game
