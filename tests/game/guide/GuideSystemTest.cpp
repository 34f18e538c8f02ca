/*
 * Feeds small tutorials written as JSON to the guide system and drives them with the game's own
 * events. The first test checks how the reader turns text into steps and triggers; the others load
 * a tutorial, dispatch events such as the start of the game or of a battle, and look at the
 * running state, the stored completion and the ids gathered from the start and end events. The
 * tutorials are built from two kinds of step, one that waits for good and one that ends at once,
 * so a test decides exactly how far a tutorial gets.
 */
#include <gmock/gmock.h>

#include "game/core/events/Events.h"
#include "game/guide/GameGuide.h"
#include "game/guide/GuideBasicNodes.h"
#include "game/guide/GuideInfoCreator.h"
#include "game/guide/GuideNodeUIClick.h"
#include "game/guide/GuideSystem.h"
#include "game/guide/GuideTrigger.h"
#include "game/ui/framework/UIController.h"
#include "support/Frames.h"
#include "support/Profile.h"

namespace game {
namespace {

using testing::ElementsAre;

// A step that waits for a window that never opens, and two that end at once.
constexpr std::string_view kWaits = R"({"NodeState": "UIClickButton", "describe": "", "config": {"ui": 3}})";
constexpr std::string_view kEnds = R"({"NodeState": "CloseMask", "describe": ""})";
constexpr std::string_view kOnStart = R"({"guideTriggerType": "StartGame"})";

// The doubled braces are fmt's escape for literal ones. The nodes and triggers are pasted into
// their arrays as raw JSON, so a caller can pass several joined by commas, and the end trigger is
// raw JSON too, with null for none.
std::string Tutorial(int id, std::string_view nodes, std::string_view triggers = kOnStart, bool tutorialEnd = true,
                     std::string_view endTrigger = "null") {
    return fmt::format(R"({{"id": {}, "describe": "", "guideNodes": [{}], "guideTriggers": [{}], "tutorialEnd": {},
                          "endTrigger": {}}})",
                       id, nodes, triggers, tutorialEnd, endTrigger);
}

// The two lists keep the ids in the order in which the start and end events arrive, repeats
// included.
class Guides : public testing::Test {
protected:
    GuideSystem& system = GuideSystem::Instance();
    List<int> started, ended;

    void SetUp() override {
        support::StartProfile();
        Events::Event_TutorialStart.Register({&system, [this](int id) { started.Add(id); }});
        Events::Event_TutorialEnd.Register({&system, [this](int id) { ended.Add(id); }});
    }

    // A loaded tutorial is appended to gameGuides, so the last entry is the one just read.
    Ref<GameGuide> Load(const std::string& text) {
        system.Load({text});
        return system.gameGuides.Last();
    }
};

