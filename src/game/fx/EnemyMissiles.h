#pragma once

#include "engine/physics/Listeners.h"
#include "game/Prelude.h"

namespace game {

class AIBase;
class IBiology;
class IHitObject;
class KillWayInfo;

/// Something that an enemy shoots, which homes on what that enemy was fighting. The battle clears it away.
class EnemyMissile : public Component {
public:
    /// Set by the weapon: disposes of the missile.
    Chain<> RecoveEff;

    virtual void Init(const Ref<AIBase>& ai);

protected:
    explicit EnemyMissile(float aimHeight) : aimHeight(aimHeight) {}
    void Start() override;
    /// Makes this frame's step; returns the distance left, or nothing when the target has gone.
    std::optional<float> Home();

    Weak<AIBase> ownerAI;
    Weak<IBiology> biology;
    bool canMove = false;

private:
    const float aimHeight;
    Weak<Entity> target;
    float speed = 0;
};

/// An enemy's arrow. It is only for show: the bow deals the damage.
class Arrow : public EnemyMissile {
public:
    float flyTime = 5;

    Arrow();
    void Init(const Ref<AIBase>& ai) override;
    void Describe(Fields& fields) override { FIELDS(flyTime); }

private:
    void Update() override;
    void OnDestroy() override { StopListening(); }
    void StickIn(const Ref<IHitObject>& part);
    void StopListening();

    float t = 0;
};

/// A missile that is slow enough for the player to shoot down.
class ExplodingMissile : public EnemyMissile, public ITriggerListener {
public:
    /// A pooled missile is used again, so each flight may burst once.
    void Init(const Ref<AIBase>& ai) override;
    /// Only the first call of each flight does anything.
    void Explode();
    void OnTriggerEnter(const Ref<Collider>& other) override;

protected:
    ExplodingMissile();
    virtual void Burst() = 0;

private:
    void Update() override;

    bool isExplode = false;
};

/// Its blast hurts enemies and sets off other rockets.
class Rocket : public ExplodingMissile {
public:
    Weak<Entity> explosion;
    /// The trail, which the launcher switches on.
    Weak<Entity> tuowei;
    float DamageRadius = 10;

    void Init(const Ref<AIBase>& ai) override;
    void Describe(Fields& fields) override { FIELDS(explosion, tuowei, DamageRadius); }

private:
    void Burst() override;
};

/// A boss's ball of dark light, which bursts when the boss dies.
class LightBall : public ExplodingMissile {
private:
    void Start() override;
    void OnDestroy() override;
    void Burst() override;
    void OnAiDead(const Ref<AIBase>& ai, const Ref<IHitObject>& part, const List<Ref<KillWayInfo>>& ways);
};

}  // namespace game
