#pragma once

#include "engine/physics/Listeners.h"
#include "game/Prelude.h"

namespace game {

/// Marks a prop for the eagle eye.
class EagleTipProp : public Component {
public:
    Vec3 tipOffset{0};

    void OnBroken();

    void Describe(Fields& fields) override { FIELDS(tipOffset); }
};

/// Puts a "shoot here" icon on the HUD while the player faces it.
class BrokenTipObject : public Component, public ITriggerListener {
public:
    Vec3 breakableTipOffset{0};
    /// Shows only within `showDis`.
    bool distanceShow = false;
    float showDis = 1;
    /// What the icon follows; by default this entity.
    Weak<Entity> redTrans;
    /// The arrows that it takes to remove the icon.
    int hp = 1;
    bool isDefaultShow = true;

    void Switch(bool isOpen);
    void OnBroken();
    void ResetData();
    void OnTriggerEnter(const Ref<Collider>& other) override;

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override { OnBroken(); }

private:
    void Update() override;

    bool isForward = true;
};

/// One of the two weak points of a boss's speedboat; the second to be shot blows it up.
class Boss10_Speedboat_Tip : public Component, public ITriggerListener {
public:
    Weak<Entity> speedboat;
    Weak<Entity> other;
    Weak<Entity> smoke;
    Weak<Entity> exp;
    float DamageRadius = 10;

    void OnTriggerEnter(const Ref<Collider>& collider) override;

    void Describe(Fields& fields) override { FIELDS(speedboat, other, smoke, exp, DamageRadius); }

private:
    void Explode();
};

}  // namespace game
