#include "apps/drive/Sight.h"
#include "game/campaign/select/LevelSelectUI.h"
#include "game/campaign/select/SelectCommon.h"
#include "game/events/holiday/HolidaySystem.h"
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

TEST_F(LevelSelect, DressesTheStartButtonForTheHolidayThatRuns) {
    HolidaySystem& holidays = HolidaySystem::Instance();
    Open(WinName::LevelSelectUI);
    const Ref<LevelSelectUI> window = Windows().ViewOf<LevelSelectUI>(WinName::LevelSelectUI);
    const auto lookWhile = [&](List<HolidayType> running) {
        holidays.isHoliday = !running.IsEmpty();
        holidays.runingDay = std::move(running);
        window->RefreshHolidayLook();
        return window->StartButton_Image->GetSprite();
    };
    const Ref<Sprite> normal = lookWhile({});
    const Ref<Sprite> halloween = lookWhile({HolidayType::Halloween_2022, HolidayType::ThanksgivingDay_2022});
    Shot("select-halloween");
    const Ref<Sprite> harvest = lookWhile({HolidayType::ThanksgivingDay_2022});
    const Ref<Sprite> festive = lookWhile({HolidayType::Christmas_2022});
    EXPECT_NE(normal, halloween);
    EXPECT_NE(halloween, harvest);
    EXPECT_NE(harvest, festive);
    EXPECT_NE(festive, normal);
    EXPECT_EQ(lookWhile({}), normal);
}

}  // namespace
}  // namespace game
