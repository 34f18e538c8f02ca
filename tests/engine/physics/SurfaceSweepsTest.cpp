#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "engine/physics/world/Shape.h"

namespace engine::physics {
namespace {

/// A flat floor with a small wall standing on it across the flight's line, far enough on that the first steps' look
/// ahead cannot reach it.
std::vector<Vec3> FloorWithWall() {
    return {
        {-20, 0, -20}, {20, 0, -20},  {20, 0, 20},  {-20, 0, -20}, {20, 0, 20},  {-20, 0, 20},
        {6, 0, -0.5f}, {6, 2, -0.5f}, {6, 0, 0.5f}, {6, 2, -0.5f}, {6, 2, 0.5f}, {6, 0, 0.5f},
    };
}

/// Steps of a box along a line through one kept surface give what each step gives through a surface of its own, which
/// has learnt nothing of the steps before: the boxes that earlier steps found empty never hide a triangle from a
/// later one, whether the line runs into the wall, passes beside it, sinks into the floor or turns back.
TEST(SurfaceSweeps, StepsThroughAKeptSurfaceMeetWhatStepsThroughANewOneMeet) {
    const std::vector<Vec3> corners = FloorWithWall();
    const Shape::Pointer box = Shape::Box({0.1f, 0.1f, 0.3f});
    // The surface's own pose is turned and moved, so that its space differs from the world's.
    const Pose surfacePose{{1, -0.25f, 2}, glm::angleAxis(0.3f, Vec3(0, 1, 0))};
    const auto toWorld = [&](Vec3 local) { return surfacePose.position + surfacePose.rotation * local; };
    const Quat turn = surfacePose.rotation;
    struct Flight {
        const char* what;
        Vec3 from;
        Vec3 step;
        int steps;
        /// How many of its steps touch.
        int touching;
    };
    const Flight flights[] = {
        {"into the wall", {-4, 1, 0}, {0.3f, 0, 0}, 40, 1},
        {"beside the wall", {-4, 1, 1.5f}, {0.3f, 0, 0}, 40, 0},
        {"sinking into the floor", {-4, 1.2f, 3}, {0.3f, -0.04f, 0}, 40, 1},
        {"back and forth", {3, 1, 0}, {0.35f, 0, 0}, 20, 1},
    };
    for (const Flight& flight : flights) {
        SCOPED_TRACE(flight.what);
        const Shape::Pointer kept = Shape::Surface(corners);
        int touching = 0;
        Vec3 at = flight.from;
        Vec3 step = flight.step;
        for (int index = 0; index < flight.steps; ++index) {
            // The last flight turns back a little before the wall, and then on again.
            if (flight.what == flights[3].what && (index == 6 || index == 8)) step = -step;
            const Pose from{toWorld(at), turn};
            const Vec3 travel = turn * step;
            const auto touch = box->Sweep(from, travel, *kept, surfacePose);
            const auto fresh = box->Sweep(from, travel, *Shape::Surface(corners), surfacePose);
            ASSERT_EQ(touch.has_value(), fresh.has_value()) << "step " << index;
            if (touch) {
                EXPECT_EQ(std::memcmp(&touch->fraction, &fresh->fraction, sizeof(float)), 0) << "step " << index;
                ++touching;
                break;
            }
            at += step;
        }
        EXPECT_EQ(touching, flight.touching);
    }
}

}  // namespace
}  // namespace engine::physics
