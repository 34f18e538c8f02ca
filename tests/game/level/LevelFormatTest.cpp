/*
 * Feeds level texts through the two ways in and checks what comes out. The first two tests add
 * YAML content: one loads a short mission through DataMgr and looks at presets, positions and
 * filled-in numbers, the other expects problems to be reported. The last test hands JSON straight
 * to LevelInfo::Read, which forgives odd values but gives no level for a broken layout.
 */
#include "game/battle/layout/LevelInfo.h"
#include "game/data/enums/PropsName.h"
#include "game/data/enums/TaskEnums.h"
#include "game/data/store/DataMgr.h"
#include "support/Content.h"

namespace game {
namespace {

TEST(LevelFormat, PresetsAndPositionsCompleteAShortMission) {
    support::AddContent({{"prefabs/people.yaml", "AI/Mechanic: {}"}, {"levels/a.yaml", R"(
        Chapter1/leveldata/leveldata1/990101:
          $guard: {model: Mechanic, killTime: 6, patrolAnim: {param1: 2}}
          sceneName: Scenes01
          nodeInfos:
            - playerInfo: {like: $stand.first, createPoint: -4_2.4_2, horLimit: -10_30}
              taskInfo: {like: $goal.killAll}
              props: [{like: $prop.barrel, createPoint: [1, 0, 26]}, {like: $prop.crate}]
              aiInfo:
                aiItems:
                  - {like: $guard, patrolAnim: {animType: Walk}, patrolPoint: [1_0_2, 3_0_4]}
                  - {like: $guard, killTime: -1, targetCampIndexs: [B, D]}
            - {playerInfo: {like: $stand.next}, taskInfo: {}})"}});

    const Ref<LevelInfo> level = DataMgr::Instance().GetLevelInfo(990101);
    ASSERT_TRUE(level);
    // The id is the last part of the content key, and the nodes' types and numbers below are not
    // written in the content either: they follow from each node's place in the list.
    EXPECT_EQ(level->ID, 990101);
    const layout::NodeInfo& first = *level->nodeInfos[0];
    EXPECT_EQ(first.nodeType, NodeType::Normal);
    EXPECT_EQ(level->nodeInfos[1]->nodeType, NodeType::End);
    EXPECT_EQ(level->nodeInfos[1]->nodeID, 1);

    // A position text with two parts leaves the third at zero, so -10_30 becomes (-10, 30, 0).
    EXPECT_EQ(Vec3(first.playerInfo->horLimit), Vec3(-10, 30, 0));
    EXPECT_TRUE(first.playerInfo->nodeQueue.Has(NodeQueue::TakeWeapon));
    EXPECT_FALSE(first.playerInfo->nodeQueue.Has(NodeQueue::PlayCG));
    EXPECT_EQ(first.taskInfo->taskSuccessList[0]->taskName, TaskID::KillAllEnemy);
    EXPECT_EQ(first.props[0]->propModel, PropsName::Can);
    EXPECT_EQ(Vec3(first.props[0]->createPoint), Vec3(1, 0, 26));
    EXPECT_NE(first.props[0]->ID, first.props[1]->ID);

    const List<Ref<AIItem>>& guards = first.aiInfo->aiItems;
    EXPECT_NE(guards[0]->UID, guards[1]->UID);
    EXPECT_EQ(guards[0]->patrolAnim.Anim(), "Walk");
    // The guard writes only animType, yet param1 survives from the preset: nested maps are merged,
    // not replaced. The number 2 arrives as text.
    EXPECT_EQ(guards[0]->patrolAnim.param1, "2");
    EXPECT_EQ(Vec3(guards[0]->patrolPoint[1]), Vec3(3, 0, 4));
    EXPECT_TRUE(guards[0]->targetCampIndexs.Has(CampIndex::A));
    // 20 is 16 + 4, one bit each for B and D. The list replaces the default camps.
    EXPECT_EQ(guards[1]->targetCampIndexs.bits, 20);
    EXPECT_EQ(guards[1]->killTime.value, -1);
}

TEST(LevelFormat, PackRefusesWhatCouldNotBePlayed) {
    const std::pair<std::string, std::string> cases[] = {
        {"props: [{propModel: YouTong2}]", "Props/YouTong2"},
        {"props: [{propModel: Can, createPoint: 3}]", "expected a vector"},
        {"aiInfo: {aiItems: [{model: Falcon, UID: 1}, {model: Falcon, UID: 1}]}", "UID"},
    };
    for (const auto& [node, complaint] : cases) {
        const auto problems = support::ContentProblems(
            {{"levels/a.yaml",
              "A/1: {sceneName: Scenes01, nodeInfos: [{playerInfo: {}, taskInfo: {}, " + node + "}]}"}});
        // One matching problem is enough, so other complaints about the same small content do not
        // matter.
        EXPECT_TRUE(std::ranges::any_of(problems, [&](const std::string& problem) {
            return problem.find(complaint) != std::string::npos;
        })) << node;
    }
}

TEST(LevelFormat, StoredTextsAreReadLenientlyButABrokenLayoutIsMissing) {
    const Ref<LevelInfo> level =
        LevelInfo::Read(R"({"nodeInfos": [{"timeTick": "90", "unknown": 1, "taskInfo": {}, "aiInfo": {},
        "playerInfo": {"createPoint": "a_1_2", "nodeQueue": 18, "playerMoveItems": [{"moveSpeed": "-2"}]}}]})",
                        "test");
    ASSERT_TRUE(level);
    const layout::NodeInfo& node = *level->nodeInfos[0];
    EXPECT_EQ(node.timeTick.value, 90);
    // The unreadable first part counts as 0 while the other two parts keep their places.
    EXPECT_EQ(Vec3(node.playerInfo->createPoint), Vec3(0, 1, 2));
    EXPECT_TRUE(node.playerInfo->nodeQueue.Has(NodeQueue::InitPlayer));
    // The stored speed of -2 is not used; Speed() answers 5 instead.
    EXPECT_EQ(node.playerInfo->playerMoveItems[0].Speed(), 5);

    // The last text lacks only taskInfo, which the accepted text above has, and that is enough to
    // lose the level.
    for (const char* text : {"{", "null", "{}", R"({"nodeInfos": [{"playerInfo": {}, "aiInfo": {}}]})"}) {
        EXPECT_FALSE(LevelInfo::Read(text, "test")) << text;
    }
}

}  // namespace
}  // namespace game
