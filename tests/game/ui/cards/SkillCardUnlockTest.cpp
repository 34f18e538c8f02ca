/*
 * Plays through the unlock of the skills window and checks the pop-ups that show card rewards. The
 * first fixture brings the campaign to the first wanted captain, and its test goes by taps from
 * the hub through level select, the exhibition, the fight and back again, so each window must be
 * open before the next tap. The second fixture opens the pop-ups directly with made-up rewards and
 * reads what they and the bag then show.
 */
#include "apps/drive/Sight.h"
#include "game/battle/layout/LevelInfo.h"
#include "game/campaign/ChapterController.h"
#include "game/campaign/Mission.h"
#include "game/campaign/select/SelectCommon.h"
#include "game/data/tables/SkillTables.h"
#include "game/guide/GuideSystem.h"
#include "game/skills/SkillManager.h"
#include "game/ui/cards/ShowCardPackRewardPop.h"
#include "game/ui/cards/ShowCardPop.h"
#include "game/ui/framework/CompleteMissionTipController.h"
#include "support/Battle.h"

namespace game {
namespace {

using support::RunUntil;

constexpr int kFirstWanted = 200101;

/// A player who has won the first four story missions, and so meets the first wanted captain.
class SkillCardUnlock : public support::BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        // Both ends are included, so 100101, 100102, 100103 and 100104 are skipped. The test later
        // asserts that the current mission is kFirstWanted, which rests on these being done.
        for (int id = 100101; id <= 100104; ++id) Campaign().FindMission(id)->SkipMission();
        // The captain's words are another test's: this one is about what his defeat opens.
        ChapterController::GetLevelData(kFirstWanted)->nodeInfos.First()->playerInfo->storyID = 0;
    }
};

TEST_F(SkillCardUnlock, TheSkillsWindowOpensFromTheHubOnceTheFirstWantedCaptainIsBeatenThroughLevelSelect) {
    // The lock is checked before and after the captain's defeat, so the final check proves a
    // change and not just a missing widget.
    EXPECT_TRUE(drive::IsVisible("talentLockBtn"));

    // The level select turns to the black list, whose exhibition leads into the captain's mission.
    Tap("BtnMissions");
    ASSERT_TRUE(RunUntil([] { return Windows().IsOpen(WinName::LevelSelectUI); }, 5));
    Settle();
    ASSERT_EQ(Campaign().CurrentMission()->missionID, kFirstWanted);
    Tap("LevelSelectUI/StartButton");
    ASSERT_TRUE(RunUntil([] { return Windows().IsOpen(WinName::CommandExhibitionUI); }, 5));
    support::RunSeconds(5);
    Tap("EnterGameButton");
    ASSERT_TRUE(RunUntil([] { return !Windows().isLoading && Windows().IsOpen(WinName::StageTaskPageUI); }, 10));
    support::RunSeconds(0.5f);
    // The role is taken only now, after the stage has finished loading, because StartFight and Win
    // come after it in the battle.
    role = Role::Current();
    weapon = role->weapon;
    StartFight();
    Win();
    EXPECT_TRUE(Campaign().IsMissionComplete(kFirstWanted));
    Leave();
    // The exhibition crosses the captain out on the way home.
    ASSERT_TRUE(RunUntil([] { return Windows().IsOpen(WinName::CommandExhibitionUI); }, 10));
    support::RunSeconds(4);
    Tap("EnterGameButton");
    ASSERT_TRUE(RunUntil([] { return Windows().IsOpen(WinName::SubpageUI); }, 10));
    Settle();
    EXPECT_FALSE(drive::IsVisible("talentLockBtn"));
    Tap("TalentButton");
    EXPECT_TRUE(RunUntil([] { return Windows().IsOpen(WinName::TalentUI); }, 3));
    Shot("skills-window-unlocked");
}

class CardPackReward : public support::GameTest {};

TEST_F(CardPackReward, ShowsHowManyPacksCameAndLetsTheNextQueuedPopUpShowOnceClosed) {
    // This tip is queued before the reward opens, so it has to wait behind it and can appear only
    // after OkButton closes the reward.
    CompleteMissionTipController::Instance().AddTipWinName(WinName::MoneyNotEnoughWindowUI, {1});
    Open(ShowCardPackRewardPopArgs{.packs = 3});
    Shot("card-pack-reward");
    EXPECT_EQ(drive::TextOf("ShowCardPackRewardPop/countText"), "3");
    EXPECT_EQ(drive::TextOf("ShowCardPackRewardPop/Title"), "Card packs received");
    Tap("ShowCardPackRewardPop/OkButton");
    EXPECT_FALSE(Windows().IsOpen(WinName::ShowCardPackRewardPop));
    EXPECT_TRUE(RunUntil([] { return Windows().IsOpen(WinName::MoneyNotEnoughWindowUI); }, 2));
}

TEST_F(CardPackReward, TheSwordAuraAndThePrecisionPierceAreRevealedAndShownInTheBagWithTheirOwnPictures) {
    SkillManager& cards = SkillManager::Instance();
    // With guide 1025 finished, the bag opened further down is past its tutorial draw.
    GuideSystem::StoreFinished(1025);
    Open(WinName::ShowCardPop,
         {SkillManager::Cards{{CardRarity::Gold, 4, 100403, 0}, {CardRarity::Purple, 3, 100103, 0}}});
    const Ref<ShowCardPop> pop = Windows().ViewOf<ShowCardPop>(WinName::ShowCardPop);
    // The reveal keeps the order of the cards passed in, and resolves each id to the manager's
    // shared entry even though neither card has been added yet.
    ASSERT_EQ(pop->skillDatas.Count(), 2);
    EXPECT_EQ(pop->skillDatas[0], cards.allSkillBehaviors[100403]);
    EXPECT_EQ(pop->skillDatas[1], cards.allSkillBehaviors[100103]);
    support::RunSeconds(1);
    Shot("reveal-sword-aura");
    cards.AddSkillByGm(100403, 4);
    cards.AddSkillByGm(100103, 3);
    Windows().CloseWin(WinName::ShowCardPop);
    Settle();
    Open(WinName::TalentUI);
    Shot("bag-with-sword-and-pierce");
    EXPECT_TRUE(drive::ShowsText("TalentUI", "Sword Aura"));
    EXPECT_TRUE(drive::ShowsText("TalentUI", "Precision Pierce"));
    // Each skill needs two pictures, the card's icon and the button's icon, looked up in separate
    // folders by names from its own table row.
    for (const int id : {100403, 100103}) {
        const Ref<RoleSkillData> row = cards.allSkillBehaviors[id]->config;
        EXPECT_TRUE(Assets::Find<Sprite>("UI/SkillCard/" + row->icon)) << id;
        EXPECT_TRUE(Assets::Find<Sprite>("UI/SkillCard/SkillBtnIcon/" + row->btnIcon)) << id;
    }
}

}  // namespace
}  // namespace game
