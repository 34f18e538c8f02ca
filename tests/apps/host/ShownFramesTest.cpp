// What the window tells of its frames: the hub is said to take clicks only from the frame at which its entries do.

#include "apps/host/ShownFrames.h"
#include "engine/input/Key.h"
#include "support/Game.h"

namespace {

using namespace engine;
using game::WinName;

class ShownFrames : public support::GameTest {};

TEST_F(ShownFrames, TheHubIsSaidToTakeClicksFromTheFrameAtWhichAnEntryTakesOne) {
    Open(WinName::LevelSelectUI);
    Settle();
    driver->PressKey(Key::Escape);
    ASSERT_TRUE(driver->WaitUntil([] { return !Windows().IsOpen(WinName::SubpageUI); }, 1));
    // Back at the hub its opening ends, and for a moment after it the entries still take no click.
    int unheldFrames = 0;
    for (int frame = 0; frame < 100 && !host::IsHubTakingClicks(); ++frame) {
        driver->Step();
        if (Windows().IsOpen(WinName::SubpageUI) && !Windows().isFreezed()) ++unheldFrames;
    }
    ASSERT_TRUE(host::IsHubTakingClicks());
    EXPECT_GT(unheldFrames, 0);

    const List<Ref<Widget>> shop = drive::FindVisible("BtnPackages");
    ASSERT_FALSE(shop.IsEmpty());
    driver->HoldAt(shop.First()->ScreenRect().Center(), 0);
    EXPECT_TRUE(driver->WaitUntil([] { return Windows().IsOpen(WinName::BuyItemUI); }, 3));
}

}  // namespace
