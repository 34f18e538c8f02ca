/*
 * Places a mesh in the world: `Poses` gives one matrix for the entity and one for each bone, and
 * `WorldBounds` uses such matrices to enclose the vertices. Bones are looked up by name, and again
 * only when the mesh's revision or the skeleton changes.
 */
#include "engine/render/MeshRenderer.h"

namespace engine {
namespace {

LiveList<MeshRenderer> enabledRenderers;

Bounds Transformed(const Bounds& bounds, const Mat4& transform) {
    // A box of size (4, 2, 1) turned a quarter about z gets size (2, 4, 1). Absolute values keep
    // turned axes from cancelling out.
    Vec3 size(0);
    for (int axis = 0; axis < 3; ++axis) size += glm::abs(Vec3(transform[axis])) * bounds.size[axis];
    return {Vec3(transform * Vec4(bounds.center, 1)), size};
}

}  // namespace

REGISTER_CLASS(MeshRenderer);

void MeshRenderer::Describe(Fields& fields) {
    FIELDS(mesh);
    Renderer::Describe(fields);
    FIELDS(castShadows, receiveShadows);
}

List<Ref<MeshRenderer>> MeshRenderer::Running() { return enabledRenderers.Snapshot(); }

void MeshRenderer::OnEnable() { enabledRenderers.Add(this); }

void MeshRenderer::OnDisable() {
    enabledRenderers.Remove(this);
    firstPose_.reset();
    merged_ = false;
}

Ref<Material> MeshRenderer::DefaultMaterial() const {
    return mesh && mesh->material ? mesh->material : Material::Standard();
}

void MeshRenderer::SetSkeleton(const Ref<Entity>& root) {
    skeleton_ = root;
    // No mesh has this revision, so the next `Poses` with a mesh binds anew.
    boundRevision_ = -1;
}

void MeshRenderer::BindBones() {
    boundRevision_ = mesh->Revision();
    bones_.clear();
    const Ref<Entity> root = skeleton_ ? Ref<Entity>(skeleton_) : Ref<Entity>(entity);
    for (const Mesh::Bone& bone : mesh->Bones()) {
        bones_.push_back(root->Name() == bone.name ? root : root->FindDescendant(bone.name));
    }
}

std::vector<Mat4> MeshRenderer::Poses() {
    std::vector<Mat4> poses{entity->LocalToWorld()};
    if (!mesh) return poses;
    if (boundRevision_ != mesh->Revision()) BindBones();
    for (size_t i = 0; i < bones_.size(); ++i) {
        // A bone without an entity follows the renderer's own entity.
        poses.push_back(bones_[i] ? bones_[i]->LocalToWorld() * mesh->Bones()[i].fromModel : poses.front());
    }
    return poses;
}

// `poses` must hold at least the entity's matrix: without a mesh or vertices, the box is a point
// at its place.
Bounds MeshRenderer::WorldBounds(const std::vector<Mat4>& poses) const {
    std::optional<Bounds> whole;
    for (size_t bone = 0; mesh && bone < poses.size(); ++bone) {
        if (!mesh->BoundsOfBone(bone)) continue;
        const Bounds part = Transformed(*mesh->BoundsOfBone(bone), poses[bone]);
        if (!whole) whole = part;
        whole->Encapsulate(part);
    }
    return whole.value_or(Bounds{Vec3(poses.front()[3])});
}

bool MeshRenderer::HasStoodStill() {
    if (restless_) return false;
    const Mat4 pose = entity->LocalToWorld();
    if (!firstPose_) firstPose_ = pose;
    // The comparison is exact, and once a move is seen later calls return false, even if the
    // entity goes back.
    restless_ = pose != *firstPose_;
    return !restless_;
}

}  // namespace engine