TEST(GuideFiles, ReadKindsNumbersAndFlagsLeniently) {
    const GuideInfoCreator& creator = GuideInfoCreator::Instance();
    const auto node = [&](std::string_view text) { return creator.GuideNodeCreate(Json::Parse(text)); };
    EXPECT_TRUE(node(R"({"NodeState": "uiclickbutton", "describe": ""})").IsExactly<GuideNodeUIClick>());
    // A kind can be given by number as well as by name, and the name's case does not matter.
    EXPECT_TRUE(node(R"({"NodeState": 2, "describe": ""})").IsExactly<GuideNodeUIClick>());
    // A misspelt kind is the first kind; a number that names none is dropped.
    EXPECT_TRUE(node(R"({"NodeState": "UIClick", "describe": ""})").IsExactly<GuideNodeOpenMask>());
    // Each dropped entry says so in two lines: the kind it asked for, and that no step was made.
    std::vector<std::string> logged;
    Log::Redirect([&](Log::Level, std::string_view line) { logged.emplace_back(line); });
    // 10, 13 and 14 lie inside the range of kinds and still make no step; 27 is the first number
    // past the last kind.
    for (int unsupported : {10, 13, 14, 27, 99}) {
        EXPECT_FALSE(node(fmt::format(R"({{"NodeState": {}}})", unsupported))) << unsupported;
        EXPECT_THAT(logged,
                    ElementsAre(fmt::format("引导节点尝试创建未知类型节点{}", unsupported), "引导节点生成错误"));
        logged.clear();
    }
    // The handler above refers to the local list, so it is replaced before that list goes out of
    // scope.
    Log::Redirect({});
    EXPECT_TRUE(node(R"({"NodeState": 26})")) << "the last kind";

    // The text TRUE counts as true in capitals as well, whereas the number 1 and a missing key
    // both read as false.
    EXPECT_TRUE(node(R"({"NodeState": 0, "Tranparent": "TRUE"})")->Tranparent);
    EXPECT_FALSE(node(R"({"NodeState": 0, "Tranparent": 1})")->Tranparent);
    EXPECT_FALSE(node(R"({"NodeState": 0})")->Tranparent);

    // Config keys that the record lacks are ignored, and absent ones keep their defaults.
    const Ref<GuideNodeUIClick> click =
        node(R"({"NodeState": 2, "config": {"ui": 2, "colour": 1}})").As<GuideNodeUIClick>();
    EXPECT_EQ(click->config.ui, WinName::SubpageUI);
    EXPECT_TRUE(click->config.needArrow);

    EXPECT_EQ(GameGuide::FromText(Tutorial(1010, kWaits))->id, 1010);
    EXPECT_EQ(GameGuide::FromText(R"({"id": "1010", "describe": "", "guideNodes": [{"NodeState": 1}],
                                       "guideTriggers": [], "tutorialEnd": true, "endTrigger": null})")
                  ->id,
              1010);
    EXPECT_FALSE(creator.GuideTriggerCreator(Json::Parse(R"({"guideTriggerType": 15})")));
}

TEST_F(Guides, RunStepByStepAndAreStoredWhenDone) {
    List<std::pair<int, int>> finishedSteps;
    Events::Event_FinishDesignatedGuide.Register({&system, [&](int id, int step) { finishedSteps.Add({id, step}); }});
    // Both steps end at once, so a single event carries the tutorial from its start through steps
    // 0 and 1 to its stored end.
    const Ref<GameGuide> guide = Load(Tutorial(7, fmt::format("{}, {}", kEnds, kEnds)));
    EXPECT_FALSE(system.OnGameGuid());

    Events::Event_GamePlay.Dispatch();
    EXPECT_THAT(finishedSteps, ElementsAre(std::pair(7, 0), std::pair(7, 1)));
    EXPECT_TRUE(system.CheckGuideSuccess(7));
    EXPECT_THAT(started, ElementsAre(7));
    EXPECT_THAT(ended, ElementsAre(7));
    EXPECT_FALSE(system.OnGameGuid());

    // A later start of the game skips it.
    system.gameGuides.Clear();
    Load(Tutorial(7, kWaits));
    Events::Event_GamePlay.Dispatch();
    EXPECT_FALSE(system.OnGameGuid());
}

TEST_F(Guides, OnlyTutorialsStillRunningHoldTheBackKey) {
    // Finished within its first step: it no longer runs, so it holds nothing.
    Load(Tutorial(20, kEnds));
    // Done but repeatable, and one that is exempt: both stay listed.
    Load(Tutorial(21, kEnds, kOnStart, false));
    Load(Tutorial(10011, kWaits));
    Events::Event_GamePlay.Dispatch();
    // Tutorial 20 has left the list, while 21 and 10011 are still on it. Neither takes the back
    // key, as physicalReturn stays true.
    EXPECT_THAT(system.RuningGuideID, ElementsAre(21, 10011));
    EXPECT_TRUE(system.OnStrongGuidance());
    EXPECT_TRUE(UIController::Instance().physicalReturn);

    // The tutorial it waits for has already ended, so 22 runs as soon as it is loaded, without a
    // further event. Its guideID is given as text and is read all the same.
    Load(Tutorial(22, kWaits, R"({"guideTriggerType": "TutorialEnd", "config": {"guideID": "20"}})"));
    // 21 was loaded with tutorialEnd false, so reaching its last step does not store it as done.
    EXPECT_FALSE(system.CheckGuideSuccess(21));
    EXPECT_TRUE(system.JudegeOnRunning(22));
}

