#pragma once

#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/gpu/Geometry.h"

namespace engine {

/// Triangles in model space, each of which may follow a named bone.
class Mesh : public Asset {
public:
    static constexpr int kMaxBones = 47;

    struct Bone {
        std::string name;
        /// Takes model space to the bone's space in the pose that the mesh was built in.
        Mat4 fromModel{1};
    };

    /// For renderers that name none.
    Ref<Material> material;

    Mesh() = default;
    explicit Mesh(Triangles triangles, std::vector<Bone> bones = {}) { Set(std::move(triangles), std::move(bones)); }

    void Set(Triangles triangles, std::vector<Bone> bones = {});
    const Triangles& Data() const { return triangles_; }
    const std::vector<Vertex>& Vertices() const { return triangles_.vertices; }
    const std::vector<uint32_t>& Indices() const { return triangles_.indices; }
    const std::vector<Bone>& Bones() const { return bones_; }
    const Bounds& LocalBounds() const { return bounds_; }
    /// In model space, around the vertices whose `bone` is that number; none when there are none.
    const std::optional<Bounds>& BoundsOfBone(int bone) const { return boneBounds_[bone]; }
    /// Whether every vertex's colour has a whole alpha.
    bool HasWholeAlpha() const { return wholeAlpha_; }
    /// Differs between any two contents of any two meshes.
    int Revision() const { return revision_; }

    gpu::Geometry& Uploaded();

    /// The packed form of a mesh's geometry.
    static std::string Encode(const Triangles& triangles, const std::vector<Bone>& bones);
    void Describe(Fields& fields) override { FIELDS(material); }
    bool ReadBytes(std::string_view bytes) override;

private:
    Triangles triangles_;
    std::vector<Bone> bones_;
    Bounds bounds_;
    std::vector<std::optional<Bounds>> boneBounds_{1};
    bool wholeAlpha_ = true;
    int revision_ = 0;
    int uploadedRevision_ = -1;
    gpu::Geometry geometry_;
};

}  // namespace engine
