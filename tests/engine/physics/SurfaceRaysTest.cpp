#include <bit>
#include <random>

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <gmock/gmock.h>

#include "engine/physics/world/Conversions.h"
#include "engine/physics/world/Shape.h"
#include "engine/physics/world/SurfaceRays.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Assets.h"

namespace engine::physics {
namespace {

/// Every hit that a cast reports, in order, with its bits.
class Reports : public btTriangleRaycastCallback {
public:
    struct Report {
        uint32_t fraction;
        std::array<uint32_t, 3> normal;
        int part;
        int triangle;

        bool operator==(const Report&) const = default;
    };
    std::vector<Report> reports;

    Reports(const btVector3& from, const btVector3& to, unsigned int flags)
        : btTriangleRaycastCallback(from, to, flags) {}

    btScalar reportHit(const btVector3& normal, btScalar fraction, int part, int triangle) override {
        reports.push_back({std::bit_cast<uint32_t>(fraction),
                           {std::bit_cast<uint32_t>(normal.x()), std::bit_cast<uint32_t>(normal.y()),
                            std::bit_cast<uint32_t>(normal.z())},
                           part,
                           triangle});
        return fraction;
    }
};

/// Casts the ray both ways and holds the walk's hit to the last that the surface's own cast reports, bit for bit.
/// Whether it met anything.
bool ExpectSameHit(btBvhTriangleMeshShape& surface, const SurfaceRays& rays, Vec3 from, Vec3 to) {
    // The surface's own cast reports each hit nearer than the last, so its last is the nearest.
    Reports own(ToBullet(from), ToBullet(to), btTriangleRaycastCallback::kF_FilterBackfaces);
    surface.performRaycast(&own, own.m_from, own.m_to);
    const std::optional<SurfaceRays::Hit> hit = rays.Cast(own.m_from, own.m_to);
    EXPECT_EQ(hit.has_value(), !own.reports.empty());
    if (!hit || own.reports.empty()) return false;
    const Reports::Report walked{std::bit_cast<uint32_t>(hit->fraction),
                                 {std::bit_cast<uint32_t>(hit->normal.x), std::bit_cast<uint32_t>(hit->normal.y),
                                  std::bit_cast<uint32_t>(hit->normal.z)},
                                 hit->part,
                                 hit->triangle};
    EXPECT_EQ(walked, own.reports.back());
    return true;
}

std::vector<Vec3> CornersOf(const Mesh& mesh) {
    std::vector<Vec3> corners;
    for (const uint32_t index : mesh.Indices()) corners.push_back(mesh.Vertices()[index].position);
    return corners;
}

TEST(SurfaceRays, FindTheSameNearestHitToTheBitAsTheSurfacesOwnCastThroughRealBuildings) {
    std::mt19937 random(7);
    for (const char* building : {"Scenery/House", "Scenery/Warehouse", "Scenery/Block"}) {
        const Ref<Mesh> mesh = Assets::Load<Mesh>(building);
        ASSERT_TRUE(mesh) << building;
        const Shape::Pointer shape = Shape::Surface(CornersOf(*mesh));
        auto& surface = static_cast<btBvhTriangleMeshShape&>(*shape->Geometry());
        const std::unique_ptr<SurfaceRays> rays = SurfaceRays::Of(surface);
        ASSERT_TRUE(rays) << building;

        // Points from a little beyond the building into its middle, some of them on its own planes and axes.
        const Bounds bounds = mesh->LocalBounds();
        const auto point = [&] {
            Vec3 at;
            for (int axis = 0; axis < 3; ++axis) {
                const float spread = bounds.Extents()[axis] * 1.3f + 1;
                at[axis] = std::uniform_real_distribution<float>(bounds.center[axis] - spread,
                                                                 bounds.center[axis] + spread)(random);
            }
            return at;
        };
        int hits = 0;
        for (int ray = 0; ray < 20'000; ++ray) {
            const Vec3 from = point();
            Vec3 to = point();
            // Rays along an axis, and short ones, walk the tree along its own planes and stop inside its parts.
            if (ray % 7 == 0) to = Vec3(from.x, from.y, to.z);
            if (ray % 11 == 0) to = from + (to - from) * 0.05f;
            SCOPED_TRACE(testing::Message() << building << " ray " << ray);
            hits += ExpectSameHit(surface, *rays, from, to);
            if (HasFailure()) return;
        }
        EXPECT_GT(hits, 5'000) << building;
    }
}

TEST(SurfaceRays, KeepOfTrianglesEquallyNearTheOneThatTheSurfacesOwnCastMeetsFirst) {
    // Two floors of whole-metre squares, each of two triangles: every triangle of a floor lies in one plane that its
    // corners give exactly, so a ray finds all those around the point where it meets the floor equally near, and more
    // than one where it meets an edge or a corner. Rays that slant across the floors reach those triangles' parts in
    // an order of their own.
    constexpr int kSquares = 12;
    std::vector<Vec3> corners;
    for (const float height : {0.0f, 3.0f}) {
        for (int x = 0; x < kSquares; ++x) {
            for (int z = 0; z < kSquares; ++z) {
                const Vec3 a(x, height, z), b(x + 1, height, z), c(x + 1, height, z + 1), d(x, height, z + 1);
                corners.insert(corners.end(), {a, d, c, a, c, b});
            }
        }
    }
    const Shape::Pointer shape = Shape::Surface(corners);
    auto& surface = static_cast<btBvhTriangleMeshShape&>(*shape->Geometry());
    const std::unique_ptr<SurfaceRays> rays = SurfaceRays::Of(surface);
    ASSERT_TRUE(rays);

    std::mt19937 random(11);
    const auto within = [&](float low, float high) { return std::uniform_real_distribution<float>(low, high)(random); };
    int hits = 0;
    for (int ray = 0; ray < 4'000; ++ray) {
        // Onto a corner, the middle of an edge or a diagonal, of the upper floor from above or of the lower from
        // between them.
        const int onto = ray % 3;
        const bool above = ray % 2 == 0;
        const Vec3 aim(static_cast<float>(ray % 11) + (onto == 1 ? 0.5f : 0), above ? 3 : 0,
                       static_cast<float>(ray / 11 % 11) + (onto == 0 ? 0 : 0.5f));
        const Vec3 from(within(-4, 16), above ? within(4, 9) : within(0.5f, 2.5f), within(-4, 16));
        const Vec3 to = from + (aim - from) * within(1.5f, 4);
        SCOPED_TRACE(testing::Message() << "ray " << ray);
        hits += ExpectSameHit(surface, *rays, from, to);
        if (HasFailure()) return;
    }
    EXPECT_GT(hits, 1'000);
}

}  // namespace
}  // namespace engine::physics
