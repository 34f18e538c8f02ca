/*
 * Drives the holiday-currency window and the pack cards inside it. OnChildStart builds the two row
 * pools, wires the buttons and looks up the five packs once; each Refresh then subscribes to
 * events, picks the task and shop rows of the running holiday, follows its clock and opens the
 * gift tab. Page switches go through OnTabClick, which redraws the chosen page from packs,
 * taskList or shopList, and holds the task and shop pages back until their downloads are in.
 * Purchases end in a redraw from the purchase counters, so buttons follow stored state. What
 * Refresh subscribes, Unsubscribe has to remove.
 */
#include "game/events/holiday/CurrencyHolidayShowUI.h"

#include "game/core/GameDebug.h"
#include "game/core/events/Events.h"
#include "game/core/language/LanguageController.h"
#include "game/core/time/Clock.h"
#include "game/core/util/Entities.h"
#include "game/core/util/Formatting.h"
#include "game/core/util/TimeFormatting.h"
#include "game/data/enums/ShopEnums.h"
#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"
#include "game/data/tables/PlayerShopTables.h"
#include "game/data/tables/RewardTables.h"
#include "game/data/tables/TaskTables.h"
#include "game/events/PlayerGiftSystem.h"
#include "game/events/holiday/CurrencyItems.h"
#include "game/events/holiday/HolidayDays.h"
#include "game/events/holiday/HolidaySystem.h"
#include "game/events/holiday/HolidayWindows.h"
#include "game/progression/weapons/WeaponInfo.h"
#include "game/progression/weapons/WeaponSystem.h"
#include "game/resources/download/DownloadMgr.h"
#include "game/resources/download/DownloadUI.h"
#include "game/sdk/ads/UIAdsController.h"
#include "game/shop/PurchaseItem.h"
#include "game/shop/PurchaseSystem.h"
#include "game/ui/framework/UIBtnBase.h"
#include "game/ui/framework/UIController.h"
#include "game/ui/framework/widgets/SmallWidgets.h"
#include "game/ui/framework/widgets/TemplatePool.h"
#include "game/ui/framework/windows/NoticeWindows.h"

