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
    /// A short run of a skinned mesh's indices, with a box round the vertices that it names in the space of each pose
    /// that they follow.
    struct Stretch {
        size_t firstIndex = 0;
        size_t indexCount = 0;
        std::vector<std::pair<size_t, Bounds>> boxes;
    };

    /// For a skeleton's pieces drawn as one mesh, in the order of their indices; none for any other mesh.
    std::vector<Piece> pieces;
    /// For those pieces, the stretches of each, so that a camera hands over only those that it may show. Shared, as
    /// the outfit hands out a copy of them to every frame.
    std::shared_ptr<const std::vector<std::vector<Stretch>>> stretches;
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

    /// How much of a box the view takes in.
    enum class Sight { Outside, Across, Within };

    bool Touches(const Bounds& bounds) const { return See(bounds) != Sight::Outside; }

    Sight See(const Bounds& bounds) const {
        Sight sight = Sight::Within;
        for (int axis = 0; axis < 3; ++axis) {
            for (const Vec4& plane : {rows_[3] + rows_[axis], rows_[3] - rows_[axis]}) {
                const float middle = glm::dot(plane, Vec4(bounds.center, 1));
                const float reach = Dot(glm::abs(Vec3(plane)), bounds.Extents());
                if (middle + reach < 0) return Sight::Outside;
                if (middle - reach <= 0) sight = Sight::Across;
            }
        }
        return sight;
    }

private:
    Mat4 rows_;
};

}  // namespace engine
