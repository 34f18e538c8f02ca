/*
 * Checks how drags and keys become swipes, first by classifying bare drags and then by feeding a
 * Gestures object frame by frame. Calls to Input take effect when a frame runs, so a step changes
 * Input, calls Frame and looks at the swipe it returns. Input outlives a test, so the tests that
 * press something end with ReleaseAll and two frames: one reports the releases, the next forgets
 * the pointers.
 */
#include "engine/input/Gestures.h"
#include "support/Frames.h"

namespace {

using namespace engine;
using support::RunFrames;

/// Runs a frame and lets the recogniser see it.
Swipe Frame(Gestures& gestures) {
    RunFrames();
    return gestures.Update();
}

TEST(Gestures, ADragIsClassifiedByItsLongerAxisOnceItPassesTheDistance) {
    struct Case {
        Vec2 drag;
        Swipe swipe;
    };
    // Y grows upwards, so a negative y is Down. The distance must be more than 20: {12, 16} is
    // exactly 20 long, since 144 + 256 = 400, and gives nothing. {30, 30} is long enough but has
    // no longer axis.
    for (const Case& c : {Case{{21, 0}, Swipe::Right}, Case{{-30, 10}, Swipe::Left}, Case{{5, -25}, Swipe::Down},
                          Case{{-5, 40}, Swipe::Up}, Case{{20, 0}, Swipe::None}, Case{{12, 16}, Swipe::None},
                          Case{{30, 30}, Swipe::None}, Case{{-30, -30}, Swipe::None}}) {
        EXPECT_EQ(Gestures::Classify(c.drag), c.swipe) << c.drag.x << ", " << c.drag.y;
    }
    for (const Swipe swipe : {Swipe::Right, Swipe::Left, Swipe::Down, Swipe::Up})
        EXPECT_EQ(Gestures::Classify(Gestures::DragFor(swipe, 21)), swipe);
}

TEST(Gestures, OnePressGivesOneSwipeAsSoonAsItPassesTwentyPixels) {
    Gestures gestures;
    Input::PressPointer(0, {100, 100});
    EXPECT_EQ(Frame(gestures), Swipe::None);
    EXPECT_TRUE(gestures.IsTracking());
    EXPECT_EQ(gestures.PressedAt(), Vec2(100, 100));

    Input::MovePointer(0, {120, 100});
    EXPECT_EQ(Frame(gestures), Swipe::None) << "exactly twenty pixels is not yet a swipe";
    Input::MovePointer(0, {121, 100});
    EXPECT_EQ(Frame(gestures), Swipe::Right);
    EXPECT_EQ(gestures.Recognised(), Swipe::Right);
    // A swipe is reported for one frame, and Recognised forgets it along with Update.
    EXPECT_EQ(Frame(gestures), Swipe::None);
    EXPECT_EQ(gestures.Recognised(), Swipe::None);

    Input::MovePointer(0, {100, 300});
    EXPECT_EQ(Frame(gestures), Swipe::None) << "a finger held after its swipe gives no second one";

    Input::ReleasePointer(0, {100, 300});
    Frame(gestures);
    // A new press after a release is measured from its own start, so the move below is 50 pixels
    // down from (100, 300).
    Input::PressPointer(0, {100, 300});
    Frame(gestures);
    Input::MovePointer(0, {100, 250});
    EXPECT_EQ(Frame(gestures), Swipe::Down);
    Input::ReleaseAll();
    RunFrames(2);
}

TEST(Gestures, ADiagonalEndsThePressAndTheMouseAndKeysSwipeToo) {
    Gestures gestures;
    Input::MovePointer(kMousePointer, {50, 50});
    Input::PressPointer(kMousePointer, {50, 50});
    Frame(gestures);
    Input::MovePointer(kMousePointer, {80, 80});
    EXPECT_EQ(Frame(gestures), Swipe::None);
    EXPECT_FALSE(gestures.IsTracking()) << "an exact diagonal ends the press without a swipe";
    // Measured from the press at (50, 50) this would be (30, 150), a clear Up, but the diagonal
    // has already used up the press.
    Input::MovePointer(kMousePointer, {80, 200});
    EXPECT_EQ(Frame(gestures), Swipe::None);

    Input::ReleasePointer(kMousePointer, {80, 200});
    Frame(gestures);
    Input::PressPointer(kMousePointer, {80, 200});
    Frame(gestures);
    Input::MovePointer(kMousePointer, {40, 190});
    EXPECT_EQ(Frame(gestures), Swipe::Left);
    Input::ReleasePointer(kMousePointer, {40, 190});
    Frame(gestures);

    Input::PressKey(Key::Up);
    EXPECT_EQ(Frame(gestures), Swipe::Up);
    EXPECT_EQ(Frame(gestures), Swipe::None) << "a held key swipes once";
    Input::ReleaseKey(Key::Up);
    // A key that stands for no direction gives no swipe, even in the frame it goes down.
    Input::PressKey(Key::A);
    EXPECT_EQ(Frame(gestures), Swipe::None);
    Input::ReleaseAll();
    RunFrames(2);
}

}  // namespace
