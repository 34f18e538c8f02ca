#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

/// Alive follows the animation, Dead falls limp, Frozen keeps the pose it had fallen into.
ENUM(RagdollState, Alive, Dead, Frozen);

/// Lets a skeleton go limp. It goes on the model's root, and works on the animated bones themselves: each bone below
/// that has both a rigid body and a collider when the model is made is a muscle, jointed to the nearest muscle above
/// it.
class Ragdoll : public ColliderGroup {
public:
    struct Muscle {
        Weak<Entity> bone;
        Weak<Rigidbody> body;
        Weak<Collider> collider;
    };

    /// Parents before children.
    const List<Muscle>& Muscles() const { return muscles_; }
    RagdollState State() const { return state_; }
    /// Takes effect at once, so the muscles can be pushed right after. A velocity given to one beforehand is kept.
    void SetState(RagdollState state);
    /// Makes the muscles hittable or not, and leaves the model visible.
    void SetCollidersEnabled(bool enabled);

private:
    struct BonePose {
        Vec3 position;
        Quat rotation;
    };

    void OnCreate() override;
    void Update() override;
    void LateUpdate() override;

    void SetLimp(bool limp);
    List<BonePose> ReadPose() const;
    void WritePose(const List<BonePose>& pose);

    List<Muscle> muscles_;
    RagdollState state_ = RagdollState::Alive;
    bool limp_ = false;
    float limpSeconds_ = 0;
    /// Both are empty until it falls.
    List<BonePose> livingPose_;
    List<BonePose> fallenPose_;
};

}  // namespace engine
