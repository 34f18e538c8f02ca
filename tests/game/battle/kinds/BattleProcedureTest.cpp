/*
 * Checks a battle procedure without running a battle: how it tells those waiting for its end, and
 * how a restart resets its event reader. The second test feeds it level nodes made by hand and
 * records each change of node through a global event, so the order of the calls can be read from
 * one list.
 */
#include <gtest/gtest.h>

#include "game/battle/kinds/pvp/BattleProcedure.h"
#include "game/battle/layout/LevelInfo.h"
#include "game/battle/objectives/EventReader.h"
#include "game/core/events/Events.h"

namespace game {
namespace {

TEST(BattleProcedure, EndTellsEachWaiterOnceAndForgetsThem) {
    const Ref<BattleProcedure> procedure = New<BattleProcedure>();
    const Ref<Object> owner = New<Object>();
    List<std::string> told;
    procedure->OnComplete({owner, [&told] { told.Add("first"); }});
    // Both waiters share one owner, and both must be told, in the order they were added.
    procedure->OnComplete({owner, [&told] { told.Add("second"); }});
    procedure->End();
    EXPECT_EQ(told, (List<std::string>{"first", "second"}));
    procedure->End();
    EXPECT_EQ(told.Count(), 2) << "a second end finds nobody waiting";
    EXPECT_TRUE(procedure->onComplete.IsEmpty());
}

TEST(BattleProcedure, ARestartStartsAtTheLevelsFirstNode) {
    const Ref<BattleProcedure> procedure = New<BattleProcedure>();
    const Ref<EventReader> reader = procedure->eventCtrl;
    const Ref<Object> owner = New<Object>();
    List<int> changes;
    Events::Event_ChangeCurrentEvent.Register(
        {owner, [&changes](const Ref<layout::NodeInfo>& node) { changes.Add(node->nodeID); }});

    const Ref<layout::NodeInfo> stray = New<layout::NodeInfo>();
    stray->nodeID = 9;
    // No level has been given yet, so this skip must also raise no event: the list checked at the
    // end starts with 1, not 9.
    reader->Skip(stray);
    EXPECT_FALSE(reader->currEvent()) << "no node to skip from yet";

    const Ref<LevelInfo> level = New<LevelInfo>();
    for (const int id : {1, 2}) {
        const Ref<layout::NodeInfo> node = New<layout::NodeInfo>();
        node->nodeID = id;
        level->nodeInfos.Add(node);
    }
    procedure->OnRestart(level);
    reader->Skip(stray);
    procedure->OnRestart(level);
    // Two nodes, not four: the second restart replaces the list from the first.
    EXPECT_EQ(reader->allEvent.Count(), 2) << "a restart takes the nodes afresh";
    EXPECT_EQ(reader->currEvent()->nodeID, 1);
    // The first restart reports 1, the skip reports 9 although that node is not in the level, and
    // the second restart reports 1 again.
    EXPECT_EQ(changes, (List<int>{1, 9, 1}));
}

}  // namespace
}  // namespace game
