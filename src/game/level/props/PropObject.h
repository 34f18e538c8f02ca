#pragma once

#include "game/battle/hit/Hit.h"
#include "game/fx/audio/AudioName.h"

namespace game {

/// The root of a prop. The layout's values are in place by `Start`, but not yet in `OnCreate`.
class PropObject : public Component {
public:
    /// 0 for a prop that is part of the scene.
    int ID = 0;
    /// Means what the kind says; several values are joined by "_".
    std::string Parameter1;

    void Describe(Fields& fields) override { FIELDS(Parameter1); }
};

/// A prop that can be broken.
class IBroekenProp {
public:
    virtual ~IBroekenProp() = default;

    /// Doing it again changes nothing.
    virtual void OnBroken() = 0;
};

class BrokenPropObject : public PropObject, public IBroekenProp {
public:
    /// Drops what hangs from the prop and removes its markers.
    void OnBroken() override { Release(*entity); }

    /// Breaks the nearest prop on or above `part`, if it can break.
    static void BreakOwner(const Ref<Entity>& part);
    /// What a prop's breaking does to what hangs on `prop` and to the markers over it.
    static void Release(Entity& prop);
};

/// A prop that enemies hear breaking. With the right talent, aiming at it shows how far.
class VocalizationObject : public BrokenPropObject {
public:
    float SoundRadius = 5;
    /// The hearing sphere; loaded when not given.
    Weak<Entity> particle;
    float ParticleOffset = 0;
    bool showRadius = true;

    void ShowEffect();
    void CloseEffect();

    void Describe(Fields& fields) override;

protected:
    void Start() override;
    /// Heard within `SoundRadius`.
    void MakeNoise(AudioName name, float seconds = 1) const;

private:
    void OnLoadParticle(const Ref<Entity>& loaded);
};

/// A prop that takes the arrow that enters its trigger, and gets `OnHit`.
class HittableProp : public VocalizationObject, public IHitObject {
public:
    void OnTriggerEnter(const Ref<Collider>& other) override;

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override { hitCollider = entity->Get<Collider>(); }
    /// Tells the attacker, if there is one, that it struck this.
    void Report(const Ref<IAttackObject>& attacker, const RaycastHit& hit);
};

}  // namespace game
