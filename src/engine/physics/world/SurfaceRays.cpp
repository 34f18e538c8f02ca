#include "engine/physics/world/SurfaceRays.h"

#include <array>
#include <cfloat>
#include <limits>

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btOptimizedBvh.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <LinearMath/btAabbUtil2.h>

#include "engine/physics/world/Slabs.h"

namespace engine::physics {
namespace {

/// A triangle's hit may come this much ahead of where the ray enters the box around it, through rounding alone. The
/// packed boxes are rounded outwards by far more than the triangle test's own rounding.
constexpr btScalar kRounding = 0.01f;

/// Where a part lies along a ray that passes it by.
constexpr btScalar kNowhere = std::numeric_limits<btScalar>::infinity();

/// The walk keeps the farther child of each part on its way down in hand; a deeper tree is left to the library.
constexpr int kDeepest = 64;

/// The index of a triangle's corner, as the mesh stores it.
int CornerIndex(const unsigned char* face, PHY_ScalarType type, int corner) {
    return type == PHY_INTEGER ? reinterpret_cast<const unsigned int*>(face)[corner]
                               : reinterpret_cast<const unsigned short*>(face)[corner];
}

}  // namespace

/// A part of the tree as packed, and its box unpacked. The fourth lane of the corners holds the widest box, so that
/// it never decides where a ray enters or leaves.
struct alignas(16) SurfaceRays::Part {
    btQuantizedBvhNode node;
    btVector3 bounds[2];
};

namespace {

/// Decides whether a ray passes through a part as the library's walk does: where its packed box meets the packed box
/// around the ray, and its unpacked box meets the ray before `reach`.
class PartTest {
public:
    PartTest(const btVector3& source, const btVector3& inverse, const unsigned int sign[3],
             const unsigned short packedLow[3], const unsigned short packedHigh[3]) {
#if defined(__SSE2__)
        // Saturating differences that are zero in every lane where a packed corner lies on the right side, and in
        // every lane that the comparison leaves out.
        constexpr short kAll = -1;
        const auto lane = [](unsigned short value) { return static_cast<short>(value); };
        belowHigh_ =
            _mm_setr_epi16(lane(packedHigh[0]), lane(packedHigh[1]), lane(packedHigh[2]), kAll, kAll, kAll, kAll, kAll);
        aboveLow_ = _mm_setr_epi16(0, 0, 0, lane(packedLow[0]), lane(packedLow[1]), lane(packedLow[2]), 0, 0);
        source_ = _mm_setr_ps(source.x(), source.y(), source.z(), 0);
        inverse_ = _mm_setr_ps(inverse.x(), inverse.y(), inverse.z(), 1);
#else
        source_ = source;
        inverse_ = inverse;
        for (int axis = 0; axis < 3; ++axis) {
            sign_[axis] = sign[axis];
            packedLow_[axis] = packedLow[axis];
            packedHigh_[axis] = packedHigh[axis];
        }
#endif
    }

