/*
 * Runs the shop as one wide horizontal strip of sections with a row of tab buttons above it.
 * Refresh chooses the tab or position, refreshes the sections, collects the goods into showList
 * and builds or rebinds the cells; the scroll to the target starts when the opening completes. A
 * limited set of cells is recycled over showList: scrolling calls Left and Right, which move cells
 * from one end to the other. Tabs and scroll position drive each other, and isButtonClicking keeps
 * a tab's own scroll from changing the selection. Positions depend on finished layout, so
 * measuring is preceded by a rebuild.
 */
#include "game/shop/ui/GiftBagUI.h"

#include <cmath>

#include "engine/ui/layout/Layout.h"
#include "game/core/GameDebug.h"
#include "game/core/events/Events.h"
#include "game/data/profile/Player.h"
#include "game/events/PlayerGiftSystem.h"
#include "game/shop/GiftSpecialSystem.h"
#include "game/shop/PurchaseItem.h"
#include "game/shop/PurchaseSystem.h"
#include "game/shop/SavingPotController.h"
#include "game/shop/ShopAdRewardSystem.h"
#include "game/shop/SpeacialSystem.h"
#include "game/shop/ui/ShopContents.h"
#include "game/shop/ui/VirtualListItem.h"
#include "game/ui/framework/UIController.h"
#include "game/ui/menu/MenuShared.h"
#include "game/ui/menu/TopMenu.h"

