#pragma once

#include <array>
#include <memory>

#include "engine/render/Mesh.h"

namespace engine {

/// A mesh as it stands in the frame being drawn.
struct DrawItem {
    /// A merged mesh's part, a run of its indices, which keeps its own place among the solid things.
    struct Piece {
        Bounds bounds;
        size_t firstIndex = 0;
        size_t indexCount = 0;
    };

    Ref<Mesh> mesh;
    Ref<Material> material;
    std::vector<Mat4> poses;
    Bounds bounds;
    int layer = 0;
    int sortingOrder = 0;
    bool castShadows = true;
    bool receiveShadows = true;
    bool isBatch = false;
    /// For a skeleton's pieces drawn as one mesh, in the order of their indices; none for any other mesh.
    std::vector<Piece> pieces;
    /// For a batch of still scenery, short runs of its indices in order, each in a box round the vertices that it
    /// names, so that a camera hands over only those that it may show. Unlike pieces, they are drawn at the batch's
    /// place. Shared, as the batch hands out a copy of its item to every frame.
    std::shared_ptr<const std::vector<Piece>> parts;

    bool IsOpaque() const { return material->blend == BlendMode::Opaque; }
    /// Drawing in rising order of this puts near things first and the ground last, so few pixels are shaded twice.
    float Reach(Vec3 eye) const { return Distance(eye, bounds.center) + Length(bounds.Extents()); }
};

/// The volume that a view-projection matrix shows.
class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection) {
        const Mat4 rows = glm::transpose(viewProjection);
        for (int axis = 0; axis < 3; ++axis) {
            planes_[2 * axis] = rows[3] + rows[axis];
            planes_[2 * axis + 1] = rows[3] - rows[axis];
        }
        for (size_t i = 0; i < planes_.size(); ++i) reaches_[i] = glm::abs(Vec3(planes_[i]));
    }

    bool Touches(const Bounds& bounds) const {
        const Vec4 center(bounds.center, 1);
        const Vec3 extents = bounds.Extents();
        for (size_t i = 0; i < planes_.size(); ++i) {
            if (glm::dot(planes_[i], center) + Dot(reaches_[i], extents) < 0) return false;
        }
        return true;
    }

private:
    /// Each side's plane, and how far a box's extents reach along it.
    std::array<Vec4, 6> planes_;
    std::array<Vec3, 6> reaches_;
};

}  // namespace engine
