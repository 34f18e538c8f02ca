#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/base/Math.h"

class btBvhTriangleMeshShape;
class btQuantizedBvh;
class btVector3;

namespace engine::physics {

/// Rays through a triangle surface, walking the tree that the surface already has. It keeps beside that tree the
/// boxes of its parts unpacked and each triangle's corners in one place, so that a ray reads them where the library
/// would work them out again at every part and triangle. It walks the nearer child of each part first, decides each
/// part as the library does and tests each triangle by the library's own arithmetic, so it finds the same nearest hit,
/// to the bit, as the surface's own cast of a ray that meets triangles only from the front; it leaves out the parts
/// that begin beyond the nearest hit found so far, which could not come nearer.
class SurfaceRays {
public:
    /// None when the surface's tree is not of the packed kind that this walks, is deeper than the walk keeps room for,
    /// or its corners are not plain floats indexed by 16 or 32 bits.
    static std::unique_ptr<SurfaceRays> Of(btBvhTriangleMeshShape& surface);
    ~SurfaceRays();

    /// The nearest front of a triangle that the ray meets, as a fraction of the way from `from` to `to`, with the
    /// triangle's unit normal and where the mesh keeps it.
    struct Hit {
        float fraction;
        Vec3 normal;
        int part;
        int triangle;
    };
    /// The nearest hit along the ray from `from` to `to`: the one that the surface's own cast, filtering back faces,
    /// reports last.
    std::optional<Hit> Cast(const btVector3& from, const btVector3& to) const;

    /// A part of the tree, as the walk reads it.
    struct Part;

private:
    struct Triangle;

    explicit SurfaceRays(const btQuantizedBvh& tree);

    const btQuantizedBvh& tree_;
    std::vector<Part> parts_;
    /// Each triangle's corners, in the order of its mesh's parts and then of its faces.
    std::vector<Triangle> corners_;
    /// Where each mesh part's triangles begin among them.
    std::vector<int> firstOfMeshPart_;
};

}  // namespace engine::physics