    /// How far along the ray it enters the part, if it passes through it before `reach`; infinitely far if not.
    btScalar Entry(const SurfaceRays::Part& part, btScalar reach) const;

private:
#if defined(__SSE2__)
    __m128i belowHigh_;
    __m128i aboveLow_;
    __m128 source_;
    __m128 inverse_;
#else
    btVector3 source_;
    btVector3 inverse_;
    unsigned int sign_[3];
    unsigned short packedLow_[3];
    unsigned short packedHigh_[3];
#endif
};

}  // namespace

struct SurfaceRays::Triangle {
    std::array<btVector3, 3> corners;
};

#if defined(__SSE2__)
/// The same decision in four lanes at once. Along each axis the nearer of the two slabs' distances is the one that
/// the library picks by the ray's sign, since turning a distance by the inverse keeps or reverses order, so the ray
/// passes exactly where the farthest entry comes no later than the nearest exit, before `reach` and after the start.
btScalar PartTest::Entry(const SurfaceRays::Part& part, btScalar reach) const {
    const __m128i packed = _mm_load_si128(reinterpret_cast<const __m128i*>(&part.node));
    const __m128i apart = _mm_or_si128(_mm_subs_epu16(packed, belowHigh_), _mm_subs_epu16(aboveLow_, packed));
    if (_mm_movemask_epi8(_mm_cmpeq_epi16(apart, _mm_setzero_si128())) != 0xFFFF) return kNowhere;

    const __m128 atLow = _mm_mul_ps(_mm_sub_ps(_mm_load_ps(part.bounds[0].m_floats), source_), inverse_);
    const __m128 atHigh = _mm_mul_ps(_mm_sub_ps(_mm_load_ps(part.bounds[1].m_floats), source_), inverse_);
    const Slabs slabs = Slabs::Of(atLow, atHigh);
    return slabs.enter <= slabs.leave && slabs.enter < reach && slabs.leave > 0 ? slabs.enter : kNowhere;
}
#else
btScalar PartTest::Entry(const SurfaceRays::Part& part, btScalar reach) const {
    btScalar entry = 1;
    return testQuantizedAabbAgainstQuantizedAabb(packedLow_, packedHigh_, part.node.m_quantizedAabbMin,
                                                 part.node.m_quantizedAabbMax) &&
                   btRayAabb2(source_, inverse_, sign_, part.bounds, entry, 0, reach)
               ? entry
               : kNowhere;
}
#endif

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

    // How deep the tree goes, as the walk keeps one part in hand for each level.
    std::vector<int> depths(static_cast<size_t>(count), 0);
    for (int index = 0; index < count; ++index) {
        const int depth = depths[static_cast<size_t>(index)];
        if (depth >= kDeepest) return nullptr;
        if (packed[index].isLeafNode()) continue;
        const int first = index + 1;
        const int second = first + (packed[first].isLeafNode() ? 1 : packed[first].getEscapeIndex());
        if (second >= count) return nullptr;
        depths[static_cast<size_t>(first)] = depths[static_cast<size_t>(second)] = depth + 1;
    }

