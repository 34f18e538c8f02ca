#include "apps/drive/Sight.h"
#include "game/core/events/Events.h"
#include "game/ui/battle/MiniGameWindows.h"
#include "support/Game.h"

namespace game {
namespace {

using namespace support;

class LockSuccess : public GameTest {};

TEST_F(LockSuccess, ShowsItsTextAndGoesByItself) {
    Open(LockSuccessPopArgs{"Lock opened!"});
    Shot("lock-success");
    EXPECT_EQ(drive::TextOf("LockSuccessPop/Title"), "Lock opened!");
    PressBack();
    EXPECT_TRUE(Windows().IsOpen(WinName::LockSuccessPop));
    RunSeconds(2.5f);
    EXPECT_FALSE(Windows().IsOpen(WinName::LockSuccessPop));

    Open(WinName::LockSuccessPop, {42});
    EXPECT_TRUE(Windows().IsOpen(WinName::LockSuccessPop));
}

TEST_F(LockSuccess, HoldsThePlayersInputNoMoreThanAMomentAsItComesAndGoes) {
    Windows().PopupWin(LockSuccessPopArgs{"Lock opened!"});
    int frozenFrames = 0;
    ASSERT_TRUE(RunUntil(
        [&] {
            frozenFrames += Windows().isFreezed();
            return !Windows().IsOpen(WinName::LockSuccessPop) && !Windows().isFreezed();
        },
        4));
    // A window's opening takes a frame or two; the banner adds no animation of its own that holds the fight's input.
    EXPECT_LE(frozenFrames, 4);
}

}  // namespace
}  // namespace game
