/*
 * Checks that Input loses nothing when several things happen between two frames. The calls queue
 * up what happened, and RunFrames then shows it in steps that a game looking once a frame can
 * follow. Pointers, keys and the typing switch are static state, so the order of calls and frames
 * within a test matters.
 */
#include "engine/input/Input.h"
#include "support/Frames.h"

namespace {

using namespace engine;
using support::RunFrames;

TEST(Input, AClickWithinOneFrameIsSpreadOverTwoAndCountsWhereItHappened) {
    Input::MovePointer(kMousePointer, {0, 0});
    Input::MovePointer(kMousePointer, {4, 0});
    Input::PressPointer(kMousePointer, {10, 5});
    Input::ReleasePointer(kMousePointer, {30, 5});
    Input::MovePointer(kMousePointer, {90, 5});

    RunFrames();
    EXPECT_TRUE(Input::PrimaryPointer().wentDown);
    // The moves before the press add up, from (0, 0) by way of (4, 0) to (10, 5). The release
    // waits for the second frame and the move after it for the third.
    EXPECT_EQ(Input::PrimaryPointer().delta, Vec2(10, 5));
    RunFrames();
    EXPECT_TRUE(Input::PrimaryPointer().wentUp);
    EXPECT_EQ(Input::PrimaryPointer().position, Vec2(30, 5));
    RunFrames();
    EXPECT_FALSE(Input::PrimaryPointer().wentUp);
    EXPECT_EQ(Input::PrimaryPointer().position, Vec2(90, 5));
}

TEST(Input, TheFirstFingerIsPrimaryAndLiftedFingersAreForgotten) {
    Input::PressPointer(3, {1, 1});
    Input::PressPointer(0, {2, 2});
    RunFrames();
    // The order of pressing decides, not the lower id.
    EXPECT_EQ(Input::PrimaryPointer().id, 3);

    Input::ReleaseAll();
    RunFrames();
    // Lifted fingers stay listed for one frame, marked as cancelled, so that the game can see them
    // end.
    ASSERT_EQ(Input::Pointers().size(), 2u);
    EXPECT_TRUE(Input::Pointers()[1].cancelled);
    RunFrames();
    EXPECT_TRUE(Input::Pointers().empty());
}

TEST(Input, AQuickKeyIsNotLostAndTypingHidesKeysFromTheGame) {
    Input::PressKey(Key::O);
    Input::ReleaseKey(Key::O);
    RunFrames();
    EXPECT_TRUE(Input::KeyWentDown(Key::O));
    RunFrames();
    EXPECT_TRUE(Input::KeyWentUp(Key::O));

    Input::SetTyping(true);
    Input::PressKey(Key::O);
    Input::Type("o");
    Input::ReleaseKey(Key::O);
    RunFrames();
    // The key and the text it typed are kept in the order they came, and the release adds no
    // keystroke.
    EXPECT_EQ(Input::Keystrokes(), (std::vector<Keystroke>{Key::O, "o"}));
    EXPECT_FALSE(Input::KeyWentDown(Key::O) || Input::KeyWentUp(Key::O));
}

}  // namespace