    std::unique_ptr<SurfaceRays> rays(new SurfaceRays(*tree));
    rays->parts_.resize(static_cast<size_t>(count));
    for (int index = 0; index < count; ++index) {
        Part& part = rays->parts_[static_cast<size_t>(index)];
        part.node = packed[index];
        part.bounds[0] = tree->unQuantize(part.node.m_quantizedAabbMin);
        part.bounds[1] = tree->unQuantize(part.node.m_quantizedAabbMax);
        part.bounds[0].setW(-FLT_MAX);
        part.bounds[1].setW(FLT_MAX);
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

namespace {

/// The library's test of a ray against a triangle that it passes from the front, operation for operation, so that it
/// finds the same hits with the same bits: the plane's distances from both ends, the crossing, and the three edges'
/// sides with the library's tolerance. It keeps the hit only where it comes before `hit.fraction`, and the first
/// triangle of the walk's order of those equally near, where the library kept the first that it met.
struct TriangleTest {
    const btVector3& from;
    const btVector3& to;

    bool Keeps(const std::array<btVector3, 3>& corners, int order, SurfaceRays::Hit& hit, int& hitOrder) const {
        const btVector3& corner0 = corners[0];
        const btVector3& corner1 = corners[1];
        const btVector3& corner2 = corners[2];
        btVector3 normal = (corner1 - corner0).cross(corner2 - corner0);
        const btScalar plane = corner0.dot(normal);
        btScalar fromPlane = normal.dot(from);
        fromPlane -= plane;
        btScalar toPlane = normal.dot(to);
        toPlane -= plane;
        // Both ends on one side, or the ray meeting the back.
        if (fromPlane * toPlane >= btScalar(0) || fromPlane <= btScalar(0)) return false;
        const btScalar fraction = fromPlane / (fromPlane - toPlane);
        if (!(fraction < hit.fraction || (fraction == hit.fraction && order < hitOrder))) return false;

        btScalar tolerance = normal.length2();
        tolerance *= btScalar(-0.0001);
        btVector3 point;
        point.setInterpolate3(from, to, fraction);
        const btVector3 toCorner0 = corner0 - point;
        const btVector3 toCorner1 = corner1 - point;
        if (!(toCorner0.cross(toCorner1).dot(normal) >= tolerance)) return false;
        const btVector3 toCorner2 = corner2 - point;
        if (!(toCorner1.cross(toCorner2).dot(normal) >= tolerance)) return false;
        if (!(toCorner2.cross(toCorner0).dot(normal) >= tolerance)) return false;
        normal.normalize();
        hit.fraction = fraction;
        hit.normal = Vec3(normal.x(), normal.y(), normal.z());
        hitOrder = order;
        return true;
    }
};

}  // namespace

std::optional<SurfaceRays::Hit> SurfaceRays::Cast(const btVector3& from, const btVector3& to) const {
    // The ray's set-up is the library's, step for step, so that each part is met or passed by as it would be.
    const btVector3 source = from;
    const btVector3 target = to;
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

    const PartTest partTest(source, inverse, sign, packedLow, packedHigh);
    const TriangleTest triangleTest{source, target};
    // The library keeps nothing at the end of the ray or beyond.
    Hit hit{1, {}, -1, -1};
    // The part's place in the tree's order, which the library walks in, so that of triangles equally near the one that
    // it would have met first is kept.
    int hitOrder = -1;
    btScalar reach = length;

    // Nearest first: of a part's two children the nearer is walked at once and the farther kept, so that a near hit
    // leaves out what lies beyond it early. What was kept is taken again only while it begins before the reach.
    // Left unset, as only what was kept is read.
    struct Kept {
        int part;
        btScalar entry;
    };
    Kept kept[kDeepest];
    int keptCount = 0;
    int at = 0;
    if (partTest.Entry(parts_[0], reach) == kNowhere) return std::nullopt;
    for (;;) {
        const btQuantizedBvhNode& node = parts_[static_cast<size_t>(at)].node;
        int next = -1;
        if (node.isLeafNode()) {
            const int meshPart = node.getPartId();
            const int triangle = node.getTriangleIndex();
            const size_t index = static_cast<size_t>(firstOfMeshPart_[static_cast<size_t>(meshPart)] + triangle);
            if (triangleTest.Keeps(corners_[index].corners, at, hit, hitOrder)) {
                hit.part = meshPart;
                hit.triangle = triangle;
                reach = btMin(length, hit.fraction * length + kRounding);
            }
        } else {
            const int first = at + 1;
            const btQuantizedBvhNode& firstNode = parts_[static_cast<size_t>(first)].node;
            const int second = first + (firstNode.isLeafNode() ? 1 : firstNode.getEscapeIndex());
            const btScalar firstEntry = partTest.Entry(parts_[static_cast<size_t>(first)], reach);
            const btScalar secondEntry = partTest.Entry(parts_[static_cast<size_t>(second)], reach);
            if (firstEntry != kNowhere && secondEntry != kNowhere) {
                const bool firstIsNearer = firstEntry <= secondEntry;
                kept[keptCount++] = firstIsNearer ? Kept{second, secondEntry} : Kept{first, firstEntry};
                next = firstIsNearer ? first : second;
            } else if (firstEntry != kNowhere) {
                next = first;
            } else if (secondEntry != kNowhere) {
                next = second;
            }
        }
        while (next < 0 && keptCount > 0) {
            const auto [part, entry] = kept[--keptCount];
            if (entry < reach) next = part;
        }
        if (next < 0) break;
        at = next;
    }
    if (hitOrder < 0) return std::nullopt;
    return hit;
}

}  // namespace engine::physics