TEST_F(Guides, RestartWhenAllConditionsHoldAgain) {
    int firstStarts = 0;
    Events::Event_Guide_PlayerGoven.Register({&system, [&] { ++firstStarts; }});
    const Ref<GameGuide> guide = Load(Tutorial(30, fmt::format("{}, {}", kEnds, kWaits)));
    Events::Event_GamePlay.Dispatch();
    EXPECT_EQ(guide->nodeIndex, 1);
    // A second start event runs the tutorial from its first step again. That step ends at once, so
    // the index is back at 1, the start event is heard twice, and Event_Guide_PlayerGoven still
    // counts one.
    Events::Event_GamePlay.Dispatch();
    EXPECT_EQ(guide->nodeIndex, 1);
    EXPECT_THAT(started, ElementsAre(30, 30));
    EXPECT_EQ(firstStarts, 1);
    // The abandoned step no longer moves the tutorial on.
    EXPECT_TRUE(guide->guideNodes[1]->onNodeSuccess.Count() == 1);
}

TEST_F(Guides, EndEarlyThroughTheirEndConditionOrTheSwitch) {
    // This one starts with a battle and ends with the start of the game. The end condition comes
    // true first, so the tutorial is stored as done without having run, and the later battle does
    // not start it.
    const Ref<GameGuide> ending = Load(Tutorial(40, kWaits, R"({"guideTriggerType": "BattleStart",
                                                  "config": {"levelID": "1"}})",
                                                true, R"({"guideTriggerType": "StartGame"})"));
    Events::Event_GamePlay.Dispatch();
    EXPECT_TRUE(system.CheckGuideSuccess(40));
    Events::Event_BattleStart.Dispatch(1);
    EXPECT_FALSE(ending->isStart);

    // With the switch off, a tutorial whose conditions come true is stored as done and reported as
    // ended, but does not start.
    GuideSystem::guideTrigger = false;
    const Ref<GameGuide> unseen = Load(Tutorial(41, kWaits, R"({"guideTriggerType": "BattleStart",
                                                 "config": {"levelID": "1"}})"));
    Events::Event_BattleStart.Dispatch(1);
    EXPECT_FALSE(unseen->isStart);
    EXPECT_TRUE(system.CheckGuideSuccess(41));
    EXPECT_THAT(ended, ElementsAre(40, 41));
}

TEST_F(Guides, StartOnlyWhenEveryConditionHoldsAtOnce) {
    // The underscore joins alternatives: a battle in either level fulfils the first condition.
    const Ref<GameGuide> guide =
        Load(Tutorial(50, kWaits, R"({"guideTriggerType": "BattleStart", "config": {"levelID": "100101_100102"}},
                                     {"guideTriggerType": "BattleWin", "config": {"levelID": "100102"}})"));
    Events::Event_BattleStart.Dispatch(100102);
    // A start in a level that is not listed takes the first condition back. The win then fulfils
    // the second alone, so nothing starts. The win keeps counting, and the start of 100101
    // completes the pair.
    Events::Event_BattleStart.Dispatch(100103);
    Events::Event_BattleResult.Dispatch(true, 100102);
    EXPECT_FALSE(guide->isStart);
    Events::Event_BattleStart.Dispatch(100101);
    EXPECT_TRUE(guide->isStart);
}

}  // namespace
}  // namespace game
