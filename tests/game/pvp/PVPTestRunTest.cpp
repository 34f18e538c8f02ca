// The developer's run of test matches keeps every opponent's line of every match in one file.

#include "engine/io/Files.h"
#include "game/core/events/Events.h"
#include "game/progression/showcase/UI3DManager.h"
#include "game/pvp/PVPController.h"
#include "game/pvp/PVPTest.h"
#include "support/Game.h"

namespace game {
namespace {

class TestMatches : public support::GameTest {};

TEST_F(TestMatches, StartOnlyFromTheLobbyAndReadBackEveryEarlierLine) {
    int starts = 0;
    Events::Event_PVP_TestStart.Register({&PVPController::Instance(), [&starts] { ++starts; }});
    // While this flag is false StartTest must change nothing: the handler registered above does
    // not run and isPVPTest stays false.
    UI3DManager::Instance().isInPVPPanel = false;
    PVPTest::StartTest();
    EXPECT_EQ(starts, 0);
    EXPECT_FALSE(PVPController::Instance().isPVPTest);

    TestPlayer line;
    line.rank = 3;
    line.aiid = "2";
    line.damage = "14";
    line.equipedSeal1 = 5001;
    PVPTest& test = PVPTest::Instance();
    // Two equal lines go to the file, so the count read back below shows that repeated lines are
    // kept apart and not merged.
    test.allData = {line, line};
    test.WriteBattleResult();
    EXPECT_TRUE(Files::Exists(PVPTest::Path()));

    UI3DManager::Instance().isInPVPPanel = true;
    // With the flag set the same call goes through. The count stays 2, not 4, so the lines read
    // from the file are not added to those already in memory.
    PVPTest::StartTest();
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(PVPController::Instance().isPVPTest);
    ASSERT_EQ(test.allData.Count(), 2) << "outside a match only the earlier lines are written";
    EXPECT_EQ(test.allData[1].damage, "14");
    EXPECT_EQ(test.allData[1].equipedSeal1, 5001);
    // This field was not set on the line written, so it has to come back as 0.
    EXPECT_EQ(test.allData[1].equipedSeal2, 0);
}

}  // namespace
}  // namespace game
