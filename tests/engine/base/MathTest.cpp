/*
 * Pins down the exact answers of the math helpers where several would be plausible: ties, wrapped
 * angles, zero vectors, opposite directions and shared edges. Many checks use exact equality on
 * purpose, so a rewrite that is merely close can fail them. Angles are in degrees throughout, and
 * glm::radians converts them where glm itself is called.
 */
#include <gtest/gtest.h>

#include "engine/base/Math.h"
#include "engine/base/Rect.h"

namespace engine {
namespace {

constexpr Vec3 kX{1, 0, 0};
constexpr Vec3 kY{0, 1, 0};
constexpr Vec3 kZ{0, 0, 1};

TEST(Math, RoundsHalvesBothWaysAndSaturates) {
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(RoundToInt(3.5), 4);
    EXPECT_EQ(RoundHalfAwayToInt(-2.5), -3);
    // 0.125 has an exact binary form, so this is a true tie: rounding to even gives 0.12, rounding
    // away from zero 0.13.
    EXPECT_EQ(Round(0.125, 2), 0.12);
    EXPECT_EQ(RoundHalfAway(0.125, 2), 0.13);
    EXPECT_EQ(FloorToInt(kInfinity), std::numeric_limits<int>::max());
    EXPECT_EQ(CeilToInt(std::nan("")), 0);
}

TEST(Math, AnglesWrapTheShortWay) {
    EXPECT_EQ(DeltaAngle(350, 10), 20);
    // Half a turn is reported as +180, never -180, although 10 to -170 counts downwards.
    EXPECT_EQ(DeltaAngle(10, -170), 180);
    // The fraction is held to 1 and the result is not wrapped: 350 + 20 = 370, neither 390 nor 10.
    EXPECT_EQ(LerpAngle(350, 10, 2), 370);
    EXPECT_EQ(MoveTowardsAngle(10, 350, 5), 5);
    EXPECT_NEAR(SignedAngle(kZ, kX, kY), 90, 1e-4);
    EXPECT_NEAR(SignedAngle(Vec2(0, 1), Vec2(1, 0)), -90, 1e-4);
}

TEST(Math, DegenerateVectorsGiveNeutralAnswers) {
    // Lengths up to 1e-5 count as zero, while 2e-5 is already normalized.
    EXPECT_EQ(Normalized(Vec3(1e-5f, 0, 0)), Vec3(0));
    EXPECT_EQ(Normalized(Vec3(2e-5f, 0, 0)), kX);
    EXPECT_EQ(Angle(Vec3(0), -kX - kY - kZ), 0);
    EXPECT_EQ(MoveTowards(kX, kX, 0), kX);
    EXPECT_EQ(FromTo(Vec3(0), kX) * kZ, kZ);
    EXPECT_EQ(ProjectOnPlane(kX, Vec3(0)), kX);
}

TEST(Math, EulerAnglesTurnAboutYThenXThenZExactly) {
    const Vec3 cases[] = {{0, 0, 0},          {90, 0, 0},           {0, -90, 0},
                          {0, 0, 180},        {30, 45, 60},         {-12.5f, 370, 0.001f},
                          {89.9f, 181, -270}, {1e-3f, -1e-3f, 720}, {-0.0f, 25, -0.0f},
                          {0, -0.0f, -40}};
    for (const Vec3& degrees : cases) {
        const Vec3 radians = glm::radians(degrees);
        // The rightmost factor acts on a vector first, so a vector is turned about z, then x, then
        // y, each about the fixed axes.
        const Quat product =
            glm::angleAxis(radians.y, kY) * glm::angleAxis(radians.x, kX) * glm::angleAxis(radians.z, kZ);
        const Quat turned = FromEuler(degrees);
        // Compares components, not rotations, so the negated quaternion, which turns the same way,
        // would fail.
        for (int axis = 0; axis < 4; ++axis) EXPECT_EQ(turned[axis], product[axis]) << degrees.x << degrees.y;
    }
}

TEST(Math, FromToTurnsOneDirectionOntoAnother) {
    // Opposite directions have a zero cross product and so give no axis; a perpendicular one has
    // to be chosen for them.
    const std::pair<Vec3, Vec3> cases[] = {{kZ, kX}, {kX, -kX}, {kY, -kY}, {kZ, kZ}, {{1, 2, 3}, {-4, 0, 1}}};
    for (const auto& [from, to] : cases) EXPECT_LT(Angle(FromTo(from, to) * from, to), 1e-3);
}

TEST(Math, StepsStopAtTheirTarget) {
    EXPECT_EQ(MoveTowards(Vec3(0), kX * 10.0f, 3), kX * 3.0f);
    EXPECT_EQ(MoveTowards(Vec3(0), kX, 3), kX);
    EXPECT_TRUE(Approximately(RotateTowards(kZ * 2.0f, kX, 200), kX * 2.0f));
    // Slerp blends lengths as well as directions: halfway between 1 and 3 is 2.
    EXPECT_TRUE(Approximately(Slerp(kZ, kX * 3.0f, 0.5f), Normalized(kX + kZ) * 2.0f));

    const Quat start = AngleAxis(0, kY);
    // 270 degrees about y is the same as -90, so the short way from start runs through negative
    // angles.
    const Quat end = AngleAxis(270, kY);
    EXPECT_EQ(Angle(RotateTowards(start, end, 30), AngleAxis(-30, kY)), 0);
    EXPECT_EQ(RotateTowards(start, end, 100), end);
    EXPECT_EQ(Angle(Slerp(start, end, 7), end), 0);
    EXPECT_EQ(Angle(Lerp(start, end, 0.5f), AngleAxis(-45, kY)), 0);
    // Angle reports tiny turns as exactly 0, which is why the checks above can ask for 0 despite
    // rounding.
    EXPECT_EQ(Angle(start, AngleAxis(0.1f, kY)), 0);
    EXPECT_GT(Angle(start, AngleAxis(0.3f, kY)), 0);
}

TEST(Math, SmoothDampDoesNotDependOnTheFrameRate) {
    float velocity = 0;
    const float inOneStep = SmoothDamp(0, 10, velocity, 0.5f, 0.4f);
    // The velocity carries over from step to step, so it must be cleared before the second run.
    // Both follow 10 * (1 - 2.6 * e^-1.6), about 4.75.
    velocity = 0;
    float inFourSteps = 0;
    for (int step = 0; step < 4; ++step) inFourSteps = SmoothDamp(inFourSteps, 10, velocity, 0.5f, 0.1f);
    EXPECT_NEAR(inOneStep, 4.75, 0.01);
    EXPECT_NEAR(inFourSteps, inOneStep, 1e-4);
}

TEST(Rect, TouchingRectanglesShareNothing) {
    const Rect rect{0, 0, 4, 2};
    EXPECT_TRUE(rect.Contains({0, 0}));
    // The left and top or bottom edge at 0 belongs to the rectangle, but x = 4 does not, so
    // neighbours never both claim a point.
    EXPECT_FALSE(rect.Contains({4, 1}));
    EXPECT_FALSE(rect.Overlaps({4, 0, 1, 1}));
    EXPECT_EQ(rect.Intersection({3, 1, 5, 5}), (Rect{3, 1, 1, 1}));
}

TEST(Bounds, RaysMeetTheGrownBox) {
    Bounds box{{0, 0, 5}, {2, 2, 2}};
    box.Encapsulate(Vec3(0, 0, 2));
    // The box now begins at z = 2. The answer is a distance, not a multiple of the direction's
    // length 9. A start inside gives 0, which is still a hit, unlike the empty results below.
    EXPECT_EQ(box.Raycast({Vec3(0), kZ * 9.0f}), 2);
    EXPECT_EQ(box.Raycast({{0, 0, 5}, kX}), 0);
    EXPECT_FALSE(box.Raycast({Vec3(0), -kZ}));
    EXPECT_FALSE(box.Raycast({{2, 0, 0}, kZ}));
}

}  // namespace
}  // namespace engine
