/*
 * Feeds made-up turning rates and attitudes into the input layer and checks what two readers make
 * of them. GameGyroscope smooths the rate into temp while it is started; GyroscopeController turns
 * the attitude into angles and measures them against a start angle. Tilt reports a reading and
 * runs frames before anything is checked. Device state and the controller can outlive a test, so
 * TearDown puts both back.
 */
#include "engine/input/Input.h"
#include "game/core/device/GameGyroscope.h"
#include "game/core/device/GyroscopeController.h"
#include "support/Frames.h"

namespace game {
namespace {

using support::RunFrames;
using support::RunSeconds;

constexpr float kClose = 1e-3f;

/// A phone's gyroscope for the length of a test; the machine goes back to having none.
class Gyroscopes : public testing::Test {
protected:
    void TearDown() override {
        Input::ReportGyroscope(false);
        Input::ReportTilt(Vec3(0), Quat());
        RunFrames();
        // A controller left alive would carry its startAngle and gyinfo into the next test.
        if (const Ref<GyroscopeController> live = GyroscopeController::Instance()) live->entity->DestroyNow();
    }

    static void Tilt(Vec3 rate, Vec3 degrees) {
        Input::ReportGyroscope(true);
        Input::ReportTilt(rate, FromEuler(degrees));
        RunFrames();
    }
};

TEST_F(Gyroscopes, OnADesktopNothingTiltsAndEveryAngleIsZero) {
    const Ref<GameGyroscope> reader = New<GameGyroscope>();
    reader->StartGyroscope();
    RunSeconds(0.5f);
    EXPECT_EQ(reader->temp, Vec2(0));
    EXPECT_FALSE(Input::DeviceGyroscope().IsEnabled());

    const Ref<GyroscopeController> controller = GyroscopeController::Instance();
    RunFrames();
    EXPECT_EQ(controller->entity->Name(), "GyroscopeController");
    EXPECT_EQ(GyroscopeController::Instance(), controller);
    EXPECT_FALSE(controller->gyinfo);
    EXPECT_EQ(controller->GetAngle(), Vec3(0));
    EXPECT_EQ(controller->GetCurrentAngle(), Vec3(0));
}

TEST_F(Gyroscopes, TheReaderSmoothsTheRateInDegreesTimesItsSensitivityAndStopsOnRequest) {
    const Ref<GameGyroscope> reader = New<GameGyroscope>();
    // The rate is in radians per second, whereas the attitude handed to Tilt is in degrees.
    Tilt({0.5f, 1.0f, 0}, Vec3(0));
    reader->ChangeSensitivity(0.2f);
    reader->ChangeInertia(0.3f);
    reader->StartGyroscope();
    // A second start in a row must not disturb the first: the smoothing still heads for the same
    // value, and one stop below is enough.
    reader->StartGyroscope();
    EXPECT_FLOAT_EQ(Input::DeviceGyroscope().UpdateInterval(), 0.2f);
    RunFrames(2);
    EXPECT_GT(reader->temp.x, 0);
    EXPECT_LT(reader->temp.x, 57.29578f * 0.2f);
    // Each reading starts the smoothing again from where it had got to, so the turn is only ever nearly reached.
    RunSeconds(1);
    // The axes are swapped: temp.x follows the rate about y, 1 × 57.29578 × 0.2 or about 11.46,
    // and temp.y the rate about x, about 5.73.
    EXPECT_NEAR(reader->temp.x, 57.29578f * 0.2f, 0.02f);
    EXPECT_NEAR(reader->temp.y, 0.5f * 57.29578f * 0.2f, 0.01f);
    const Vec2 reached = reader->temp;

    reader->StopGyroscope();
    // A reader still running would pull temp.x towards 2 × 57.29578 × 0.2, about 22.9, so standing
    // still near 11.46 proves that it stopped.
    Input::ReportTilt({2, 2, 0}, Quat());
    RunSeconds(1);
    EXPECT_NEAR(reader->temp.x, reached.x, 0.01f);
    EXPECT_FALSE(Input::DeviceGyroscope().IsEnabled());
}

TEST_F(Gyroscopes, TheControllerReadsTheAttitudeMirroredAndCountsTurnsWithoutSign) {
    Tilt(Vec3(0), {30, 40, 50});
    const Ref<GyroscopeController> controller = GyroscopeController::Instance();
    RunFrames();
    EXPECT_TRUE(controller->gyinfo);
    EXPECT_TRUE(Input::DeviceGyroscope().IsEnabled());
    const Vec3 angle = controller->GetAngle();
    // The signs of x and y are flipped and z is kept: 30, 40, 50 reads as -30, -40, 50.
    EXPECT_NEAR(angle.x, -30, kClose);
    EXPECT_NEAR(angle.y, -40, kClose);
    EXPECT_NEAR(angle.z, 50, kClose);

    controller->SetStartAngle();
    EXPECT_EQ(controller->startAngle, angle);
    // This first call does not give zero, although the start angle was just set to the present
    // one: it gives the sizes of the angles themselves. The call after the next tilt gives
    // differences: x goes from -30 to -20, which is 10, and z from 50 to 70, which is 20.
    const Vec3 first = controller->GetCurrentAngle();
    EXPECT_NEAR(first.x, 30, kClose);
    EXPECT_NEAR(first.z, 50, kClose);
    Tilt(Vec3(0), {20, 40, 70});
    const Vec3 turned = controller->GetCurrentAngle();
    EXPECT_NEAR(turned.x, 10, kClose);
    EXPECT_NEAR(turned.y, 0, kClose);
    EXPECT_NEAR(turned.z, 20, kClose);

    // The device still reports a tilt here, so the zero comes from the switch and not from a
    // missing reading.
    controller->SetEnableGyro(false);
    EXPECT_EQ(controller->GetAngle(), Vec3(0));
}

TEST(Gyroscope, AnAngleFoldsIntoASizeOfTurn) {
    // Whole turns and the sign drop out, and what exceeds half a turn is measured the other way
    // round: 190 gives 360 - 190 = 170, as does -190. The results lie between 0 and 180.
    for (const auto [value, folded] : {std::pair{10.f, 10.f},
                                       {370.f, 10.f},
                                       {-10.f, 10.f},
                                       {190.f, 170.f},
                                       {180.f, 180.f},
                                       {720.f, 0.f},
                                       {-190.f, 170.f}})
        EXPECT_NEAR(GyroscopeController::SetAngle(value), folded, kClose) << value;
}

}  // namespace
}  // namespace game
