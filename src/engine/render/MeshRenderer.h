#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

/// Draws a mesh in one call, its parts following the entities that are named like its bones. Renderers that stand
/// still and share a material are merged by themselves; one that was seen to move stays on its own.
class MeshRenderer : public Renderer {
public:
    Ref<Mesh> mesh;
    bool castShadows = true;
    bool receiveShadows = true;

    /// Bones are looked for under the renderer's entity; this makes a worn piece follow another skeleton.
    void SetSkeleton(const Ref<Entity>& root);
    /// From model space to the world for each value of `Vertex::bone`. A missing bone stays in its rest pose.
    std::vector<Mat4> Poses();
    Bounds WorldBounds() { return WorldBounds(Poses()); }
    Bounds WorldBounds(const std::vector<Mat4>& poses) const;

    static List<Ref<MeshRenderer>> Running();
    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    Ref<Material> DefaultMaterial() const override;

private:
    friend class StaticBatches;

    /// Whether it has been in the same place on every call so far, moves while hidden aside.
    bool HasStoodStill();
    void BindBones();

    Weak<Entity> skeleton_;
    std::vector<Weak<Entity>> bones_;
    int boundRevision_ = -1;
    std::optional<Mat4> firstPose_;
    bool restless_ = false;
    bool merged_ = false;
};

}  // namespace engine
