/*
 * Checks which battle rules a mission gets from its mode and which from its own data row. The
 * fixture puts a mission into the campaign's battle controller and reads the rules it then gives,
 * without playing a battle. Other tests compare the data columns with the exact missions that set
 * them, and ask the battlefield and the controller about the mission in hand. Several tests change
 * shared rows, static flags or the current controller, and put them back before they end.
 */
#include <set>

#include "game/ai/actor/Battlefield.h"
#include "game/battle/BattleController.h"
#include "game/battle/BattlePVEController.h"
#include "game/battle/layout/LevelInfo.h"
#include "game/campaign/ChapterController.h"
#include "game/campaign/Mission.h"
#include "game/campaign/modes/land/LandMode.h"
#include "game/data/tables/CampaignTables.h"
#include "support/Game.h"

namespace game {
namespace {

/// The rules of a campaign battle as its mission's mode gives them, asked of the campaign's controller with the
/// mission in hand.
class ModeRules : public support::GameTest {
protected:
    static BattlePVEController& Campaign() { return *game::Battle<BattlePVEController>(); }
    // The mission stays in the controller after the return. Later calls such as Hardness() or
    // MissionRowSays() answer for it, which is why some tests call this and ignore the result.
    static const BattleRules& RulesOf(int missionID) {
        Campaign().m_mission = ChapterController::Instance().FindMission(missionID);
        return Campaign().Rules();
    }
};

TEST_F(ModeRules, EachModeChangesOnlyItsOwnFieldsOfTheCampaignsRow) {
    struct Case {
        // The flags in each row below follow this order. The row for 200101, for example, starts
        // true, true, false: a boss hunt where the falcon marks the first attacker and the
        // objectives play no end cut scene.
        int missionID;
        bool isBossHunt, falconMarks, endCutScene, isDailyMission, countsKeyKills, revives, pointers, landingCover;
    };
    // A story mission, a wanted captain, the governor, the daily mission, a reward mission and a landing.
    for (const Case& each : {Case{100101, false, true, true, false, false, false, false, false},
                             Case{200101, true, true, false, false, false, false, false, false},
                             Case{600101, true, false, true, false, false, false, false, false},
                             Case{300101, false, true, true, true, true, false, false, false},
                             Case{500101, false, true, true, false, false, false, false, false},
                             Case{1500101, false, true, true, false, false, true, true, true}}) {
        const BattleRules& rules = RulesOf(each.missionID);
        EXPECT_EQ(rules.isBossHunt, each.isBossHunt) << each.missionID;
        EXPECT_EQ(rules.falconMarksFirstAttacker, each.falconMarks) << each.missionID;
        EXPECT_EQ(rules.objectivesPlayEndCutScene, each.endCutScene) << each.missionID;
        EXPECT_EQ(rules.isDailyMission, each.isDailyMission) << each.missionID;
        EXPECT_EQ(rules.countsKeyKills, each.countsKeyKills) << each.missionID;
        EXPECT_EQ(rules.revivesFallenPlayer, each.revives) << each.missionID;
        EXPECT_EQ(rules.enemiesShowPointers, each.pointers) << each.missionID;
        EXPECT_EQ(rules.showsLandingCover, each.landingCover) << each.missionID;
        // These two rules have no column in the table because all six missions must agree on them.
        EXPECT_TRUE(rules.showsSkillButtons) << each.missionID;
        EXPECT_FALSE(rules.autoRecycleArrow) << each.missionID;
    }
}

TEST_F(ModeRules, AHoldOutMissionAddsTheLandingsClockAndTheShakeToItsModesRow) {
    EXPECT_FALSE(RulesOf(100101).usesLandingClock);
    EXPECT_FALSE(RulesOf(1500101).shakesAsClockEnds) << "a landing's clock ends without a shake";
    const Ref<Mission> holdOut = ChapterController::Instance().FindMission(100102);
    // The change is made in the mission's own data row and has to come before its rules are asked
    // for.
    holdOut->missionData->isHoldOut = true;
    const BattleRules& rules = RulesOf(100102);
    EXPECT_TRUE(rules.usesLandingClock);
    EXPECT_TRUE(rules.shakesAsClockEnds);
    EXPECT_FALSE(rules.revivesFallenPlayer) << "the rest is its mode's";
    EXPECT_TRUE(rules.showsSkillButtons);
    // The flag goes back because the test of the columns expects no mission to be marked as a
    // hold-out. Failed EXPECTs don't end the test, so this line is still reached after them.
    holdOut->missionData->isHoldOut = false;
}

TEST_F(ModeRules, AMissionsOwnRulesAreColumnsOfItsRowThatTheBattleAsks) {
    struct Case {
        // A pointer to a member lets one loop read a different column for each case.
        bool MissionData::* column;
        std::set<int> marked;
    };
    for (const Case& each :
         {Case{&MissionData::isBoxingRing, {200404}}, Case{&MissionData::bossBarTakesAnyEnemy, {200403}},
          Case{&MissionData::feedsSavingPot, {700201}}, Case{&MissionData::isAllSkillsLocked, {}},
          Case{&MissionData::isHoldOut, {}}}) {
        std::set<int> marked;
        for (const Ref<Mission>& mission : ChapterController::Instance().AllMissions()) {
            if ((*mission->missionData).*each.column) marked.insert(mission->missionID);
        }
        // The sets must match exactly, so a mission marked by mistake fails just as a missing one
        // does. An empty set means that no mission may carry the flag.
        EXPECT_EQ(marked, each.marked);
    }
    EXPECT_TRUE(ChapterController::GetLevelData(100110)->isTowerLevel);
    EXPECT_FALSE(ChapterController::GetLevelData(100109)->isTowerLevel);

    EXPECT_FALSE(Battlefield::MissionRowSays(&MissionData::isBoxingRing)) << "outside a battle";
    // The battlefield's question is answered through the current controller, so it is set before
    // the missions change hands and taken away again at the end.
    BattleController::Instance().SetCurrentController(game::Battle<BattlePVEController>());
    RulesOf(200404);
    EXPECT_TRUE(Battlefield::MissionRowSays(&MissionData::isBoxingRing));
    EXPECT_FALSE(Battlefield::MissionRowSays(&MissionData::bossBarTakesAnyEnemy));
    RulesOf(200403);
    EXPECT_FALSE(Battlefield::MissionRowSays(&MissionData::isBoxingRing));
    EXPECT_TRUE(Battlefield::MissionRowSays(&MissionData::bossBarTakesAnyEnemy));
    BattleController::Instance().SetCurrentController(nullptr);
}

TEST_F(ModeRules, ALandingsDifficultyAndDailyChallengeAreItsModes) {
    RulesOf(1500101);
    // The difficulty is a field of this landing's mode object, while the daily challenge is a
    // static flag shared by all landings. The ASSERT guards the cast before the mode is written
    // to.
    const Ref<LandMode> landing = Campaign().m_mission->mode.Lock().As<LandMode>();
    ASSERT_TRUE(landing);
    landing->hard = BattleHard::H2;
    LandMode::isDailyChallenge = true;
    EXPECT_EQ(Campaign().Hardness(), BattleHard::H2);
    EXPECT_TRUE(Campaign().IsDailyChallenge());
    EXPECT_GT(Campaign().EnemyBirthHp(100), 100) << "the hard difficulty raises hit points";

    // The static flag is still true at this point, so the answers below must come from the story
    // mission's mode. The same 100 hit points that rose above 100 in the landing come out as 1
    // here.
    RulesOf(100101);
    EXPECT_EQ(Campaign().Hardness(), BattleHard::H1);
    EXPECT_FALSE(Campaign().IsDailyChallenge()) << "the flag is the landing's alone";
    EXPECT_EQ(Campaign().EnemyBirthHp(100), 1);
    LandMode::isDailyChallenge = false;
}

TEST_F(ModeRules, AWonLandingsUnlockAnimationWaitsPastTheBattleForTheLandingsWindow) {
    // The flag has to outlive EndBattle() and be cleared by EndRun(), so the two scopes are ended
    // in that order with a check after each.
    LandMode::isPlayPassTween = true;
    BattleScope::EndBattle();
    EXPECT_TRUE(LandMode::isPlayPassTween) << "the window is shown again only after the battle";
    BattleScope::EndRun();
    EXPECT_FALSE(LandMode::isPlayPassTween) << "a later run starts without it";
}

}  // namespace
}  // namespace game
