#include "apps/drive/Sight.h"
#include "game/campaign/select/SelectCommon.h"
#include "support/Game.h"

namespace game {
namespace {

class LevelSelect : public support::GameTest {
protected:
    static void WinUpTo(int lastMission) {
        for (int id = 100101; id <= lastMission; ++id) Campaign().FindMission(id)->SkipMission();
    }
};

TEST_F(LevelSelect, ShowsTheFirstMissionAndLockedChapters) {
    Open(WinName::LevelSelectUI);
    Shot("select-first");
    EXPECT_EQ(drive::TextOf("MissonIndexText"), "1 / 10");
    Tap("bossBtn");
    Shot("select-governor");
    EXPECT_EQ(drive::TextOf("governName"), "Harbourmaster Crane");
    PressBack();

    Tap("NextStageButton");
    Shot("select-locked");
    EXPECT_EQ(drive::TextOf("LockText"), "Locked");
    PressBack();
    EXPECT_EQ(CurrentChapter()->chapterID, 101);
}

TEST_F(LevelSelect, TurnsToTheBlackListOnceItOpens) {
    WinUpTo(100104);
    Open(WinName::LevelSelectUI);
    Shot("select-black-list");
    EXPECT_EQ(Campaign().CurrentMission()->missionID, 200101);
    Tap("UnLock/Main");
    EXPECT_EQ(Campaign().CurrentMission()->missionID, 100105);
}

}  // namespace
}  // namespace game
