#pragma once

#include "game/core/pools/EffectName.h"
#include "game/level/props/PropObject.h"

namespace engine {
class ClipPlayer;
}

namespace game {

/// Shatters, to draw enemies to the noise.
class Bottle : public HittableProp {
public:
    /// The prefab that is left where it stood.
    Ref<Entity> Sphere;

    void OnTriggerEnter(const Ref<Collider>& other) override;
    void OnHit(const Ref<IAttackObject>& attacker, const RaycastHit& hit) override;

    void Describe(Fields& fields) override;
};

/// The crate, which takes two arrows. Its looks are the children "xiang_zi/xiang_zi_1" to 3.
class XiangZi : public HittableProp {
public:
    int hitCount = 0;

    void OnHit(const Ref<IAttackObject>& attacker, const RaycastHit& hit) override;

protected:
    void Start() override;

private:
    void SetBoxState();
};

/// Bursts a box into the pieces that are its children.
class BoxBrokenEffect : public Component {
public:
    Weak<ClipPlayer> Animation;

    void Broken() { StartRoutine(Scatter()); }

    void Describe(Fields& fields) override;
    void DescribeMethods(Methods& methods) override { METHOD(Broken); }

private:
    Routine Scatter();
};

/// Vanishes when an arrow passes through it.
class Lamp : public Component, public ITriggerListener {
public:
    EffectName effectName = EffectName::Explosion_DiaoDeng;
    Weak<Entity> effectPoint;

    void OnTriggerEnter(const Ref<Collider>& other) override;

    void Describe(Fields& fields) override { FIELDS(effectName, effectPoint); }

protected:
    virtual void Break();
};

/// A lamp whose breaking the lantern boss notices.
class Lantern : public Lamp {
protected:
    void Break() override;
};

/// A light that can be shot out, which blinds the security cameras near it for a moment.
class LightCanShot : public HittableProp {
public:
    Vec3 effectOffset{0};
    Weak<Entity> light;

    LightCanShot() { showRadius = false; }

    void OnHit(const Ref<IAttackObject>& attacker, const RaycastHit& hit) override;

    void Describe(Fields& fields) override;
};

/// Bursts into a cloud that blinds the security cameras within `SoundRadius`.
class FireExtinguisher : public HittableProp {
public:
    Vec3 effectOffset{0};

    void OnHit(const Ref<IAttackObject>& attacker, const RaycastHit& hit) override;

    void Describe(Fields& fields) override;
};

/// Only rings when it is shot, for the player and perhaps for enemies.
class HItSoundItem : public Component, public IHitObject {
public:
    AudioName audioName = AudioName::None;
    bool isPlaySceneSound = false;
    AudioName sceneSoundName = AudioName::Start_Glass;
    AudioType audioType = AudioType::Environmental;
    float soundRadius = 5;
    float soundTime = 1;

    void OnTriggerEnter(const Ref<Collider>& other) override;
    void OnHit(const Ref<IAttackObject>& attacker, const RaycastHit& hit) override;

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override { hitCollider = entity->Get<Collider>(); }
};

}  // namespace game
