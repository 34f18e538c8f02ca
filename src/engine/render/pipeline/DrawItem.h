#pragma once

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
    explicit Frustum(const Mat4& viewProjection) : rows_(glm::transpose(viewProjection)) {}

    bool Touches(const Bounds& bounds) const {
        const auto isOutside = [&](Vec4 plane) {
            return glm::dot(plane, Vec4(bounds.center, 1)) + Dot(glm::abs(Vec3(plane)), bounds.Extents()) < 0;
        };
        for (int axis = 0; axis < 3; ++axis) {
            if (isOutside(rows_[3] + rows_[axis]) || isOutside(rows_[3] - rows_[axis])) return false;
        }
        return true;
    }

private:
    Mat4 rows_;
};

}  // namespace engine
