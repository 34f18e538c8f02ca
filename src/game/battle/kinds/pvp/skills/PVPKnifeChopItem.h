#pragma once

#include "engine/physics/Listeners.h"
#include "engine/scene/Forward.h"
#include "game/Prelude.h"

namespace game {

class IArrow;
class IRole;

/// The flying knife of the PVP knife skill. The player's hits the opponents whose animation colliders it enters; a
/// bot's hits every enemy role that comes within 5 units of it, in every frame it is near. A hit deals the knife's
/// damage and puts the target into blood anger.
class PVPKnifeChopItem : public Component, public ITriggerListener {
public:
    static constexpr float kBotReach = 5;

    Weak<IRole> owner;
    float damage = 0;
    float speed = 90;
    /// The candidates of the current frame.
    List<Weak<IRole>> allRoles;
    Weak<IRole> target;
    Weak<Rigidbody> knifer;

    void Describe(Fields& fields) override;
    /// Turns a bot's knife towards its fight target, and throws it.
    void Init(const Ref<IRole>& thrower, float knifeDamage);

    void OnTriggerEnter(const Ref<Collider>& other) override;

protected:
    void Start() override;
    void Update() override;

private:
    /// Deals the knife's damage through the owner's knife state, and the blood anger; whether it added the anger.
    bool HitTarget(const Ref<IRole>& role, const Ref<IArrow>& arrow);
    void CollectCandidates();
};

/// Keeps its entity turned as another bone is, after each frame's animation.
class TwistBoneFollower : public Component {
public:
    Weak<Entity> parentBone;

    void Describe(Fields& fields) override;

protected:
    void LateUpdate() override;
};

}  // namespace game
