#include <memory>
#include <random>

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <btBulletCollisionCommon.h>
#include <gtest/gtest.h>

#include "engine/physics/world/Conversions.h"
#include "engine/physics/world/Cores.h"
#include "engine/physics/world/Shape.h"

namespace engine::physics {
namespace {

/// Shapes and poses drawn at random within a few metres, small and large, long and flat.
class Draw {
public:
    btScalar Between(btScalar low, btScalar high) {
        return std::uniform_real_distribution<btScalar>(low, high)(random_);
    }

    btTransform Pose() {
        btQuaternion turn(Between(-1, 1), Between(-1, 1), Between(-1, 1), Between(-1, 1));
        turn.normalize();
        return btTransform(turn, btVector3(Between(-2, 2), Between(-2, 2), Between(-2, 2)));
    }

    std::unique_ptr<btConvexShape> Shape(Core::Kind kind) {
        switch (kind) {
            case Core::Kind::Point: return std::make_unique<btSphereShape>(Between(0.01f, 0.6f));
            // The solver takes two supporting points within a centimetre for one, and so may measure up to that
            // much too far from a shorter segment, where the closed form is exact.
            case Core::Kind::Segment: return std::make_unique<btCapsuleShape>(Between(0.01f, 0.4f), Between(0.02f, 2));
            case Core::Kind::Box: {
                auto box =
                    std::make_unique<btBoxShape>(btVector3(Between(0.02f, 1), Between(0.02f, 1), Between(0.02f, 1)));
                box->setMargin(std::min(box->getMargin(), btScalar(0.01)));
                return box;
            }
            case Core::Kind::Triangle: {
                auto triangle = std::make_unique<btTriangleShape>(Corner(), Corner(), Corner());
                triangle->setMargin(0);
                return triangle;
            }
            case Core::Kind::Other: break;
        }
        return nullptr;
    }

private:
    btVector3 Corner() { return {Between(-1.5f, 1.5f), Between(-1.5f, 1.5f), Between(-1.5f, 1.5f)}; }

