#pragma once

#include "engine/scene/Forward.h"
#include "game/core/pools/EffectName.h"
#include "game/level/props/PropObject.h"

namespace game {

/// Breaks the prop that it is part of when an arrow passes through, so that the load drops.
class Rope : public Component, public ITriggerListener {
public:
    void OnTriggerEnter(const Ref<Collider>& other) override;
};

/// A hanging load. Once dropped it breaks on the first thing that it meets, killing whoever is near.
class DropMode : public VocalizationObject, public ITriggerListener {
public:
    NESTED_ENUM(Kind, WoodenBox, Chandelier, Explosive);

    Kind type = Kind::WoodenBox;
    /// The pieces, as its children, and the look that they replace.
    Weak<Animator> brokenEffect;
    Weak<Entity> intactLook;
    Weak<Entity> effectPoint;
    EffectName effectName = EffectName::Smoke_Box;
    Weak<Entity> explorePoint;
    float exploreRadius = 2;
    bool isBroken = false;

    void DropDown();
    void OnTriggerEnter(const Ref<Collider>& other) override;

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
    virtual bool StaysSolid() const { return false; }

private:
    void Crush();
    void Broken();
};

/// A load that lies where it falls.
class DropBox : public DropMode {
protected:
    bool StaysSolid() const override { return true; }
};

}  // namespace game
