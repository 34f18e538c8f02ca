/*
 * Checks the rules of the player's profile without launching the whole game, apart from the last
 * test, which steps a host. The fixture starts a profile at a fixed time, and RestartAt starts it
 * again from the same save at another time, which is how the tests tell stored state from state
 * held in memory. Most tests change currencies, stamina, premium or season records and compare
 * exact figures. Time moves only where a test sets the wall clock or runs frames, so dates and
 * recovery periods can be worked out by hand.
 */
#include "apps/host/Host.h"
#include "engine/io/Files.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/ConstKey.h"
#include "game/core/Prompts.h"
#include "game/core/events/Events.h"
#include "game/core/time/Clock.h"
#include "game/data/enums/ShopEnums.h"
#include "game/data/profile/Rewards.h"
#include "game/data/profile/RoleOutfit.h"
#include "game/data/store/LocalFileMgr.h"
#include "game/data/tables/PlayerCollectionTables.h"
#include "game/data/tables/PlayerDeviceTables.h"
#include "game/data/tables/RankTables.h"
#include "support/Content.h"
#include "support/Hooks.h"
#include "support/Profile.h"
#include "support/Throws.h"

namespace game {
namespace {

using support::RunFrames;
using support::RunSeconds;

const DateTime kNow(2025, 3, 5, 12, 0, 0);

/// The shipped pools: 10 campaign points at 300 s each, and 5 PVP points at 900 s.
struct Profile : testing::Test {
    Ref<Player> player;

