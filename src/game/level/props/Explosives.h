#pragma once

#include "engine/scene/Forward.h"
#include "game/level/Blast.h"
#include "game/level/props/PropObject.h"

namespace game {

/// A prop that blows up once, hurting everybody within `DamageRadius`.
class ExplosiveObject : public HittableProp, public IAttackObject {
public:
    float DamageRadius = 10;
    bool haveExplode = false;

    ExplosiveObject();

    /// Only an arrow sets it off by entering its trigger, on whatever layer the arrow lies.
    void OnTriggerEnter(const Ref<Collider>& other) override;
    bool HearsOf(const Collider& other) const override;
    const Hearing* Heard() const override;
    void OnHit(const Ref<IAttackObject>& attacker, const RaycastHit& hit) override;
    /// The attacker may be absent.
    virtual void Explode(const Ref<IAttackObject>& attacker) { BlowUp(Blast::Victims::Anybody); }

    void Describe(Fields& fields) override;

protected:
    /// Takes the arrow, if there is one, and goes off.
    void SetOff(const Ref<ArrowBase>& arrow);
    /// False when it has gone off before.
    bool Ignite(const Ref<IAttackObject>& attacker, const RaycastHit& hit);
    /// Passes the attacker's arrow on to the explosives in range. Anything but an arrow starts no chain.
    void SetOffNeighbours(const Ref<IAttackObject>& attacker);
    /// Shows the explosion, hurts the victims and destroys the prop.
    void BlowUp(Blast::Victims victims);
    Blast BlastOf(Blast::Victims victims);
    /// Infinite without a player.
    float DistanceToPlayer() const;
};

/// The explosive barrel. It sets off its neighbours.
class Can : public ExplosiveObject {
public:
    void Explode(const Ref<IAttackObject>& attacker) override;
};

/// A bomb that also hurts the player. `Parameter1` is its radius.
class NPCBomb : public ExplosiveObject {
public:
    void OnTriggerEnter(const Ref<Collider>& other) override;
    void Explode(const Ref<IAttackObject>& attacker) override;

protected:
    void Start() override;
};

/// Goes off by itself, and hurts the player too. `Parameter1` is "seconds_radius".
class TimerMine : public Can {
public:
    void Explode(const Ref<IAttackObject>& attacker) override;

protected:
    void Start() override;
    void OnDestroy() override { fuse.Stop(); }

private:
    RoutineHandle fuse;
};

/// Goes off under an actor or a boat. `Parameter1` is "radius_uid", the uid of one who may pass.
class TriggerMine : public Can {
public:
    int ignoreUID = -1;

    /// An arrow sets it off, and so does an actor or a boat that steps on it.
    void OnTriggerEnter(const Ref<Collider>& other) override;
    bool HearsOf(const Collider&) const override { return true; }
    const Hearing* Heard() const override { return nullptr; }

protected:
    void Start() override;

private:
    bool IsSteppedOnBy(const Ref<Entity>& other) const;
};

/// The sea mine, which leaves `eff` on the water.
class ShuiLei : public TriggerMine {
public:
    Ref<Entity> eff;

    void Explode(const Ref<IAttackObject>& attacker) override;

    void Describe(Fields& fields) override;
};

/// The oil drum, a weapon against the towering actor of uid 0 and nobody else.
class YouTong : public ExplosiveObject {
public:
    void Explode(const Ref<IAttackObject>& attacker) override;
};

/// The transformer box, which stays behind, burnt out. Its first child is the sparks.
class BianYaQi : public ExplosiveObject {
public:
    Ref<Material> brokenMaterial;
    Vec3 effectOffset{0};

    void OnHit(const Ref<IAttackObject>& attacker, const RaycastHit& hit) override;
    void Explode(const Ref<IAttackObject>& attacker) override;

    void Describe(Fields& fields) override;
};

/// A bomb that only an enemy's detonator sets off.
class BombObject : public VocalizationObject, public IAttackObject, public IHitObject {
public:
    float DamageRadius = 10;

    void Bomb();
    void OnHit(const Ref<IAttackObject>&, const RaycastHit&) override {}

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
};

/// A tree that an arrow fells onto whoever stands at `killPoint`; by physics when `Parameter1` is not empty.
class PropTree : public ExplosiveObject {
public:
    Weak<Entity> killPoint;
    /// Shown where the crown lands.
    Weak<Entity> eff;
    Weak<Rigidbody> _rigidbody;
    Weak<Collider> _collider;

    void OnTriggerEnter(const Ref<Collider>& other) override;
    void OnBroken() override;

    void Describe(Fields& fields) override;

private:
    Routine Fall();
    void OnTreeDown();
    Vec3 BelowCrown() const;
};

}  // namespace game
