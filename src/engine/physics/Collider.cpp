/*
 * Gives colliders their outlines and physics shapes, and registers them with the collider index
 * while they are enabled. Enabling creates a proxy around the collider, changed settings reach it
 * through `Reshape`, and disabling retires it. Outlines are unscaled and include the centre,
 * whereas shapes take the scale and leave the centre out.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Rigidbody.h"
#include "engine/physics/world/ColliderIndex.h"
#include "engine/render/Mesh.h"

namespace engine {

using physics::ColliderIndex;
using physics::Shape;

REGISTER_CLASS(BoxCollider);
REGISTER_CLASS(SphereCollider);
REGISTER_CLASS(CapsuleCollider);
REGISTER_CLASS(MeshCollider);
REGISTER_CLASS(ColliderGroup);

namespace {

float Largest(Vec3 vector) { return Max(Abs(vector.x), Max(Abs(vector.y), Abs(vector.z))); }

// Builds 36 corners, two triangles for each of six faces. Shifting the components of `out` gives a
// perpendicular axis, and the cross product gives the third: for `out` (1, 0, 0), `across` is (0,
// 1, 0) and `along` is (0, 0, 1). Both triangles wind so that their right-handed normal is `out`.
std::vector<Vec3> BoxOutline(Vec3 center, Vec3 size) {
    std::vector<Vec3> corners;
    for (const Vec3& out : {kRight, -kRight, kUp, -kUp, kForward, -kForward}) {
        const Vec3 across(out.z, out.x, out.y);
        const Vec3 along = Cross(out, across);
        for (const Vec3& corner :
             {-across - along, across - along, across + along, -across - along, across + along, along - across}) {
            corners.push_back(center + (out + corner) * size / 2.0f);
        }
    }
    return corners;
}

}  // namespace

Ref<Rigidbody> Collider::Body() const {
    return entity->GetAllInParents<Rigidbody>().Find([](const Ref<Rigidbody>& body) { return body->IsEnabled(); });
}

Bounds Collider::WorldBounds() const {
    // Extents reach from the centre to a side, hence the doubling below.
    if (!proxy_ || !proxy_->Refresh()) return {};
    return {proxy_->bounds.center, proxy_->bounds.extents * 2.0f};
}

void Collider::OnEnable() {
    proxy_ = std::make_shared<physics::Proxy>(*this);
    ColliderIndex::Instance().Add(proxy_);
}

// The member is already null while `Retire` runs.
void Collider::OnDisable() { std::exchange(proxy_, nullptr)->Retire(); }

void Collider::Reshape() {
    if (proxy_) proxy_->Reshape();
}

void BoxCollider::Describe(Fields& fields) {
    FIELDS(size_);
    Collider::Describe(fields);
}

std::vector<Vec3> BoxCollider::Outline() const { return BoxOutline(Center(), glm::abs(size_)); }

Shape::Pointer BoxCollider::BuildShape(Vec3 scale) const { return Shape::Box(glm::abs(size_ * scale) / 2.0f); }

void SphereCollider::Describe(Fields& fields) {
    FIELDS(radius_);
    Collider::Describe(fields);
}

std::vector<Vec3> SphereCollider::Outline() const { return BoxOutline(Center(), Vec3(2 * radius_)); }

Shape::Pointer SphereCollider::BuildShape(Vec3 scale) const { return Shape::Sphere(radius_ * Largest(scale)); }

void CapsuleCollider::Describe(Fields& fields) {
    FIELDS(radius_, height_, direction_);
    Collider::Describe(fields);
}

// A height below the diameter still gives a box as wide as the diameter on every side.
std::vector<Vec3> CapsuleCollider::Outline() const {
    return BoxOutline(Center(), glm::max(Vec3(2 * radius_), Along() * height_));
}

// Only the scales across the axis widen it. With radius 0.5, height 2, axis Y and scale (2, 3, 1),
// the radius is 1 and the half length between the cap centres 2 * 3 / 2 - 1 = 2. A capsule too
// short for its caps gets 0.
Shape::Pointer CapsuleCollider::BuildShape(Vec3 scale) const {
    const float radius = radius_ * Largest(scale * (1.0f - Along()));
    return Shape::Capsule(radius, Max(height_ * Largest(scale * Along()) / 2 - radius, 0));
}

Quat CapsuleCollider::ShapeRotation() const { return direction_ == Axis::Y ? Quat() : FromTo(kUp, Along()); }

Vec3 CapsuleCollider::Along() const { return direction_ == Axis::X ? kRight : direction_ == Axis::Y ? kUp : kForward; }

void MeshCollider::Describe(Fields& fields) {
    FIELDS(mesh_, convex_);
    Collider::Describe(fields);
}

std::vector<Vec3> MeshCollider::Outline() const {
    std::vector<Vec3> corners;
    if (!mesh_) return corners;
    for (const uint32_t index : mesh_->Indices()) corners.push_back(Center() + mesh_->Vertices()[index].position);
    return corners;
}

// Reversing the whole list flips each triangle while keeping its corners together: a b c d e f
// becomes f e d c b a. Two negative scales cancel out, so the product decides.
Shape::Pointer MeshCollider::BuildShape(Vec3 scale) const {
    std::vector<Vec3> corners = Outline();
    if (corners.empty()) return nullptr;
    for (Vec3& corner : corners) corner = (corner - Center()) * scale;
    // Mirroring turns triangles inside out.
    if (scale.x * scale.y * scale.z < 0) std::ranges::reverse(corners);
    return convex_ ? Shape::Hull(corners) : Shape::Surface(corners);
}

// The cluster exists before the change is announced, and is gone before `OnDisable` announces its
// own.
void ColliderGroup::OnEnable() {
    cluster_ = std::make_shared<physics::Cluster>(entity, slack);
    entity->AnnounceAncestryChange();
}

void ColliderGroup::OnDisable() {
    std::exchange(cluster_, nullptr)->Retire();
    entity->AnnounceAncestryChange();
}

}  // namespace engine
