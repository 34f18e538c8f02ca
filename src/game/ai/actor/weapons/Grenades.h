#pragma once

#include "game/ai/actor/weapons/AIThrowingItem.h"

namespace game {

/// Goes off where it lands, unless an arrow meets it first.
class GrenadeItem : public AIThrowingItem {
public:
    virtual void Explode();

protected:
    void OnCompletePath() override { Explode(); }
    void OnShot(const Ref<ArrowBase>& arrow) override { RemoveGameobject(); }
};

class SmokeGrenade : public GrenadeItem {
public:
    void Explode() override;
};

class FlashGrenade : public GrenadeItem {
public:
    void Explode() override;
};

/// The frag grenade, which kills the player and the thrower's own side alike.
class Grenades : public GrenadeItem {
public:
    float DamageRadius = 5;

    void Describe(Fields& fields) override;
    void Explode() override;

private:
    Routine MakeDemage();

    RoutineHandle damaging;
};

/// Sets the ground on fire; whoever steps in dies a little later.
class BurningBottleItem : public AIThrowingItem {
public:
    float burningTime = 5;
    float delayDeathTime = 3;
    float damage = 100;
    Weak<Entity> bottle;
    Weak<Entity> flame;

    void Describe(Fields& fields) override;
    void Explode();

private:
    void OnCreate() override { ShowFire(false); }
    void OnCompletePath() override { Explode(); }
    void OnTriggerEnter(const Ref<Collider>& other) override;
    void ShowFire(bool burning);

    bool isBomb = false;
};

}  // namespace game
