#include "engine/io/Preferences.h"
#include "engine/ui/Label.h"
#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"
#include "game/data/tables/PlayerCampaignTables.h"
#include "game/data/tables/SkillTables.h"
#include "game/guide/GuideSystem.h"
#include "game/skills/SkillManager.h"
#include "game/ui/cards/ShowCardPop.h"
#include "game/ui/cards/SkillCardWindow.h"
#include "game/ui/framework/UIBtnBase.h"
#include "game/ui/framework/UIController.h"
#include "support/Frames.h"
#include "support/Game.h"

namespace game {
namespace {

using support::RunSeconds;

class SkillCardWindow : public support::GameTest {
protected:
    SkillManager& cards = SkillManager::Instance();

    Ref<SkillWindowUI> OpenBag() {
        Open(WinName::TalentUI);
        return UIController::Instance().ViewOf<TalentUI>(WinName::TalentUI)->skillWindow.Lock();
    }
    static Ref<ShowCardPop> Reveal() { return UIController::Instance().ViewOf<ShowCardPop>(WinName::ShowCardPop); }
    static bool IsRevealShown() {
        const Ref<ShowCardPop> pop = Reveal();
        return pop && pop->entity->IsActive();
    }
};

TEST_F(SkillCardWindow, TenPacksOpenIntoTenCardsShownOneByOneThenTogether) {
    GuideSystem::StoreFinished(1025);
    SkillManager::AddCardPack(12);
    const Ref<SkillWindowUI> bag = OpenBag();
    EXPECT_EQ(bag->packText->GetText(), "Card packs: 12");
    Shot("skill-cards");
    bag->openTenBtn->onClick();
    EXPECT_EQ(SkillManager::skillCardPacks(), 2);
    RunSeconds(bag->openTime + 0.1f);
    ASSERT_TRUE(IsRevealShown());
    const Ref<ShowCardPop> pop = Reveal();
    EXPECT_EQ(pop->cardIds.Count(), 10);
    EXPECT_EQ(pop->index, 1);
    Shot("card-reveal");
    // Left alone, each card gives way to the next; after its turn one tap settles it and shows the next.
    RunSeconds(pop->waitTweenTime + 0.1f);
    EXPECT_GE(pop->index, 2);
    const int shown = pop->index;
    RunSeconds(0.8f);
    pop->OnClickNextBtn();
    EXPECT_EQ(pop->index, shown + 1);
    pop->OnClickSkipBtn();
    RunSeconds(2);
    EXPECT_TRUE(pop->gridView->IsActiveSelf());
    EXPECT_EQ(pop->cacheItem.Count(), 5);
    Shot("card-grid");
    pop->closeBtn->onClick();
    RunSeconds(1);
    EXPECT_FALSE(IsRevealShown());
    // The drawn skills are in the bag now.
    const int owned = Table<PlayerRoleSkillData>().WhereList().Count();
    EXPECT_EQ(bag->cacheItem.Where([](const Ref<SkillCardItem>& item) { return item->entity->IsActiveSelf(); }).Count(),
              owned);
}

TEST_F(SkillCardWindow, TooFewPacksOpenNothingAndTheFirstDrawIsTheNewPlayersOwnCard) {
    const Ref<SkillWindowUI> bag = OpenBag();
    SkillManager::AddCardPack(-SkillManager::skillCardPacks());
    GuideSystem::StoreFinished(1025);
    bag->OnOpenBtn(1);
    RunSeconds(bag->openTime + 0.1f);
    EXPECT_FALSE(IsRevealShown());
}

TEST_F(SkillCardWindow, TheTutorialDrawNeverTakesThePackCountBelowNothing) {
    Table<PlayerGuideData>().Upsert([](const PlayerGuideData& row) { return row.guideID == 1025; },
                                    [](PlayerGuideData& row) {
                                        row.guideID = 1025;
                                        row.station = 0;
                                    });
    const Ref<SkillWindowUI> bag = OpenBag();
    SkillManager::AddCardPack(-SkillManager::skillCardPacks());
    bag->OnOpenBtn(1);
    EXPECT_EQ(SkillManager::skillCardPacks(), 0);
    RunSeconds(bag->openTime + 0.1f);
    ASSERT_TRUE(IsRevealShown());
    ASSERT_EQ(Reveal()->cardIds.Count(), 1);
    EXPECT_EQ(Reveal()->cardIds.First().id, 100101);
}

TEST_F(SkillCardWindow, AShownCardIsEquippedInASlotAndMovingItSwapsWithTheOccupant) {
    cards.AddSkillByGm(100102, 1);
    cards.EquipSkill(100102, 2);
    const Ref<SkillWindowUI> bag = OpenBag();
    const Ref<SkillCardItem> first = bag->cacheItem.First();
    ASSERT_EQ(first->playerRoleSkillData->config->ID, 100101);
    first->button->onClick();
    const Ref<SkillInfo> info = bag->skillInfo.Lock();
    EXPECT_TRUE(info->entity->IsActiveSelf());
    EXPECT_EQ(info->equipLabel->GetText(), "Equip");
    info->OnClickEquipBtn();
    EXPECT_TRUE(info->isEquipping);
    info->OnSlotClicked(info->equipItems[0].Lock());
    EXPECT_EQ(cards.equippedallSkillBehavior.GetOr(1), cards.allSkillBehaviors[100101]);
    EXPECT_TRUE(first->equipedObj->IsActiveSelf());
    RunSeconds(0.3f);
    Shot("skill-card-equipped");

    // Into slot 2, where the explosive arrow sits: that one takes slot 1.
    info->OnClickEquipBtn();
    info->OnSlotClicked(info->equipItems[1].Lock());
    EXPECT_EQ(cards.equippedallSkillBehavior.GetOr(2), cards.allSkillBehaviors[100101]);
    EXPECT_EQ(cards.equippedallSkillBehavior.GetOr(1), cards.allSkillBehaviors[100102]);
    // A tap on the slot that holds it only ends the choosing.
    info->OnClickEquipBtn();
    info->OnSlotClicked(info->equipItems[1].Lock());
    EXPECT_FALSE(info->isEquipping);
    EXPECT_EQ(cards.equippedallSkillBehavior.GetOr(2), cards.allSkillBehaviors[100101]);
}

TEST_F(SkillCardWindow, AHundredPacksShowAsNinetyNinePlus) {
    SkillManager::AddCardPack(100 - SkillManager::skillCardPacks());
    const Ref<SkillWindowUI> bag = OpenBag();
    EXPECT_EQ(bag->redDotText->GetText(), "99+");
}

}  // namespace
}  // namespace game
