#pragma once

#include <memory>
#include <vector>

class btBvhTriangleMeshShape;
class btQuantizedBvh;
class btTriangleRaycastCallback;

namespace engine::physics {

/// Rays through a triangle surface, walking the tree that the surface already has. It keeps beside that tree the
/// boxes of its parts unpacked and each triangle's corners in one place, so that a ray reads them where the library
/// would work them out again at every part and triangle. It visits the parts in the tree's own order and tests the
/// triangles with the library's own test, so it finds the same hit, to the bit, as the surface's own cast; it only
/// leaves out the parts that begin beyond the nearest hit found so far, which could not come nearer.
class SurfaceRays {
public:
    /// None when the surface's tree is not of the packed kind that this walks, or its corners are not plain floats
    /// indexed by 16 or 32 bits.
    static std::unique_ptr<SurfaceRays> Of(btBvhTriangleMeshShape& surface);
    ~SurfaceRays();

    /// Tests the triangles along the ray from `test.m_from` to `test.m_to`, which it reports to as the surface's own
    /// cast would.
    void Cast(btTriangleRaycastCallback& test) const;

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
