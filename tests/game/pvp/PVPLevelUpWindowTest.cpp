/*
 * Drives two PVP windows the way a player would: opens them, lets the game run, taps, and reads
 * the widgets afterwards. The level-up window is followed through two phases, since time has to
 * pass before its confirm button can close it. The rank pass is scrolled by moving its content
 * directly, and frames then run before its buttons are read.
 */
#include "engine/ui/Label.h"
#include "game/data/profile/ProfileEnums.h"
#include "game/pass/ui/CheckPassItem.h"
#include "game/pvp/ui/PVPLevelUpWindow.h"
#include "game/pvp/ui/PVPWindows.h"
#include "support/Frames.h"
#include "support/Game.h"

namespace game {
namespace {

class PVPLevelUpWindow : public support::GameTest {
protected:
    static Ref<PlayerPVPLevelUpWindowUI> Window() {
        return Windows().ViewOf<PlayerPVPLevelUpWindowUI>(WinName::PlayerPVPLevelUpWindowUI);
    }
};

TEST_F(PVPLevelUpWindow, TheNewLevelGivesWayToItsRewardsWhichAloneCanCloseIt) {
    Open(PlayerPVPLevelUpWindowUIArgs{1, AddMode::GVE});
    const Ref<PlayerPVPLevelUpWindowUI> window = Window();
    EXPECT_EQ(window->PreLevelText->GetText(), "Rank 0");
    EXPECT_EQ(window->CurrentLevelText->GetText(), "Rank 1");
    EXPECT_EQ(window->DiamondText->GetText(), "x10");
    EXPECT_EQ(window->energyImage->GetSprite(), window->GVESprite);
    Shot("arena-level");
    PressBack();
    EXPECT_TRUE(Windows().IsOpen(WinName::PlayerPVPLevelUpWindowUI)) << "the back key waits for the rewards";

    // Nothing is tapped before this point: 3.2 seconds of game time must be enough for the window
    // to switch to its rewards.
    support::RunSeconds(3.2f);
    EXPECT_TRUE(window->RewardContentOpen) << "the rewards come by themselves";
    Shot("arena-level-rewards");
    Tap("PlayerPVPLevelUpWindowUI/ConfirmButton");
    EXPECT_FALSE(Windows().IsOpen(WinName::PlayerPVPLevelUpWindowUI));
}

TEST_F(PVPLevelUpWindow, TheRankPassOffersAWayBackToTheOwnRungOnlyWhenItIsOutOfView) {
    Open(WinName::PVPLevelRewardUI);
    const Ref<PVPLevelRewardUI> pass = Windows().ViewOf<PVPLevelRewardUI>(WinName::PVPLevelRewardUI);
    support::RunFrames(2);
    EXPECT_FALSE(pass->pos_btn->IsActiveSelf()) << "an early rung never has one to the right";
    EXPECT_FALSE(pass->left_pos_btn->IsActiveSelf());
    // Moves the content left by its width less 2160, so a content 5000 wide would stand at -2840.
    // The frames after it let the window update its buttons.
    pass->content->SetAnchoredX(-(pass->content->Width() - 2160));
    support::RunFrames(2);
    EXPECT_TRUE(pass->left_pos_btn->IsActiveSelf()) << "scrolled past the player's rung";
    Shot("rank-pass-scrolled");
    Tap("PVPLevelRewardUI/left_pos_btn");
    support::RunFrames(2);
    EXPECT_FALSE(pass->left_pos_btn->IsActiveSelf());
}

}  // namespace
}  // namespace game
