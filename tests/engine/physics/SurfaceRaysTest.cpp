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

std::vector<Vec3> CornersOf(const Mesh& mesh) {
    std::vector<Vec3> corners;
    for (const uint32_t index : mesh.Indices()) corners.push_back(mesh.Vertices()[index].position);
    return corners;
}

TEST(SurfaceRays, ReportTheSameHitsToTheBitAsTheSurfacesOwnCastThroughRealBuildings) {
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
            const unsigned int flags =
                ray % 3 == 0 ? 0u : static_cast<unsigned int>(btTriangleRaycastCallback::kF_FilterBackfaces);
            Reports own(ToBullet(from), ToBullet(to), flags);
            Reports walked(own.m_from, own.m_to, flags);
            surface.performRaycast(&own, own.m_from, own.m_to);
            rays->Cast(walked);
            ASSERT_EQ(walked.reports, own.reports) << building << " ray " << ray;
            hits += !own.reports.empty();
        }
        EXPECT_GT(hits, 5'000) << building;
    }
}

}  // namespace
}  // namespace engine::physics
