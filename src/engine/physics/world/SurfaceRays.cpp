#include "engine/physics/world/SurfaceRays.h"

#include <array>

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btOptimizedBvh.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <LinearMath/btAabbUtil2.h>

namespace engine::physics {
namespace {

/// A triangle's hit may come this much ahead of where the ray enters the box around it, through rounding alone. The
/// packed boxes are rounded outwards by far more than the triangle test's own rounding.
constexpr btScalar kRounding = 0.01f;

/// The index of a triangle's corner, as the mesh stores it.
int CornerIndex(const unsigned char* face, PHY_ScalarType type, int corner) {
    return type == PHY_INTEGER ? reinterpret_cast<const unsigned int*>(face)[corner]
                               : reinterpret_cast<const unsigned short*>(face)[corner];
}

}  // namespace

/// A part of the tree as packed, and its box unpacked.
struct SurfaceRays::Part {
    btVector3 bounds[2];
    btQuantizedBvhNode node;
};

struct SurfaceRays::Triangle {
    std::array<btVector3, 3> corners;
};

SurfaceRays::SurfaceRays(const btQuantizedBvh& tree) : tree_(tree) {}

SurfaceRays::~SurfaceRays() = default;

std::unique_ptr<SurfaceRays> SurfaceRays::Of(btBvhTriangleMeshShape& surface) {
    btOptimizedBvh* tree = surface.getOptimizedBvh();
    if (!tree || !tree->isQuantized()) return nullptr;
    const QuantizedNodeArray& packed = tree->getQuantizedNodeArray();
    if (packed.size() == 0) return nullptr;
    // The root's escape index counts the parts in use, one of which it is; a root that is a leaf stands alone.
    const int count = packed[0].isLeafNode() ? 1 : packed[0].getEscapeIndex();
    if (count > packed.size()) return nullptr;

    std::unique_ptr<SurfaceRays> rays(new SurfaceRays(*tree));
    rays->parts_.resize(static_cast<size_t>(count));
    for (int index = 0; index < count; ++index) {
        Part& part = rays->parts_[static_cast<size_t>(index)];
        part.node = packed[index];
        part.bounds[0] = tree->unQuantize(part.node.m_quantizedAabbMin);
        part.bounds[1] = tree->unQuantize(part.node.m_quantizedAabbMax);
    }

    // The corners as the library reads them for each triangle that it tests.
    btStridingMeshInterface& mesh = *surface.getMeshInterface();
    const btVector3& scaling = mesh.getScaling();
    for (int meshPart = 0; meshPart < mesh.getNumSubParts(); ++meshPart) {
        const unsigned char* vertices = nullptr;
        const unsigned char* indices = nullptr;
        int vertexCount = 0, stride = 0, indexStride = 0, faces = 0;
        PHY_ScalarType vertexType = PHY_FLOAT, indexType = PHY_INTEGER;
        mesh.getLockedReadOnlyVertexIndexBase(&vertices, vertexCount, vertexType, stride, &indices, indexStride, faces,
                                              indexType, meshPart);
        const bool plain = vertexType == PHY_FLOAT && (indexType == PHY_INTEGER || indexType == PHY_SHORT);
        if (plain) {
            rays->firstOfMeshPart_.push_back(static_cast<int>(rays->corners_.size()));
            for (int face = 0; face < faces; ++face) {
                std::array<btVector3, 3>& corners = rays->corners_.emplace_back().corners;
                for (int corner = 2; corner >= 0; --corner) {
                    const int vertex = CornerIndex(indices + face * indexStride, indexType, corner);
                    const auto* at = reinterpret_cast<const float*>(vertices + vertex * stride);
                    corners[static_cast<size_t>(corner)] =
                        btVector3(at[0] * scaling.getX(), at[1] * scaling.getY(), at[2] * scaling.getZ());
                }
            }
        }
        mesh.unLockReadOnlyVertexBase(meshPart);
        if (!plain) return nullptr;
    }
    return rays;
}

void SurfaceRays::Cast(btTriangleRaycastCallback& test) const {
    // The ray's set-up is the library's, step for step, so that each part is met or passed by as it would be.
    const btVector3 source = test.m_from;
    const btVector3 target = test.m_to;
    btVector3 inverse = target - source;
    inverse.safeNormalize();
    const btScalar length = inverse.dot(target - source);
    for (int axis = 0; axis < 3; ++axis) {
        inverse[axis] = inverse[axis] == btScalar(0) ? btScalar(BT_LARGE_FLOAT) : btScalar(1) / inverse[axis];
    }
    const unsigned int sign[3] = {inverse[0] < 0, inverse[1] < 0, inverse[2] < 0};
    btVector3 low = source;
    btVector3 high = source;
    low.setMin(target);
    high.setMax(target);
    unsigned short packedLow[3];
    unsigned short packedHigh[3];
    tree_.quantizeWithClamp(packedLow, low, 0);
    tree_.quantizeWithClamp(packedHigh, high, 1);

    btScalar reach = length;
    const Part* part = parts_.data();
    const Part* const end = part + parts_.size();
    while (part < end) {
        const btQuantizedBvhNode& node = part->node;
        btScalar entry = 1;
        const bool passes = testQuantizedAabbAgainstQuantizedAabb(packedLow, packedHigh, node.m_quantizedAabbMin,
                                                                  node.m_quantizedAabbMax) &&
                            btRayAabb2(source, inverse, sign, part->bounds, entry, 0, reach);
        const bool isLeaf = node.isLeafNode();
        if (passes && isLeaf) {
            const int meshPart = node.getPartId();
            const int triangle = node.getTriangleIndex();
            std::array<btVector3, 3> corners =
                corners_[static_cast<size_t>(firstOfMeshPart_[static_cast<size_t>(meshPart)] + triangle)].corners;
            test.processTriangle(corners.data(), meshPart, triangle);
            reach = btMin(length, test.m_hitFraction * length + kRounding);
        }
        part += passes || isLeaf ? 1 : node.getEscapeIndex();
    }
}

}  // namespace engine::physics
