/*
 * Exercises the player's profile inside a launched game, where purchases, subscriptions, levels
 * and stamina act together with windows and events. The fixture swaps two windows for a recorder
 * before launching, so a test can read the arguments a window was opened with. Stamina figures
 * start from a full campaign pool of 10, and the expected values follow from each test's own
 * changes. The last test launches a second run to show that the first one's objects no longer act.
 */
#include "game/core/events/Events.h"
#include "game/data/profile/Player.h"
#include "game/progression/PlayerLevels.h"
#include "game/ui/framework/UIViewBase.h"
#include "support/Content.h"
#include "support/Game.h"

namespace game {
namespace {

/// Takes the place of a window, to see what it is opened with.
struct ArgumentRecorder : UIViewBase {
    // Static, because the tests never hold the window itself. Both recorded windows share it, so
    // it shows only the latest opening.
    static inline Args seen;

    void Refresh(const Args& args) override { seen = args; }
};

REGISTER_CLASS(ArgumentRecorder);

struct ProfileInGame : support::GameTest {
    Ref<Player> player;

    void SetUp() override {
        support::AddContent({{"ui/recorders.yaml",
                              "UI/CurrencyRecommendationPopUI: {size: 100, ArgumentRecorder: }\n"
                              "UI/GeneralTipWindowUI: {size: 100, ArgumentRecorder: }"}});
        Launch();
        player = Player::player;
    }
    EnergyValue& Stamina() const { return *player->energyValue; }
};

TEST_F(ProfileInGame, APurchaseThatFallsShortOffersTheRestAndIsMadeOnceAfterToppingUp) {
    // One point costs 3 diamonds: with 1 owned the offer is for the missing 2. After earning 10
    // there are 11, and the purchase leaves 8.
    player->diamond->Earn(1);
    Stamina().ChangeEnergy(-5);
    EXPECT_FALSE(Stamina().BuyOneEnergy(PurchaseType::Diamond));
    Settle();
    EXPECT_EQ(ArgumentRecorder::seen[0].As<PurchaseType>(), PurchaseType::Diamond);
    EXPECT_EQ(ArgumentRecorder::seen[1].As<int64_t>(), 2);
    EXPECT_EQ(player->diamond->OwnCount(), 1);

    player->diamond->Earn(10);
    Events::Event_PopRewardEnd.Dispatch();
    // The second dispatch must find nothing waiting. A repeated purchase would leave 5 diamonds
    // and 7 stamina.
    Events::Event_PopRewardEnd.Dispatch();
    EXPECT_EQ(player->diamond->OwnCount(), 8);
    EXPECT_EQ(Stamina().energyValue, 6);
}

TEST_F(ProfileInGame, AGrantedSubscriptionFollowsOnFromTheLast) {
    const DateTime start = DateTime::Now();
    // The text is a count and a unit: "2_1" is two weeks and "1_2" is one month. The second grant
    // is added to the end of the first, not to today.
    player->SetLocalVip(SubscribeGoodsType::vipPlus, "2_1");
    Settle();
    EXPECT_EQ(ArgumentRecorder::seen[0].As<std::string>(), "2 Week");
    player->SetLocalVip(SubscribeGoodsType::vipPlus, "1_2");
    EXPECT_EQ(player->data->PVPPremiumPlusLocalEndTime.Date(), start.AddDays(14).AddMonths(1).Date());
    EXPECT_TRUE(player->CheckHavePVPPremium());
}

TEST_F(ProfileInGame, VipPeriodsAddUpAndItsLossTakesTheStaminaBonusOnce) {
    player->VIPChange(true, VipMode::Week, true);
    // The first week is a trial and lasts three days. The month is added to that end, and NoSelect
    // adds no time.
    const DateTime trialEnd = DateTime::Now().AddDays(3);
    EXPECT_EQ(player->data->VipName, "Member27");
    player->VIPChange(true, VipMode::Month, false);
    player->VIPChange(true, VipMode::NoSelect, false);
    player->AddEnergyToMax();
    EXPECT_EQ(player->data->VipTime, trialEnd.AddMonths(1));
    EXPECT_EQ(player->data->VipName, "Member41");
    EXPECT_EQ(Stamina().energyValue, 12);

    // Membership raises the maximum from 10 to 12, and losing it takes those 2 points back. The
    // level-up then adds 5, and a second loss must leave the 15 untouched.
    player->VIPChange(false, VipMode::NoSelect, false);
    EXPECT_EQ(Stamina().energyValue, 10);
    Stamina().LevelUpAddEnergy();
    player->VIPChange(false, VipMode::NoSelect, false);
    EXPECT_EQ(Stamina().energyValue, 15);
}

TEST_F(ProfileInGame, RankListsUnlockOneBattleAtATime) {
    player->SetCupNum(151);
    // 151 cups are enough for both lists, yet each battle opens only one, the hourly list first.
    player->AddPVPNewBattleNum();
    EXPECT_TRUE(player->data->UnlockPVPHourRankList);
    EXPECT_FALSE(player->data->UnlockPVPDayRankList);
    player->AddPVPNewBattleNum();
    EXPECT_TRUE(player->data->UnlockPVPDayRankList);
}

TEST_F(ProfileInGame, LevellingUpPays) {
    player->level->AddLevel(1);
    // The PVP pool drops from 5 to 2 and the PVP level brings it back to 5. The campaign level
    // instead lifts stamina past its maximum, from 10 to 15.
    player->pvpEnergyValue->ChangeEnergy(-3);
    player->PVPLevel->AddLevel(1, AddMode::PVP);
    EXPECT_EQ(player->skillPoint->OwnCount(), 1);
    EXPECT_EQ(player->diamond->OwnCount(), 20);
    EXPECT_EQ(player->pvpGold->OwnCount(), 200);
    EXPECT_EQ(Stamina().energyValue, 15);
    EXPECT_EQ(player->pvpEnergyValue->energyValue, 5);
}

TEST_F(ProfileInGame, AnEarlierRunsStaminaStopsWithThatRun) {
    // Ten minutes on, the earlier pool would have two points to save as soon as the next run ticks.
    Stamina().ChangeEnergy(-3);
    // This reference keeps the old pool alive past its run. Without it, the pool could not show
    // that it has stopped.
    const Ref<EnergyValue> earlier = player->energyValue;
    player = nullptr;
    driver.reset();
    host.reset();
    // 600 seconds at 300 per point turn the saved 7 into 9.
    options.date = DateTime::Now().AddSeconds(600);
    Launch();
    player = Player::player;
    EXPECT_EQ(Stamina().energyValue, 9);

    Stamina().ChangeEnergy(-4);
    driver->Wait(301);
    EXPECT_EQ(earlier->energyValue, 7);
    EXPECT_EQ(Stamina().energyValue, 6);
    // The stored value is checked too, since an old pool still ticking could overwrite it with its
    // own count.
    EXPECT_EQ(player->data->energyValue, 6);
}

}  // namespace
}  // namespace game
