/*
 * Drives the talent trees of several roles through the equipment and talent singletons and checks
 * what buying a level does. A test puts gold into a role's own purse, calls LevelUp on a talent
 * and reads the result back from the talent objects, the role's values, the events and the stored
 * rows. Restart has to set the singletons up before anything is looked up, and a test can call it
 * again to see what survives in the stored data.
 */
#include <gtest/gtest.h>

#include "game/core/events/Events.h"
#include "game/data/profile/Currencies.h"
#include "game/data/store/DataMgr.h"
#include "game/data/tables/PlayerCollectionTables.h"
#include "game/data/tables/PlayerData.h"
#include "game/data/tables/TalentTables.h"
#include "game/progression/equipment/EquipmentSkillSystem.h"
#include "game/progression/equipment/EquipmentSystem.h"
#include "game/progression/equipment/RoleSuitInfo.h"
#include "game/skills/talents/PVPTalentSystem.h"
#include "support/Profile.h"

namespace game {
namespace {

// The attacker's tree: 201 opens 202 and 203, which together open 204; 205 needs 204 and has three levels.
constexpr int kAttacker = 2;
// The hundreds of an id name the role, which Talent() relies on: 201 / 100 = 2.
constexpr int kRoot = 201;
constexpr int kLeft = 202;
constexpr int kRight = 203;
constexpr int kJoined = 204;
constexpr int kRootFirstCost = 40;

class PVPTalents : public testing::Test {
protected:
    void SetUp() override { Restart(); }

