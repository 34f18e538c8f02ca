#include "apps/drive/Sight.h"
#include "game/campaign/Mission.h"
#include "game/campaign/select/SelectCommon.h"
#include "game/data/store/DataMgr.h"
#include "game/data/tables/PlayerCampaignTables.h"
#include "game/data/tables/SkillTables.h"
#include "game/guide/GameGuide.h"
#include "game/guide/GuideHighlightMask.h"
#include "game/guide/GuideSystem.h"
#include "game/guide/GuideUIController.h"
#include "game/skills/SkillManager.h"
#include "game/ui/cards/ShowCardPop.h"
#include "game/ui/cards/SkillCardWindow.h"
#include "support/Game.h"

namespace game {
namespace {

constexpr int kFirstDraw = 1025;
constexpr int kOwnCard = 100101;

/// A player who has just beaten the first wanted captain and has been through every other tutorial.
class FirstCardDrawGuide : public support::GameTest {
protected:
    void SetUp() override {
        tutorials = true;
        EarlierRun([] {
            for (const Ref<GameGuide>& guide : GuideSystem::Instance().gameGuides) {
                if (guide->id != kFirstDraw) GuideSystem::StoreFinished(guide->id);
            }
            for (int id = 100101; id <= 100104; ++id) Campaign().FindMission(id)->SkipMission();
            Campaign().FindMission(200101)->SkipMission();
        });
    }

    static bool IsDone() { return GuideSystem::Instance().OnGuideComplete(kFirstDraw); }
    static bool IsRunning() { return GuideSystem::Instance().JudegeOnRunning(kFirstDraw); }
    static Ref<SkillWindowUI> Bag() {
        const Ref<TalentUI> window = Windows().ViewOf<TalentUI>(WinName::TalentUI);
        return window ? window->skillWindow.Lock() : nullptr;
    }
    static Ref<ShowCardPop> Reveal() { return Windows().ViewOf<ShowCardPop>(WinName::ShowCardPop); }
    static bool IsRevealShown() {
        const Ref<ShowCardPop> pop = Reveal();
        return pop && pop->entity->IsActive();
    }

    /// From the hub, through the talents, to the reveal of the first draw.
    void DrawTheFirstCard() {
        ASSERT_TRUE(driver->WaitUntil([] { return IsRunning(); }));
        Settle();
        // The talents entry is shown with its news, and then taken.
        EXPECT_TRUE(drive::IsVisible("PopWin"));
        Tap("TalentButton");
        EXPECT_FALSE(Windows().IsOpen(WinName::TalentUI));
        Tap("uiGuideRoot/TalentButton");
        driver->WaitForWindow("TalentUI");
        Settle();
        // The pack that the hub gave is shown with what it holds, and then opened.
        ASSERT_TRUE(driver->WaitUntil([] { return drive::IsVisible("PopWin"); }));
        EXPECT_EQ(SkillManager::skillCardPacks(), 1);
        EXPECT_FALSE(Bag()->guideCardItem->entity->IsActiveSelf());
        Shot("first-draw-guide-pack");
        Tap("openOneBtn");
        EXPECT_EQ(SkillManager::skillCardPacks(), 1) << "the highlight only shows the button";
        Tap("uiGuideRoot/openOneBtn");
        EXPECT_EQ(SkillManager::skillCardPacks(), 0);
        ASSERT_TRUE(driver->WaitUntil([] { return IsRevealShown(); }));
        Settle();
        ASSERT_EQ(Reveal()->cardIds.Count(), 1);
        EXPECT_EQ(Reveal()->cardIds.First().id, kOwnCard);
    }
};

TEST_F(FirstCardDrawGuide, LeadsFromTheHubToTheDrawOfTheOwnCardWhichIsThenEquipped) {
    Launch();
    DrawTheFirstCard();
    // The tutorial lasts until the reveal is closed, by whatever way the player closes it: its skip button is the
    // step's, shown as it was, with nothing pointing at it, and tapping the card on closes the reveal as well.
    EXPECT_TRUE(IsRunning());
    EXPECT_FALSE(GuideSystem::Instance().uiController->mask->entity->IsActive());
    EXPECT_TRUE(drive::IsVisible("uiGuideRoot/skipBtn"));
    EXPECT_FALSE(drive::IsVisible("arrowObj"));
    EXPECT_FALSE(drive::IsVisible("uiGuideText"));
    Shot("first-draw-guide-reveal");
    for (int tap = 0; tap < 3 && IsRevealShown(); ++tap) Tap("ShowCardPop/nextBtn");
    ASSERT_TRUE(driver->WaitUntil([] { return !IsRevealShown(); }));
    EXPECT_TRUE(Windows().IsOpen(WinName::TalentUI));
    EXPECT_FALSE(drive::IsVisible("skipBtn")) << "the skip button went back into the reveal";
    EXPECT_FALSE(IsRunning());
    EXPECT_TRUE(IsDone());
    const Ref<SkillWindowUI> bag = Bag();
    const Ref<SkillCardItem> card = bag->guideCardItem.Lock();
    EXPECT_TRUE(card->entity->IsActiveSelf());
    EXPECT_TRUE(card->newText->IsActiveSelf());
    EXPECT_EQ(card->playerRoleSkillData->config->ID, kOwnCard);

    // The card goes into the first slot.
    Tap("GuideCard");
    driver->Wait(0.5f);
    Tap("equipBtn");
    Tap("Slot1");
    const Ref<PlayerRoleSkillData> row =
        Table<PlayerRoleSkillData>().Where([](const PlayerRoleSkillData& each) { return each.skillID == kOwnCard; });
    ASSERT_TRUE(row);
    EXPECT_TRUE(row->isEquiped);
    EXPECT_EQ(row->slot, 1);
    EXPECT_EQ(SkillManager::skillCardPacks(), 0);
}

TEST_F(FirstCardDrawGuide, ALeaverKeepsTheUnopenedPackAndLaterOpensItOnlyOnce) {
    // Leaving before the draw: the pack is still there, and the tutorial leads again.
    EarlierRun([this] {
        ASSERT_TRUE(driver->WaitUntil([] { return IsRunning(); }));
        Settle();
        Tap("TalentButton");
        Tap("uiGuideRoot/TalentButton");
        driver->WaitForWindow("TalentUI");
        EXPECT_EQ(SkillManager::skillCardPacks(), 1);
    });
    // Leaving during the reveal: the pack is spent and the card is the player's.
    EarlierRun([this] { DrawTheFirstCard(); });
    Launch();
    EXPECT_TRUE(IsDone());
    EXPECT_FALSE(IsRunning());
    EXPECT_EQ(SkillManager::skillCardPacks(), 0) << "the hub gives no second pack";
    Open(WinName::TalentUI);
    EXPECT_TRUE(Bag()->guideCardItem->entity->IsActiveSelf());
    SkillManager::AddCardPack(1);
    Bag()->OnOpenBtn(1);
    EXPECT_EQ(SkillManager::skillCardPacks(), 0) << "a real draw";
}

}  // namespace
}  // namespace game
