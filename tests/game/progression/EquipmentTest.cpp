/*
 * Exercises the player's suits and equipment pieces: unlocking, buying, wearing, levelling,
 * pricing and sharing out role gold. Tests write balances or flags straight into the profile, tell
 * the systems through events, and read the outcome from the equipment system. Calling Restart in
 * the middle of a test starts the profile and systems again, which shows whether a change was
 * really saved. The arena's suit and the siege's suit are kept by two systems and can differ.
 */
#include <numeric>

#include <gtest/gtest.h>

#include "game/app/GameHooks.h"
#include "game/core/events/Events.h"
#include "game/data/tables/PVPOpponentTables.h"
#include "game/data/tables/RoleTables.h"
#include "game/progression/PlayerLevels.h"
#include "game/progression/equipment/EquipmentSkillSystem.h"
#include "game/progression/equipment/EquipmentSystem.h"
#include "game/progression/roles/MagickaRoleSystem.h"
#include "support/Profile.h"

namespace game {
namespace {

constexpr int kAttacker = 2;
constexpr int kMembersSuit = 5;
constexpr int kFirstJacket = 1005;

class Equipment : public testing::Test {
protected:
    void SetUp() override { Restart(); }

    // The profile is started first and the two systems are then initialised on it. The tests rely
    // on written values surviving this, such as the worn suit or a paid level-up.
    static void Restart() {
        support::StartProfile();
        EquipmentSkillSystem::Instance().Init(New<AsyncLoadProcess>());
        All().Init();
    }
    static EquipmentSystem& All() { return EquipmentSystem::Instance(); }
    static Ref<RoleSuitInfo> Suit(int id) { return All().GetRoleSuitInfo(id); }
    static Ref<RoleSuitInfo> GveSuit() { return CultivateSystem::Instance().magickaRoleSystem->GetCurrentEquipInfo(); }
    static void SetPremium(bool subscribed) {
        // The flag is written before the event goes out, so a listener that reads the profile
        // finds the new value.
        Player::player->Write(&PlayerData::IsVipPlusServer, subscribed);
        Events::Event_VIPPlusChange.Dispatch();
    }
};

TEST_F(Equipment, ASuitUnlocksByLevelIsPaidForOnceAndStaysOn) {
    EXPECT_EQ(All().currentRole, Suit(1));
    // The state names read the other way round from what one expects: UnLock is a suit still
    // waiting for its level, and LockBuy is one that may now be bought. Level 2 moves suit 2 on
    // but leaves suit 3 waiting.
    EXPECT_EQ(Suit(kAttacker)->roleState, RoleState::UnLock);
    Events::Event_PVP_UpLevel.Dispatch(2);
    EXPECT_EQ(Suit(kAttacker)->roleState, RoleState::LockBuy);
    EXPECT_EQ(Suit(3)->roleState, RoleState::UnLock);

    Player::player->Write(&PlayerData::diamond, 400);
    // Suit 3 gets a price in diamonds only, so an offer of arena gold is refused.
    Suit(3)->purchases = {{PurchaseType::Diamond, 1}};
    EXPECT_FALSE(Suit(3)->Buy(PurchaseType::PVPGold));
    EXPECT_TRUE(Suit(kAttacker)->Buy(PurchaseType::Diamond));
    // The second purchase fails and costs nothing: 400 less one price of 150 leaves 250.
    EXPECT_FALSE(Suit(kAttacker)->Buy(PurchaseType::Diamond));
    EXPECT_EQ(Player::player->diamond->OwnCount(), 250);

    All().EquipSuit(kAttacker);
    Restart();
    EXPECT_EQ(All().currentRole, Suit(kAttacker));
    EXPECT_EQ(All().GetEquipInfoFromType(EquipmentType::Body)->ID, 2005);
    EXPECT_EQ(Suit(1)->roleState, RoleState::Use);
    // Wearing a suit in the arena does not change the one worn in the siege.
    EXPECT_EQ(GveSuit(), Suit(1));
}

TEST_F(Equipment, ALevelUpEndsWhileTheGameIsClosedAndIsGrantedOnce) {
    Player::player->Write(&PlayerData::PVPGold, 100);
    Player::player->Write(&PlayerData::diamond, 100);
    const float health = All().GetHealth();
    All().GetEquipmentInfo(kFirstJacket)->PayForUpLevel();

    // The hour passes between two starts, so the level-up has to end from the saved time and not
    // from a running timer.
    WallClock::Set(DateTime::Now().AddHours(1));
    Restart();
    GameHooks::OnGameUpdate();
    // The wait is already over, so skipping it must neither cost diamonds nor grant another level.
    // One level adds 11 health, and the gold falls once, from 100 to 40.
    All().GetEquipmentInfo(kFirstJacket)->RemoveUpTime();
    Restart();
    EXPECT_EQ(All().GetEquipmentInfo(kFirstJacket)->level, 2);
    EXPECT_EQ(All().GetHealth(), health + 11);
    EXPECT_EQ(Player::player->pvpGold->OwnCount(), 40);
    EXPECT_EQ(Player::player->diamond->OwnCount(), 100);
}

TEST_F(Equipment, SkipAndShopPricesRoundAsTheyShould) {
    const Ref<EquipmentInfo> piece = All().GetEquipmentInfo(2005);
    // Skipping costs 10 for each ten minutes begun, and an exact multiple already counts as the
    // next: 599 seconds cost 10, while 600 and 1199 both cost 20.
    for (const auto [seconds, price] : {std::pair(599, 10), {600, 20}, {1199, 20}}) {
        piece->remainLevelUpTime = seconds;
        EXPECT_EQ(piece->GetEquipmentUpRemoveTimeNum(), price) << seconds;
    }
    EXPECT_FALSE(piece->Buy(PurchaseType::Diamond, false));
    Player::player->Write(&PlayerData::diamond, 100);
    // 33 at a rate of 0.75 is 24.75, which is charged as 25 whole diamonds.
    EXPECT_TRUE(piece->BuyFormSpecialShop(33, PurchaseType::Diamond, 0.75f));
    EXPECT_EQ(Player::player->diamond->OwnCount(), 75);
}

TEST_F(Equipment, AMembersSuitComesAndGoesWithTheSubscription) {
    EXPECT_EQ(Suit(kMembersSuit)->roleState, RoleState::None);
    SetPremium(true);
    ASSERT_TRUE(Suit(kMembersSuit)->isHad());
    All().EquipSuit(kMembersSuit);
    // The suit is put on in both systems, so both have to fall back to suit 1 when the
    // subscription ends.
    CultivateSystem::Instance().magickaRoleSystem->EquipSuit(kMembersSuit);

    SetPremium(false);
    EXPECT_EQ(Suit(kMembersSuit)->roleState, RoleState::None);
    EXPECT_EQ(All().currentRole, Suit(1));
    EXPECT_EQ(All().GetEquipInfoFromType(EquipmentType::Body)->ID, kFirstJacket);
    EXPECT_EQ(GveSuit(), Suit(1));
}

TEST_F(Equipment, ASeenIdHidesOnlyItsOwnDot) {
    Events::Event_PVP_UpLevel.Dispatch(2);
    // The id 12 contains the digit 2, so a careless text match would hide the dot of suit 2 as
    // well.
    EquipmentSystem::MarkSeen(EquipmentSystem::kSeenRoles, 12);
    EXPECT_TRUE(EquipmentSystem::CheckEquipmentRedPoint(Suit(kAttacker)));
    EquipmentSystem::MarkSeen(EquipmentSystem::kSeenRoles, kAttacker);
    EXPECT_FALSE(EquipmentSystem::CheckEquipmentRedPoint(Suit(kAttacker)));
}

TEST_F(Equipment, RoleGoldIsSharedOutWhole) {
    for (int id : {2, 3, 4}) Suit(id)->BuyRoleSuit();
    // A leading role id gives that role the whole sum. A leading 0 splits the sum among up to
    // three roles, with at least 1 for each: a total of 2 makes two shares of 1, and nothing is
    // lost in rounding.
    EXPECT_EQ(All().RandomRolePVPGold("4_3_50")[4], 50);
    for (int total = 1; total < 30; ++total) {
        const List<int> shares = All().RandomRolePVPGold(Format("0_3_{0}", total)).Values();
        EXPECT_EQ(shares.Count(), Min(total, 3));
        EXPECT_GE(std::ranges::min(shares), 1);
        EXPECT_EQ(std::accumulate(shares.begin(), shares.end(), 0), total);
    }
}

TEST_F(Equipment, OpponentsWearCopiesCappedAtTheTopLevel) {
    const auto look = New<CustomEquementData>();
    const auto strength = New<AIEquipWeaponEngData>();
    look->rote = 1;
    // The requested level 99 is cut to 10. The player's own jacket stays at level 1, so the
    // opponent's pieces must be separate objects.
    strength->equipmentMinLevel = strength->equipmentMaxLevel = 99;
    const EquipmentSystem::Outfit outfit = All().GetSuitInfo(*look, *strength);
    EXPECT_EQ(outfit.Count(), 8);
    EXPECT_EQ(outfit[EquipmentType::Body]->level, 10);
    EXPECT_EQ(All().GetEquipmentInfo(kFirstJacket)->level, 1);
}

TEST_F(Equipment, OneGainRaisesOneLevelAndLevelsUnlockThePassiveSkill) {
    Level& level = *Player::player->level;
    // The gain fills level 1 and leaves 500 over, which is kept as progress in level 2.
    level.AddExp(level.maxExp + 500);
    Restart();
    EXPECT_EQ(Player::player->level->level, 2);
    EXPECT_EQ(Player::player->level->exp, 500);

    Player::player->PVPLevel->AddLevel(1, AddMode::PVP);
    EXPECT_FALSE(All().GetPassiveSkillList().First());
    // The first arena level is not enough for the passive skill; the second brings it.
    Player::player->PVPLevel->AddLevel(1, AddMode::PVP);
    EXPECT_TRUE(All().GetPassiveSkillList().First());
    // Level 31 lies past the end of the role levels and takes its limit from level 30.
    EXPECT_EQ(New<PVPExpLevel>(31, 0)->maxExp, ExpLevel::GetRoleLevelData(30)->exp);
}

}  // namespace
}  // namespace game