    Profile() {
        support::RelayFrameHooks();
        RestartAt(kNow);
    }
    // The clock is set first because starting a profile already works out recovery and daily
    // resets from it. The old player is let go before the new one starts, and the save carries
    // over.
    void RestartAt(DateTime time) {
        WallClock::Set(time);
        player = nullptr;
        player = &support::StartProfile();
    }
    // Looked up on each call, because a restart replaces the player and its pools.
    EnergyValue& Stamina() const { return *player->energyValue; }
};

TEST_F(Profile, ANewPlayerGetsAnIdentityThatLastsWithEveryChange) {
    const std::string uid = player->data->UID;
    EXPECT_THAT(uid, testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    EXPECT_FALSE(player->data->HeadImage.empty());
    EXPECT_GE(Table<SeasonData>().GetTableLength(), 100);
    // Frame 999 is granted twice below, but the table may grow by only one row.
    const int portraits = player->OwnHead.Count();
    player->InitName();
    player->gold->Earn(123456789);
    New<HeadFrame>(999)->GetObjDirect(3);
    New<HeadFrame>(999)->GetObjDirect(1);
    // With the local copy gone, the next start has to take the identity from the save and write
    // the local copy again.
    LocalFileMgr::RemoveKey(ConstKey::PlayerServerUID);

    RestartAt(kNow.AddDays(1));
    EXPECT_EQ(player->data->UID, uid);
    EXPECT_EQ(LocalFileMgr::GetString(ConstKey::PlayerServerUID), uid);
    EXPECT_THAT(player->data->nickName, testing::MatchesRegex("Valdu[0-8]{8}"));
    EXPECT_EQ(player->gold->OwnCount(), 123456789);
    // The start time of the tasks stays at the first start, although the restart is a day later.
    EXPECT_EQ(player->data->taskStartTime, kNow);
    EXPECT_EQ(Table<PlayerHeadsData>().GetTableLength(), portraits + 1);
}

TEST_F(Profile, ARestoredSaveIsReadAndWrittenFromThenOn) {
    player->diamond->Earn(50);
    // The archive holds 50 diamonds and full stamina. What is earned and spent after this line
    // must vanish on restoring.
    const std::string archive = DataMgr::Instance().PlayerSql2Json();
    player->diamond->Earn(7);
    Stamina().ChangeEnergy(-4);

    DataMgr::Instance().Json2PlayerSql(archive, false);
    EXPECT_EQ(Stamina().energyValue, 10);
    player->diamond->Earn(1);
    RestartAt(kNow);
    // 50 restored plus 1 earned gives 51, read after a restart, so the live purse wrote into the
    // restored save. Had the 7 survived, this would be 58.
    EXPECT_EQ(player->diamond->OwnCount(), 51);
}

// The clocks of the replaced save neither run on nor write into the restored one, and whoever holds a clock of an id
// that the restored save keeps hears the restored period.
TEST_F(Profile, ARestoredSaveBringsItsOwnClocksAndTheReplacedOnesStop) {
    Clock::AddOrUpdate("kept", TimerMgr::GetNow(), 600);
    const std::string archive = DataMgr::Instance().PlayerSql2Json();
    // Starting 599 seconds ago leaves this clock one second to run, so it would end during the two
    // seconds below if the archive did not give it back its full 600.
    const Ref<Clock> kept = Clock::AddOrUpdate("kept", TimerMgr::GetNow().AddSeconds(-599), 600);
    const Ref<Clock> later = Clock::AddOrUpdate("later", TimerMgr::GetNow(), 1);
    std::string ends;
    kept->OnClockEnd += [&] { ends += "kept "; };
    later->OnClockEnd += [&] { ends += "later "; };

    DataMgr::Instance().Json2PlayerSql(archive, false);
    EXPECT_EQ(Clock::Get("kept"), kept) << "its holder keeps hearing it";
    EXPECT_GT(kept->GetCDTime(), 590);
    EXPECT_FALSE(Clock::Get("later"));
    RunSeconds(2);
    EXPECT_EQ(ends, "");
    EXPECT_FALSE(Table<PlayerTimeData>().Where([](const PlayerTimeData& row) { return row.timeID == "later"; }));
    // More than one second has passed since the restored start, so shortening the period ends the
    // clock on the next frame. Its earlier listener must still be attached.
    kept->totalSeconds = 1;
    RunFrames();
    EXPECT_EQ(ends, "kept ");
}

TEST_F(Profile, MoneyAnnouncesEachChangeAndCountsWhatIsSpent) {
    std::string log;
    player->diamond->OnOwnCountChanged += [&](int64_t from, int64_t to) { log += fmt::format("{}>{} ", from, to); };
    Events::Event_SpendDiamond.Register([&](int64_t cost) { log += fmt::format("spent {} ", cost); });
    player->diamond->percent = 0.5f;
    // Half as much again on 7 is 10.5, cut to 10. The return value is the amount with the bonus.
    EXPECT_EQ(player->diamond->GetObjDirectR(7), 10);
    EXPECT_TRUE(player->diamond->Spend(4));
    // Only the spend given a second argument raises Event_SpendDiamond, after the change of count.
    // Both spends add to GemConsume, so it reaches 10.
    EXPECT_TRUE(player->diamond->Spend(6, {}));
    EXPECT_EQ(log, "0>10 10>6 6>0 spent 6 ");
    EXPECT_EQ(player->data->GemConsume, 10);

    EXPECT_FALSE(player->skillPoint->Spend(1));
    player->pvpGold->Earn(1);
    EXPECT_TRUE(player->data->PlayerUnlockPVPgold);
}

/// Hears what the rules ask of the screens.
struct PromptRecorder : Object, IPrompts {
    std::string heard;

    void OfferCurrency(PurchaseType currency, int64_t shortfall) override {
        heard += fmt::format("{} short by {}", ToString(currency), shortfall);
    }
};

TEST_F(Profile, ASpendThatFallsShortAsksTheScreensToOfferTheRestIfAnyAnswer) {
    // With no prompts installed, a spend that falls short simply fails. Once they are installed,
    // the same call also reports the difference, 5 - 2 = 3, and still takes nothing.
    EXPECT_FALSE(player->diamond->Spend(5));
    const Ref<PromptRecorder> screens = New<PromptRecorder>();
    InstallPrompts(screens);
    player->diamond->Earn(2);
    EXPECT_FALSE(player->diamond->Spend(5));
    EXPECT_EQ(screens->heard, "Diamond short by 3");
    EXPECT_EQ(player->diamond->OwnCount(), 2);
}

TEST_F(Profile, StaminaRecoversWhileTheGameIsClosedAndWhileItRuns) {
    // A cost above the 10 points held is refused whole, so the next line starts from 10 and leaves
    // 2.
    EXPECT_FALSE(Stamina().ChangeEnergy(-11));
    EXPECT_TRUE(Stamina().ChangeEnergy(-8));

    // 1190 seconds hold three full periods of 300 with 290 left over: 2 + 3 = 5 points, and 10
    // seconds to the next.
    RestartAt(kNow.AddSeconds(1190));
    EXPECT_EQ(Stamina().energyValue, 5);
    EXPECT_EQ(Stamina().GetRemainSecondsToNext(), 10);
    // Spending in the middle of a period must not restart it. The next point still comes at second
    // 1200, which the stored time confirms.
    Stamina().ChangeEnergy(-1);
    RunSeconds(12);
    EXPECT_EQ(player->data->energyValue, 5);
    EXPECT_EQ(player->data->energyTime, kNow.AddSeconds(1200));

    // A clock set back neither gives nor takes points.
    RestartAt(kNow.AddDays(-1));
    EXPECT_EQ(Stamina().energyValue, 5);
    RestartAt(kNow.AddDays(1));
    EXPECT_EQ(Stamina().energyValue, 10);
    // A full pool has nothing to recover, and DateTime::Min() stands for that.
    EXPECT_EQ(player->data->energyTime, DateTime::Min());
}

TEST_F(Profile, AFullCampaignPoolIsNotSoldAndARefillStopsAtTheMaximum) {
    player->diamond->Earn(100);
    // Neither a full pool nor one lifted above its maximum by a level can be refilled, and
    // refusing costs nothing.
    EXPECT_FALSE(Stamina().BuyFullEnergy(PurchaseType::Diamond));
    Stamina().LevelUpAddEnergy();
    EXPECT_FALSE(Stamina().BuyOneEnergy(PurchaseType::Diamond));
    EXPECT_EQ(Stamina().energyValue, 15);
    EXPECT_EQ(player->diamond->OwnCount(), 100);

    Stamina().ChangeEnergy(-8);
    // The refill brings 7 up to 10 for 20 diamonds. It does not add a whole pool on top, which
    // would give 17.
    EXPECT_TRUE(Stamina().BuyFullEnergy(PurchaseType::Diamond));
    EXPECT_EQ(Stamina().energyValue, 10);
    EXPECT_EQ(player->diamond->OwnCount(), 80);
}

TEST_F(Profile, PremiumRaisesThePVPPoolAndGivesFreeRefillsEachDay) {
    EnergyValue& pool = *player->pvpEnergyValue;
    EXPECT_FALSE(pool.PvpVipFree());
    player->VIPPlusChange(true, VipPlusMode::Month, false);
    EXPECT_EQ(pool.MaxEnergy(), 8);
    // Premium shortens the 900 seconds to 630, which is seven tenths.
    EXPECT_EQ(pool.RecoveryTime(), 630);
    // The player has no diamonds, so both purchases succeed only as the day's two free refills.
    // Unlike the campaign pool, this one may be filled past its maximum of 8.
    EXPECT_TRUE(pool.BuyOneEnergy(PurchaseType::Diamond));
    EXPECT_TRUE(pool.BuyFullEnergy(PurchaseType::Diamond));
    EXPECT_EQ(pool.energyValue, 14);
    EXPECT_FALSE(pool.PvpVipFree());
    // An earlier date must not renew the free refills, or setting the clock back would give more.
    // Only a later date does.
    WallClock::Set(kNow.AddDays(-1));
    EXPECT_FALSE(pool.PvpVipFree());
    WallClock::Set(kNow.AddDays(1));
    EXPECT_TRUE(pool.PvpVipFree());

    player->PVPPremiumPlusEnd(false);
    // Losing premium cuts the 14 points down to the ordinary maximum of 5, but the record that it
    // was once bought stays.
    EXPECT_EQ(pool.energyValue, 5);
    EXPECT_TRUE(player->data->boughtVIPPlus);
}

TEST_F(Profile, BoughtAndGrantedPremiumEachEndByTheClockAndSaySoOnce) {
    int changes = 0;
    player->Write(&PlayerData::IsVipPlus, true);
    player->SetHavePVPPremiumPlus(kNow.AddDays(1));
    player->Write(&PlayerData::PVPPremiumPlusLocalEndTime, kNow.AddDays(2));
    // Registered after the setup, so that granting the periods is not counted.
    Events::Event_VIPPlusChange.Register([&] { ++changes; });
    // No frame runs between setting the clock and asking, so HaveCheckPass itself has to notice
    // that a period is over.
    const auto hasPassAfter = [&](int days) {
        WallClock::Set(kNow.AddDays(days));
        return player->HaveCheckPass();
    };
    EXPECT_TRUE(hasPassAfter(0));
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(hasPassAfter(1));
    EXPECT_FALSE(player->data->IsVipPlus);
    EXPECT_FALSE(hasPassAfter(2));
    // Going back to a time when both periods still ran does not revive them, because their ending
    // has been stored.
    EXPECT_FALSE(hasPassAfter(0));
    EXPECT_EQ(changes, 3);
}

TEST_F(Profile, DailyCountersStartOverOnAnotherDate) {
    player->SetSealGetNum(2);
    player->UpPlayerWeaponUpCount();
    player->SetThisDayFinishNum(&PlayerData::PVECompleteInfo);
    player->SetThisDayFinishNum(&PlayerData::PVECompleteInfo);
    RestartAt(kNow.AddHours(1));
    EXPECT_EQ(player->data->SealGetNum, 2);
    EXPECT_EQ(player->data->weaponUpCount, 1);
    // The text holds the ticks of the date and the count for it, joined by a bar.
    EXPECT_EQ(player->data->PVECompleteInfo, Format("{0}|2", kNow.Date().Ticks()));

    // A month later the day of the month is the same, so a comparison of day numbers alone would
    // miss the change.
    RestartAt(kNow.AddMonths(1));
    EXPECT_EQ(player->data->SealGetNum, 0);
    EXPECT_EQ(player->data->weaponUpCount, 0);
    EXPECT_EQ(Player::GetThisDayFinishNum(player->data->PVECompleteInfo), 0);
}

TEST_F(Profile, CupsKeepTheirRecordsUntilANewSeason) {
    player->SetCupNum(200);
    // SetCupNum sets the count rather than adding to it, and holds it at zero or above. The
    // season's best is not lowered with it.
    player->SetCupNum(-5);
    EXPECT_EQ(player->data->cup, 0);
    EXPECT_EQ(player->data->currentRankMaxcup, 200);

    player->GetCheckPass();
    // The new season starts from these 60 cups and takes them as its own record, while the
    // all-time record stays at 200. The pass from the old season ends.
    player->PassSeasonCup = 60;
    player->OnNewSeasonStart();
    RestartAt(kNow);
    EXPECT_EQ(player->data->cup, 60);
    EXPECT_EQ(player->data->currentRankMaxcup, 60);
    EXPECT_EQ(player->data->maxcup, 200);
    EXPECT_FALSE(player->HaveCheckPass());
}

TEST_F(Profile, CampStrengthIsBoundedAndATurnOfLuckResetsIt) {
    // The strength stays between -2 and 2. A step against its sign goes to 0 instead of
    // subtracting: from 2, an offset of -1 gives 0, not 1. From 0, -3 is cut to -2.
    for (const auto [offset, strength] : {std::pair{2, 2}, {1, 2}, {0, 2}, {-1, 0}, {-3, -2}, {1, 0}}) {
        player->UpdateCampStrength(offset);
        EXPECT_EQ(player->data->pvpCampStrength, strength) << offset;
    }
}

TEST_F(Profile, RewardsArePaidAndOnlySomeLeaveAWindowForLater) {
    Completion<> later;
    Util::GetReward(CheakPassRewardType::gold, "100", false, later, false);
    // Only the number before the underscore is paid, 30 here.
    Util::GetReward(CheakPassRewardType::diamond, "30_5", false, later, false);
    Util::GetReward(CheakPassRewardType::headFrame, "999", false, later, false);
    EXPECT_EQ(player->gold->OwnCount(), 100);
    EXPECT_EQ(player->diamond->OwnCount(), 30);
    EXPECT_TRUE(player->OwnHead.Contains(999));
    // None of these three rewards leaves a completion behind for the caller to run.
    EXPECT_FALSE(later);
}

TEST_F(Profile, RoleGoldIsKeptInTheRolesRow) {
    const Ref<RoleSuit> suit = New<RoleSuit>();
    suit->RoleID = 77;
    // The row must be in the table before the purse is used, since the purse writes its count into
    // the row of its role.
    Table<RoleSuit>().Insert(suit);
    const Ref<RoleGold> gold = New<RoleGold>(10, 77);
    std::string log;
    // This purse reports the new count first and then the old one, the reverse of the player's
    // other purses. The refused spend reports nothing.
    gold->OnOwnCountChanged += [&](int64_t to, int64_t from) { log += fmt::format("{}<{}", to, from); };
    EXPECT_FALSE(gold->Spend(15));
    EXPECT_TRUE(gold->Spend(4));
    EXPECT_EQ(suit->RoleGold, 6);
    EXPECT_EQ(log, "6<10");
}

TEST_F(Profile, EveryPurseStopsAtTheTopOfItsRangeInsteadOfWrapping) {
    constexpr int64_t kTop = std::numeric_limits<int64_t>::max();
    // Ten below the top, so earning 100 can add only 10, and listeners hear 10 rather than 100.
    player->Write(&PlayerData::gold, kTop - 10);
    std::string log;
    player->gold->OnOwnCountChanged += [&](int64_t from, int64_t to) { log += fmt::format("{} ", to - from); };
    player->gold->Earn(100, false);
    EXPECT_EQ(player->gold->OwnCount(), kTop);
    EXPECT_EQ(log, "10 ") << "the change announced is the change made";
    player->gold->Earn(kTop, false);
    EXPECT_EQ(player->gold->OwnCount(), kTop);
    EXPECT_TRUE(player->gold->Spend(kTop - 5));
    EXPECT_EQ(player->gold->OwnCount(), 5);

    // A bonus on a huge amount is held as well.
    player->Write(&PlayerData::diamond, kTop / 2);
    player->diamond->percent = 0.5f;
    // Both the bonus and the sum would pass the top. The returned amount is held at kTop too,
    // although the purse had room for only about half of it.
    EXPECT_EQ(player->diamond->GetObjDirectR(kTop), kTop);
    EXPECT_EQ(player->diamond->OwnCount(), kTop);

    player->Write(&PlayerData::skillPoint, kTop - 1);
    player->skillPoint->GetObjDirect(2);
    EXPECT_EQ(player->skillPoint->OwnCount(), kTop);

    const Ref<RoleSuit> suit = New<RoleSuit>();
    suit->RoleID = 78;
    Table<RoleSuit>().Insert(suit);
    // The role's purse has to stop in the same way and also store the held value in its row.
    const Ref<RoleGold> roleGold = New<RoleGold>(kTop - 1, 78);
    roleGold->Earn(3);
    EXPECT_EQ(roleGold->OwnCount(), kTop);
    EXPECT_EQ(suit->RoleGold, kTop);
}

TEST(RoleOutfit, IsCompleteAfterItsLastPieceOrAtOnceWithoutAny) {
    support::AddContent({{"prefabs/hat.yaml", "PVP/PVPEquipment/hat_test/Hat_Test_01: {MeshRenderer: }"}});
    const Ref<Entity> body = Entity::Create("player");
    const Ref<RoleOutfit> outfit = New<RoleOutfit>(body);
    int completions = 0;
    // "0" stands for no piece, so the callback runs within the call, without waiting for a frame.
    outfit->LoadEquipment({"0"}, [&] { ++completions; });
    EXPECT_EQ(completions, 1);

    // Adding the number of children shows when the callback ran: once, with both hats attached,
    // gives 1 + 2 = 3. One call per hat would give 4.
    outfit->LoadEquipment({"Hat_Test_01", "0", "Hat_Test_01"}, [&] { completions += body->Children().Count(); });
    RunFrames(5);
    ASSERT_EQ(completions, 3);

    const Ref<MeshRenderer> hat = body->GetInChildren<MeshRenderer>();
    // Kept for comparison: hiding swaps the material, and showing again must bring back this very
    // one, not a copy.
    const Ref<Material> own = hat->material;
    outfit->SetInvisible(true);
    EXPECT_FALSE(hat->material == own);
    outfit->SetInvisible(false);
    EXPECT_TRUE(hat->material == own);
}

TEST(StartUp, ADamagedSaveEndsTheRunWithAMessageThatNamesIt) {
    host::Host host({.offline = true});
    // The save is opened while the host steps, so the bad file only needs to be there before the
    // first step.
    Files::Write(DataMgr::PlayerFile(), "not a database");
    const auto play = [&] {
        for (int frame = 0; frame < 100; ++frame) host.Step();
    };
    EXPECT_THROWS(play(), DataMgr::PlayerFile());
    EXPECT_TRUE(support::TookError("was kept"));
}

}  // namespace
}  // namespace game
