#include "engine/physics/world/Proxy.h"

#include "engine/physics/world/ColliderIndex.h"

namespace engine::physics {
namespace {

/// Rounding must not make a turning entity rebuild its shape.
bool IsSameScale(Vec3 a, Vec3 b) {
    constexpr float kTolerance = 1e-4f;
    return SqrLength(a - b) <= SqrLength(a) * kTolerance * kTolerance;
}

}  // namespace

IndexEntry::IndexEntry(Ref<Entity> watched) : entity(std::move(watched)) { entity->AddWatcher(*this); }

void IndexEntry::Retire() {
    retired_ = true;
    entity->RemoveWatcher(*this);
    ColliderIndex::Instance().Withdraw(*this);
}

void IndexEntry::Enqueue() {
    if (!std::exchange(queued_, true)) ColliderIndex::Instance().Enqueue(shared_from_this());
}

void Proxy::Retire() {
    LeaveCluster();
    IndexEntry::Retire();
}

void Proxy::Reshape() {
    shape = nullptr;
    poseIsStale_ = true;
    OnAncestryChanged();
}

bool Proxy::Refresh() {
    if (std::exchange(poseIsStale_, false)) {
        const Vec3 scale = entity->WorldScale();
        if (!shape || !IsSameScale(scale, scale_)) {
            scale_ = scale;
            shape = collider->BuildShape(scale);
        }
        pose = {entity->TransformPoint(collider->Center()),
                glm::normalize(entity->Rotation() * collider->ShapeRotation())};
        if (shape) bounds = shape->BoundsAt(pose);
    }
    return shape != nullptr;
}

bool Proxy::IsRelatedTo(const Proxy& other) const {
    return entity == other.entity || (body && body == other.body) || (family && family == other.family);
}

void Proxy::OnPoseChanged() {
    poseIsStale_ = true;
    if (!clustered_) Enqueue();
}

void Proxy::OnAncestryChanged() {
    linked_ = false;
    sweepStart.reset();
    Enqueue();
}

void Proxy::OnLayerChanged() {
    ColliderIndex::Instance().Classify(*this);
    if (clustered_) {
        family->Relayer();
    } else {
        Enqueue();
    }
}

void Proxy::Sync() {
    if (!std::exchange(linked_, true)) Link();
    if (!clustered_ && Refresh()) {
        ColliderIndex::Instance().Place(*this, bounds, LayerMask::Of({entity->Layer()}));
    } else {
        ColliderIndex::Instance().Withdraw(*this);
    }
}

void Proxy::Collect(const SweptBox& path, LayerMask layers, std::vector<Proxy*>& found) {
    if (layers.Contains(entity->Layer()) && Refresh() &&
        path.Meets(bounds.center - bounds.extents, bounds.center + bounds.extents)) {
        found.push_back(this);
    }
}

void Proxy::Link() {
    LeaveCluster();
    isTrigger = collider->IsTrigger();
    body = collider->Body();
    hasBody_ = static_cast<bool>(body);
    isSimulated = body && body->IsSimulated();
    const Ref<ColliderGroup> group = entity->GetInParents<ColliderGroup>();
    family = group ? group->cluster_ : nullptr;
    // What physics moves may end up anywhere.
    clustered_ = family && !isSimulated;
    if (clustered_) family->Add(*this);
    ColliderIndex::Instance().Classify(*this);
}

void Proxy::LeaveCluster() {
    if (std::exchange(clustered_, false)) family->Remove(*this);
}

void Cluster::Add(Proxy& member) {
    members_.push_back(&member);
    scale_.reset();
    Enqueue();
}

void Cluster::Sync() {
    const Vec3 scale = entity->WorldScale();
    if (!scale_ || !IsSameScale(scale, *scale_)) {
        scale_ = scale;
        reach_ = MeasureReach() + slack_ * Abs(scale.y);
    }
    LayerMask layers;
    for (const Proxy* member : members_) layers = layers | LayerMask::Of({member->entity->Layer()});
    ColliderIndex::Instance().Place(*this, {entity->Position(), Vec3(reach_)}, layers);
}

void Cluster::Collect(const SweptBox& path, LayerMask layers, std::vector<Proxy*>& found) {
    for (Proxy* member : members_) member->Collect(path, layers, found);
}

/// The length of the longest chain of bones when it is stretched out.
float Cluster::MeasureReach() const {
    float longest = 0;
    for (Proxy* member : members_) {
        if (!member->Refresh()) continue;
        float length = Length(member->bounds.extents);
        Vec3 tip = member->bounds.center;
        for (Ref<Entity> bone = member->entity; bone; bone = bone == entity ? nullptr : bone->Parent()) {
            length += Distance(std::exchange(tip, bone->Position()), bone->Position());
        }
        longest = Max(longest, length);
    }
    return longest;
}

}  // namespace engine::physics
