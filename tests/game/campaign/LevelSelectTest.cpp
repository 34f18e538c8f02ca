/*
 * Plays through the chapter selection window by tapping its widgets and reading back texts,
 * sprites, tints and screen rectangles. The fixture's helpers first bring the campaign to a state,
 * by skipping missions or handing the first chapter to the player, and the tests then open the
 * window on that state. Layout tests measure rectangles, some of them at several screen sizes, and
 * those that show the second chapter wait for its download before they select it. The remaining
 * tests change shared holiday or government state directly and check what the window shows or pays
 * for it.
 */
#include "apps/drive/Sight.h"
#include "engine/render/Display.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/campaign/govern/GovernInfo.h"
#include "game/campaign/select/LevelSelectUI.h"
#include "game/campaign/select/SelectCommon.h"
#include "game/data/profile/Player.h"
#include "game/events/holiday/HolidaySystem.h"
#include "game/resources/download/DownloadMgr.h"
#include "game/sdk/ads/UIAdsController.h"
#include "standin/sdk/Prompt.h"
#include "support/Game.h"

namespace game {
namespace {

class LevelSelect : public support::GameTest {
protected:
    // Skips the story missions from 100101 up to and including lastMission, in order: 100104 wins
    // four of them and 100110 wins ten. Each id in the range is looked up and used at once, so the
    // range must hold no gaps.
    static void WinUpTo(int lastMission) {
        for (int id = 100101; id <= lastMission; ++id) Campaign().FindMission(id)->SkipMission();
    }
    /// The player beats the first chapter's governor and takes the chapter over.
    static Ref<GovernInfo> TakeFirstChapter() {
        // The governor's mission is unlocked before its mode is selected and is won only after
        // that. Selecting the first chapter last makes it the current one, and the returned info
        // belongs to the same chapter, 101, so a test can change its state directly.
        Campaign().FindMission(600101)->UnlockMission();
        Campaign().SelectMode(ModeType::BossGovern);
        Campaign().FindMission(600101)->SkipMission();
        Campaign().SelectChapter(ChapterController::kFirstChapter);
        return Campaign().GetChapter(101)->governInfo;
    }
    static int64_t Diamonds() { return Player::player->diamond->OwnCount(); }
    // When several visible widgets match the name, the first one counts. This is the bare tint,
    // without the sprite's own pixels.
    static Color ColourOf(const std::string& image) { return drive::RequireVisible(image)[0]->Get<Image>()->color; }
    /// What the middle of the image shows: its sprite's middle pixel under its tint.
    static Color ShownColourOf(const std::string& image) {
        // The sprite's rectangle is a part of its texture, so its corner is added to half its
        // size: x 10 and width 20 read column 20. The pixel is multiplied by the tint, so a white
        // middle gives the tint itself and a darker one gives less. An image without a sprite
        // shows its tint alone.
        const Ref<Image> shown = drive::RequireVisible(image)[0]->Get<Image>();
        const Ref<Sprite>& sprite = shown->GetSprite();
        if (!sprite) return shown->color;
        const Rect& rect = sprite->rect;
        const Color middle =
            sprite->texture->Pixels().Pixel(int(rect.x + rect.width / 2), int(rect.y + rect.height / 2));
        return middle * shown->color;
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
    // The chapter's own picture, and the way back to the one that leads there.
    support::RunFrames(2);
    EXPECT_EQ(drive::RequireVisible("LockImage")[0]->Get<Image>()->GetSprite(),
              Assets::Load<Sprite>("UI/LockImage/Icon_zhangjie_102"));
    EXPECT_TRUE(drive::IsVisible("lock_go"));
    // Going back from the locked page must return to chapter 101, not leave the locked one
    // selected.
    PressBack();
    EXPECT_EQ(CurrentChapter()->chapterID, 101);
}

TEST_F(LevelSelect, TurnsToTheBlackListOnceItOpens) {
    // Four story wins are enough to open the black list. The window then opens on its mission
    // 200101, and the tap on the story's entry must lead to 100105, the first story mission not
    // yet won.
    WinUpTo(100104);
    Open(WinName::LevelSelectUI);
    Shot("select-black-list");
    EXPECT_EQ(Campaign().CurrentMission()->missionID, 200101);
    Tap("UnLock/Main");
    EXPECT_EQ(Campaign().CurrentMission()->missionID, 100105);
}

TEST_F(LevelSelect, AGovernorsLongDescriptionTakesTheEmptyNameLine) {
    Campaign().FindMission(600101)->UnlockMission();
    Open(WinName::LevelSelectUI);
    // The story text's height is the yardstick, so it is measured before the tap puts the
    // governor's description in the same place.
    const float storyHeight = drive::RequireVisible("DescribeText").First()->ScreenRect().height;
    Tap("curChapterItem/BossGovern");
    Shot("select-governor-mission");
    // The governor is named on the index line; his description starts right under it.
    const Ref<Widget> text = drive::RequireVisible("DescribeText").First();
    EXPECT_GT(text->ScreenRect().height, storyHeight);
    EXPECT_FALSE(text->ScreenRect().Overlaps(drive::RequireVisible("MissonIndexText").First()->ScreenRect()));
}

TEST_F(LevelSelect, AWantedCaptainsLongDescriptionTakesTheEmptyStarsRow) {
    WinUpTo(100110);
    const Ref<DownloadBase> download = DownloadMgr::Download("chapter2");
    // The second chapter is selected only once its download is complete. An ASSERT stops the test
    // here, since the later measurements would mean nothing without the chapter.
    ASSERT_TRUE(support::RunUntil([&] { return download->IsComplete; }));
    Campaign().FindMission(200201)->UnlockMission();
    Campaign().SelectChapter(102);
    Open(WinName::LevelSelectUI);
    Tap("curChapterItem/BlackList");
    // Makes sure the wanted captain's mission is the one on show, because a shorter description of
    // another mission could pass the size check below.
    ASSERT_EQ(drive::TextOf("MissonNameText"), Tr("mission_200201"));
    Shot("select-wanted-mission");
    // A wanted captain earns no stars. His description, four lines long, shrinks little from the panel's 36 (it used
    // to shrink to 22) and stays above the requirements.
    const Ref<Widget> text = drive::RequireVisible("DescribeText").First();
    EXPECT_GE(text->Get<Label>()->FittedFontSize(), 30);
    EXPECT_FALSE(text->ScreenRect().Overlaps(drive::RequireVisible("RecommendText").First()->ScreenRect()));
}

/// No two of the chapter map's entries, its governor's panel and its offers overlap, at 4:3, 16:9 and 21:9.
void ExpectEntriesApart(const List<std::string>& names) {
    // The display keeps the last size, 2520x1080, when this returns, so a check that needs another
    // size has to come before the call.
    for (const auto& [width, height] : {std::pair{1440, 1080}, {1920, 1080}, {2520, 1080}}) {
        Display::Resize(width, height);
        support::RunFrames(2);
        List<Ref<Widget>> entries;
        // One name may match several widgets, and all of them join the list. Two widgets found
        // under the same name are therefore compared with each other too.
        for (const std::string& name : names) entries.AddAll(drive::RequireVisible(name));
        for (int i = 0; i < entries.Count(); ++i) {
            // Starting at i + 1 takes each pair once and never sets a widget against itself: five
            // entries make ten pairs.
            for (int j = i + 1; j < entries.Count(); ++j) {
                EXPECT_FALSE(entries[i]->ScreenRect().Overlaps(entries[j]->ScreenRect()))
                    << width << "x" << height << ": " << entries[i]->Name() << " and " << entries[j]->Name();
            }
        }
    }
}

TEST_F(LevelSelect, TheSecondChapterKeepsItsEntriesApartOnEveryScreen) {
    WinUpTo(100110);
    const Ref<DownloadBase> download = DownloadMgr::Download("chapter2");
    ASSERT_TRUE(support::RunUntil([&] { return download->IsComplete; }));
    // The chapter is chosen before the window opens, and the ASSERT below confirms that the window
    // kept it, so the rectangles belong to the right map.
    Campaign().SelectChapter(102);
    Open(WinName::LevelSelectUI);
    ASSERT_EQ(CurrentChapter()->chapterID, 102);
    support::RunSeconds(1);
    Shot("select-second");
    // The story's bar says how far the chapter has come, even before its first win.
    EXPECT_EQ(drive::TextOf("UnLock/Main/Progress"), "0/10");
    ExpectEntriesApart({"UnLock/Main", "curChapterItem/Gamble", "bossBtn", "noAdBtn", "AdsButton"});
}

/// Every mission of the first two chapters won, as far as their governors: each map shows all its entries.
class ChapterMaps : public LevelSelect, public testing::WithParamInterface<int> {};

TEST_P(ChapterMaps, KeepTheirEntriesApartOnEveryScreenOnceAllAreOpen) {
    // A rebels' mission stays open after a win, so each is played once.
    List<int> won;
    const auto isNew = [&](const Ref<Mission>& mission) {
        return mission->station == MissionStation::Running && !won.Contains(mission->missionID);
    };
    // Each win can set further missions running, so the search starts again from the whole list
    // after every skip. It ends when no running mission is left that has not been won here. The id
    // is recorded before the skip, which keeps a mission that stays open from being found again
    // forever.
    while (const Ref<Mission> next = Campaign().AllMissions().Find(isNew)) {
        won.Add(next->missionID);
        next->SkipMission();
    }
    const Ref<DownloadBase> download = DownloadMgr::Download("chapter2");
    ASSERT_TRUE(support::RunUntil([&] { return download->IsComplete; }));
    Campaign().SelectChapter(GetParam());
    Open(WinName::LevelSelectUI);
    ASSERT_EQ(CurrentChapter()->chapterID, GetParam());
    support::RunSeconds(1);
    Shot(fmt::format("select-all-open-{}", GetParam()));
    ExpectEntriesApart({"UnLock/Main", "UnLock/BlackList", "UnLock/PlayerGovern", "curChapterItem/Gamble", "bossBtn",
                        "noAdBtn", "AdsButton"});
}

// The parameter is a chapter's id. Each chapter gets its own run with all the missions won afresh,
// and its own picture, such as select-all-open-101.
INSTANTIATE_TEST_SUITE_P(LevelSelect, ChapterMaps, testing::Values(101, 102));

TEST_F(LevelSelect, DressesTheStartButtonForTheHolidayThatRuns) {
    HolidaySystem& holidays = HolidaySystem::Instance();
    Open(WinName::LevelSelectUI);
    const Ref<LevelSelectUI> window = Windows().ViewOf<LevelSelectUI>(WinName::LevelSelectUI);
    const auto lookWhile = [&](List<HolidayType> running) {
        // The flag is worked out before the list is moved away, because the moved list can no
        // longer tell whether it was empty. The look is refreshed by hand, as the window is
        // already open when the holidays change.
        holidays.isHoliday = !running.IsEmpty();
        holidays.runingDay = std::move(running);
        window->RefreshHolidayLook();
        return window->StartButton_Image->GetSprite();
    };
    const Ref<Sprite> normal = lookWhile({});
    // Two holidays run at once here. The picture must differ from the one for Thanksgiving alone,
    // so Halloween has to make the difference.
    const Ref<Sprite> halloween = lookWhile({HolidayType::Halloween_2022, HolidayType::ThanksgivingDay_2022});
    Shot("select-halloween");
    const Ref<Sprite> harvest = lookWhile({HolidayType::ThanksgivingDay_2022});
    const Ref<Sprite> festive = lookWhile({HolidayType::Christmas_2022});
    EXPECT_NE(normal, halloween);
    EXPECT_NE(halloween, harvest);
    EXPECT_NE(harvest, festive);
    EXPECT_NE(festive, normal);
    // Ending the holidays must bring back the very first sprite, and it also leaves the shared
    // holiday system with none running.
    EXPECT_EQ(lookWhile({}), normal);
}

TEST_F(LevelSelect, BothCollectButtonsAndTheTaxAdEachPayAChapterOnce) {
    const Ref<GovernInfo> govern = TakeFirstChapter();
    ASSERT_EQ(govern->playerGovernState, PlayerGovernState::Govern);
    Open(WinName::LevelSelectUI);
    const Ref<LevelSelectUI> window = Windows().ViewOf<LevelSelectUI>(WinName::LevelSelectUI);
    ASSERT_GE(UIAdsController::Instance().GetRewardResult(RewardAdsType::PlayerGoven), 1);
    // Each call makes the tax due again by setting the state back to Govern and scripts a
    // successful ad, so the buttons don't depend on one another. The balance is read just before
    // the click and again two seconds later, when the state must have moved on to Wait.
    const auto paidFor = [&](const auto& button) {
        standin::Prompt::Script(standin::Topic::RewardedAd, standin::Outcome::Succeed);
        govern->playerGovernState = PlayerGovernState::Govern;
        const int64_t before = Diamonds();
        button->onClick();
        support::RunSeconds(2);
        EXPECT_EQ(govern->playerGovernState, PlayerGovernState::Wait);
        return Diamonds() - before;
    };
    // The results are differences, not balances: 20 diamonds before must be 25 after. A button
    // that paid twice would give 10 and fail.
    EXPECT_EQ(paidFor(window->CollectGovernRewardButtonADSAll), 5);
    EXPECT_EQ(paidFor(window->CollectGovernRewardButtonADS), 5);
    EXPECT_EQ(paidFor(window->CollectGovernRewardButton), 5);
}

TEST_F(LevelSelect, TheGovernorPopUpTakesTheColoursOfWhoeverHoldsTheChapter) {
    struct Look {
        Color bg1, bg2, info, light;
    };
    // Opens the pop-up anew for each holder and copies its tints, which can be read only while the
    // images are visible. The caller closes it with PressBack before the next look.
    const auto look = [&] {
        Open(WinName::GovernInfoPop);
        Look seen{ColourOf("bg1Image"), ColourOf("bg2Image"), ColourOf("infoBgImage"), ColourOf("lightImage")};
        return seen;
    };
    // The panels show the tints that tell who holds the chapter, whatever shape lies under them.
    const auto tintsShow = [&](std::initializer_list<const char*> images) {
        // The drawn middle may differ from the tint by 0.02 per channel. A mid-grey sprite under a
        // tint of 0.8 would show about 0.4 and fail, so the shape beneath has to be close to
        // white.
        for (const char* image : images) {
            const Color tint = ColourOf(image), shown = ShownColourOf(image);
            EXPECT_NEAR(shown.r, tint.r, 0.02f) << image;
            EXPECT_NEAR(shown.g, tint.g, 0.02f) << image;
            EXPECT_NEAR(shown.b, tint.b, 0.02f) << image;
        }
    };
    const Look boss = look();
    tintsShow({"infoBgImage", "leftImage", "downImage"});
    EXPECT_NE(boss.bg1, Color::kWhite);
    EXPECT_TRUE(drive::IsVisible("downImage"));
    // Kept for the rebellion's check at the end, and read before the pop-up closes because the
    // image must be visible.
    const Color bossPanel = ColourOf("downImage");
    PressBack();

    const Ref<GovernInfo> govern = TakeFirstChapter();
    // The state is set before the pop-up opens, so the window is built for a chapter held in
    // peace. Of the two side panels only the left one remains; the boss showed both.
    govern->playerGovernState = PlayerGovernState::Wait;
    const Look held = look();
    tintsShow({"infoBgImage", "leftImage"});
    EXPECT_EQ(held.bg1, Color::kWhite);
    EXPECT_EQ(held.bg2, (Color{1, 1, 1, 0.3f}));
    EXPECT_NE(held.info, boss.info);
    EXPECT_NE(held.light, boss.light);
    EXPECT_FALSE(drive::IsVisible("downImage"));
    EXPECT_TRUE(drive::IsVisible("leftImage"));
    PressBack();

    // A rebellion turns the panels round: the lower one is back, in a colour other than the
    // boss's, and the left one is gone.
    govern->playerGovernState = PlayerGovernState::Rebellion;
    const Look revolt = look();
    tintsShow({"infoBgImage", "downImage"});
    EXPECT_EQ(revolt.bg1, Color::kWhite);
    EXPECT_NE(revolt.info, held.info);
    EXPECT_NE(revolt.light, held.light);
    EXPECT_NE(ColourOf("downImage"), bossPanel);
    EXPECT_FALSE(drive::IsVisible("leftImage"));
}

}  // namespace
}  // namespace game
