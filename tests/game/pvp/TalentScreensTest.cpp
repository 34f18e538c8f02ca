/*
 * Follows talents from their windows down to the stored state, for the arena, where a role's own
 * points pay, and for the chapters, where finished missions reveal the rows. Role, points and
 * missions are set before a window opens, because the window shows what holds at that time. After
 * a purchase the tests read both the widgets and the systems behind them, so that the two cannot
 * drift apart.
 */
#include "engine/ui/Label.h"
#include "game/campaign/ChapterController.h"
#include "game/campaign/Mission.h"
#include "game/data/profile/Currencies.h"
#include "game/data/profile/Player.h"
#include "game/data/tables/PlayerData.h"
#include "game/data/tables/TalentTables.h"
#include "game/progression/equipment/EquipmentSystem.h"
#include "game/progression/equipment/RoleSuitInfo.h"
#include "game/pvp/ui/PVPTalentScreens.h"
#include "game/skills/talents/PlayerTalent.h"
#include "game/ui/cards/SkillCardWindow.h"
#include "game/ui/cards/TalentTab.h"
#include "support/Frames.h"
#include "support/Game.h"

namespace game {
namespace {

// The same id picks the role's talent tree and its suit info, which holds the points that pay for
// it.
constexpr int kAttacker = 2;

class TalentScreens : public support::GameTest {
protected:
    static Ref<PVPTalentRoleInfo> Tree() { return PVPTalentSystem::Instance().pvpTalentRoleDic[kAttacker]; }
};

TEST_F(TalentScreens, AnArenaTalentIsBoughtWithItsRolesPointsAndOpensTheLinesBelowIt) {
    EquipmentSystem& suits = EquipmentSystem::Instance();
    // The screen shows the tree of the selected role, so the selection has to come before the
    // window is opened.
    suits.SelectRole(suits.GetRoleSuitInfo(kAttacker));
    // The first talent costs 40 of these points, which leaves the 60 checked after the tap.
    suits.GetRoleSuitInfo(kAttacker)->roleGold->Earn(100);
    Open(WinName::PVPTalentUI);
    const Ref<PVPTalentUI> screen = Windows().ViewOf<PVPTalentUI>(WinName::PVPTalentUI);
    ASSERT_EQ(screen->pvpTalentItemDic.Count(), 5);
    EXPECT_EQ(screen->currentSelectTalent->pvpTalentData->seat, 1) << "nothing bought: the first is chosen";
    // The outer key is the seat a line leads to and the inner key the seat it comes from. From 1
    // to 2 the line bends and needs three pieces; from 4 to 5 a single piece is enough.
    EXPECT_EQ(screen->pvpTalentItemDic[2]->pvpTalentLines[1]->drawLines.Count(), 3) << "an elbow to the side";
    EXPECT_EQ(screen->pvpTalentItemDic[5]->pvpTalentLines[4]->drawLines.Count(), 1) << "straight down";
    Shot("pvp-talents");

    Tap("PVPTalentUI/Detail/levelUpBtn");
    const Ref<PVPTalentInfo> first = Tree()->seatDic[1];
    EXPECT_EQ(first->level, 1);
    EXPECT_EQ(suits.GetRoleSuitInfo(kAttacker)->roleGold->OwnCount(), 60);
    EXPECT_GT(Tree()->GetTalentValue(TalentType::HpPercent), 0) << "the arena's health grows by it";
    EXPECT_EQ(screen->pvpTalentItemDic[1]->LevelText->GetText(), "1/5");
    // The line from seat 1 belongs to the item at seat 2. Its last piece lights up once seat 1 has
    // a level, here 1 of 5.
    const Ref<PVPTalentLine> toSecond = screen->pvpTalentItemDic[2]->pvpTalentLines[1];
    EXPECT_TRUE(toSecond->drawLines.Last()->open->IsActiveSelf()) << "the next talent can be bought now";
    Shot("pvp-talents-bought");
}

TEST_F(TalentScreens, ChapterTalentsAreRevealedByChapterAndTheFirstIsFree) {
    for (const int mission : {200101, 200102}) {
        // Completion is stored before the window opens, since the revealed rows are worked out
        // from finished missions.
        ChapterController::Instance().FindMission(mission)->StoreStation(MissionStation::Complete);
    }
    Player::player->diamond->Earn(100, false);
    Open(WinName::TalentUI);
    Tap("TalentUI/Tabs/talentTabBtn");
    const Ref<TalentUI> window = Windows().ViewOf<TalentUI>(WinName::TalentUI);
    ASSERT_TRUE(window->isSelectTalent);
    ASSERT_EQ(window->skillGroups.Count(), 6);
    EXPECT_GE(Player::player->data->talentUnlock, 1) << "the first chapter's row is revealed";
    support::RunSeconds(1);
    Shot("chapter-talents");

    const Ref<TalentSkillItem> first = window->currentSkillIItem.Lock();
    // The item chosen on opening has to be one that can be bought now, otherwise the tap below
    // would buy nothing.
    ASSERT_TRUE(first && first->canTraining);
    // The price depends on how many talents are already trained: 0 for the first, then 10 once
    // that one is bought.
    EXPECT_EQ(TalentUI::TrainingPrice(), 0);
    Tap("TalentUI/Talents/Detail/Buttons/buyBtn");
    EXPECT_TRUE(Player::player->talent->CheckTalent(first->m_skill->id));
    EXPECT_TRUE(Windows().IsOpen(WinName::TalentPopUI));
    EXPECT_EQ(TalentUI::TrainingPrice(), 10) << "each later talent costs one step more";
    EXPECT_EQ(TalentUI::ResetPrice(), 20) << "the first reset is free";
}

TEST_F(TalentScreens, ATalentRewardSaysWhoseTalentPointsItGives) {
    // The parts of the code are role, count and points: 0 stands for any role, 1 gives the "x1"
    // and 5 the points. In the second code the leading 2 is the attacker.
    Open(ShowTalentDetailPopWinArgs{"0_1_5"});
    const Ref<ShowTalentDetailPopWin> window =
        Windows().ViewOf<ShowTalentDetailPopWin>(WinName::ShowTalentDetailPopWin);
    EXPECT_EQ(window->describe->GetText(), "5 points for any role (x1)");
    Shot("talent-reward");
    PressBack();
    Open(ShowTalentDetailPopWinArgs{"2_1_100"});
    EXPECT_EQ(window->describe->GetText(), "Attacker Points");
}

// This needs no game fixture, as GroupsOf works on the number alone.
TEST(TalentRows, StoredChapterCountsTurnIntoRevealedRows) {
    // Counts of 3 and 4 stay as they are, while 6 becomes 5 and 8 becomes 6, which is also the
    // number of rows the talent window holds.
    EXPECT_EQ(TalentUI::GroupsOf(8), 6);
    EXPECT_EQ(TalentUI::GroupsOf(3), 3);
    EXPECT_EQ(TalentUI::GroupsOf(4), 4);
    EXPECT_EQ(TalentUI::GroupsOf(6), 5);
}

}  // namespace
}  // namespace game