namespace game {
namespace {

// The tab indices double as positions among the children of thanksTabContent: OnTabClick lights
// the child whose position equals the index. Moving a tab button there means changing these
// numbers too.
constexpr int kGiftTab = 0;
constexpr int kTaskTab = 1;
constexpr int kGift2Tab = 2;
constexpr int kShopTab = 3;
/// The main page's pack, of the five.
constexpr int kMainPack = 3;
/// A pack of more lines than this shows its points with its diamonds.
constexpr int kSlotsForPoints = 3;
// The weapons the task page waits for, next to the kTaskContent category; DownLoadTask hands both
// to Require.
constexpr int kTaskWeapons[] = {340102, 440105, 140112, 140313};
constexpr char kTaskContent[] = "chapterchristmas";

Player& Profile() { return *Player::player; }

// A pack without a counter record counts as not bought, so a missing record leaves the pack on
// sale.
bool BoughtBefore(const PurchaseItem& pack) {
    const Ref<PlayerGiftNumData> counter = PlayerGiftSystem::Instance().GetData(pack.ID);
    return counter && counter->buyNum > 0;
}

// The discount is a factor, original price over present price, not a percentage. A factor of 4
// gives (1 - 1/4) * 100 = 75; a factor of 3 gives 66.67, which rounds to 67.
std::string DiscountOff(float discount) {
    // Shown in whole per cent.
    return Tr("task11", static_cast<int>(std::lround((1 - 1 / discount) * 100)));
}

// Expresses the same factor as worth for money: 4 becomes 400, where DiscountOff makes 75 of it.
std::string DiscountValue(float discount) { return Tr("PVPequip24", ToText(static_cast<double>(discount * 100))); }

/// The holiday whose tasks a holiday shows.
HolidayType TaskHoliday(HolidayType holiday) {
    // Christmas_2022 borrows the task rows of Christmas_2021. The mapping covers tasks alone;
    // Refresh picks the shop rows by the unmapped holiday.
    return holiday == HolidayType::Christmas_2022 ? HolidayType::Christmas_2021 : holiday;
}

/// Starts what is missing; empty when everything is there.
Ref<DownloadBase> Require(const List<std::string>& categories, const List<int>& weapons) {
    // Asking has a side effect: a missing category starts downloading while this list is being
    // built, so call it when the player needs the content and not just to test for it.
    List<Ref<DownloadBase>> parts;
    for (const std::string& category : categories) {
        if (!DownloadMgr::IsAllDownloaded(category)) parts.Add(DownloadMgr::Download(category));
    }
    for (const int id : weapons) {
        // An id that WeaponSystem does not know is skipped, as is a weapon for which RequireWeapon
        // returns nothing, so neither can hold up the page.
        if (const Ref<WeaponInfo> weapon = WeaponSystem::Instance().GetWeapon(id)) {
            if (Ref<DownloadBase> download = DownloadMgr::RequireWeapon(weapon)) parts.Add(download);
        }
    }
    // ShowWhenDownloaded reads null as "nothing to wait for" and shows its tab at once; an empty
    // combined downloader would not tell it that.
    if (parts.IsEmpty()) return nullptr;
    return New<CombineDownloader>(parts);
}

}  // namespace

// HolidayGiftItem

REGISTER_CLASS(HolidayGiftItem);

void HolidayGiftItem::Describe(Fields& fields) {
    FIELDS(title, WeaponArea, ScoreText, DiamondText, WeaponImage, HeadImage, DiamondImage, DiamondTitle, ScoreTitle,
           ScoreObj);
}

// Brings a slot back to the title alone. RefreshUI shows just the widgets of its kind, so without
// this a slot that held a weapon would keep the weapon art under the next pack's diamonds.
void HolidayGiftItem::Reset() {
    title->entity->SetActive(true);
    for (const Weak<Entity>& part :
         List<Weak<Entity>>{WeaponImage->entity, HeadImage->entity, DiamondImage->entity, WeaponArea->entity,
                            DiamondText->entity, DiamondTitle, ScoreTitle, ScoreObj}) {
        part->SetActive(false);
    }
}

// One slot shows one line of a pack, hence the Reset on entry. HolidayGiftTwoItem overrides this
// without the Reset, because there several lines share one card.
void HolidayGiftItem::RefreshUI(HolidayGiftItemType type, const Ref<PurchaseItemInfo>& goods, int64_t score) {
    Reset();
    switch (type) {
        case HolidayGiftItemType::Weapon: {
            const Ref<WeaponInfo> weapon = goods->item.As<WeaponInfo>();
            title->SetText(Tr(weapon->name));
            ShowWeaponArt(*weapon, Tr("mp33", weapon->showchapter));
            break;
        }
        case HolidayGiftItemType::HeadFrame:
            ShowHeadFrame(*goods);
            title->SetText(Tr("promname44"));
            break;
        case HolidayGiftItemType::Diamond:
            ShowDiamonds(*goods);
            // Diamonds and points have captions of their own, DiamondTitle and ScoreTitle, so the
            // general title that Reset has just shown is hidden again.
            title->entity->SetActive(false);
            // A score of 0 means that the points have a slot of their own or that the pack has
            // none; the points widgets then stay hidden.
            if (score != 0) ShowPoints(score);
            break;
        case HolidayGiftItemType::Currency:
            title->entity->SetActive(false);
            ShowPoints(goods->count());
            break;
    }
}

// The caption is the caller's choice: a slot passes the chapter text, since its title already
// holds the weapon's name, while a card passes the name, since its title holds the pack's.
void HolidayGiftItem::ShowWeaponArt(const WeaponInfo& weapon, const std::string& caption) {
    WeaponArea->SetText(caption);
    Util::LoadSprite(WeaponImage, "UI/Gift/weapon/" + weapon.name);
    WeaponArea->entity->SetActive(true);
    WeaponImage->entity->SetActive(true);
}

void HolidayGiftItem::ShowHeadFrame(const PurchaseItemInfo& goods) {
    Util::LoadSprite(HeadImage, "UI/Jibie/" + goods.item->Icon());
    HeadImage->entity->SetActive(true);
}

void HolidayGiftItem::ShowDiamonds(const PurchaseItemInfo& goods) {
    DiamondText->SetText(Util::SpiteDot(goods.count()));
    DiamondTitle->SetActive(true);
    DiamondText->entity->SetActive(true);
    // TierIcon returns an empty string when no diamond offer is as small as this count. The image
    // then keeps its present sprite but is still shown.
    const std::string icon = CurrencyShopItem::TierIcon(PurchaseItemType::Diamond, goods.count());
    if (!icon.empty()) Util::LoadSprite(DiamondImage, "UI/Gift/" + icon);
    DiamondImage->entity->SetActive(true);
}

void HolidayGiftItem::ShowPoints(int64_t points) {
    ScoreText->SetText(ToText(points));
    ScoreTitle->SetActive(true);
    ScoreObj->SetActive(true);
}

// HolidayGiftTwoItem

REGISTER_CLASS(HolidayGiftTwoItem);

void HolidayGiftTwoItem::Describe(Fields& fields) {
    // The base call registers the inherited widgets, which the Show methods use; the second list
    // adds what the card alone has.
    HolidayGiftItem::Describe(fields);
    FIELDS(HeadImageObj, effectBtn, buyGiftButton, giftPrice, originalPrice, gift_value);
}

void HolidayGiftTwoItem::OnCreate() { buyGiftButton->AddListener({this, &HolidayGiftTwoItem::BuyGift}); }

void HolidayGiftTwoItem::Reset() {
    HolidayGiftItem::Reset();
    HeadImageObj->SetActive(false);
}

// Draws the card afresh: one Reset, then each line of the pack adds its widgets on top. It runs
// again after a purchase, so it has to give the right result on a card that is already filled.
void HolidayGiftTwoItem::Refresh(const Ref<PurchaseItem>& pack) {
    Reset();
    m_purchaseItem = pack;
    // The loop sets this only for a pack with a weapon. Left over from an earlier pack, an owned
    // weapon would close the button of a pack that does not contain it.
    weapon = nullptr;
    if (!pack) {
        buyGiftButton->SetInteractable(false);
        return;
    }
    gift_value->SetText(DiscountValue(pack->discount));
    originalPrice->SetText(pack->OriginalPrice());
    title->SetText(Tr(pack->nameIndex));
    for (const Ref<PurchaseItemInfo>& line : pack->itemInfo()) {
        // A line can lack its item; it is passed over before the kind tests and the dereferences
        // in RefreshUI.
        if (!line->item) continue;
        if (line->item.Is<CurrencyIntegral>()) {
            RefreshUI(HolidayGiftItemType::Currency, line, 0);
        } else if (line->item.Is<Diamond>()) {
            RefreshUI(HolidayGiftItemType::Diamond, line, 0);
        } else if (const Ref<WeaponInfo> held = line->item.As<WeaponInfo>()) {
            weapon = held;
            RefreshUI(HolidayGiftItemType::Weapon, line, 0);
        } else if (line->item.Is<HeadFrame>()) {
            RefreshUI(HolidayGiftItemType::HeadFrame, line, 0);
        }
    }
    if (weapon) GameDebug::Log("{}|{}|{}", weapon->weaponID, ToString(weapon->owenState), weapon->IsOwned());
    // Either reason closes the card: the pack was bought, or its weapon is already owned, even if
    // it came from elsewhere. The effect, the button and the price text below all follow this one
    // value.
    const bool closed = BoughtBefore(*pack) || (weapon && weapon->IsOwned());
    effectBtn->SetActive(!closed);
    buyGiftButton->SetInteractable(!closed);
    giftPrice->SetText(closed ? Tr("mall_new07") : pack->IapPrice());
}

// Must not call Reset: Refresh calls this once per line, and a Reset would wipe the lines drawn
// before. The score goes unused, because points arrive as a Currency line of their own.
void HolidayGiftTwoItem::RefreshUI(HolidayGiftItemType type, const Ref<PurchaseItemInfo>& goods, int64_t score) {
    // The card keeps its pack's name, and shows every line of the pack on itself.
    switch (type) {
        case HolidayGiftItemType::Weapon: {
            const Ref<WeaponInfo> held = goods->item.As<WeaponInfo>();
            ShowWeaponArt(*held, Tr(held->name));
            break;
        }
        case HolidayGiftItemType::HeadFrame:
            ShowHeadFrame(*goods);
            // The exception to the pack's name: a head frame line replaces the title with text
            // keyed by the frame's icon. It works because Refresh sets the pack name before it
            // walks the lines.
            title->SetText(Tr(goods->item->Icon()));
            HeadImageObj->SetActive(true);
            break;
        case HolidayGiftItemType::Diamond: ShowDiamonds(*goods); break;
        case HolidayGiftItemType::Currency: ShowPoints(goods->count()); break;
    }
}

void HolidayGiftTwoItem::BuyGift() {
    if (!m_purchaseItem) return;
    m_purchaseItem->BuyIap(1, "Shop", {this, &HolidayGiftTwoItem::OnBuySuccess});
}

// Refresh reads the purchase counter and the weapon's ownership again, so the card closes by the
// same test as on opening and needs no flag of its own.
void HolidayGiftTwoItem::OnBuySuccess(std::string) {
    Events::Event_BuyGiftSuccess.Dispatch();
    Refresh(m_purchaseItem);
}

// CurrencyHolidayShowUI

REGISTER_CLASS(CurrencyHolidayShowUI);

void CurrencyHolidayShowUI::Describe(Fields& fields) {
    UIViewBase::Describe(fields);
    FIELDS(Gift1ID, Gift2ID, Gift3ID, Gift4ID, Gift5ID);
    FIELDS(thanksTabContent, giftTab, taskTab, gift2Tab, ShopTab, bugBtnEffect, effect1, BG1, BG2, ChrismasRed);
    FIELDS(taskTemplate, TaskContent, shopTemplate, ShopContent, giftItemList, discount, originalPrice, gift_value,
           giftPrice, leftTime, buyGiftButton, tipsBtn, item1, item2, item3, item4, Integral, downloadUI);
}

// One-time setup. The pools and button listeners are made here and not in Refresh, which runs per
// opening and would add them again.
void CurrencyHolidayShowUI::OnChildStart() {
    UIViewBase::OnChildStart();
    pool = New<TemplatePool>(taskTemplate, TaskContent);
    ShopPool = New<TemplatePool>(shopTemplate, ShopContent);
    buyGiftButton->AddListener({this, &CurrencyHolidayShowUI::BuyGift});
    tipsBtn->AddListener({this, &CurrencyHolidayShowUI::OnTipsClick});
    // Passing false makes a tap on the tab that is already open do nothing, so its page is not
    // rebuilt.
    ListenToTabs(thanksTabContent, [this](int index) { OnTabClick(index, false); });
    LookUpPacks();
}

// Keeps one entry per ID, in ID order, since the pages address packs by index: Gift4ID becomes
// packs[3], the main pack. The pages test entries for null, so a null must stay in its place and
// not be dropped, or the later packs would shift.
void CurrencyHolidayShowUI::LookUpPacks() {
    packs.Clear();
    for (const int id : {Gift1ID, Gift2ID, Gift3ID, Gift4ID, Gift5ID}) {
        packs.Add(PurchaseSystem::Instance().GetPurchaseItems(id));
    }
}

// The order matters: the row lists come before OnTabClick, which draws from them, and the optional
// weapon id comes last, because it may move the player off the gift tab.
void CurrencyHolidayShowUI::Refresh(const Args& args) {
    UIViewBase::Refresh(args);
    Events::Event_BuyCurrencyShopItem.Register({this, &CurrencyHolidayShowUI::OnShopBought});
    Events::Event_RefTask.Register({this, &CurrencyHolidayShowUI::RefRedPoint});
    Integral->SetValue(Profile().PlayerCurrencyIntegral(), Profile().PlayerCurrencyIntegral());
    OpenTopBar();

    const HolidaySystem& holidays = HolidaySystem::Instance();
    // With no holiday running, the window stops at the points and the top bar. There is no current
    // holiday to take from runingDay, and no tab is drawn.
    if (!holidays.isHoliday) return;
    const HolidayType current = holidays.runingDay.First();
    // Shop rows name their holiday as text, whereas task rows below store the enum's number, so
    // renaming an enum value affects the shop and renumbering it affects the tasks.
    shopList = Table<HolidayGoodsData>().WhereList(
        [&](const HolidayGoodsData& row) { return row.Holiday == ToString(current); });
    const int taskHoliday = static_cast<int>(TaskHoliday(current));
    taskList =
        Table<ActivityTaskData>().WhereList([&](const ActivityTaskData& row) { return row.activity == taskHoliday; });
    Events::Event_RefThanksIntegral.Register({this, &CurrencyHolidayShowUI::RefIntegral});

    // The previous clock goes in and the followed one is kept, since Unsubscribe needs it to
    // detach SetTime.
    clock = HolidaySystem::FollowEnd(clock, {this, &CurrencyHolidayShowUI::SetTime});
    // Forced, because currentSelectTabIndex may still say gift tab from an earlier opening;
    // without true the page would then not be redrawn.
    OnTabClick(kGiftTab, true);
    RefRedPoint();
    if (!args.IsEmpty()) CheckWeaponPage(args[0].As<int>());
}

// Hides the pages first and then shows one, so an index that matches no case leaves them all
// hidden. ignoreIndex forces a redraw of the tab that is already open.
void CurrencyHolidayShowUI::OnTabClick(int index, bool ignoreIndex) {
    GameDebug::Log("Holiday tab {}", index);
    if (index == currentSelectTabIndex && !ignoreIndex) return;
    currentSelectTabIndex = index;
    const List<Ref<Entity>> tabs = thanksTabContent->Children();
    for (int i = 0; i < tabs.Count(); ++i) tabs[i]->Find("select")->SetActive(i == index);
    downloadUI->entity->SetActive(false);
    for (const Weak<Entity>& page : {giftTab, taskTab, gift2Tab, ShopTab}) page->SetActive(false);
    switch (index) {
        case kGiftTab:
            giftTab->SetActive(true);
            SetBG1_2(true, false);
            // Returning to this tab puts the main pack back, whatever OnClickGiftPageBtn had
            // chosen before.
            selectPurchaseItem = packs[kMainPack];
            RefreshGiftPage(selectPurchaseItem);
            break;
        case kTaskTab:
            taskTab->SetActive(true);
            RefTaskTab();
            // Comes after taskTab is shown and filled, because it may hide the page again until
            // the download ends; the rows are then ready underneath. The shop branch keeps the
            // same order.
            DownLoadTask();
            break;
        case kGift2Tab:
            gift2Tab->SetActive(true);
            item1->Refresh(packs[0]);
            item2->Refresh(packs[1]);
            item3->Refresh(packs[2]);
            // Skips packs[3], the main pack, which has the gift tab to itself.
            item4->Refresh(packs[4]);
            break;
        case kShopTab:
            ShopTab->SetActive(true);
            RefreshShop();
            DownLoad();
            break;
        default: break;
    }
}

// Compares the first weapon line of each pack looked at. A later match overwrites an earlier one,
// so the main pack, looked at last, wins: a weapon in both packs[1] and packs[3] opens the gift
// tab. Without a match the tab stays as it is.
void CurrencyHolidayShowUI::CheckWeaponPage(int ID) {
    int tab = -1;
    for (int i = 0; i <= kMainPack; ++i) {
        if (!packs[i]) continue;
        const Ref<PurchaseItemInfo> line =
            packs[i]->itemInfo().Find([](const Ref<PurchaseItemInfo>& each) { return each->item.Is<WeaponInfo>(); });
        if (line && line->item.As<WeaponInfo>()->weaponID == ID) tab = i == kMainPack ? kGiftTab : kGift2Tab;
    }
    if (tab >= 0) OnTabClick(tab, false);
}

// Clears before spawning, so a second visit replaces the rows instead of adding to them.
void CurrencyHolidayShowUI::RefTaskTab() {
    pool->RemoveAll();
    for (const Ref<ActivityTaskData>& row : taskList) pool->Spawn<CurrencyTask>()->Refresh(row);
}

void CurrencyHolidayShowUI::RefreshShop() {
    ShopPool->RemoveAll();
    for (const Ref<HolidayGoodsData>& row : shopList) ShopPool->Spawn<CurrencyShopItem>()->RefreshUI(row);
}

// Redraws the whole shop, not just the row bought: the spent points may put other goods out of
// reach, and each row picks its buy sprite by comparing the balance with its cost.
void CurrencyHolidayShowUI::OnShopBought() { RefreshShop(); }

void CurrencyHolidayShowUI::DownLoadTask() {
    ShowWhenDownloaded(&CurrencyHolidayShowUI::curtaskDownloader, taskTab, kTaskTab, [] {
        return Require({kTaskContent}, List<int>(std::begin(kTaskWeapons), std::end(kTaskWeapons)));
    });
}

void CurrencyHolidayShowUI::DownLoad() {
    ShowWhenDownloaded(&CurrencyHolidayShowUI::curShopDownloader, ShopTab, kShopTab,
                       [] { return Require({"gve", "pvp"}, {}); });
}

// Shared by the task and shop tabs. The member pointer tells it which downloader field to use, and
// lets the callback clear that same field later.
void CurrencyHolidayShowUI::ShowWhenDownloaded(Ref<DownloadBase> CurrencyHolidayShowUI::* downloader,
                                               const Weak<Entity>& tab, int tabIndex,
                                               const std::function<Ref<DownloadBase>()>& require) {
    tab->SetActive(false);
    // A downloader still held means an earlier visit started it. Its callback is already attached
    // and will show the tab, so asking again would only start the work twice.
    if (!(this->*downloader)) {
        this->*downloader = require();
        if (!(this->*downloader)) {
            tab->SetActive(true);
        } else {
            (this->*downloader)
                ->AddDownloadCompleteCallBack({this, [this, downloader, tab, tabIndex](Ref<DownloadBase>) {
                                                   // Cleared so that the next visit asks require afresh
                                                   // and, finding nothing missing, shows the tab
                                                   // straight away.
                                                   this->*downloader = nullptr;
                                                   // The player may have changed tabs meanwhile;
                                                   // showing this page then would lay it over the
                                                   // current one.
                                                   if (currentSelectTabIndex == tabIndex) tab->SetActive(true);
                                               }});
        }
    }
    // Runs on each path: it passes a new downloader, one still at work, or null when nothing was
    // missing.
    downloadUI->SetDownloader(this->*downloader);
}

void CurrencyHolidayShowUI::RefreshGiftPage(const Ref<PurchaseItem>& pack) {
    if (!pack) {
        buyGiftButton->SetInteractable(false);
        return;
    }
    discount->SetText(DiscountOff(pack->discount));
    originalPrice->SetText(pack->OriginalPrice());
    gift_value->SetText(DiscountValue(pack->discount));

    const List<Ref<PurchaseItemInfo>> lines = pack->itemInfo();
    // Decides where the points go. A pack of four lines, weapon, head frame, 500 diamonds and 200
    // points, fills three slots, the diamonds carrying the 200; a pack of three lines gives the
    // points a slot of their own.
    const bool pointsWithDiamonds = lines.Count() > kSlotsForPoints;
    const Ref<PurchaseItemInfo> points =
        lines.Find([](const Ref<PurchaseItemInfo>& line) { return line->item.Is<CurrencyIntegral>(); });
    int slot = 0;
    for (const Ref<PurchaseItemInfo>& line : lines) {
        if (slot >= giftItemList.Count()) break;
        const Weak<HolidayGiftItem>& item = giftItemList[slot];
        // A line without an item still takes up its slot, so the lines after it keep their
        // positions.
        if (!line->item) {
            ++slot;
        } else if (line->item.Is<CurrencyIntegral>()) {
            // Leaves slot unchanged, so the next line moves up into the place the points would
            // have taken.
            if (pointsWithDiamonds) continue;
            item->RefreshUI(HolidayGiftItemType::Currency, line, 0);
            ++slot;
        } else if (line->item.Is<Diamond>()) {
            item->RefreshUI(HolidayGiftItemType::Diamond, line, pointsWithDiamonds && points ? points->count() : 0);
            ++slot;
        } else if (line->item.Is<WeaponInfo>()) {
            item->RefreshUI(HolidayGiftItemType::Weapon, line, 0);
            ++slot;
        } else if (line->item.Is<HeadFrame>()) {
            item->RefreshUI(HolidayGiftItemType::HeadFrame, line, 0);
            ++slot;
        } else {
            ++slot;
        }
    }

    // Here the purchase counter alone closes the button; owning the weapon does not, unlike on the
    // cards of the second gift page.
    const bool bought = BoughtBefore(*pack);
    buyGiftButton->SetInteractable(!bought);
    giftPrice->SetText(bought ? Tr("mall_new07") : pack->IapPrice());
    bugBtnEffect->SetActive(!bought);
    effect1->SetActive(!bought);
}

// The controls count from 1, so 4 selects packs[3]. An index outside 1 to 4 keeps the selection
// and just redraws it.
void CurrencyHolidayShowUI::OnClickGiftPageBtn(int index) {
    if (index >= 1 && index <= kMainPack + 1) selectPurchaseItem = packs[index - 1];
    RefreshGiftPage(selectPurchaseItem);
}

void CurrencyHolidayShowUI::BuyGift() {
    if (!selectPurchaseItem) return;
    selectPurchaseItem->BuyIap(1, "Shop", {this, &CurrencyHolidayShowUI::OnBuySuccess});
}

void CurrencyHolidayShowUI::OnBuySuccess(std::string) {
    Events::Event_BuyGiftSuccess.Dispatch();
    Events::Event_SwitchSelectGiftType.Dispatch(NewGiftType::Packages, -1);
    RefreshGiftPage(selectPurchaseItem);
}

// Lit while no ad has been counted and one can play, or while a reward waits to be claimed.
// CurrencyTask sends Event_RefTask after a claim, which brings control back here.
void CurrencyHolidayShowUI::RefRedPoint() {
    const bool ad = Profile().data->ChristmasAdsNum < 1 && HolidayDays::AdCanPlay();
    ChrismasRed->SetActive(ad || HolidayDays::IsClaimWaiting(false));
}

// The delta counts from the balance at the moment of the event: with 100 points and a delta of -30
// it passes 100 and 70.
void CurrencyHolidayShowUI::RefIntegral(int delta) {
    const int balance = Profile().PlayerCurrencyIntegral();
    Integral->SetValue(balance, balance + delta);
}

void CurrencyHolidayShowUI::SetTime(double seconds) { leftTime->SetText(Util::formatDateTimeToDay(seconds, false)); }

void CurrencyHolidayShowUI::OnTipsClick() {
    UIController::Instance().PopupWin(RuleWindowArgs{Tr("PVPchallenge10"), Tr("Christmas16")});
}

void CurrencyHolidayShowUI::SetBG1_2(bool first, bool second) {
    BG1->SetActive(first);
    BG2->SetActive(second);
}

// Mirrors Refresh; an event added there needs its removal here, or the next opening would register
// it a second time. The clock test covers an opening that ended early for want of a holiday.
void CurrencyHolidayShowUI::Unsubscribe() {
    Events::Event_BuyCurrencyShopItem.Unregister({this, &CurrencyHolidayShowUI::OnShopBought});
    Events::Event_RefTask.Unregister({this, &CurrencyHolidayShowUI::RefRedPoint});
    Events::Event_RefThanksIntegral.Unregister({this, &CurrencyHolidayShowUI::RefIntegral});
    if (clock) clock->OnClockRunning -= {this, &CurrencyHolidayShowUI::SetTime};
}
}  // namespace game
