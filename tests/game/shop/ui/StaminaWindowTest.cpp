/*
 * Checks the stamina window from the player's side: the price it shows, which pool it fills and
 * what that costs in diamonds. A refill goes through two windows, since the fill button closes the
 * stamina window and a confirmation takes its place. The tests share one player record, so free
 * refills, premium and the arena flags are written straight to it before the window opens. The
 * figures expected afterwards come from the game's own data where the table may set them.
 */
#include "apps/drive/Sight.h"
#include "game/campaign/ChapterController.h"
#include "game/campaign/Mission.h"
#include "game/data/profile/EnergyValue.h"
#include "game/data/profile/Player.h"
#include "game/progression/showcase/UI3DManager.h"
#include "game/sdk/ads/UIAdsController.h"
#include "game/shop/ui/EnergyUI.h"
#include "standin/sdk/Prompt.h"
#include "support/Game.h"

namespace game {
namespace {

using standin::Outcome;
using standin::Topic;

class StaminaWindow : public support::GameTest {
protected:
    // Both helpers look the player up at each call, so they give the current state. A figure to
    // compare with later has to be copied into a local before the tap.
    static EnergyValue& Pool() { return *Player::player->energyValue; }
    static int64_t Diamonds() { return Player::player->diamond->OwnCount(); }

    /// Through the top bar, as a player with some stamina spent.
    void OpenFromHub(int spent) {
        Open(WinName::SubpageUI);
        Pool().ChangeEnergy(static_cast<float>(-spent));
        Tap("btnAddEnergy");
        // A failed assertion here leaves this helper but not the test that called it.
        ASSERT_TRUE(Windows().IsOpen(WinName::EnergyUI));
    }
};

TEST_F(StaminaWindow, TheFirstFullRefillIsFreeAndTheNextCostsDiamonds) {
    OpenFromHub(5);
    EXPECT_EQ(drive::TextOf("EnergyUI/DiamondFillPriceText"), "0");
    Shot("stamina");
    Tap("EnergyUI/DiamondBuyFillButton");
    EXPECT_FALSE(Windows().IsOpen(WinName::EnergyUI));
    EXPECT_EQ(drive::TextOf("DiamondBuyConfirmWindowUI/PriceText"), "0");
    Shot("stamina-confirm");
    Tap("DiamondBuyConfirmWindowUI/Confirm");
    EXPECT_EQ(Pool().energyValue, Pool().MaxEnergy());
    // The counter at 1 marks the free refill as used up; the next test writes it directly to begin
    // at the paid price.
    EXPECT_EQ(Player::player->data->FreeEnergy, 1);

    // The pool has to be below its maximum again, or the last check would hold without a second
    // refill.
    Pool().ChangeEnergy(-5);
    Player::player->diamond->GetObjDirect(1000);
    const int64_t price = Purchase::PriceIn(Pool().energyFull->purchases, PurchaseType::Diamond);
    // A price of zero would let the paid case pass as one more free refill.
    ASSERT_GT(price, 0);
    Tap("btnAddEnergy");
    EXPECT_EQ(drive::TextOf("EnergyUI/DiamondFillPriceText"), std::to_string(price));
    Tap("EnergyUI/DiamondBuyFillButton");
    Tap("DiamondBuyConfirmWindowUI/Confirm");
    EXPECT_EQ(Diamonds(), 1000 - price);
    EXPECT_EQ(Pool().energyValue, Pool().MaxEnergy());
}

TEST_F(StaminaWindow, ShortOfDiamondsThePaidRefillLeadsToTheRecommendation) {
    // With the free refill used and no diamonds granted, Confirm meets a price that the player
    // can't pay.
    Player::player->Write(&PlayerData::FreeEnergy, 1);
    OpenFromHub(5);
    const int before = Pool().energyValue;
    Tap("EnergyUI/DiamondBuyFillButton");
    Tap("DiamondBuyConfirmWindowUI/Confirm");
    EXPECT_EQ(Pool().energyValue, before);
    EXPECT_TRUE(Windows().IsOpen(WinName::CurrencyRecommendationPopUI));
}

TEST_F(StaminaWindow, AnAdGivesItsShareAndTheWindowWidensForIt) {
    standin::Prompt::Script(Topic::RewardedAd, Outcome::Succeed);
    ChapterController::Instance().FindMission(100101)->StoreStation(MissionStation::Complete);
    OpenFromHub(10);
    ASSERT_TRUE(drive::IsVisible("EnergyUI/AdsContent"));
    // Ads and premium both on offer: the widest form.
    EXPECT_EQ(Windows().ViewOf<EnergyUI>(WinName::EnergyUI)->ContentRect->SizeDelta().x, 1680);
    Shot("stamina-ad");
    const int before = Pool().energyValue;
    // Read from the ads controller rather than written out, so the check follows the configured
    // reward.
    const int reward = static_cast<int>(UIAdsController::Instance().GetRewardResult(RewardAdsType::Energy));
    Tap("EnergyUI/VideoBuyButton");
    support::RunSeconds(2);
    EXPECT_EQ(Pool().energyValue, before + reward);
    EXPECT_FALSE(Windows().IsOpen(WinName::EnergyUI));
}

TEST_F(StaminaWindow, ArenaPremiumRefillsFreeAndHidesItsOffer) {
    Player& player = *Player::player;
    // The first free refill is used up beforehand, so the price of 0 below can come from premium
    // alone.
    player.Write(&PlayerData::FreeEnergy, 1);
    player.VIPPlusChange(true, VipPlusMode::Week, false);
    ASSERT_TRUE(player.pvpEnergyValue->PvpVipFree());
    Open(WinName::SubpageUI);
    // As the arena's lobby leaves them; the hub's showcase sets them back at every switch.
    const auto inTheArena = [] {
        UI3DManager::ispvp = true;
        UI3DManager::ispve = false;
    };
    inTheArena();
    Open(WinName::EnergyUI);
    EXPECT_EQ(drive::TextOf("EnergyUI/DiamondFillPriceText"), "0");
    EXPECT_FALSE(drive::IsVisible("EnergyUI/GoPremiumContent"));
    Shot("stamina-arena");

    player.pvpEnergyValue->ChangeEnergy(-3);
    const int64_t diamonds = Diamonds();
    // With a maximum of M and a full pool at the start, this is M - 3, and the refill ends at 2M -
    // 3 instead of stopping at M.
    const int before = player.pvpEnergyValue->energyValue;
    Tap("EnergyUI/DiamondBuyFillButton");
    // The tap has just switched windows, so the flags are set again before the confirmation reads
    // which pool is meant.
    inTheArena();
    Tap("DiamondBuyConfirmWindowUI/Confirm");
    EXPECT_EQ(Diamonds(), diamonds);
    // The arena's pool takes a whole pool more, beyond its maximum.
    EXPECT_EQ(player.pvpEnergyValue->energyValue, before + player.pvpEnergyValue->MaxEnergy());
}

}  // namespace
}  // namespace game