    std::mt19937 random_{20261231};
};

/// The solver's distance is the length of a point of the shapes' difference, never less than the true one, and it
/// mostly stops within a ten-thousandth of it; the closed form must agree within that, and find overlaps where it does.
TEST(Cores, TheClosedFormAgreesWithTheSolverForEveryPairItServes) {
    using Kind = Core::Kind;
    const std::pair<Kind, Kind> pairs[] = {
        {Kind::Point, Kind::Point},    {Kind::Point, Kind::Segment},    {Kind::Point, Kind::Box},
        {Kind::Point, Kind::Triangle}, {Kind::Segment, Kind::Point},    {Kind::Segment, Kind::Segment},
        {Kind::Segment, Kind::Box},    {Kind::Segment, Kind::Triangle}, {Kind::Box, Kind::Point},
        {Kind::Box, Kind::Segment},
    };
    Draw draw;
    for (const auto& [firstKind, secondKind] : pairs) {
        int apart = 0, overlapping = 0, stoppedShort = 0;
        for (int trial = 0; trial < 2000; ++trial) {
            const auto first = draw.Shape(firstKind);
            const auto second = draw.Shape(secondKind);
            const btTransform firstPose = draw.Pose();
            const btTransform secondPose = draw.Pose();
            const Core firstCore = Core::Of(*first, firstPose);
            const Core secondCore = Core::Of(*second, secondPose);
            const auto nearest = NearestOfCores(firstCore, secondCore);
            ASSERT_TRUE(nearest);
            const float distance = Distance(nearest->first, nearest->second);

            btGjkEpaSolver2::sResults solved;
            const bool isApart = btGjkEpaSolver2::Distance(first.get(), firstPose, second.get(), secondPose,
                                                           firstPose.getOrigin() - secondPose.getOrigin(), solved);
            SCOPED_TRACE(testing::Message() << static_cast<int>(firstKind) << " against "
                                            << static_cast<int>(secondKind) << ", trial " << trial);
            if (!isApart) {
                ASSERT_EQ(solved.status, btGjkEpaSolver2::sResults::Penetrating);
                EXPECT_LT(distance, 1e-3f);
                ++overlapping;
                continue;
            }
            ++apart;
            // The solver's distance is that of two points of the cores, so the true one is never more.
            EXPECT_LE(distance, solved.distance + 1e-5f);
            const btVector3 normal = firstPose.getBasis() * solved.normal;
            if (distance >= solved.distance * (1 - 2e-4f) - 1e-5f) {
                if (distance > 1e-3f) {
                    EXPECT_GT(Dot((nearest->first - nearest->second) / distance, FromBullet(normal)), 0.999f);
                }
                continue;
            }
            // Now and then the solver stops short between a segment and a box or a triangle; there the closed form
            // must give the least distance of the points along the segment.
            ++stoppedShort;
            const Core& segment = firstKind == Kind::Segment ? firstCore : secondCore;
            const Core& solid = firstKind == Kind::Segment ? secondCore : firstCore;
            ASSERT_EQ(segment.kind, Kind::Segment);
            float least = kInfinity;
            for (int step = 0; step <= 4000; ++step) {
                Core point;
                point.kind = Kind::Point;
                point.a = segment.a + (segment.b - segment.a) * (static_cast<float>(step) / 4000);
                const auto each = NearestOfCores(point, solid);
                least = Min(least, Distance(each->first, each->second));
            }
            EXPECT_NEAR(distance, least, 1e-3f);
        }
        // Both outcomes are drawn wherever cores can overlap by chance, so each branch of the closed form is used.
        EXPECT_GT(apart, 100);
        EXPECT_LE(stoppedShort, apart / 100);
        const bool canOverlap = firstKind == Kind::Box || secondKind == Kind::Box ||
                                (firstKind == Kind::Segment && secondKind == Kind::Triangle);
        if (canOverlap) EXPECT_GT(overlapping, 10);
    }
}

TEST(Cores, PairsWithoutAClosedFormAreLeftToTheSolver) {
    Draw draw;
    const auto box = draw.Shape(Core::Kind::Box);
    const auto triangle = draw.Shape(Core::Kind::Triangle);
    const btConvexHullShape hull;
    const btTransform pose = draw.Pose();
    EXPECT_FALSE(NearestOfCores(Core::Of(*box, pose), Core::Of(*box, pose)));
    EXPECT_FALSE(NearestOfCores(Core::Of(*box, pose), Core::Of(*triangle, pose)));
    EXPECT_FALSE(NearestOfCores(Core::Of(hull, pose), Core::Of(*box, pose)));
}

/// A sweep meets a simple shape where its surface is, whichever way it comes: ahead, at an angle, grazing, or
/// overlapping from the start.
TEST(Cores, SweepsOfSimpleShapesTouchWhereTheSurfacesMeet) {
    const Shape::Pointer ball = Shape::Sphere(0.5f);
    const Shape::Pointer capsule = Shape::Capsule(0.25f, 0.5f);
    const Shape::Pointer box = Shape::Box({0.5f, 0.5f, 0.5f});
    const Quat upright{1, 0, 0, 0};
    struct Case {
        const char* what;
        Shape::Pointer mover;
        Vec3 from;
        Vec3 travel;
        Shape::Pointer target;
        std::optional<float> fraction;
    };
    const Case cases[] = {
        {"ball at ball", ball, {-3, 0, 0}, {4, 0, 0}, ball, 0.5f},
        {"ball at capsule's side", ball, {-3, 0.2f, 0}, {4, 0, 0}, capsule, (3 - 0.75f) / 4},
        {"ball at capsule's end", ball, {0, 3, 0}, {0, -4, 0}, capsule, (3 - 1.25f) / 4},
        {"ball at box", ball, {0, 0, -3}, {0, 0, 4}, box, 0.5f},
        {"capsule at box", capsule, {-3, 0, 0}, {4, 0, 0}, box, (3 - 0.75f) / 4},
        {"box at ball", box, {3, 0, 0}, {-4, 0, 0}, ball, 0.5f},
        {"ball passing a box by", ball, {-3, 1.1f, 0}, {6, 0, 0}, box, std::nullopt},
        {"ball falling short", ball, {-3, 0, 0}, {1.5f, 0, 0}, ball, std::nullopt},
        {"capsules overlapping", capsule, {0.3f, 0, 0}, {1, 0, 0}, capsule, 0.0f},
        {"capsule standing still apart", capsule, {2, 0, 0}, {}, capsule, std::nullopt},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        const auto touch = each.mover->Sweep({each.from, upright}, each.travel, *each.target, {{}, upright});
        ASSERT_EQ(touch.has_value(), each.fraction.has_value());
        if (touch) EXPECT_NEAR(touch->fraction, *each.fraction, 0.002f);
    }
}

}  // namespace
}  // namespace engine::physics
