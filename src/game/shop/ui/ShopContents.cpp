/*
 * Fills the sections of the shop with their goods and, for several of them, works out how wide
 * they are. A section takes offers from PurchaseSystem or from a system beside it, filters and
 * orders them, and hands each one to a card through Refresh. Cards are either placed beforehand
 * and matched to goods by position, or made from a template: SpanObj keeps those by goods ID,
 * while TakeCard and ReturnCards reuse them in turn. Where a width is summed up, the conditions
 * that count a card must agree with those that show it.
 */
#include "game/shop/ui/ShopContents.h"

#include <algorithm>

#include "engine/ui/layout/Layout.h"
#include "game/activities/rank/WeekRankListSystem.h"
#include "game/core/events/Events.h"
#include "game/core/time/TimeUtil.h"
#include "game/core/time/Timer.h"
#include "game/data/enums/RewardEnums.h"
#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"
#include "game/data/tables/PlayerShopTables.h"
#include "game/data/tables/RewardTables.h"
#include "game/events/PlayerGiftSystem.h"
#include "game/events/PrivilegeCardSystem.h"
#include "game/events/holiday/HolidaySystem.h"
#include "game/progression/ui/AdFreeOffers.h"
#include "game/progression/weapons/WeaponInfo.h"
#include "game/shop/GiftActivityItem.h"
#include "game/shop/GiftSpecialSystem.h"
#include "game/shop/PurchaseItem.h"
#include "game/shop/PurchaseSystem.h"
#include "game/shop/SavingPotController.h"
#include "game/shop/ShopAdRewardSystem.h"
#include "game/shop/SpeacialSystem.h"
#include "game/shop/ui/AdFreeItem.h"
#include "game/shop/ui/GiftCards.h"
#include "game/shop/ui/HalloweenItem.h"
#include "game/shop/ui/OfferCards.h"
#include "game/shop/ui/ShopCards.h"
#include "game/shop/ui/SpecialGoodsItem.h"
#include "game/ui/framework/UIParts.h"
#include "game/ui/menu/MenuShared.h"

