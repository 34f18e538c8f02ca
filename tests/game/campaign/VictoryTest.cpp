/*
 * Wins real battles and examines the result window that follows. The fixture enters the first
 * mission, wins it and hands back the window once it has had time to settle. Tests that need a
 * special profile, savings pot or battle state set it before the win, then read texts, positions
 * and balances from the window. The layout tests resize the display and compare the gold panel
 * with its neighbours.
 */
#include <initializer_list>

#include "apps/drive/Sight.h"
#include "engine/render/Display.h"
#include "engine/ui/Label.h"
#include "game/battle/GameResult.h"
#include "game/campaign/Mission.h"
#include "game/campaign/settlement/SettlementWindows.h"
#include "game/core/language/LanguageController.h"
#include "game/data/profile/Player.h"
#include "game/sdk/ads/AdsItem.h"
#include "game/sdk/ads/UIAdsController.h"
#include "game/shop/SavingPotController.h"
#include "game/ui/framework/UIModel.h"
#include "support/Battle.h"
#include "support/Frames.h"

namespace game {
namespace {

class Victory : public support::BattleTest {
protected:
    /// Wins the first mission and waits for its result.
    Ref<VictorySettlementUI> WinFirstMission() {
        Enter(100101);
        StartFight();
        Win();
        EXPECT_TRUE(support::RunUntil([] { return Windows().IsOpen(WinName::VictorySettlementUI); }, 10));
        support::RunSeconds(2);
        return Windows().Get(WinName::VictorySettlementUI)->viewBase().As<VictorySettlementUI>();
    }
};

TEST_F(Victory, TheTrialBarStopsAtItsGoal) {
    Player::player->SetOpenChallengeForVip(true);
    // Twelve is past the goal of ten on purpose: the text must stop at 10/10, and the bar's offset
    // must equal the mask's width instead of running beyond it.
    Player::player->headKillCountForVip = 12;
    const Ref<VictorySettlementUI> window = WinFirstMission();
    ASSERT_TRUE(window);
    EXPECT_TRUE(drive::IsVisible("vipChalleng"));
    EXPECT_EQ(drive::TextOf("progressArgs"), "10/10");
    const Ref<Widget> bar = drive::RequireVisible("progressImage").First();
    const Ref<Widget> mask = drive::RequireVisible("progressMask").First();
    EXPECT_NEAR(bar->AnchoredPosition().x, mask->Width(), 0.01f);
    Shot("victory-trial");
}

TEST_F(Victory, AnAdPaysTheGoldAgainAtItsRateAndPlaysItsEffect) {
    const Ref<VictorySettlementUI> window = WinFirstMission();
    ASSERT_TRUE(window);
    const Ref<GameResult> result = Battle().m_mission->gameResult;
    ASSERT_TRUE(result);
    const int rate = static_cast<int>(UIAdsController::Instance().GetRewardResult(RewardAdsType::DoubleSideReward));
    // Read after the win and before the ad, so the ad has to add only the rest: with a reward of
    // 200 and a rate of 3 the balance grows by 400, while the window's total reads 600.
    const int64_t before = Player::player->gold->OwnCount();
    window->GetDoubleReward();
    EXPECT_EQ(Player::player->gold->OwnCount(), before + result->TotalReward() * (rate - 1));
    // The effect and the hidden button are checked at once, with no frame in between. The total is
    // read only two seconds later.
    EXPECT_TRUE(drive::IsVisible("DoubleEffect"));
    EXPECT_FALSE(drive::IsVisible("DoubleMainButton"));
    support::RunSeconds(2);
    EXPECT_EQ(drive::TextOf("TotalText"), ToText(result->TotalReward() * rate));
    Shot("victory-doubled");
}

// The pot's card at a victory stays readable: a full pot shows it in its picture while its sum keeps its size, and an
// empty one still shows its picture over its "0".
TEST_F(Victory, ThePotsCardShowsItsPictureAndAReadableSum) {
    SavingPotInfo& pot = *SavingPotController::Instance().goldPig;
    pot.IsUnlock = true;
    // The pot is filled before the win, so the card is first shown for a full pot.
    pot.currentValue = pot.max();
    SavingPotController::Instance().lastAddMoeny = 0;
    ASSERT_TRUE(WinFirstMission());
    support::RunSeconds(4);
    const Ref<Entity> card = drive::RequireVisible("GoldPigTip").First();
    EXPECT_TRUE(card->FindDescendant("Pig")->IsActive());
    const Ref<Entity> sum = card->FindDescendant("ValueContent");
    EXPECT_FLOAT_EQ(sum->LocalScale().x, 1);
    EXPECT_NE(sum->FindDescendant("CurrentValueText")->Get<Label>()->color.HexRgb(), Color::kRed.HexRgb());
    Shot("victory-full-pot");

    pot.currentValue = 0;
    // The value is changed directly, so the pot is told to refresh and a frame runs before the
    // same card is looked at again.
    pot.OnRefreshState();
    support::RunFrames();
    EXPECT_TRUE(card->FindDescendant("Pig")->IsActive()) << "an empty pot still shows what it is";
    Shot("victory-empty-pot");
}

TEST_F(Victory, BeforeTheGovernorshipTheTitleIsTheUnrest) {
    Enter(700101);
    StartFight();
    // Set once the fight has begun and before the win, so that the result window already finds it
    // when it picks its title.
    Battle().isPreGovern = true;
    Win();
    ASSERT_TRUE(support::RunUntil([] { return Windows().IsOpen(WinName::VictorySettlementUI); }, 10));
    support::RunSeconds(2);
    EXPECT_EQ(drive::TextOf("MissionNameText"), ToUpper(Tr("mp43")));
}

/// At 4:3, 16:9 and 21:9 the gold panel covers none of those widgets.
void ExpectGoldClearOf(std::initializer_list<const char*> others) {
    for (const auto& [width, height] : {std::pair{1440, 1080}, {1920, 1080}, {2520, 1080}}) {
        Display::Resize(width, height);
        support::RunFrames(2);
        // The gold's rectangle is measured again at each size, after two frames. The other widgets
        // are compared only with the gold, not with one another.
        const Rect gold = drive::RequireVisible("VictorySettlementUI/Gold").First()->ScreenRect();
        for (const char* other : others) {
            EXPECT_FALSE(gold.Overlaps(drive::RequireVisible(other).First()->ScreenRect()))
                << width << "x" << height << ": the gold covers " << other;
        }
    }
}

TEST_F(Victory, TheGoldStaysClearOfTheStarsAndTheMissionOnEveryScreen) {
    ASSERT_TRUE(WinFirstMission());
    ExpectGoldClearOf({"StarContent", "MissionNameText", "Banner"});
}

TEST_F(Victory, ALandingsSevenGoldRowsEndAboveTheRowOfButtons) {
    const Ref<VictorySettlementUI> window = WinFirstMission();
    ASSERT_TRUE(window);
    // A landing won for the first time, with gold for its kills, shows every row that the panel has.
    for (const char* row : {"beachlandReward", "cardRewardObj", "totalcardObj"})
        window->entity->FindDescendant(row)->SetActive(true);
    ExpectGoldClearOf({"VictorySettlementUI/Buttons", "StarContent", "MissionNameText"});
}

}  // namespace
}  // namespace game
