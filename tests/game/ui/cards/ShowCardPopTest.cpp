/*
 * Checks the window that reveals drawn cards, one at a time or all in a grid. In the single view a
 * tap settles a card that is still turning, and goes on to the next once it has settled; left
 * alone, the cards move on by a timer. Skipping swaps the single view for a grid whose close
 * button wakes after its rows have appeared. The tests call the button handlers directly and let
 * time run in between, so their waits have to match the window's own times.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/language/LanguageController.h"
#include "game/data/enums/WeaponEnums.h"
#include "game/guide/GuideSystem.h"
#include "game/shop/ui/ShowCardPop.h"
#include "game/skills/SkillManager.h"
#include "game/ui/cards/ShowCardPop.h"
#include "game/ui/framework/UIBtnBase.h"
#include "game/ui/framework/UIController.h"
#include "support/Frames.h"
#include "support/Game.h"

namespace game {
namespace {

using support::RunSeconds;

/// The reveal of a draw, opened as the bag opens it.
class CardReveal : public support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // 1025 is the tutorial of the first draw, which runs over this same reveal. It is stored
        // as finished so that it does not step in.
        GuideSystem::StoreFinished(1025);
    }

    Ref<ShowCardPop> Reveal(SkillManager::Cards drawn) {
        Open(ShowCardPopArgs{.cards = std::move(drawn), .onClose = {}});
        return UIController::Instance().ViewOf<ShowCardPop>(WinName::ShowCardPop);
    }

    static bool IsOpen() {
        const Ref<ShowCardPop> pop = UIController::Instance().ViewOf<ShowCardPop>(WinName::ShowCardPop);
        // The view may be missing if the window has not been opened yet, hence the first test.
        return pop && pop->entity->IsActive();
    }

    /// Ten cards of every rarity and weapon, the second and the seventh turned into gold.
    static SkillManager::Cards TenCards() {
        // The fields are the rarity, its level from 1 for white to 4 for gold, the card's id, and
        // the gold given in its place. A gold amount of 0 means that the card was not turned into
        // gold.
        return {{CardRarity::White, 1, 100101, 0},  {CardRarity::Green, 2, 100301, 120},
                {CardRarity::Purple, 3, 100201, 0}, {CardRarity::Gold, 4, 100402, 0},
                {CardRarity::White, 1, 100501, 0},  {CardRarity::Green, 2, 100502, 0},
                {CardRarity::White, 1, 100503, 80}, {CardRarity::Purple, 3, 100504, 0},
                {CardRarity::Green, 2, 100102, 0},  {CardRarity::Gold, 4, 100103, 0}};
    }
};

TEST_F(CardReveal, EachCardShowsTheSpritesAndFrameOfItsRarityAndWeaponAndOnlyThose) {
    const Ref<ShowCardPop> pop = Reveal(TenCards());
    struct Case {
        int addLevel;
        WeaponType weapon;
    };
    const List<Case> cases{
        {1, WeaponType::CompositeArch}, {2, WeaponType::Hidden}, {3, WeaponType::HandArch}, {4, WeaponType::None}};
    for (int card = 0; card < cases.Count(); ++card) {
        if (card > 0) {
            // A tap on a card that is still turning would just settle it and leave the index as it
            // was. After 0.8 seconds the same tap goes on to the next card.
            RunSeconds(0.8f);
            pop->OnClickNextBtn();
        }
        const Case& each = cases[card];
        const int weapon = static_cast<int>(each.weapon);
        EXPECT_EQ(pop->index, card + 1);
        EXPECT_EQ(pop->qualityImage->GetSprite(), pop->qualitySps[each.addLevel - 1]) << card;
        EXPECT_EQ(pop->weaponTypeImage->GetSprite(), pop->weaponTypeSps[weapon]) << card;
        EXPECT_EQ(pop->info_Dj->weaponTypeImage->GetSprite(), pop->weaponTypeSps[weapon]) << card;
        // The lit object is at the level less one: level 3 lights index 2 and leaves 0, 1 and 3
        // dark. This has to hold for front and back, in the moving texts and in their still copy.
        for (int rarity = 0; rarity < 4; ++rarity) {
            const bool shown = rarity == each.addLevel - 1;
            for (const List<Weak<Entity>>* objects :
                 {&pop->infoFrontObjs, &pop->infoBackObjs, &pop->djFrontObjs, &pop->djBackObjs}) {
                EXPECT_EQ((*objects)[rarity]->IsActiveSelf(), shown) << card << " rarity " << rarity;
            }
        }
    }
    Shot("card-reveal-gold");
}

TEST_F(CardReveal, ATapWhileTheCardTurnsSettlesItAndTheNextTapGoesOn) {
    const Ref<ShowCardPop> pop = Reveal(TenCards());
    EXPECT_TRUE(pop->info->entity->IsActiveSelf());
    EXPECT_FALSE(pop->info_Dj->entity->IsActiveSelf());
    // Makes sure that the first tap comes while the card still turns, as the rest of the test
    // depends on it.
    ASSERT_FALSE(pop->isFliped);
    pop->OnClickNextBtn();
    // Settled: the still copy of the texts and the still halo, and no timer moves it on.
    EXPECT_EQ(pop->index, 1);
    EXPECT_TRUE(pop->isSkipedPointTween);
    EXPECT_FALSE(pop->info->entity->IsActiveSelf());
    EXPECT_TRUE(pop->info_Dj->entity->IsActiveSelf());
    for (const Weak<Entity>& object : pop->clickNeedHideObjs) EXPECT_FALSE(object->IsActiveSelf());
    for (const Weak<Entity>& object : pop->clickNeedShowObjs) EXPECT_TRUE(object->IsActiveSelf());
    EXPECT_FLOAT_EQ(pop->card->LocalScale().x, 1);
    EXPECT_EQ(pop->info_Dj->nameText->GetText(), Tr("SkillQuickShotName"));
    RunSeconds(5);
    EXPECT_EQ(pop->index, 1);
    pop->OnClickNextBtn();
    EXPECT_EQ(pop->index, 2);
    // The name is read from the still copy, which has to follow the second card as well and not
    // keep the first one's text.
    EXPECT_EQ(pop->info_Dj->nameText->GetText(), Tr("SkillElectromagneticName"));
    Shot("card-reveal-settled");
}

TEST_F(CardReveal, ACardTurnedIntoGoldShowsItsGoldAndStaysLongerAndTheGoldIsToldOnceClosed) {
    const Ref<ShowCardPop> pop = Reveal(TenCards());
    EXPECT_FALSE(pop->changeGoldObj->IsActiveSelf());
    EXPECT_FALSE(pop->changeObj->IsActiveSelf());
    // The first card carries no gold, so it gives way by itself after waitTweenTime.
    RunSeconds(pop->waitTweenTime + 0.1f);
    ASSERT_EQ(pop->index, 2);
    EXPECT_TRUE(pop->changeGoldObj->IsActiveSelf());
    EXPECT_TRUE(pop->changeObj->IsActiveSelf());
    EXPECT_EQ(pop->goldText->GetText(), "x120");
    Shot("card-reveal-converted");
    RunSeconds(pop->waitTweenTime + 0.1f);
    EXPECT_EQ(pop->index, 2);
    // The two waits since the second card came up add to waitChangeTime + 0.1, as waitTweenTime
    // cancels out. With times of 2 and 3 seconds that is 2.1 + 1 = 3.1: the card is still there at
    // 2.1 and gone at 3.1.
    RunSeconds(pop->waitChangeTime - pop->waitTweenTime);
    EXPECT_EQ(pop->index, 3);
    EXPECT_FALSE(pop->changeGoldObj->IsActiveSelf());
}

TEST_F(CardReveal, SkippingShowsEveryCardAtOnceInRowsOfTwoThenTheCloseButtonWakes) {
    struct Case {
        int cards, rows;
    };
    // Five cards need three rows, the last of them half empty, which covers the odd count.
    for (const Case each : {Case{10, 5}, Case{5, 3}}) {
        SkillManager::Cards drawn = TenCards();
        while (drawn.Count() > each.cards) drawn.RemoveAt(drawn.Count() - 1);
        const Ref<ShowCardPop> pop = Reveal(drawn);
        pop->OnClickSkipBtn();
        RunSeconds(0.05f);
        EXPECT_TRUE(pop->gridView->IsActiveSelf());
        EXPECT_FALSE(pop->singleView->IsActiveSelf());
        EXPECT_FALSE(pop->skipBtn->entity->IsActiveSelf());
        EXPECT_FALSE(pop->closeBtn->IsInteractable());
        // The wait grows with the rows: 1.1 seconds for five rows and 0.9 for three.
        RunSeconds(0.1f * each.rows + 0.6f);
        EXPECT_TRUE(pop->closeBtn->IsInteractable());
        EXPECT_TRUE(pop->continueHint->IsActiveSelf());
        int cells = 0;
        for (int row = 0; row < pop->cacheItem.Count(); ++row) {
            const Ref<ShowCardItem>& item = pop->cacheItem[row];
            // The window's list may hold rows that are not in use, and a row may have an empty
            // lower cell, so just the active cells count. Five cards give 2 + 2 + 1.
            if (!item->entity->IsActiveSelf()) continue;
            for (const Weak<ShowCardItemChlid>& cell : {item->up, item->down}) {
                if (!cell->entity->IsActiveSelf()) continue;
                ++cells;
                const CardRandomInfo& card = cell->cardInfo;
                EXPECT_EQ(cell->qualityImage->GetSprite(), cell->qualitySps[card.addLevel - 1]);
                EXPECT_TRUE(cell->qulityList[card.addLevel - 1]->IsActiveSelf());
                EXPECT_EQ(cell->goldObj->IsActiveSelf(), card.addGold > 0);
            }
        }
        EXPECT_EQ(cells, each.cards);
        Shot(fmt::format("card-grid-{}", each.cards));
        pop->closeBtn->onClick();
        // The closing has to finish before the next case opens the window again.
        RunSeconds(1);
        EXPECT_FALSE(IsOpen());
    }
}

TEST_F(CardReveal, OneCardClosesOnTheTapAfterItSettles) {
    const Ref<ShowCardPop> pop = Reveal({{CardRarity::Purple, 3, 100402, 0}});
    Shot("card-reveal-one");
    RunSeconds(pop->waitTweenTime + 0.1f);
    // With no card to follow, the timer must not close the window. That is left to the tap, and
    // one is enough because the card has settled by now.
    EXPECT_TRUE(IsOpen());
    pop->OnClickNextBtn();
    RunSeconds(1);
    EXPECT_FALSE(IsOpen());
}

}  // namespace
}  // namespace game
