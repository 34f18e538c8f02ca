#pragma once

#include "engine/physics/Listeners.h"
#include "engine/physics/Physics.h"
#include "game/Prelude.h"
#include "game/data/enums/CombatEnums.h"

namespace game {

class IHitObject;

/// Whatever deals damage: arrows, skills' projectiles, exploding props. Most need override nothing.
class IAttackObject {
public:
    /// It has stopped in something.
    bool isTarget = false;

    virtual ~IAttackObject() = default;

    /// The entity of the component that this is; empty for a plain record.
    virtual Ref<Entity> gameObject() const;
    virtual Vec3 velocity() const { return Vec3(0); }
    /// Tells it what it struck.
    virtual void OnAttack(const RaycastHit& hitInfo, const List<Ref<IHitObject>>& hitObjects) {}
    virtual void Fire(Vec3 from, Vec3 dir, float speed, float g) {}
};

/// Whatever an arrow can strike: a component beside a collider. It hears of arrows through `OnTriggerEnter`.
class IHitObject : public ITriggerListener {
public:
    HitMaterial hitMaterial = HitMaterial::None;
    Weak<Collider> hitCollider;

    /// The entity of the component that this is.
    virtual Ref<Entity> gameObject() const;
    /// The attacker may be absent, and the hit empty.
    virtual void OnHit(const Ref<IAttackObject>& attackObject, const RaycastHit& hitInfo) = 0;
};

}  // namespace game