namespace game {

REGISTER_CLASS(GiftBagUI);

namespace {

// Index into buttons. Tab types count from 1, so button 1 belongs to the type with value 2.
constexpr int kGiftTab = 1;
/// The section that the scroll follow leaves out while the gift tab's section is hidden.
constexpr int kSkippedSection = 2;
constexpr float kFadeSeconds = 0.2f;
constexpr float kTabScrollSeconds = 0.35f;
constexpr float kBarScrollSeconds = 0.3f;
constexpr float kBuildPause = 0.3f;
constexpr Color kWhite{1, 1, 1, 1};

// The tween reads and writes the live colour and changes its alpha alone. It holds a strong
// reference, so the image stays valid until the fade ends.
void FadeTo(const Weak<Image>& image, float alpha) {
    if (!image) return;
    const Ref<Image> target = image.Lock();
    Tween::To(
        target, [target] { return target->color.a; },
        [target](float value) {
            Color color = target->color;
            color.a = value;
            target->color = color;
        },
        alpha, kFadeSeconds);
}

/// The cells draw each run of six goods as one section's, so a longer list would put its surplus, and every goods after
/// it, under the heading of the next section.
List<Ref<PurchaseItem>> AGroup(List<Ref<PurchaseItem>> goods) {
    // Cuts from the end, so with 8 goods for a section of 6 the last two are left out and the
    // order of the rest is kept.
    if (goods.Count() > GiftBagUI::perItemCount) {
        GameDebug::LogError("The shop has {} goods for a section of {}", goods.Count(), GiftBagUI::perItemCount);
        while (goods.Count() > GiftBagUI::perItemCount) goods.RemoveAt(goods.Count() - 1);
    }
    return goods;
}

// Hides by transparency and leaves the entity active. Input is switched off along with it,
// otherwise the unseen group would still catch taps.
void ShowGroup(const Weak<CanvasGroup>& group, bool shown) {
    if (!group) return;
    group->alpha = shown ? 1 : 0;
    group->interactable = shown;
    group->blocksRaycasts = shown;
}

}  // namespace

void GiftBagUI::Describe(Fields& fields) {
    UIViewBase::Describe(fields);
    FIELDS(selectColor, subContentBases, selectImageList, btnTextList, PackagesContent, GigBagContent, DiamondsContent,
           CoinsContent, specialContent, AdGiftContent, freeAdredDot, packageRedDot, goldPigRedDot, pigBagObj,
           scrollBar, scrollRoot, scrollRect, content, sections, buttons, ease, giftBaglayoutgroup, itemContent,
           itemTemplate, ignoreList, virtualItemGroup, itemRootRect, itemWidth);
    OPTIONAL_FIELDS(fadeImage);
}

void GiftBagUI::OnChildStart() {
    UIViewBase::OnChildStart();
    scrollRect->onValueChanged += {this, &GiftBagUI::OnScrollChanged};
    for (int index = 0; index < buttons.Count(); ++index) {
        // The index is captured by value, because the loop variable has moved on by the time a
        // button is tapped. Buttons and sections share this index.
        buttons[index]->AddListener({this, [this, index] { OnButtonClick(index); }});
    }
}

// Opening and closing

void GiftBagUI::Refresh(const Args& args) {
    UIViewBase::Refresh(args);
    FadeTo(fadeImage, 1);
    GiftSpecialSystem::Instance().InitTalentPackage();
    RegisterEvents();
    TopMenu::Instance().Open(true, TopMenuRetureState::Return, TopMenuInfoButtonState::All);
    // Settles whether the gift tab is visible before the first open tab is looked up, since that
    // search goes by the active buttons.
    GigBagTab();
    currentType = static_cast<int>(GetFirstOpenType());
    moveValue = -1;
    // A first argument of another type keeps the tab found above. The second one is a scroll
    // position, with -1 standing for none.
    if (args.HasIndex(0))
        currentType = static_cast<int>(args[0].Or<NewGiftType>(static_cast<NewGiftType>(currentType)));
    if (args.HasIndex(1)) moveValue = args[1].Or<float>(-1);
    ShowMore();
    SavingPotInfo::SetClicked(true);
    RefPigRedPoint();
    RefAdfreeRedPoint();
    RefreshAllDatas();
    // Too few cells means the build has not finished, or there were fewer goods than cells. A
    // running build is left alone, as a second one would create cells for the same indices.
    if (cacheVirtualListItemList.Count() < itemCount) {
        if (!isBuilding) StartRoutine(BuildCells());
    } else {
        RefashVirturalItem();
    }
}

void GiftBagUI::OnOpenComplete() {
    UIViewBase::OnOpenComplete();
    // The scroll waits until the window has opened, while Refresh has merely stored where to go.
    MoveToTarget();
}

void GiftBagUI::OnPhysicalBack() { UIController::Instance().Back(); }

void GiftBagUI::OnCloseStart() {
    UIViewBase::OnCloseStart();
    FadeTo(fadeImage, 0);
    TopMenu::Instance().Close(true);
}

void GiftBagUI::OnCloseComplete() {
    UIViewBase::OnCloseComplete();
    UnregisterEvents();
}

void GiftBagUI::RegisterEvents() {
    Events::Event_SwitchSelectGiftType.Register({this, &GiftBagUI::SwitchSelectGiftType});
    Events::Event_SwitchType.Register({this, &GiftBagUI::SetcurrentType});
    Events::Event_BuyGiftSuccess.Register({this, &GiftBagUI::RefCurrentOpenTab});
    Events::Event_SpecialGiftFalsh.Register({this, &GiftBagUI::RefreshSpecialGift});
    Events::Event_BuySavingPig.Register({this, &GiftBagUI::RefPigRedPoint});
}

// Mirrors RegisterEvents entry by entry; a handler added there has to be added here, or it would
// stay subscribed after closing.
void GiftBagUI::UnregisterEvents() {
    Events::Event_SwitchSelectGiftType.Unregister({this, &GiftBagUI::SwitchSelectGiftType});
    Events::Event_SwitchType.Unregister({this, &GiftBagUI::SetcurrentType});
    Events::Event_BuyGiftSuccess.Unregister({this, &GiftBagUI::RefCurrentOpenTab});
    Events::Event_SpecialGiftFalsh.Unregister({this, &GiftBagUI::RefreshSpecialGift});
    Events::Event_BuySavingPig.Unregister({this, &GiftBagUI::RefPigRedPoint});
}

void GiftBagUI::MoveToTarget() {
    // Until BuildCells has finished its own measuring, the width in front of the cells is not
    // known yet, so it is measured here.
    if (!isSizeOverCalculate) {
        giftBaglayoutgroup->SetEnabled(true);
        GetRegionPositionX();
    }
    if (moveValue != -1) return MoveScroll(moveValue);
    // Types count from 1 and sections from 0, so type 3 leads to section 2; the lower bound keeps
    // a type of 0 at the first section.
    OnButtonClick(std::max(currentType - 1, 0));
}

// Tabs

float GiftBagUI::LeftMargin() const { return giftBaglayoutgroup->Padding().low.x; }

// The distance the strip can scroll. It is zero or negative when the whole content fits into the
// viewport, so callers must check before dividing by it.
float GiftBagUI::Travel() const { return content->Width() - scrollRect->Viewport()->Width(); }

// Widens sections narrower than the viewport: with a view of 1920, a section of 1500 becomes 1920
// and one of 2400 stays. The result tells whether anything changed, which lets Update skip the
// costly rebuild in ordinary frames.
bool GiftBagUI::FitSectionsToView() {
    const float view = scrollRect->Viewport()->Width();
    bool widened = false;
    for (const Weak<Widget>& section : sections) {
        if (!section || section->Width() >= view) continue;
        section->SetSize({view, section->Height()});
        widened = true;
    }
    return widened;
}

void GiftBagUI::Update() {
    // A content that lays itself out again, or a window that changes its size, narrows a section once more.
    if (FitSectionsToView()) Layout::RebuildNow(content.Lock());
}

// Scrolls the strip to a section and selects its tab at once, without waiting for the scroll. An
// index outside the sections is ignored.
void GiftBagUI::OnButtonClick(int index) {
    if (index < 0 || index >= sections.Count()) return;
    // While this is set, OnScrollChanged leaves the tabs alone; otherwise they would flicker
    // through the sections passed on the way.
    isButtonClicking = true;
    giftBaglayoutgroup->SetEnabled(true);
    FitSectionsToView();
    // The position of the section is read right below, so the new widths have to be laid out
    // first.
    Layout::RebuildNow(content.Lock());
    const float travel = Travel();
    // Turns a position into the 0 to 1 range of the scroll: a section at 1040 with a margin of 40
    // and a travel of 4000 gives 0.25. The last sections may exceed 1 and are clamped to the end.
    const float target = travel > 0 ? Clamp01((sections[index]->AnchoredPosition().x - LeftMargin()) / travel) : 0;
    scrollTween.Kill();
    barTween.Kill();
    scrollTween = scrollRect->TweenHorizontalPosition(target, kTabScrollSeconds)
                      .SetEase(ease)
                      .SetUnscaled()
                      .OnComplete({this, [this] { isButtonClicking = false; }});
    UpdateButtonStates(index);
    lastClickIndex = index;
}

void GiftBagUI::UpdateButtonStates(int active) {
    currentIndex = active;
    for (int index = 0; index < selectImageList.Count(); ++index) {
        if (selectImageList[index]) selectImageList[index]->SetActive(index == active);
    }
    for (int index = 0; index < btnTextList.Count(); ++index) {
        if (btnTextList[index]) btnTextList[index]->color = index == active ? kWhite : selectColor;
    }
    // Reaching the last section, by tap or by scroll, counts as having seen the ad rewards, so
    // their red dot goes out.
    if (active == sections.Count() - 1) {
        ShopAdRewardSystem::isClickShopAdFreeRedDot = false;
        RefAdfreeRedPoint();
    }
}

void GiftBagUI::OnScrollChanged(Vec2 position) {
    // Recycling comes before the early return, because cells must follow a tab's scroll as well as
    // a drag.
    MoveItem(position);
    if (isButtonClicking) return;
    const float scrolled = Travel() * scrollRect->NormalizedPosition().x;
    int nearest = -1;
    float nearestDistance = 0;
    for (int index = 0; index < sections.Count(); ++index) {
        if (index == kSkippedSection && GigBagContent && !GigBagContent->IsActive()) continue;
        if (!sections[index]->IsActive()) continue;
        const float distance = std::abs(sections[index]->AnchoredPosition().x - scrolled);
        // Picks the section whose left edge is closest to the scrolled distance: with edges at 0,
        // 1920 and 3840 and 2500 scrolled, the distances are 2500, 580 and 1340, so index 1 wins.
        // On a tie the earlier section stays.
        if (nearest < 0 || distance < nearestDistance) {
            nearest = index;
            nearestDistance = distance;
        }
    }
    // The tabs are repainted just when the section changes, not on each scroll event.
    if (nearest >= 0 && nearest != currentIndex) UpdateButtonStates(nearest);
}

void GiftBagUI::SwitchSelectGiftType(NewGiftType type, float value) {
    currentType = static_cast<int>(type);
    if (value == -1) return OnButtonClick(std::max(currentType - 1, 0));
    MoveScroll(value);
}

// Remembers the type without scrolling; the next purchase event then refreshes the section of that
// type through RefCurrentOpenTab.
void GiftBagUI::SetcurrentType(NewGiftType type, float) { currentType = static_cast<int>(type); }

void GiftBagUI::MoveScroll(float value) {
    // The latest request wins, whether it named a tab or a position.
    scrollTween.Kill();
    // The tab scroll that would have cleared this on completion has just been stopped, so it is
    // cleared here; left set, the tabs would no longer follow the strip.
    isButtonClicking = false;
    barTween.Kill();
    // The bar follows the strip, so moving the strip moves the bar.
    barTween = scrollRect->TweenHorizontalPosition(Clamp01(value), kBarScrollSeconds).SetEase(Ease::OutCubic);
}

// The first visible button decides, so with button 0 hidden and button 1 shown the result is the
// type with value 2.
NewGiftType GiftBagUI::GetFirstOpenType() const {
    for (int index = 0; index < buttons.Count(); ++index) {
        if (buttons[index] && buttons[index]->entity->IsActiveSelf()) return static_cast<NewGiftType>(index + 1);
    }
    return NewGiftType::Special;
}

// One offer that passes its rule is enough. Starter packs are left out, so they alone do not keep
// the tab, and the rule is given a clone instead of the listed offer.
bool GiftBagUI::IsShowGigBagTab() {
    for (const Ref<PurchaseItem>& offer : PurchaseSystem::Instance().GetPurchaseItems(PurchaseItemType::GiftPackage)) {
        if (PurchaseSystem::IsStarterPack(offer->ID)) continue;
        if (PlayerGiftSystem::Instance().Rule(offer->Clone())) return true;
    }
    return false;
}

void GiftBagUI::GigBagTab() {
    const bool shown = IsShowGigBagTab();
    if (buttons.Count() > kGiftTab) buttons[kGiftTab]->entity->SetActive(shown);
    if (shown) return;
    // With the tab hidden, the selection may point at it, so it moves to the first tab still open.
    currentType = static_cast<int>(GetFirstOpenType());
    OnButtonClick(std::max(currentType - 1, 0));
}

// Contents

void GiftBagUI::RefContent(NewGiftType type) {
    // Walks a snapshot, so a section that changes the list during its refresh does not disturb the
    // loop.
    for (const Weak<GfitSubContentBase>& section : subContentBases.Snapshot()) {
        if (section && section->newGiftType() == type) section->Refresh();
    }
    FitSectionsToView();
}

void GiftBagUI::ShowMore() {
    for (const Weak<GfitSubContentBase>& section : subContentBases.Snapshot()) {
        if (section) section->Refresh();
    }
    FitSectionsToView();
}

// Brings the shop up to date after a purchase. Bought goods can change the width of a section or
// empty the gift tab, so the offset of the cells is measured again at the end.
void GiftBagUI::RefCurrentOpenTab() {
    RefContent(static_cast<NewGiftType>(currentType));
    if (currentType == static_cast<int>(NewGiftType::GigBag)) GigBagTab();
    GetRegionPositionX();
}

void GiftBagUI::RefreshSpecialGift() { RefContent(NewGiftType::Special); }

// Red dots

void GiftBagUI::RefRedPoint() {
    RefPigRedPoint();
    RefAdfreeRedPoint();
}

void GiftBagUI::RefPigRedPoint() {
    RefPacakgeRedDot();
    const bool shown = SavingPotController::Instance().goldPig->currentValue >= 1;
    // Returns early when the pig is already in view, which saves a layout rebuild. The red dots
    // are refreshed before this, so they stay current either way.
    if (pigBagObj->IsActiveSelf() && shown) return;
    pigBagObj->SetActive(shown);
    Layout::RebuildNow(content.Lock());
}

void GiftBagUI::RefPacakgeRedDot() {
    const SavingPotInfo& pig = *SavingPotController::Instance().goldPig;
    // The dot needs a full pot and the flag that it has not been dismissed; the tab and the pig
    // show it together.
    const bool shown = pig.GetPercent() >= 1 && SavingPotController::isClickGodPigRedDot;
    ShowGroup(packageRedDot, shown);
    ShowGroup(goldPigRedDot, shown);
}

void GiftBagUI::RefAdfreeRedPoint() {
    bool anyLeft = false;
    for (const auto& [kind, reward] : ShopAdRewardSystem::Instance().dic) {
        // One reward that is not used up is enough, and empty entries do not count.
        anyLeft = anyLeft || (reward && !reward->isGetOver());
    }
    ShowGroup(freeAdredDot, ShopAdRewardSystem::isClickShopAdFreeRedDot && anyLeft);
}

// The goods of the recycled cells

void GiftBagUI::RefreshAllDatas() {
    purchaseItemDics.Clear();
    purchaseItems1.Clear();
    purchaseItems2.Clear();
    purchaseItems3.Clear();
    purchaseItems4.Clear();
    showList.Clear();
    purchaseItems1 = GetSpecialDataList();
    purchaseItems2 = GetDiamondOrGoldDataList(PurchaseItemType::Diamond);
    purchaseItems3 = GetDiamondOrGoldDataList(PurchaseItemType::Gold);
    purchaseItemDics.Set(PurchaseItemType::Special, purchaseItems1);
    purchaseItemDics.Set(PurchaseItemType::Diamond, purchaseItems2);
    purchaseItemDics.Set(PurchaseItemType::Gold, purchaseItems3);
    for (const Ref<PurchaseItem>& each : purchaseItems1) showList.Add(each);
    for (const Ref<PurchaseItem>& each : purchaseItems2) showList.Add(each);
    for (const Ref<PurchaseItem>& each : purchaseItems3) showList.Add(each);
    // PVP gold comes last, so leaving it out for a locked player does not shift the groups before
    // it.
    if (!Player::player->PVPLock()) {
        purchaseItems4 = GetDiamondOrGoldDataList(PurchaseItemType::pvpGold);
        purchaseItemDics.Set(PurchaseItemType::pvpGold, purchaseItems4);
        for (const Ref<PurchaseItem>& each : purchaseItems4) showList.Add(each);
    }
}

List<Ref<PurchaseItem>> GiftBagUI::SortedSpecials() const {
    List<Ref<PurchaseItem>> weapons, vipWeapons, cards, gifts;
    for (const Ref<PurchaseItem>& offer : SpeacialSystem::Instance().itemDataArray) {
        switch (static_cast<SpecialType>(offer->SpecialType)) {
            case SpecialType::Weapon: weapons.Add(offer); break;
            case SpecialType::VipWeapon: vipWeapons.Add(offer); break;
            case SpecialType::SkillCard: cards.Add(offer); break;
            case SpecialType::Gift: gifts.Add(offer); break;
            default: break;
        }
    }
    // The final order is weapons, VIP weapons, cards, gifts. As AGroup cuts from the end, gifts
    // are the first to go when there are too many; offers of other types have been passed over.
    for (const Ref<PurchaseItem>& each : vipWeapons) weapons.Add(each);
    for (const Ref<PurchaseItem>& each : cards) weapons.Add(each);
    for (const Ref<PurchaseItem>& each : gifts) weapons.Add(each);
    return AGroup(weapons);
}

List<Ref<PurchaseItem>> GiftBagUI::GetSpecialDataList() const {
    const List<Ref<PurchaseItem>> first = SortedSpecials();
    const bool hasCards = first.Any(
        [](const Ref<PurchaseItem>& offer) { return offer->SpecialType == static_cast<int>(SpecialType::SkillCard); });
    // A player who has won the card mission should find a card here, so without one the specials
    // are refreshed and read again. This happens once per call, so a second list without cards is
    // accepted.
    if (hasCards || !Menu::HasWon(PurchaseSystem::kCardMission)) return first;
    SpeacialSystem::Instance().Flash();
    return SortedSpecials();
}

List<Ref<PurchaseItem>> GiftBagUI::GetDiamondOrGoldDataList(PurchaseItemType type) {
    List<Ref<PurchaseItem>> packs;
    for (const Ref<PurchaseItem>& offer : PurchaseSystem::Instance().GetPurchaseItems(type)) {
        // Hidden offers and free timed ones are left out, and the cells receive clones instead of
        // the offers of the purchase system.
        if (offer->isShow && !offer.Is<FreeTimerPurchaseItem>()) packs.Add(offer->Clone());
    }
    return AGroup(packs);
}

// Recycling

float GiftBagUI::CellGap() const { return virtualItemGroup->Spacing(); }

float GiftBagUI::SectionGap() const { return giftBaglayoutgroup->Spacing(); }

// Places the cell in a row where neighbours are a cell gap apart, but a section gap where a new
// group begins. With width 300, gaps of 20 and 50 and groups of 6, index 7 lies at 320 * 7 + 30 *
// 1 = 2270. The division must stay an integer one, as it counts the group borders passed.
Vec2 GiftBagUI::SetOneVec(int index) const {
    const float pitch = CellGap() + static_cast<float>(itemWidth);
    return {pitch * static_cast<float>(index) + (SectionGap() - CellGap()) * static_cast<float>(index / perItemCount),
            0};
}

// Works out how far into the strip the recycled cells begin: a margin of 40, one visible section
// of 1920 and a gap of 50 give 2010. The recycling tests add this to the content position, so it
// has to be renewed when sections change width or visibility.
void GiftBagUI::GetRegionPositionX() {
    FitSectionsToView();
    Layout::RebuildNow(scrollRoot.Lock());
    ignoreWidth = LeftMargin();
    for (const Weak<Widget>& section : ignoreList) {
        // A hidden section takes no room in the strip.
        if (section && section->IsActive()) ignoreWidth += section->Width() + SectionGap();
    }
}

// Pins the cell to the top left corner, so that the offsets from SetOneVec count from the left
// edge of the container.
void GiftBagUI::SetAnchor(const Ref<Widget>& rect) {
    rect->SetPivot({0, 1});
    rect->SetAnchors({0, 1}, {0, 1});
}

void GiftBagUI::SetItemHight(const Ref<VirtualListItem>& cell) const {
    const Ref<Widget> widget = cell->entity.As<Widget>();
    widget->SetSize({widget->Width(), itemRootRect->Height()});
}

// Gives a cell the goods at an index and moves it there. An index past the end hides the cell,
// which happens when the list has become shorter than the set of cells.
void GiftBagUI::Bind(const Ref<VirtualListItem>& cell, int index) {
    const bool hasGoods = index < showList.Count();
    cell->entity->SetActive(hasGoods);
    if (hasGoods) cell->InitItemByType(showList[index], index / perItemCount, index);
    cell->entity.As<Widget>()->SetAnchoredPosition(SetOneVec(index));
}

bool GiftBagUI::LoadItem(const Ref<PurchaseItem>& goods, int index) {
    const Ref<VirtualListItem> cell = Instantiate(itemTemplate, itemContent.Lock());
    const Ref<Widget> widget = cell->entity.As<Widget>();
    SetAnchor(widget);
    widget->SetAnchoredPosition({0, 0});
    cell->InitItemByType(goods, index / perItemCount, index);
    widget->SetAnchoredPosition(SetOneVec(index));
    // The cache keeps the cells in the order they were made, whereas items holds them from left to
    // right and is reordered by recycling.
    cacheVirtualListItemList.Add(cell);
    SetItemHight(cell);
    items.Add(cell);
    return true;
}

// Makes one cell per frame to spread the cost, starting after the cells that already exist. It
// stops at itemCount or at the end of the goods, whichever comes first.
Routine GiftBagUI::BuildCells() {
    isBuilding = true;
    firstIndex = 0;
    lastIndex = itemCount - 1;
    if (itemTemplate) {
        for (int index = cacheVirtualListItemList.Count(); index < itemCount && index < showList.Count(); ++index) {
            LoadItem(showList[index], index);
            co_await NextFrame();
        }
    }
    co_await RealSeconds(kBuildPause);
    giftBaglayoutgroup->SetEnabled(true);
    GetRegionPositionX();
    // From here on MoveToTarget relies on the measured offset instead of measuring again.
    isSizeOverCalculate = true;
    isBuilding = false;
    // The strip may have scrolled on while the cells were being made.
    Left();
}

void GiftBagUI::RefashVirturalItem() {
    GetRegionPositionX();
    firstIndex = 0;
    // Has to be read before the list is cleared, or it would come out as -1.
    lastIndex = items.Count() - 1;
    items.Clear();
    for (int index = 0; index < cacheVirtualListItemList.Count(); ++index) {
        // Starts over from index 0 in the order of the cache, which undoes earlier recycling and
        // shows the new goods.
        Bind(cacheVirtualListItemList[index], index);
        items.Add(cacheVirtualListItemList[index]);
    }
    // The strip keeps its scroll position, so the cells must catch up with it.
    Left();
}

void GiftBagUI::MoveItem(Vec2 position) {
    lastArg0 = position;
    // Both ways on every change: a jump of the strip may need either.
    Left();
    Right();
}

// True once the first cell has left the view on the left. With an offset of 2010, a pitch of 320
// and firstIndex 0, a content position of -2400 gives -390, which is below -320.
bool GiftBagUI::IsOutSideViewByLeft() const {
    const float pitch = CellGap() + static_cast<float>(itemWidth);
    return content->AnchoredPosition().x + ignoreWidth < -std::ceil(pitch * static_cast<float>(firstIndex + 1));
}

// True once there is room to the left of the first cell. With firstIndex 3 and a pitch of 320 the
// limit is -960, so a content position of -2900 and an offset of 2010, giving -890, call for a
// step back. It cannot hold together with the left test, so the two loops do not undo each other.
bool GiftBagUI::IsOutSideViewByRight() const {
    const float pitch = CellGap() + static_cast<float>(itemWidth);
    return content->AnchoredPosition().x + ignoreWidth > -std::ceil(pitch * static_cast<float>(firstIndex));
}

// Takes the leftmost cell to the right end until the view is covered or the last goods are shown.
// Items stays in order, with its first cell at firstIndex and its last at lastIndex, so both
// indices move together with the cell.
void GiftBagUI::Left() {
    // With an incomplete set of cells, during the build or with few goods, nothing is recycled,
    // since lastIndex already assumes the full count.
    if (items.Count() < itemCount) return;
    while (IsOutSideViewByLeft()) {
        if (lastIndex >= showList.Count() - 1) return;
        ++firstIndex;
        ++lastIndex;
        const Ref<VirtualListItem> cell = items.First();
        items.RemoveAt(0);
        items.Add(cell);
        Bind(cell, lastIndex);
    }
}

void GiftBagUI::Right() {
    if (items.Count() < itemCount) return;
    while (IsOutSideViewByRight()) {
        // At the start of the list the test above can stay true, so this is what ends the loop and
        // keeps the index from going negative.
        if (firstIndex < 1) return;
        --firstIndex;
        --lastIndex;
        const Ref<VirtualListItem> cell = items.Last();
        items.RemoveAt(items.Count() - 1);
        // The cell goes to the front, because the order of items has to match the order on screen
        // for the next step in either direction.
        items.Insert(0, cell);
        Bind(cell, firstIndex);
    }
}

}  // namespace game
