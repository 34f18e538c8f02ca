/*
 * Checks how the three black list tutorials, named by the ids below, hold back other parts of the
 * hub and when progress in the missions makes them needless. A test first has an earlier run store
 * the other tutorials as finished and skip missions up to given ids, then launches the game on
 * that progress. It then opens the level selection, or stores a tutorial as finished by hand, and
 * asks GuideSystem and the held back systems what they allow.
 */
#include <gmock/gmock.h>

#include "apps/drive/Sight.h"
#include "game/campaign/Mission.h"
#include "game/campaign/select/SelectCommon.h"
#include "game/data/enums/ShopEnums.h"
#include "game/events/mail/MailManager.h"
#include "game/events/sign/SignSystem.h"
#include "game/guide/GameGuide.h"
#include "game/guide/GuideSystem.h"
#include "game/shop/GiftSpecialSystem.h"
#include "support/Game.h"

namespace game {
namespace {

constexpr int kIntroduction = 1013;
constexpr int kFirstHunt = 1010;
constexpr int kSecondHunt = 1014;

/// A player who has been through every other tutorial, with the black list's still ahead.
class BlackListGuides : public support::GameTest {
protected:
    void SetUp() override { tutorials = true; }

    void LaunchHaving(int lastStory, int lastWanted = 0) {
        // The progress is made in an earlier run, before Launch, so that the game under test finds
        // it at its start instead of watching it change.
        EarlierRun([lastStory, lastWanted] {
            for (const Ref<GameGuide>& guide : GuideSystem::Instance().gameGuides) {
                if (guide->id != kIntroduction && guide->id != kFirstHunt && guide->id != kSecondHunt)
                    GuideSystem::StoreFinished(guide->id);
            }
            // Mission ids are consecutive. A lastStory of 100102 skips 100101 and 100102, and the
            // default lastWanted of 0 lies below 200101, so that loop does nothing.
            for (int id = 100101; id <= lastStory; ++id) Campaign().FindMission(id)->SkipMission();
            for (int id = 200101; id <= lastWanted; ++id) Campaign().FindMission(id)->SkipMission();
        });
        Launch();
    }

    static bool IsDone(int id) { return GuideSystem::Instance().OnGuideComplete(id); }

    static List<int> Running() {
        List<int> ids;
        for (const Ref<GameGuide>& guide : GuideSystem::Instance().gameGuides)
            if (guide->IsOnTutorial()) ids.Add(guide->id);
        return ids;
    }
};

TEST_F(BlackListGuides, HoldBackTheHubsNewsAndPushedGiftsUntilDone) {
    LaunchHaving(100102);
    GiftSpecialSystem& gifts = GiftSpecialSystem::Instance();
    const auto mayPushAfterMission = [&] { return gifts.CanPush(static_cast<int>(GigtPushEnum::PVE)); };
    const auto signInWaits = [] {
        // The flag is cleared and the sign-in initialised again on each call, so the answer
        // reflects the tutorials finished by then and not an earlier pop-up.
        SignSystem::isPopSign = false;
        SignMgr::Instance().Initialize();
        return !SignSystem::isPopSign;
    };
    // The top bar looks at the mail as it opens.
    const auto mailDotShows = [&] {
        Open(WinName::LevelSelectUI);
        const bool shows = drive::IsVisible("mailRedPoint");
        PressBack();
        return shows;
    };
    // Without new mail waiting, a missing red dot would prove nothing about the tutorials.
    ASSERT_TRUE(driver->WaitUntil([] { return MailManager::Instance().HasNewMail(); }));

    EXPECT_FALSE(mailDotShows());
    EXPECT_TRUE(signInWaits());
    EXPECT_FALSE(mayPushAfterMission());

    // The first hunt frees the mail dot and the sign-in, while pushed gifts wait for the second.
    GuideSystem::StoreFinished(kFirstHunt);
    EXPECT_TRUE(mailDotShows());
    EXPECT_FALSE(signInWaits());
    EXPECT_FALSE(mayPushAfterMission());

    GuideSystem::StoreFinished(kSecondHunt);
    EXPECT_TRUE(mayPushAfterMission());
}

TEST_F(BlackListGuides, OneBeatenCaptainLeavesOnlyTheSecondHunt) {
    LaunchHaving(100104, 200101);
    EXPECT_TRUE(IsDone(kFirstHunt)) << "ended as the game started";
    Open(WinName::LevelSelectUI);
    EXPECT_TRUE(IsDone(kIntroduction));
    EXPECT_FALSE(IsDone(kSecondHunt));
    EXPECT_THAT(Running(), testing::ElementsAre(kSecondHunt));
    EXPECT_TRUE(drive::IsVisible("bossBtn"));
}

TEST_F(BlackListGuides, TwoBeatenCaptainsNeedNoneOfThem) {
    LaunchHaving(100104, 200102);
    Open(WinName::LevelSelectUI);
    for (int id : {kIntroduction, kFirstHunt, kSecondHunt}) EXPECT_TRUE(IsDone(id)) << id;
    EXPECT_TRUE(Running().IsEmpty());
}

}  // namespace
}  // namespace game
