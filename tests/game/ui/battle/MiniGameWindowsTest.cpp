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

}  // namespace
}  // namespace game