namespace game {

REGISTER_CLASS(PackageTitle);
REGISTER_CLASS(PackagesContent);
REGISTER_CLASS(GiftContent);
REGISTER_CLASS(SpecialContent);
REGISTER_CLASS(DiamondContent);
REGISTER_CLASS(GoldContent);
REGISTER_CLASS(PvpGoldContent);
REGISTER_CLASS(AdGiftContent);
REGISTER_CLASS(ActivityContent);
REGISTER_CLASS(HolidayGiftContent);
REGISTER_CLASS(HalloweenContent);
REGISTER_CLASS(PVPContent);
REGISTER_CLASS(SpecializationPointContent);

namespace {

constexpr int kPrivilegeMission = 100105;
constexpr int kGoodsPerFrame = 5;
constexpr float kRelayoutSeconds = 0.1f;
constexpr float kTitleInset = 5;
constexpr Vec2 kLoneHalloweenPack{1387.3f, -436.7f};

using UIParts::SetActive;

void SetWidth(const Weak<Widget>& rect, float width) {
    if (rect) rect->SetWidth(width);
}

// A missing part, or one whose entity is not a widget, counts as zero wide, so the width sums need
// no tests of their own.
float WidthOf(const Ref<Component>& part) {
    const Ref<Widget> widget = part ? part->entity.As<Widget>() : nullptr;
    return widget ? widget->Width() : 0;
}

/// Inserts by a binary search on `order`: an equal order goes in front of the equal one that the search meets.
void InsertSorted(List<Ref<PurchaseItem>>& sorted, const Ref<PurchaseItem>& goods) {
    // With orders 10, 20 and 30, adding 25 meets 20 and goes right, meets 30 and goes left, and
    // ends with low at 2, between the two. Adding 20 meets its equal at 1 and is put there, ahead
    // of it. The list must already be sorted, which holds when it is built by this function alone.
    const PurchaseItemComparer comparer;
    int low = 0;
    int high = sorted.Count() - 1;
    while (low <= high) {
        const int middle = (low + high) / 2;
        const int compared = comparer.Compare(*sorted[middle], *goods);
        if (compared == 0) return sorted.Insert(middle, goods);
        if (compared < 0) {
            low = middle + 1;
        } else {
            high = middle - 1;
        }
    }
    sorted.Insert(low, goods);
}

}  // namespace

// Negative time counts as zero and fractions of a second are dropped, so 3725.9 gives 01:02:05.
// Whole days are left out: 90000 seconds, or 25 hours, gives 01:00:00.
std::string CountdownText(double seconds) {
    const auto whole = static_cast<int64_t>(std::max(seconds, 0.0));
    return fmt::format("{:02}:{:02}:{:02}", whole / 3600 % 24, whole / 60 % 60, whole % 60);
}

int PurchaseItemComparer::Compare(const PurchaseItem& x, const PurchaseItem& y) const {
    return x.order < y.order ? -1 : x.order > y.order ? 1 : 0;
}

// GfitSubContentBase

void GfitSubContentBase::Describe(Fields& fields) { OPTIONAL_FIELDS(itemContent, itemTemplate, goodsItemObjArray); }

// Hands out clones, so the discount and first-purchase marks that ShowFirstPurchase sets are
// written to the section's own goods and not to the offers PurchaseSystem holds.
List<Ref<PurchaseItem>> GfitSubContentBase::ShownGoods(PurchaseItemType type) const {
    List<Ref<PurchaseItem>> goods;
    for (const Ref<PurchaseItem>& offer : PurchaseSystem::Instance().GetPurchaseItems(type)) {
        if (offer->isShow && !offer.Is<FreeTimerPurchaseItem>()) goods.Add(offer->Clone());
    }
    return goods;
}

// Hands out the cards in the order they were made and makes a new one when they run out: with
// three made and four goods, the first three are reused and the fourth is added. Callers return
// the cards before a new round and make sure that there is a template.
Ref<Entity> GfitSubContentBase::TakeCard() {
    if (cardsInUse < madeCards.Count()) {
        const Ref<Entity> card = madeCards[cardsInUse++];
        card->SetActive(true);
        return card;
    }
    const Ref<Entity> card = Instantiate(itemTemplate, itemContent ? itemContent.Lock() : entity);
    madeCards.Add(card);
    ++cardsInUse;
    return card;
}

// Cards are hidden and kept, not destroyed. Setting the count back to zero is what lets TakeCard
// start from the first one again.
void GfitSubContentBase::ReturnCards() {
    for (const Ref<Entity>& card : madeCards) card->SetActive(false);
    cardsInUse = 0;
}

Routine GfitSubContentBase::SpanObj() {
    // Set before the first wait, so the section counts as set up while its cards are still being
    // made over the next frames.
    inited = true;
    if (!itemTemplate) co_return;
    itemDataArray = ShownGoods(purchiseItemType());
    for (int index = 0; index < itemDataArray.Count(); ++index) {
        const Ref<PurchaseItem>& goods = itemDataArray[index];
        // Looking the card up by goods ID lets a second run refresh the card it made earlier
        // instead of making another for the same goods.
        Ref<GoodsItemBase> cell = itemLookup.GetOr(goods->ID);
        if (!cell) {
            const Ref<Entity> card = Instantiate(itemTemplate, itemContent ? itemContent.Lock() : entity);
            cell = card->Get<GoodsItemBase>();
            itemLookup.Set(goods->ID, cell);
            goodsItemObjArray.Add(cell);
        }
        cell->Refresh(goods, {});
        cell->entity->SetActive(true);
        // Spreads the work over frames: with 12 goods it waits after the fifth and the tenth card
        // and finishes the last two in the third frame.
        if ((index + 1) % kGoodsPerFrame == 0) co_await NextFrame();
    }
    for (int index = itemDataArray.Count(); index < goodsItemObjArray.Count(); ++index) {
        if (goodsItemObjArray[index]) goodsItemObjArray[index]->entity->SetActive(false);
    }
}

// PackageTitle

void PackageTitle::Update() {
    // Runs every frame, so the title follows the content's width however that changes, staying 5
    // units short of it.
    if (content && title) title->SetWidth(content->Width() - kTitleInset);
}

// PackagesContent

void PackagesContent::Describe(Fields& fields) {
    GfitSubContentBase::Describe(fields);
    FIELDS(superSpecialGoodsItem, GoldPig, vipItem, vipPlusItem, selfRect, privilegeCardItem, layout, skillGift,
           skillGiftObj, privilegeCardObj);
    OPTIONAL_FIELDS(limitedOffers, talentPackages, pvpPremium);
}

// Each card is brought up to date first and the size is worked out last, since SetSelfSize reads
// the widths of these cards. The privilege cards and the skill packs each wait for a mission to be
// won, and are not filled before that.
void PackagesContent::Refresh() {
    GoldPig->Show();
    if (const Ref<PurchaseItem> gift = SpeacialSystem::Instance().GetSuperSpecialGift()) {
        superSpecialGoodsItem->entity->SetActive(true);
        superSpecialGoodsItem->Refresh(gift, {Player::player->data->SpecialGiftSoldOut});
    } else {
        superSpecialGoodsItem->entity->SetActive(false);
    }

    const bool cardsOpen = Menu::HasWon(kPrivilegeMission);
    privilegeCardObj->SetActive(cardsOpen);
    if (cardsOpen) {
        for (int index = 0; index < privilegeCardItem.Count(); ++index) {
            // The position in the list is taken as the card type, so the placed cards must stand
            // in the order of PrivilegeCardType. A type without a row leaves its card as it was.
            const Ref<PrivilegeCardData> row =
                PrivilegeCardSystem::GetPrivilegeCardData(static_cast<PrivilegeCardType>(index));
            if (row) privilegeCardItem[index]->InItItem(row);
        }
    }

    vipItem->ItemInit();
    vipPlusItem->ItemInit();

    const bool packsOpen = Menu::HasWon(PurchaseSystem::kCardMission);
    skillGiftObj->SetActive(packsOpen);
    if (packsOpen) {
        const List<Ref<PurchaseItem>>& offers = PurchaseSystem::Instance().itemList;
        for (int index = 0; index < skillGift.Count(); ++index) {
            // The card's place picks the product: card 0 looks for 23600001 and card 1 for
            // 23600002. Reordering the list would therefore change what each card sells.
            const std::string product = Format("2360000{0}", index + 1);
            const Ref<PurchaseItem> offer =
                offers.Find([&](const Ref<PurchaseItem>& each) { return each->iapID == product; });
            if (offer) skillGift[index]->ItemInit(offer);
        }
    }
    SetSelfSize();
}

void PackagesContent::RefGoldPig() { GoldPig->Show(); }

// Works from the conditions for showing the cards, not from whether their entities are active, so
// each test here has to stay in step with the one that shows the card. ShowPushedOffers adds its
// share at the end.
void PackagesContent::SetSelfSize() {
    const float spacing = layout->Spacing();
    Player& player = *Player::player;
    float width = WidthOf(superSpecialGoodsItem.Lock());
    // From here on, a card that counts brings its own width and one gap.
    if (SavingPotController::Instance().goldPig->GetPercent() > 0) width += WidthOf(GoldPig.Lock()) + spacing;
    if (!player.IsVip()) width += WidthOf(vipItem.Lock()) + spacing;
    if (!player.CheckHavePVPPremium()) width += WidthOf(vipPlusItem.Lock()) + spacing;
    // All the privilege cards are taken to be as wide as the first: two of 300 with a spacing of
    // 20 add 640. The skill packs below are counted in the same way.
    if (Menu::HasWon(kPrivilegeMission) && !privilegeCardItem.IsEmpty())
        width += static_cast<float>(privilegeCardItem.Count()) * (WidthOf(privilegeCardItem.First().Lock()) + spacing);
    if (Menu::HasWon(PurchaseSystem::kCardMission) && !skillGift.IsEmpty())
        width += static_cast<float>(skillGift.Count()) * (WidthOf(skillGift.First().Lock()) + spacing);
    SetWidth(selfRect, width + ShowPushedOffers());
}

// Shows or hides the pushed cards and returns the width they add, so that both come from one
// decision. Because SetSelfSize calls it, working out the size also refreshes these cards.
float PackagesContent::ShowPushedOffers() {
    const float spacing = layout->Spacing();
    float width = 0;
    const auto shown = [&](const Ref<Component>& card, bool on) {
        card->entity->SetActive(on);
        if (on) width += WidthOf(card) + spacing;
    };
    // Offers that are bought or past their end are dropped before the cards are dealt out, so the
    // remaining ones move up without a gap. With three cards and two offers left, the third card
    // is hidden and adds no width.
    const List<Ref<GiftShopData>> offers = GiftSpecialSystem::Instance().showList.Where(
        [](const Ref<GiftShopData>& row) { return !row->IsBuy && row->EndTime > TimeUtil::GetLocalTimeNow(); });
    for (int index = 0; index < limitedOffers.Count(); ++index) {
        const Ref<SpecialPVEItem> card = limitedOffers[index].Lock();
        if (index < offers.Count()) card->Refresh(offers[index]);
        shown(card, index < offers.Count());
    }
    const List<std::string>& packages = GiftSpecialSystem::Instance().activityTalentLsit;
    for (int index = 0; index < talentPackages.Count(); ++index) {
        const Ref<TalentItem> card = talentPackages[index].Lock();
        if (index < packages.Count()) card->Refresh(packages[index]);
        // The card is refreshed before its roleGold is read. Without roleGold it stays hidden even
        // though it was given a package.
        shown(card, index < packages.Count() && card->roleGold);
    }
    if (pvpPremium) shown(pvpPremium.Lock(), !Player::player->PVPLock() && !Player::player->CheckHavePVPPremium());
    return width;
}

// GiftContent

void GiftContent::Describe(Fields& fields) {
    GfitSubContentBase::Describe(fields);
    FIELDS(itemList, selfRect, itemRect, layoutGroup1, layoutGroup2, giftBtn);
    OPTIONAL_FIELDS(contentRect, allRect);
}

// Guarded by inited, since registering twice would make each event refresh the section twice. From
// here on both events lead to a full Refresh.
void GiftContent::Init() {
    inited = true;
    Events::Event_BuyGiftSuccess.Register({this, &GiftContent::Refresh});
    Events::Event_RefreshGift.Register({this, &GiftContent::Refresh});
}

// Tests each offer in turn and inserts those that pass at their place by order, so the list is
// sorted at every step. Starter packs are left out, and so is the no-ads pack once ads are
// removed.
List<Ref<PurchaseItem>> GiftContent::SortedGifts() {
    List<Ref<PurchaseItem>> sorted;
    const bool adsRemoved = Player::player->data->UnAdVertising;
    for (const Ref<PurchaseItem>& offer : PurchaseSystem::Instance().GetPurchaseItems(PurchaseItemType::GiftPackage)) {
        if (!offer->isShow || offer.Is<FreeTimerPurchaseItem>()) continue;
        if (PurchaseSystem::IsStarterPack(offer->ID)) continue;
        const Ref<PurchaseItem> goods = offer->Clone();
        if (!PlayerGiftSystem::Instance().Rule(goods)) continue;
        if (goods->ID == PurchaseSystem::kNoAdsPack && adsRemoved) continue;
        InsertSorted(sorted, goods);
    }
    return sorted;
}

void GiftContent::Refresh() {
    if (!inited) Init();
    const List<Ref<PurchaseItem>> sorted = SortedGifts();
    itemDataArray = sorted;
    // The cards are placed beforehand and filled by position. Those past the end of the gifts are
    // hidden without being refreshed.
    for (int index = 0; index < itemList.Count(); ++index) {
        const Ref<GiftGoodsItem> cell = itemList[index].Lock();
        const bool shown = index < sorted.Count();
        if (shown) cell->Refresh(sorted[index], {});
        cell->entity->SetActive(
            shown && (sorted[index]->ID != PurchaseSystem::kNoAdsPack || !Player::player->data->UnAdVertising));
    }
    // A refresh can come while the last one still waits for its layout. Stopping the old timer
    // leaves just the newest one to finish the job.
    if (timer) timer->Stop();
    const int count = sorted.Count();
    const float cell = itemRect->Width();
    // There is one gap fewer than there are cells: three gifts of 400 with a spacing of 20 take
    // 1240. Zero gifts need their own case, as the formula would give a negative width.
    SetWidth(selfRect, count >= 1
                           ? cell * static_cast<float>(count) + layoutGroup1->Spacing() * static_cast<float>(count - 1)
                           : 0);
    // The outer layout is off while the cards change and comes back after a tenth of a second,
    // when the whole section is rebuilt at once.
    layoutGroup2->SetEnabled(false);
    timer = New<game::Timer>(kRelayoutSeconds);
    timer->SetUpdate(false);
    timer->OnComplete += {this, [this] {
                              layoutGroup2->SetEnabled(true);
                              Layout::RebuildNow(entity.As<Widget>());
                          }};
    timer->Start();
    // An empty section hides itself along with its button. A later Refresh, such as one from the
    // purchase event, shows both again once there is a gift.
    const bool any = count > 0;
    giftBtn->SetActive(any);
    entity->SetActive(any);
}

Routine GiftContent::refashLayOut() { co_await RealSeconds(kRelayoutSeconds); }

// SpecialContent

void SpecialContent::Describe(Fields& fields) {
    GfitSubContentBase::Describe(fields);
    FIELDS(time);
}

// Removing the handler before adding it keeps just one on the timer, however often the section is
// refreshed. The text is then set at once, so that it need not wait for the next tick.
void SpecialContent::Refresh() {
    if (const Ref<game::Timer> daily = SpeacialSystem::Instance().remainTimer) {
        daily->OnUpdate -= {this, &SpecialContent::UpdateTime};
        daily->OnUpdate += {this, &SpecialContent::UpdateTime};
    }
    UpdateTime();
}

// The timer is fetched on each call and not remembered. While there is none, the text reads
// 00:00:00.
void SpecialContent::UpdateTime() {
    const Ref<game::Timer> daily = SpeacialSystem::Instance().remainTimer;
    time->SetText(CountdownText(daily ? daily->RemainTime() : 0));
}

// Puts weapons first, then VIP weapons, then gifts, and keeps the order of the source within each
// group: gift A, weapon B, VIP weapon C, weapon D come out as B, D, C, A. Offers of other types
// are left out.
List<Ref<PurchaseItem>> SpecialContent::SortList() const {
    List<Ref<PurchaseItem>> weapons, vipWeapons, gifts;
    for (const Ref<PurchaseItem>& offer : SpeacialSystem::Instance().itemDataArray) {
        switch (static_cast<SpecialType>(offer->SpecialType)) {
            case SpecialType::Weapon: weapons.Add(offer); break;
            case SpecialType::VipWeapon: vipWeapons.Add(offer); break;
            case SpecialType::Gift: gifts.Add(offer); break;
            default: break;
        }
    }
    for (const Ref<PurchaseItem>& each : vipWeapons) weapons.Add(each);
    for (const Ref<PurchaseItem>& each : gifts) weapons.Add(each);
    return weapons;
}

// Cards go back before the template is tested, so without a template the section ends up with none
// showing. The new ones appear one per frame, each told its position in the sorted list.
Routine SpecialContent::RefreshItem() {
    itemDataArray = SortList();
    ReturnCards();
    if (!itemTemplate) co_return;
    for (int index = 0; index < itemDataArray.Count(); ++index) {
        const Ref<Entity> card = TakeCard();
        if (const Ref<SpecialGoodsItem> cell = card->Get<SpecialGoodsItem>())
            cell->Refresh(itemDataArray[index], {index});
        co_await NextFrame();
    }
}

// The currency sections, which the recycled cells draw

namespace {

/// Refills the cards placed in a section with its goods and the first-purchase flag.
void FillPlacedCards(GfitSubContentBase& section, bool firstBuy, const Weak<Entity>& under) {
    // Goods and cards are matched by position, and the shorter list ends the loop. Cards left over
    // stay as they were.
    for (int index = 0; index < section.goodsItemObjArray.Count() && index < section.itemDataArray.Count(); ++index) {
        const Ref<GoodsItemBase> cell = section.goodsItemObjArray[index].Lock();
        if (!cell) continue;
        cell->Refresh(section.itemDataArray[index], {firstBuy});
        // When a parent is given, the card is moved under it and put at its anchor, so that it
        // does not keep the offset it had before.
        if (under) {
            cell->entity->SetParent(under.Lock());
            if (const Ref<Widget> widget = cell->entity.As<Widget>()) widget->SetAnchoredPosition({0, 0});
        }
    }
}

/// Before the first purchase a pack shows double, and says so.
void ShowFirstPurchase(GfitSubContentBase& section, bool bought, const Weak<Entity>& badge) {
    SetActive(badge, !bought);
    // The marks go on every item, even those without a card, as the goods are what other drawing
    // code reads from the section. They must be set before the card's Refresh, which is handed the
    // same goods.
    for (int index = 0; index < section.itemDataArray.Count(); ++index) {
        const Ref<PurchaseItem>& goods = section.itemDataArray[index];
        // A first purchase still to come gives a factor of 2 and FirstBuy true; after it the
        // factor is 1 and FirstBuy false.
        goods->SpecialDisCount = bought ? 1 : 2;
        goods->FirstBuy = !bought;
        if (index < section.goodsItemObjArray.Count() && section.goodsItemObjArray[index])
            section.goodsItemObjArray[index]->Refresh(goods, {bought});
    }
}

}  // namespace

void DiamondContent::Describe(Fields& fields) {
    GfitSubContentBase::Describe(fields);
    OPTIONAL_FIELDS(FirstBuy, horizontalContant);
}

// Takes fresh clones, which carry none of the marks set by an earlier RefreshDiamond.
void DiamondContent::Init() {
    inited = true;
    itemDataArray = ShownGoods(PurchaseItemType::Diamond);
    FillPlacedCards(*this, Player::player->data->DiamondFirstBuy, horizontalContant);
}

// Works on the goods that Init collected. Before Init has run there are none, and just the badge
// changes.
void DiamondContent::RefreshDiamond() { ShowFirstPurchase(*this, Player::player->data->DiamondFirstBuy, FirstBuy); }

void GoldContent::Describe(Fields& fields) {
    GfitSubContentBase::Describe(fields);
    OPTIONAL_FIELDS(FirstBuy, horizontalContant);
}

void GoldContent::Init() {
    inited = true;
    itemDataArray = ShownGoods(PurchaseItemType::Gold);
    FillPlacedCards(*this, Player::player->data->CashFirstBuy, horizontalContant);
}

void GoldContent::RefreshGold() { ShowFirstPurchase(*this, Player::player->data->CashFirstBuy, FirstBuy); }

void PvpGoldContent::Describe(Fields& fields) {
    GfitSubContentBase::Describe(fields);
    FIELDS(pvpObj, pvpBtnObj);
    OPTIONAL_FIELDS(FirstBuy, horizontalContant);
}

void PvpGoldContent::Init() {
    inited = true;
    itemDataArray = ShownGoods(PurchaseItemType::pvpGold);
    // Reads the same CashFirstBuy flag as the gold section, so one purchase flag drives the cards
    // of both.
    FillPlacedCards(*this, Player::player->data->CashFirstBuy, horizontalContant);
}

// Switches the section and its button on or off by the PVP lock and leaves the cards alone; those
// are filled by Init.
void PvpGoldContent::Refresh() {
    const bool open = !Player::player->PVPLock();
    pvpObj->SetActive(open);
    pvpBtnObj->SetActive(open);
}

// AdGiftContent

void AdGiftContent::Describe(Fields& fields) {
    GfitSubContentBase::Describe(fields);
    FIELDS(timeText, cacheList, selfRect, layoutGroup);
}

void AdGiftContent::Refresh() {
    if (!inited) Init();
    // One card fewer counts until the card mission is won, for the T5 card that GetItemData hides.
    // With five cards of 200 and a spacing of 10 this gives four cards and three gaps, or 830. The
    // floor at zero covers an empty list.
    int shown = cacheList.Count() - (Menu::HasWon(PurchaseSystem::kCardMission) ? 0 : 1);
    shown = std::max(shown, 0);
    const float cell = cacheList.IsEmpty() ? 0 : WidthOf(cacheList.First().Lock());
    SetWidth(selfRect,
             layoutGroup->Spacing() * static_cast<float>(std::max(shown - 1, 0)) + cell * static_cast<float>(shown));
    GetItemData();
    if (const Ref<game::Timer> daily = SpeacialSystem::Instance().remainTimer) {
        daily->OnUpdate -= {this, &AdGiftContent::UpdateTime};
        daily->OnUpdate += {this, &AdGiftContent::UpdateTime};
    }
    UpdateTime();
}

// Rewards and cards are paired by position, in the order in which dic is walked. The T5 test looks
// at the type set on the card, not at the key of the reward.
void AdGiftContent::GetItemData() {
    const bool cardsOpen = Menu::HasWon(PurchaseSystem::kCardMission);
    int index = 0;
    for (const auto& [kind, reward] : ShopAdRewardSystem::Instance().dic) {
        // Both ways through the body end in a break, so this runs at most once for each reward and
        // serves as a bounds check: rewards beyond the last card are passed over.
        while (index < cacheList.Count()) {
            const Ref<AdFreeItem> cell = cacheList[index].Lock();
            if (cell->shopAdRewardType != ShopAdRewardType::T5 || cardsOpen) {
                cell->entity->SetActive(true);
                cell->ItemInit(reward);
                ++index;
                break;
            }
            cell->entity->SetActive(false);
            break;
        }
    }
    // A card whose ladder the tables lack stays hidden.
    for (; index < cacheList.Count(); ++index) {
        if (cacheList[index]->shopAdRewardType == ShopAdRewardType::T5 && !cardsOpen)
            cacheList[index]->entity->SetActive(false);
    }
}

void AdGiftContent::UpdateTime() {
    const Ref<game::Timer> daily = SpeacialSystem::Instance().remainTimer;
    timeText->SetText(CountdownText(daily ? daily->RemainTime() : 0));
}

// ActivityContent

void ActivityContent::Init() { inited = true; }

// Builds its list from the week's activities and looks up an offer for each; an activity without
// one is skipped. The offers are used as they are, without cloning.
void ActivityContent::Refresh() {
    if (!inited) Init();
    ReturnCards();
    if (!itemTemplate) return;
    List<Ref<PurchaseItem>> goods;
    for (const Ref<GiftActivityItem>& activity : WeekRankListSystem::Instance().GetGiftActivityItemList()) {
        if (const Ref<PurchaseItem> offer = PurchaseSystem::Instance().GetPurchaseItemsByiapid(activity->iapID))
            goods.Add(offer);
    }
    // A stable sort keeps offers of equal order in the sequence of the activities, so they do not
    // change places between refreshes.
    std::stable_sort(goods.begin(), goods.end(),
                     [](const Ref<PurchaseItem>& a, const Ref<PurchaseItem>& b) { return a->order < b->order; });
    for (const Ref<PurchaseItem>& offer : goods) {
        const Ref<Entity> card = TakeCard();
        if (const Ref<GoodsItemBase> cell = card->Get<GoodsItemBase>()) cell->Refresh(offer, {});
    }
    // With nothing to sell the whole section goes, and it comes back when a later refresh finds an
    // offer.
    entity->SetActive(!goods.IsEmpty());
}

// HolidayGiftContent

void HolidayGiftContent::Init() { inited = true; }

// Without a running holiday it leaves at once, and the cards stay as they are. Otherwise the first
// running day decides, and just offers whose holidayName matches its text are taken.
void HolidayGiftContent::Refresh() {
    if (!inited) Init();
    const HolidaySystem& holidays = HolidaySystem::Instance();
    if (!holidays.isHoliday || holidays.runingDay.IsEmpty()) return;
    const std::string holiday = ToString(holidays.runingDay.First());
    // Emptied first, because the loop below appends and a second refresh would otherwise list each
    // offer twice.
    itemDataArray.Clear();
    for (const Ref<PurchaseItem>& offer :
         PurchaseSystem::Instance().GetPurchaseItems(PurchaseItemType::HolidayTimeLimit)) {
        if (!offer.Is<FreeTimerPurchaseItem>() && offer->holidayName == holiday) itemDataArray.Add(offer->Clone());
    }
    ReturnCards();
    if (!itemTemplate) return;
    for (int index = 0; index < itemDataArray.Count(); ++index) {
        const Ref<Entity> card = TakeCard();
        if (const Ref<GoodsItemBase> cell = card->Get<GoodsItemBase>()) cell->Refresh(itemDataArray[index], {index});
    }
}

// HalloweenContent

void HalloweenContent::Describe(Fields& fields) {
    GfitSubContentBase::Describe(fields);
    FIELDS(itemParent, giftGoodsItem, giftGoodsItem1);
}

// Sorts the holiday's rows by their order, deals them out to the children already placed, and then
// settles the two weapon packs, which are placed apart from those rows.
void HalloweenContent::Refresh() {
    List<Ref<HolidayGoodsData>> rows =
        Table<HolidayGoodsData>().WhereList([](const HolidayGoodsData& row) { return row.Holiday == kHoliday; });
    std::stable_sort(rows.begin(), rows.end(), [](const Ref<HolidayGoodsData>& a, const Ref<HolidayGoodsData>& b) {
        return a->order < b->order;
    });
    const List<Ref<Entity>> children = itemParent->Children();
    // Row and child share one index, so a child without a HalloweenItem uses up its row, which is
    // then not drawn. Rows beyond the last child are not drawn either.
    for (int index = 0; index < rows.Count() && index < children.Count(); ++index) {
        if (const Ref<HalloweenItem> item = children[index]->Get<HalloweenItem>()) item->Refresh(rows[index]);
    }
    ShowWeaponPack(giftGoodsItem, "23300001");
    ShowWeaponPack(giftGoodsItem1, "23300002");
    // Has to follow both ShowWeaponPack calls, as they decide which packs are active. When just
    // the second remains, it is moved to the position for a lone pack.
    if (!giftGoodsItem->entity->IsActiveSelf() && giftGoodsItem1->entity->IsActiveSelf()) {
        if (const Ref<Widget> widget = giftGoodsItem1->entity.As<Widget>())
            widget->SetAnchoredPosition(kLoneHalloweenPack);
    }
}

// Without an offer, or with one that holds no weapon, the card keeps the state it had. A weapon
// already owned hides it, and otherwise it is filled before it is shown.
void HalloweenContent::ShowWeaponPack(const Weak<GiftGoodsItem>& cell, const std::string& product) {
    const Ref<PurchaseItem> offer = PurchaseSystem::Instance().GetPurchaseItemsByiapid(product);
    if (!offer) return;
    Ref<WeaponInfo> weapon;
    // The assignment inside the test stops at the first line that holds a weapon. If none does,
    // the last failed cast leaves weapon null for the check below.
    for (const Ref<PurchaseItemInfo>& line : offer->itemInfo()) {
        if ((weapon = line->item.As<WeaponInfo>())) break;
    }
    if (!weapon) return;
    if (weapon->IsOwned()) return cell->entity->SetActive(false);
    cell->Refresh(offer, {});
    cell->entity->SetActive(true);
}

// PVPContent and SpecializationPointContent

namespace {

void FillByIndex(GfitSubContentBase& section) {
    // The flag is raised before Init is called, so the set-up runs once even if Init does not
    // raise it itself. The goods must be in itemDataArray after that, or no card is filled.
    if (!section.inited) {
        section.inited = true;
        section.Init();
    }
    for (int index = 0; index < section.goodsItemObjArray.Count() && index < section.itemDataArray.Count(); ++index) {
        if (section.goodsItemObjArray[index])
            section.goodsItemObjArray[index]->Refresh(section.itemDataArray[index], {});
    }
}

}  // namespace

void PVPContent::Describe(Fields& fields) {
    GfitSubContentBase::Describe(fields);
    OPTIONAL_FIELDS(FirstBuy);
}

// The first-purchase badge is switched off on every refresh, whatever the player has bought, and
// the cards get no first-purchase flag.
void PVPContent::Refresh() {
    SetActive(FirstBuy, false);
    FillByIndex(*this);
}

void SpecializationPointContent::Refresh() { FillByIndex(*this); }

}  // namespace game