    // The profile comes first and the talent system last. The lookups below fetch their objects on
    // each call, so after a second Restart they show the rebuilt state.
    static void Restart() {
        support::StartProfile();
        EquipmentSkillSystem::Instance().Init(New<AsyncLoadProcess>());
        EquipmentSystem::Instance().Init();
        PVPTalentSystem::Instance().Init();
    }
    // Gives an empty reference for a role without a tree, such as role 1. Talent() follows the
    // result unchecked, so its id must belong to a role that has one.
    static Ref<PVPTalentRoleInfo> Role(int id = kAttacker) {
        return PVPTalentSystem::Instance().pvpTalentRoleDic.GetOr(id);
    }
    static Ref<PVPTalentInfo> Talent(int id) { return Role(id / 100)->GetTalent(id); }
    static Ref<RoleGold> Gold() { return EquipmentSystem::Instance().GetRoleSuitInfo(kAttacker)->roleGold; }
    // Reads the table and not the talent object, so it shows what was really saved. A talent
    // without a row counts as level 0.
    static int StoredLevel(int id) {
        const auto row = Table<PlayerPVPTalentData>().Where([id](const auto& each) { return each.talentID == id; });
        return row ? row->level : 0;
    }
};

TEST_F(PVPTalents, EveryRoleButTheFirstHasATreeThatOpensAsItsPrerequisitesAreBought) {
    EXPECT_FALSE(Role(1));
    for (const int role : {2, 3, 4, 5}) EXPECT_EQ(Role(role)->pvpTalentInfos.Count(), 5) << role;
    EXPECT_EQ(Talent(kRoot)->talentState, TalentState::Unlock);
    EXPECT_EQ(Talent(kLeft)->preTalentInfos, List<Ref<PVPTalentInfo>>{Talent(kRoot)});
    EXPECT_EQ(Talent(kLeft)->talentState, TalentState::Locked);
    EXPECT_EQ(Role()->seatDic[4], Talent(kJoined));

    List<std::string> heard;
    const auto listener = New<Object>();
    Events::Event_PVPTalent_RefreshUI.Register({listener, [&] { heard.Add("refresh"); }});
    Events::Event_PVPTalentUpLevel.Register({listener, [&](int role) { heard.Add(fmt::format("up {}", role)); }});
    Talent(kRoot)->OnLevelUp += {listener, [&] { heard.Add("level"); }};
    List<TalentState> changes;
    Talent(kLeft)->OnStateChanged += {listener, [&](TalentState, TalentState now) { changes.Add(now); }};

    // More than enough for the first step, so only the lock can be the reason for the refusal.
    Gold()->Earn(1000);
    EXPECT_FALSE(Talent(kLeft)->LevelUp()) << "a locked talent is not for sale";
    EXPECT_EQ(Gold()->OwnCount(), 1000);
    ASSERT_TRUE(Talent(kRoot)->LevelUp());
    EXPECT_EQ(heard, (List<std::string>{"refresh", "up 2", "level"}));
    EXPECT_EQ(changes, List<TalentState>{TalentState::Unlock});
    EXPECT_EQ(Talent(kRight)->talentState, TalentState::Unlock);
    EXPECT_EQ(Talent(kJoined)->talentState, TalentState::Locked) << "it needs both branches";
    EXPECT_EQ(Gold()->OwnCount(), 1000 - kRootFirstCost);

    ASSERT_TRUE(Talent(kLeft)->LevelUp());
    ASSERT_TRUE(Talent(kRight)->LevelUp());
    EXPECT_EQ(Talent(kJoined)->talentState, TalentState::Unlock);
    EXPECT_EQ(Role()->Level(), 3);

    // 204 was never bought, so its open state has to come through the restart without a level of
    // its own.
    Restart();
    EXPECT_EQ(Talent(kRoot)->level, 1);
    // A step's id is the talent's id followed by the level: 201 at level 1 gives 2011, and 2012
    // comes next.
    EXPECT_EQ(Talent(kRoot)->currentPVPTalentUpData->ID, 2011);
    EXPECT_EQ(Talent(kRoot)->nextPVPTalentUpData->ID, 2012);
    EXPECT_EQ(Talent(kJoined)->talentState, TalentState::Unlock);
}

TEST_F(PVPTalents, ACompleteTalentRefusesAnotherLevelAndChargesNothing) {
    Gold()->Earn(100000);
    for (int level = 1; level <= 5; ++level) {
        ASSERT_TRUE(Talent(kRoot)->LevelUp()) << level;
        EXPECT_EQ(Talent(kRoot)->talentState, level < 5 ? TalentState::UnComplete : TalentState::Complete) << level;
    }
    EXPECT_FALSE(Talent(kRoot)->nextPVPTalentUpData);
    // Taken after the fifth purchase, and the listener joins after it too, so both measure the
    // refused sixth call alone.
    const int64_t gold = Gold()->OwnCount();
    int raised = 0;
    const auto listener = New<Object>();
    Events::Event_PVPTalentUpLevel.Register({listener, [&](int) { ++raised; }});

    EXPECT_FALSE(Talent(kRoot)->LevelUp());
    EXPECT_EQ(Gold()->OwnCount(), gold);
    EXPECT_EQ(Talent(kRoot)->level, 5);
    EXPECT_EQ(StoredLevel(kRoot), 5);
    EXPECT_EQ(raised, 0);
    EXPECT_TRUE(Talent(kRoot)->currentPVPTalentUpData);
}

TEST_F(PVPTalents, ShortGoldChangesNothing) {
    // 39 gold against a price of 40.
    Gold()->Earn(kRootFirstCost - 1);
    EXPECT_FALSE(Talent(kRoot)->LevelUp());
    EXPECT_EQ(Talent(kRoot)->level, 0);
    EXPECT_EQ(StoredLevel(kRoot), 0);
    EXPECT_EQ(Gold()->OwnCount(), kRootFirstCost - 1);
    EXPECT_EQ(Talent(kRoot)->talentState, TalentState::Unlock);
}

TEST_F(PVPTalents, ValuesAreTheCurrentStepsOfOwnedTalentsOnly) {
    EXPECT_EQ(Talent(kRoot)->talentType, TalentType::HpPercent) << "typed by its first step before it is owned";
    EXPECT_FLOAT_EQ(Role()->GetTalentValue(TalentType::HpPercent), 0);
    Gold()->Earn(100000);
    Talent(kRoot)->LevelUp();
    Talent(kRoot)->LevelUp();
    EXPECT_FLOAT_EQ(Role()->GetTalentValue(TalentType::HpPercent), 0.04f) << "not 0.02 + 0.04";
    EXPECT_FLOAT_EQ(Role()->GetTalentValue(TalentType::HitBodyPower), 0);

    // Each role has its own purse, so role 3 is paid separately. The sum over the roles is then
    // 0.04 from role 2 at its second step plus 0.02 from role 3 at its first.
    EquipmentSystem::Instance().GetRoleSuitInfo(3)->roleGold->Earn(1000);
    Talent(301)->LevelUp();
    EXPECT_FLOAT_EQ(PVPTalentSystem::Instance().GetAllTalentValue(TalentType::HpPercent), 0.06f);
    EXPECT_FLOAT_EQ(Role(3)->GetTalentValue(TalentType::HpPercent), 0.02f);
}

TEST_F(PVPTalents, TheRedDotShowsForAnOwnedRoleThatCanBuyUntilItIsLookedAt) {
    PVPTalentSystem& talents = PVPTalentSystem::Instance();
    const Ref<RoleSuitInfo> suit = EquipmentSystem::Instance().GetRoleSuitInfo(kAttacker);
    // Exactly the price of the root, so with the unlock flag set only the role's state still holds
    // the dot back.
    Gold()->Earn(kRootFirstCost);
    Player::player->Write(&PlayerData::EquipmentUnlock, true);
    EXPECT_FALSE(talents.ShowRed(kAttacker)) << "the role is not the player's";

    suit->roleState = RoleState::UpLevel;
    EXPECT_TRUE(Talent(kRoot)->ShowRed());
    EXPECT_FALSE(Talent(kLeft)->ShowRed());
    EXPECT_TRUE(talents.ShowRed(kAttacker));
    EXPECT_TRUE(talents.ShowRed());

    Player::player->Write(&PlayerData::EquipmentUnlock, false);
    EXPECT_FALSE(talents.ShowRed(kAttacker));
    EXPECT_FALSE(talents.ShowRed());
    Player::player->Write(&PlayerData::EquipmentUnlock, true);

    // Closing the dot outlasts a change of purse: the gold earned next does not bring it back.
    Talent(kRoot)->CloseRed();
    Gold()->Earn(1000);
    EXPECT_FALSE(Talent(kRoot)->ShowRed());
    EXPECT_FALSE(talents.ShowRed(kAttacker));
}

}  // namespace
}  // namespace game
