#include "engine/physics/Ragdoll.h"

namespace engine {

REGISTER_CLASS(Ragdoll);

namespace {

/// A corpse that still twitches after this long is stilled.
constexpr float kLongestFall = 6;
constexpr float kLimbDrag = 0.3f;
constexpr float kLimbAngularDrag = 4;

}  // namespace

void Ragdoll::SetState(RagdollState state) {
    if (std::exchange(state_, state) == state) return;
    SetLimp(state == RagdollState::Dead);
    if (state == RagdollState::Alive) {
        // Clips seldom key the positions of bones, so they would stay where they fell.
        WritePose(std::exchange(livingPose_, {}));
        fallenPose_.Clear();
    } else if (state == RagdollState::Dead) {
        if (livingPose_.IsEmpty()) livingPose_ = ReadPose();
        fallenPose_ = ReadPose();
        SetTicking(kLateUpdate, true);
    }
}

void Ragdoll::SetCollidersEnabled(bool enabled) {
    for (const Muscle& muscle : muscles_) {
        if (muscle.collider) muscle.collider->SetEnabled(enabled);
    }
}

void Ragdoll::OnCreate() {
    for (const Ref<Rigidbody>& body : entity->GetAllInChildren<Rigidbody>(Hidden::Include)) {
        const Ref<Collider> collider = body->entity->Get<Collider>();
        if (!collider || body->entity == entity) continue;
        for (const Muscle& above : muscles_) {
            if (body->entity->IsWithin(above.bone)) body->jointedTo = above.body;
        }
        body->SetKinematic(true);
        body->canSleep = false;
        body->drag = kLimbDrag;
        body->angularDrag = kLimbAngularDrag;
        muscles_.Add({body->entity, body, collider});
    }
}

// The animator goes on writing the bones, so the pose is taken after physics and put back after animation.
// A living body's ragdoll has nothing to do in either hook, so it leaves both until it falls.
void Ragdoll::Update() {
    if (!limp_) return SetTicking(kUpdate, false);
    fallenPose_ = ReadPose();
    limpSeconds_ += Time::Delta();
    const bool resting = muscles_.All([](const Muscle& muscle) { return !muscle.body || muscle.body->IsResting(); });
    if (resting || limpSeconds_ > kLongestFall) SetLimp(false);
}

void Ragdoll::LateUpdate() {
    if (fallenPose_.IsEmpty()) return SetTicking(kLateUpdate, false);
    WritePose(fallenPose_);
}

void Ragdoll::SetLimp(bool limp) {
    limp_ = limp;
    if (limp) SetTicking(kUpdate, true);
    limpSeconds_ = 0;
    for (const Muscle& muscle : muscles_) {
        if (!muscle.body || !muscle.collider) continue;
        muscle.body->SetKinematic(!limp);
        muscle.collider->SetTrigger(!limp);
        if (!limp) muscle.body->velocity = muscle.body->angularVelocity = {};
    }
}

List<Ragdoll::BonePose> Ragdoll::ReadPose() const {
    List<BonePose> pose;
    for (const Muscle& muscle : muscles_) {
        pose.Add(muscle.bone ? BonePose{muscle.bone->LocalPosition(), muscle.bone->LocalRotation()} : BonePose());
    }
    return pose;
}

void Ragdoll::WritePose(const List<BonePose>& pose) {
    for (int index = 0; index < pose.Count(); ++index) {
        Entity* bone = muscles_[index].bone.Get();
        if (!bone) continue;
        bone->SetLocalPosition(pose[index].position);
        bone->SetLocalRotation(pose[index].rotation);
    }
}

}  // namespace engine
