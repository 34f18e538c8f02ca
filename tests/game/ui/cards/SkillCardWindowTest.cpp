/*
 * Drives the skill card window through opening packs, equipping cards, browsing the bag and
 * leaving. Tests set up packs, cards and guide progress in the stored player data, open the bag,
 * then call the same click handlers the buttons use and wait out the tweens before reading
 * widgets. The bag, its detail panel and the reveal pop-up share the state of the SkillManager
 * singleton, so what is drawn or equipped in one is checked in the others. Guide 1025 decides
 * whether a draw is the tutorial's or an ordinary one, which is why many tests set it first.
 */
#include "engine/io/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/layout/LayoutGroups.h"
#include "game/campaign/ChapterController.h"
#include "game/campaign/Mission.h"
#include "game/core/language/LanguageController.h"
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
#include "game/ui/framework/windows/MessagePopUps.h"
#include "game/ui/menu/TopMenu.h"
#include "support/Frames.h"
#include "support/Game.h"

namespace game {
namespace {

using support::RunSeconds;

class SkillCardWindow : public support::GameTest {
protected:
    SkillManager& cards = SkillManager::Instance();

    // The window holds its skill panel weakly, so the lock gives the test a strong reference for
    // as long as it keeps the result.
    Ref<SkillWindowUI> OpenBag() {
        Open(WinName::TalentUI);
        return UIController::Instance().ViewOf<TalentUI>(WinName::TalentUI)->skillWindow.Lock();
    }
    static Ref<ShowCardPop> Reveal() { return UIController::Instance().ViewOf<ShowCardPop>(WinName::ShowCardPop); }
    // A closed reveal may be either absent or present but inactive, so both count as not shown.
    static bool IsRevealShown() {
        const Ref<ShowCardPop> pop = Reveal();
        return pop && pop->entity->IsActive();
    }
    // Inactive items are passed over, because the bag keeps them in cacheItem too. A hidden card,
    // such as the tutorial's before its draw, is therefore reported as null, like a card that is
    // not there.
    static Ref<SkillCardItem> CardOf(const Ref<SkillWindowUI>& bag, int skill) {
        for (const Ref<SkillCardItem>& item : bag->cacheItem) {
            if (item->entity->IsActiveSelf() && item->playerRoleSkillData->config->ID == skill) return item;
        }
        return nullptr;
    }
};

TEST_F(SkillCardWindow, TenPacksOpenIntoTenCardsShownOneByOneThenTogether) {
    // Without this the draw would be the tutorial's, which gives the single card 100101.
    GuideSystem::StoreFinished(1025);
    SkillManager::AddCardPack(12);
    const Ref<SkillWindowUI> bag = OpenBag();
    EXPECT_EQ(bag->packText->GetText(), "Card packs: 12");
    Shot("skill-cards");
    // The packs are paid at the click, before the opening animation has run: 12 - 10 leaves 2.
    bag->openTenBtn->onClick();
    EXPECT_EQ(SkillManager::skillCardPacks(), 2);
    // The reveal appears only after openTime, and the extra tenth of a second carries the test
    // past that moment.
    RunSeconds(bag->openTime + 0.1f);
    ASSERT_TRUE(IsRevealShown());
    const Ref<ShowCardPop> pop = Reveal();
    EXPECT_EQ(pop->cardIds.Count(), 10);
    // The index is already 1 while the first card is on show, so it counts the cards shown so far
    // and is not the position of the current one.
    EXPECT_EQ(pop->index, 1);
    Shot("card-reveal");
    // Left alone, each card gives way to the next; after its turn one tap settles it and shows the next.
    RunSeconds(pop->waitTweenTime + 0.1f);
    // A lower bound is enough here, since the exact number depends on how far the automatic turn
    // has run. The value is then kept, so that the tap is measured against it.
    EXPECT_GE(pop->index, 2);
    const int shown = pop->index;
    RunSeconds(0.8f);
    Shot("card-reveal-settled");
    pop->OnClickNextBtn();
    EXPECT_EQ(pop->index, shown + 1);
    // With several cards drawn, skipping leads to the grid of all of them and does not close the
    // pop-up.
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
    // Only active items are counted, as the cache may hold hidden ones. Each owned skill is one
    // row however often it was drawn, so the number is compared with the table and not with ten.
    EXPECT_EQ(bag->cacheItem.Where([](const Ref<SkillCardItem>& item) { return item->entity->IsActiveSelf(); }).Count(),
              owned);
}

TEST_F(SkillCardWindow, TooFewPacksOpenNothingAndTheFirstDrawIsTheNewPlayersOwnCard) {
    const Ref<SkillWindowUI> bag = OpenBag();
    // Adding the negative of the current count empties the packs whatever the player started with.
    SkillManager::AddCardPack(-SkillManager::skillCardPacks());
    // Marking the tutorial finished makes this an ordinary draw, which needs a pack. The test
    // below makes the same call with the tutorial pending, and there a card does come.
    GuideSystem::StoreFinished(1025);
    bag->OnOpenBtn(1);
    RunSeconds(bag->openTime + 0.1f);
    EXPECT_FALSE(IsRevealShown());
}

TEST_F(SkillCardWindow, TheTutorialDrawNeverTakesThePackCountBelowNothing) {
    // Station 0 marks the guide as not yet done, so the next draw is the tutorial's. The id is set
    // as well because the upsert may have to create the row.
    Table<PlayerGuideData>().Upsert([](const PlayerGuideData& row) { return row.guideID == 1025; },
                                    [](PlayerGuideData& row) {
                                        row.guideID = 1025;
                                        row.station = 0;
                                    });
    const Ref<SkillWindowUI> bag = OpenBag();
    SkillManager::AddCardPack(-SkillManager::skillCardPacks());
    bag->OnOpenBtn(1);
    // The tutorial draw goes ahead with no pack to pay for it, so the count must stay at 0 and not
    // become -1.
    EXPECT_EQ(SkillManager::skillCardPacks(), 0);
    RunSeconds(bag->openTime + 0.1f);
    ASSERT_TRUE(IsRevealShown());
    ASSERT_EQ(Reveal()->cardIds.Count(), 1);
    EXPECT_EQ(Reveal()->cardIds.First().id, 100101);
}

TEST_F(SkillCardWindow, AShownCardIsEquippedInASlotAndMovingItSwapsWithTheOccupant) {
    cards.AddSkillByGm(100102, 1);
    // Slot 2 is filled beforehand so that the later move has an occupant to swap with.
    cards.EquipSkill(100102, 2);
    const Ref<SkillWindowUI> bag = OpenBag();
    const Ref<SkillCardItem> first = bag->cacheItem.First();
    // This card was not added by the test: the player already has 100101, and it stands first in
    // the bag.
    ASSERT_EQ(first->playerRoleSkillData->config->ID, 100101);
    first->button->onClick();
    const Ref<SkillInfo> info = bag->skillInfo.Lock();
    EXPECT_TRUE(info->entity->IsActiveSelf());
    EXPECT_EQ(info->equipLabel->GetText(), "Equip");
    info->OnClickEquipBtn();
    EXPECT_TRUE(info->isEquipping);
    // The manager numbers slots from 1 while equipItems is indexed from 0, so equipItems[0] fills
    // slot 1 and equipItems[1] fills slot 2.
    info->OnSlotClicked(info->equipItems[0].Lock());
    EXPECT_EQ(cards.equippedallSkillBehavior.GetOr(1), cards.allSkillBehaviors[100101]);
    EXPECT_TRUE(first->equipedObj->IsActiveSelf());
    RunSeconds(0.3f);
    Shot("skill-card-equipped");

    // Into slot 2, where the explosive arrow sits: that one takes slot 1.
    info->OnClickEquipBtn();
    info->OnSlotClicked(info->equipItems[1].Lock());
    // Both slots are checked, since a move that only overwrote slot 2 would lose 100102, and one
    // that only copied would leave 100101 in both.
    EXPECT_EQ(cards.equippedallSkillBehavior.GetOr(2), cards.allSkillBehaviors[100101]);
    EXPECT_EQ(cards.equippedallSkillBehavior.GetOr(1), cards.allSkillBehaviors[100102]);
    // A tap on the slot that holds it only ends the choosing.
    info->OnClickEquipBtn();
    info->OnSlotClicked(info->equipItems[1].Lock());
    EXPECT_FALSE(info->isEquipping);
    EXPECT_EQ(cards.equippedallSkillBehavior.GetOr(2), cards.allSkillBehaviors[100101]);
}

TEST_F(SkillCardWindow, ACardShowsItsWeaponItsQualityAndAPipForEveryFiveLevels) {
    GuideSystem::StoreFinished(1025);
    // Levels are chosen on either side of a pip: 12 / 5 gives two whole steps, while level 1 gives
    // none.
    cards.AddSkillByGm(100201, 12);
    cards.AddSkillByGm(100402, 1);
    const Ref<SkillWindowUI> bag = OpenBag();
    struct Case {
        int skill, weaponSprite, quality;
    };
    // The hand crossbow's overheating at level 12, the bow's quick shot at 1, the eagle that any weapon may send.
    for (const Case& each : {Case{100201, 3, 2}, Case{100101, 1, 0}, Case{100402, 0, 0}}) {
        const Ref<SkillCardItem> item = CardOf(bag, each.skill);
        ASSERT_TRUE(item) << each.skill;
        // The sprite is compared with an entry of the item's own array, so the numbers in the
        // cases are positions in weaponTypeSp and qualitySp.
        EXPECT_EQ(item->weaponTypeImage->GetSprite(), item->weaponTypeSp[each.weaponSprite]) << each.skill;
        EXPECT_EQ(item->qualityImage->GetSprite(), item->qualitySp[each.quality]) << each.skill;
        ASSERT_EQ(item->paceList.Count(), 6);
        for (int pip = 0; pip < item->paceList.Count(); ++pip) {
            // Quality is also the number of lit pips. For 100201 it is 2, so pips 0 and 1 have the
            // light colour and pips 2 to 5 the dark one, while with quality 0 all six are dark.
            EXPECT_EQ(item->paceList[pip]->color, pip < each.quality ? item->lightColor : item->darkColor)
                << each.skill << " pip " << pip;
        }
    }
    const Ref<SkillInfo> info = bag->skillInfo.Lock();
    // Nothing has been equipped in this test, so each slot still shows its plain picture.
    for (const Weak<SkillSlotItem>& slot : info->equipItems) {
        EXPECT_EQ(slot->picture->GetSprite(), slot->normalSkillBtnSp);
    }
}

TEST_F(SkillCardWindow, AChosenCardNarrowsTheBagToOneColumnAndStandsInItsMiddle) {
    GuideSystem::StoreFinished(1025);
    // Several cards are added so that 100301 has neighbours in the list and the bag has something
    // to scroll when it is centred.
    for (const int skill : {100102, 100201, 100301, 100401, 100402, 100501}) cards.AddSkillByGm(skill, 1);
    const Ref<SkillWindowUI> bag = OpenBag();
    List<Ref<SkillCardItem>> clicked;
    bag->onClickSkillBtn += {bag, [&clicked](const Ref<SkillCardItem>& item) { clicked.Add(item); }};
    const Ref<SkillCardItem> item = CardOf(bag, 100301);
    ASSERT_TRUE(item);
    item->button->onClick();
    // Checked before any other card is clicked, because the handler stays attached and goes on
    // adding to the same list.
    ASSERT_EQ(clicked.Count(), 1);
    EXPECT_EQ(clicked.First(), item);
    EXPECT_EQ(bag->curSelectItem, item);
    // Gives the narrowing and the scroll time to finish, as the column count, the width and the
    // position are read at their final values.
    RunSeconds(0.5f);
    EXPECT_EQ(bag->bagContent->Get<GridLayout>()->Columns(), 1);
    EXPECT_FLOAT_EQ(bag->bag.As<Widget>()->Width(), SkillWindowUI::minBagWidth);
    const Ref<Widget> viewport = bag->bag->Find("Viewport").As<Widget>();
    // Both centres are measured on screen, so the comparison holds whatever the scroll offset of
    // the content. Two units of slack allow for rounding.
    EXPECT_NEAR(item->entity.As<Widget>()->ScreenRect().Center().y, viewport->ScreenRect().Center().y, 2);
    // The darts' card does not fit the bow in hand, which the narrow bag marks.
    EXPECT_TRUE(item->unWeaponTypeCG->IsActiveSelf());
    EXPECT_FALSE(CardOf(bag, 100102)->unWeaponTypeCG->IsActiveSelf());
    Shot("skill-card-detail");

    // The equip button's face follows the card: to equip, choosing a slot, equipped.
    const Ref<SkillInfo> info = bag->skillInfo.Lock();
    CardOf(bag, 100102)->button->onClick();
    EXPECT_EQ(info->equipImage->GetSprite(), info->orangeSp);
    info->OnClickEquipBtn();
    EXPECT_EQ(info->equipImage->GetSprite(), info->graySp);
    // Choosing another card ends the choosing of a slot, and the slots stand down.
    CardOf(bag, 100402)->button->onClick();
    EXPECT_FALSE(info->isEquipping);
    // The slots are checked for both signs of choosing, the enlarged scale and the selection mark,
    // since either could be left behind on its own.
    for (const Weak<SkillSlotItem>& slot : info->equipItems) {
        EXPECT_FLOAT_EQ(slot->entity->LocalScale().x, 1);
        EXPECT_FALSE(slot->selectObj->IsActiveSelf());
    }
    CardOf(bag, 100102)->button->onClick();
    info->OnClickEquipBtn();
    info->OnSlotClicked(info->equipItems[2].Lock());
    EXPECT_EQ(info->equipImage->GetSprite(), info->purpleSp);
    // The button's face is read at once, but the slot's picture only after two frames have been
    // run.
    support::RunFrames(2);
    EXPECT_NE(info->equipItems[2]->picture->GetSprite(), info->equipItems[2]->normalSkillBtnSp);
    // Outside the choosing, a slot shows its card and chooses it in the bag.
    CardOf(bag, 100402)->button->onClick();
    info->OnSlotClicked(info->equipItems[2].Lock());
    EXPECT_EQ(bag->curSelectItem, CardOf(bag, 100102));
    EXPECT_EQ(info->curSkillData, cards.allSkillBehaviors[100102]);
    EXPECT_TRUE(info->equipItems[2]->selectObj->IsActiveSelf());

    // Hiding the panel gives the bag back its wide layout.
    info->hideBtn->onClick();
    RunSeconds(0.5f);
    EXPECT_FALSE(bag->curSelectItem);
    // The wide width is compared with the one the window remembers in regionBagWidth, not with a
    // fixed number.
    EXPECT_FLOAT_EQ(bag->bag.As<Widget>()->Width(), bag->regionBagWidth);
    EXPECT_EQ(bag->bagContent->Get<GridLayout>()->Columns(), 2);
    // The packs stand beside the wide bag, with room for both buttons.
    const Rect packs = bag->entity->Find("Packs").As<Widget>()->ScreenRect();
    EXPECT_GE(packs.Min().x, bag->bag.As<Widget>()->ScreenRect().Max().x);
    for (const Weak<UIBtnBase>& button : {bag->openOneBtn, bag->openTenBtn}) {
        const Rect face = button->GetWidget()->ScreenRect();
        // The intersection equals the button's rectangle only if the whole button lies within the
        // packs area; one sticking out on any side would be cut smaller.
        EXPECT_EQ(packs.Intersection(face), face);
    }
}

TEST_F(SkillCardWindow, TheTutorialsCardWaitsHiddenUntilTheFirstDrawRevealsIt) {
    Table<PlayerGuideData>().Upsert([](const PlayerGuideData& row) { return row.guideID == 1025; },
                                    [](PlayerGuideData& row) {
                                        row.guideID = 1025;
                                        row.station = 0;
                                    });
    SkillManager::AddCardPack(1);
    const Ref<SkillWindowUI> bag = OpenBag();
    // The window keeps its own reference to the tutorial's card. CardOf could not find it here,
    // since it skips items that are not active.
    const Ref<SkillCardItem> guide = bag->guideCardItem.Lock();
    ASSERT_TRUE(guide);
    // The card already has its place at the head of the list while hidden, so the draw only has to
    // switch it on.
    EXPECT_EQ(bag->cacheItem.First(), guide);
    EXPECT_EQ(guide->playerRoleSkillData->config->ID, 100101);
    EXPECT_FALSE(guide->entity->IsActiveSelf());
    bag->OnOpenBtn(1);
    RunSeconds(bag->openTime + 0.1f);
    ASSERT_TRUE(IsRevealShown());
    // A single card needs no grid, so skipping closes the reveal at once, unlike after a draw of
    // ten.
    Reveal()->OnClickSkipBtn();
    RunSeconds(1);
    EXPECT_FALSE(IsRevealShown());
    EXPECT_TRUE(guide->entity->IsActiveSelf());
    EXPECT_TRUE(guide->newText->IsActiveSelf());
    EXPECT_TRUE(guide->newGetTween->IsActiveSelf());
}

TEST_F(SkillCardWindow, AHundredPacksShowAsNinetyNinePlus) {
    // Tops the count up to exactly 100, the first number with three digits, whatever the player
    // had before.
    SkillManager::AddCardPack(100 - SkillManager::skillCardPacks());
    const Ref<SkillWindowUI> bag = OpenBag();
    EXPECT_EQ(bag->redDotText->GetText(), "99+");
}

TEST_F(SkillCardWindow, TheBackKeyClosesWhatIsOpenOnACardBeforeAskingToLeave) {
    // These two guides and the mission meet the back key's own condition for asking. Otherwise the
    // checks that no question appears would pass without showing that the open card was closed
    // first.
    GuideSystem::StoreFinished(1025);
    GuideSystem::StoreFinished(1026);
    ChapterController::Instance().FindMission(100109)->StoreStation(MissionStation::Complete);
    cards.AddSkillByGm(100102, 1);
    SkillManager::AddCardPack(1);
    const Ref<SkillWindowUI> bag = OpenBag();
    // The question also needs an empty slot and an unused card that suits the weapon, so both are
    // made certain before the key is pressed.
    ASSERT_TRUE(bag->IsHaveUnBidSkillSlot() && bag->isHaveWeaponUnUseSkill()) << "leaving would ask first";

    bag->openOneBtn->onClick();
    RunSeconds(bag->openTime + 1);
    ASSERT_TRUE(IsRevealShown());
    // The first press is spent on the reveal alone: it closes, and no question about leaving comes
    // up.
    PressBack();
    RunSeconds(1);
    EXPECT_FALSE(IsRevealShown());
    EXPECT_FALSE(Windows().IsOpen(WinName::CommonSelectPop));

    CardOf(bag, 100102)->button->onClick();
    ASSERT_TRUE(bag->skillInfo->isShowInfo);
    // With the detail panel open, the press closes the panel and clears the selection, and the
    // window itself stays.
    PressBack();
    RunSeconds(0.5f);
    EXPECT_FALSE(bag->skillInfo->isShowInfo) << "the card closes";
    EXPECT_FALSE(bag->curSelectItem);
    EXPECT_FALSE(Windows().IsOpen(WinName::CommonSelectPop));
    EXPECT_TRUE(Windows().IsOpen(WinName::TalentUI));

    // Nothing is left open over the bag, so this same key now reaches the question.
    PressBack();
    Settle();
    EXPECT_TRUE(Windows().IsOpen(WinName::CommonSelectPop)) << "with nothing open, it asks";
}

// The back key and the top bar's return button each ask before leaving an empty slot that a card could fill, but
// each by its own rule: the back key once equipping has been taught, the return button once cards are unlocked and
// the first draw has been taught. Without a question either goes back at once.
TEST_F(SkillCardWindow, LeavingAsksOnlyOnceItsOwnStepsHaveBeenTaught) {
    struct Case {
        bool equipMission, equipGuide, cardsMission, drawGuide, keyAsks, barAsks;
    };
    // The key's answer is equipMission and equipGuide together, the bar's is cardsMission and
    // drawGuide together. In the first row the missing equip mission silences the key while the
    // bar still asks; in the third the missing cards mission does the reverse. The last two rows
    // have all steps taught and none.
    const Case cases[] = {
        {false, true, true, true, false, true}, {true, false, true, true, false, true},
        {true, true, false, true, true, false}, {true, true, true, false, true, false},
        {true, true, true, true, true, true},   {false, false, false, false, false, false},
    };
    const auto setMission = [](int id, bool done) {
        ChapterController::Instance().FindMission(id)->StoreStation(done ? MissionStation::Complete
                                                                         : MissionStation::Running);
    };
    // Finishing the guide first makes sure that its row exists. For a guide that should count as
    // untaught, the row is then fetched, put back to station 0 and stored.
    const auto setGuide = [](int id, bool done) {
        GuideSystem::StoreFinished(id);
        if (done) return;
        const Ref<PlayerGuideData> row =
            Table<PlayerGuideData>().Where([id](const PlayerGuideData& each) { return each.guideID == id; });
        row->station = 0;
        Table<PlayerGuideData>().Update(row);
    };
    cards.AddSkillByGm(100102, 1);
    for (const Case& c : cases) {
        // Every case is played once for each way out. All four steps are written again each time,
        // and the window is opened afresh because the pass before ended by leaving it.
        for (const bool byBar : {false, true}) {
            const bool asks = byBar ? c.barAsks : c.keyAsks;
            setMission(100109, c.equipMission);
            setGuide(1026, c.equipGuide);
            setMission(200101, c.cardsMission);
            setGuide(1025, c.drawGuide);
            const Ref<SkillWindowUI> bag = OpenBag();
            // An empty slot and a fitting card are there in every case, so a missing question can
            // only come from the steps taught.
            ASSERT_TRUE(bag->IsHaveUnBidSkillSlot() && bag->isHaveWeaponUnUseSkill());
            // The window opens the top bar with its return button.
            const Ref<UIBtnBase> back = TopMenu::Instance().entity->FindDescendant("btnReturn")->Get<UIBtnBase>();
            ASSERT_TRUE(TopMenu::Instance().Active && back->entity->IsActive());
            if (byBar) {
                // Pressed as it is, whatever offer the hub has queued over it.
                back->onClick();
            } else {
                Windows().ViewOf<TalentUI>(WinName::TalentUI)->OnBackButton();
            }
            Settle();
            const std::string label = Format("{0} {1}{2}{3}{4}", byBar ? "bar" : "key", c.equipMission, c.equipGuide,
                                             c.cardsMission, c.drawGuide);
            EXPECT_EQ(Windows().IsOpen(WinName::CommonSelectPop), asks) << label;
            // The bag and the question go together: if it asks, both are open, and if not, both
            // are closed.
            EXPECT_EQ(Windows().IsOpen(WinName::TalentUI), asks) << label << ": without a question it goes back";
            if (!asks) continue;
            const Ref<CommonSelectPop> ask = Windows().ViewOf<CommonSelectPop>(WinName::CommonSelectPop);
            EXPECT_EQ(ask->dicText->GetText(), Tr("SpecialMode0045"));
            EXPECT_TRUE(ask->comfirmBtn->entity->IsActive() && ask->cancelBtn->entity->IsActive()) << label;
            if (!byBar) Shot("skills-leave-ask");
            // Confirming completes the way out, so the next pass starts with the skills window
            // closed.
            ask->comfirmBtn->onClick();
            Settle();
            EXPECT_FALSE(Windows().IsOpen(WinName::TalentUI)) << label << ": confirming leaves";
        }
    }
}

}  // namespace
}  // namespace game
