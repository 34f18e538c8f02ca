/*
 * Runs the holiday event window, with its gift, activity and Thanksgiving tab content, and the
 * popup that leads to it. OnChildStart wires the buttons and looks up the two packs; Refresh then
 * subscribes to events, follows the holiday clock and picks what to show. Clicks pass through
 * SelectPage or OnTabClick, which switch the panels and refill the one that opens. Purchase
 * callbacks and events repaint through those same fill methods, so the labels are built from the
 * profile and the tables again. Unsubscribe and OnCloseStart undo the subscriptions that each
 * Refresh made.
 */
#include "game/events/holiday/HalloweenShowUI.h"

#include "game/core/GameDebug.h"
#include "game/core/events/Events.h"
#include "game/core/language/LanguageController.h"
#include "game/core/time/Clock.h"
#include "game/core/util/Entities.h"
#include "game/core/util/Formatting.h"
#include "game/core/util/TimeFormatting.h"
#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"
#include "game/data/tables/PlayerShopTables.h"
#include "game/events/PlayerGiftSystem.h"
#include "game/events/holiday/ChristmasPanels.h"
#include "game/events/holiday/HolidayDays.h"
#include "game/events/holiday/HolidaySystem.h"
#include "game/events/holiday/HolidayWindows.h"
#include "game/events/holiday/ThanksRows.h"
#include "game/progression/ui/WeaponStore.h"
#include "game/progression/weapons/WeaponInfo.h"
#include "game/progression/weapons/WeaponSystem.h"
#include "game/pvp/ui/PVPGates.h"
#include "game/resources/download/DownloadMgr.h"
#include "game/resources/download/DownloadUI.h"
#include "game/shop/PurchaseItem.h"
#include "game/shop/PurchaseSystem.h"
#include "game/ui/framework/UIBtnBase.h"
#include "game/ui/framework/UIController.h"
#include "game/ui/framework/widgets/SmallWidgets.h"
#include "game/ui/framework/windows/NoticeWindows.h"

namespace game {
namespace {

constexpr int kExchangeWeapon = 340109;
constexpr int kTabWeapon = 440104;
// Both tab constants are positions among the children of thanksTabContent, counted from 0. They
// must stay in step with the order of the tabs there and with the cases in OnTabClick.
constexpr int kSealTab = 4;
constexpr int kWeaponTab = 5;
const Color kSelectedLabel = Color::FromBytes(255, 192, 81);

Player& Profile() { return *Player::player; }

// Picks the first line of a pack whose item is of type Good, so a pack with two Diamond lines
// shows only the first. Callers test the result, since a pack need not hold that kind.
template <class Good>
Ref<PurchaseItemInfo> FirstLine(const PurchaseItem& item) {
    return item.itemInfo().Find([](const Ref<PurchaseItemInfo>& line) { return line->item.Is<Good>(); });
}

// Does nothing for an empty weapon, so callers can pass a lookup result straight in. isTurn is set
// before the window opens, so code run by the opening already sees it.
void OpenWeapon(const Ref<WeaponInfo>& weapon) {
    if (!weapon) return;
    HolidaySystem::Instance().isTurn = true;
    UIController::Instance().OpenWin(
        BuyingWeaponsUIArgs{.family = weapon->type, .weapon = weapon, .fromEquipped = false});
}

}  // namespace

REGISTER_CLASS(HalloweenShowUI);

void HalloweenShowUI::Describe(Fields& fields) {
    UIViewBase::Describe(fields);
    FIELDS(PurchaseItemID, halloween, GiftContent, ActivityContent, activityTips, giftPageBtn, activityPageBtn, buyBtn,
           leftTime_1, leftTime_2, priceText, weaponName, weaponArea, headName, diamondCount, headImage, weaponImage,
           diamondPanel, gvePanel, pageTitle);
    FIELDS(thanksGivingDay, thanksTabContent, taskTab, ShopTab, ShopContent, shopRow, sealTabLock, item1BtnHad,
           item2BtnBuy, item2BtnHad, thanksleftTime, item1Price, diamondText, pvpGoldText, goldText, integralText,
           item2Price, originalPrice, item2Name, item2Dis, exchangeBtn, item2Buy, ruleBtn, points, taskRows,
           downloadUI);
}

void HalloweenShowUI::OnChildStart() {
    UIViewBase::OnChildStart();
    // The lambda reads the member when the click comes, so SelectPage gets the very button it
    // later compares with giftPageBtn.
    giftPageBtn->AddListener({this, [this] { SelectPage(giftPageBtn); }});
    activityPageBtn->AddListener({this, [this] { SelectPage(activityPageBtn); }});
    buyBtn->AddListener({this, &HalloweenShowUI::BuyGift});
    item2Buy->AddListener({this, &HalloweenShowUI::BuyThanksGift});
    exchangeBtn->AddListener({this, &HalloweenShowUI::GoWeaponShowUI});
    ruleBtn->AddListener({this, &HalloweenShowUI::OnRuleClick});
    ListenToTabs(thanksTabContent, [this](int index) { OnTabClick(index); });
    // Either lookup may leave its pack empty; the fill and buy methods check for that before they
    // use it.
    halloweenGift = PurchaseSystem::Instance().GetPurchaseItems(PurchaseItemID);
    thanksGift = PurchaseSystem::Instance().GetPurchaseItems(HolidaySystem::kThanksgivingPack);
}

// Takes an optional first argument: true forces the gift page. Tabs, titles and countdown are set
// only while a holiday runs, but a page is selected in either case.
void HalloweenShowUI::Refresh(const Args& args) {
    UIViewBase::Refresh(args);
    Events::Event_GetHalloweenGift.Register({this, &HalloweenShowUI::ShowActivityPage});
    Events::Event_RefThanksIntegral.Register({this, &HalloweenShowUI::RefIntegral});
    OpenTopBar();

    const HolidaySystem& holidays = HolidaySystem::Instance();
    if (holidays.isHoliday) {
        // The previous clock goes in and the one now followed comes back. It has to be kept,
        // because Unsubscribe removes SetTime from this same clock.
        clock = HolidaySystem::FollowEnd(clock, {this, &HalloweenShowUI::SetTime});
        leftTime_1->entity->SetActive(true);
        leftTime_2->entity->SetActive(true);
        const bool thanks = holidays.IsCurrentThanksgiving();
        thanksGivingDay->SetActive(thanks);
        halloween->SetActive(!thanks);
        pageTitle->SetText(Tr(thanks ? "Thanksgiving" : "Halloween"));
        if (thanks) {
            exchangeWeapon = WeaponSystem::Instance().GetWeapon(kExchangeWeapon);
            // No tab has index -1, so OnTabClick(0) gets past its check for a repeated click and
            // rebuilds the task tab, even if that tab was open last time.
            currentSelectTabIndex = -1;
            OnTabClick(0);
            const int64_t now = Profile().ThanksgivingDayIntegral->count;
            // Start and end are the same, so opening the window shows the balance with no gain,
            // unlike RefIntegral.
            points->SetValue(now, now, "");
        }
    }
    const bool toGift = !args.IsEmpty() && args[0].As<bool>();
    // The activity page comes back only if it was the last one shown and the caller did not ask
    // for the gift page. On the first opening lastpage is empty, so the gift page wins.
    SelectPage(!toGift && lastpage == activityPageBtn ? activityPageBtn : giftPageBtn);
}

// Puts both buttons back to the unselected look before marking the chosen one, so it need not know
// which was selected. It may be called for the page already open, which is how purchases and
// rewards refresh it.
void HalloweenShowUI::SelectPage(const Weak<UIBtnBase>& page) {
    for (const Weak<UIBtnBase>& button : {giftPageBtn, activityPageBtn}) {
        button->SetInteractable(true);
        button->entity->Find("Label")->Get<Label>()->color = Color::kWhite;
        button->entity->Find("marker")->SetActive(false);
        button->entity->Find("bg")->SetActive(false);
    }
    const PlayerData& data = *Profile().data;
    // The tip lights when the day's GVE battles are done but unclaimed, or when no holiday ad has
    // been counted and one can play. It is worked out on each selection, whichever page opens.
    const bool gveDue = Profile().CheckGVEOneDay(HolidayDays::kGVEBattlesADay) && !data.GetHalloweenGVEReward;
    const bool adDue = data.ChristmasAdsNum < 1 && HolidayDays::AdCanPlay();
    activityTips->SetActive(gveDue || adDue);

    lastpage = page;
    page->entity->Find("bg")->SetActive(true);
    // The open page's button stops taking clicks; the loop above frees it again when the other
    // page is chosen.
    page->SetInteractable(false);
    page->entity->Find("Label")->Get<Label>()->color = kSelectedLabel;
    page->entity->Find("marker")->SetActive(true);

    const bool gift = page == giftPageBtn;
    GiftContent->SetActive(gift);
    ActivityContent->SetActive(!gift);
    if (gift) {
        FillGiftPage();
    } else {
        diamondPanel->Refresh();
        gvePanel->Refresh();
    }
}

// Answers Event_GetHalloweenGift. Selecting the activity page again recomputes the tip and
// refreshes both reward panels.
void HalloweenShowUI::ShowActivityPage() { SelectPage(activityPageBtn); }

// Fills the page from the pack's lines. A kind of item that the pack lacks leaves its labels and
// picture as they were.
void HalloweenShowUI::FillGiftPage() {
    if (!halloweenGift) {
        buyBtn->SetInteractable(false);
        return;
    }
    const Ref<PlayerGiftNumData> counter = PlayerGiftSystem::Instance().GetData(halloweenGift->ID);
    // No counter, or a count of 0, means not yet bought. One purchase is enough to disable the
    // button and replace the price with the mall_new07 text.
    const bool bought = counter && counter->buyNum > 0;
    buyBtn->SetInteractable(!bought);
    priceText->SetText(bought ? Tr("mall_new07") : halloweenGift->IapPrice());
    if (const Ref<PurchaseItemInfo> line = FirstLine<WeaponInfo>(*halloweenGift)) {
        const Ref<WeaponInfo> weapon = line->item.As<WeaponInfo>();
        weaponName->SetText(Tr(weapon->name));
        weaponArea->SetText(Tr("mp33", weapon->showchapter));
        // The picture path uses the weapon's untranslated name, so the sprite file must be named
        // after that key.
        Util::LoadSprite(weaponImage, "UI/Gift/weapon/" + weapon->name);
    }
    if (const Ref<PurchaseItemInfo> line = FirstLine<HeadFrame>(*halloweenGift)) {
        Util::LoadSprite(headImage, "UI/Jibie/" + line->item->Icon());
        headName->SetText(Tr("PortraitHalloween_2021"));
    }
    if (const Ref<PurchaseItemInfo> line = FirstLine<Diamond>(*halloweenGift))
        diamondCount->SetText(Util::SpiteDot(line->count()));
}

void HalloweenShowUI::BuyGift() {
    if (halloweenGift) halloweenGift->BuyIap(1, "Shop", {this, &HalloweenShowUI::OnHalloweenGiftBought});
}

// Ignores the sku, as only BuyGift passes this callback. Selecting the gift page again reruns
// FillGiftPage, which reads the purchase counter anew.
void HalloweenShowUI::OnHalloweenGiftBought(std::string) {
    Events::Event_BuyGiftSuccess.Dispatch();
    SelectPage(giftPageBtn);
}

// The seal lock is worked out before any early return, so even a click on the open tab updates the
// lock mark.
void HalloweenShowUI::OnTabClick(int index) {
    const bool sealsLocked = Profile().PVPLock() || !Profile().data->SealUnlock;
    sealTabLock->SetActive(sealsLocked);
    if (index == kSealTab && sealsLocked) {
        GameDebug::Log("The seal shop is locked: PVP locked {}, seals unlocked {}", Profile().PVPLock(),
                       Profile().data->SealUnlock);
        // Leaves before currentSelectTabIndex changes, so the tab that was open stays selected and
        // keeps its content.
        return;
    }
    if (index == currentSelectTabIndex) return;
    currentSelectTabIndex = index;
    const List<Ref<Entity>> tabs = thanksTabContent->Children();
    for (int i = 0; i < tabs.Count(); ++i) tabs[i]->Find("select")->SetActive(i == index);
    // Hidden for each newly chosen tab; only the seal tab hands it a downloader afterwards.
    downloadUI->entity->SetActive(false);
    switch (index) {
        case 0:
            taskTab->SetActive(true);
            ShopTab->SetActive(false);
            RefreshTaskTab();
            break;
        case 1: ListShop(PurchaseItemType::ThanksGold); break;
        case 2: ListShop(PurchaseItemType::ThanksDiamond); break;
        case 3: ListShop(PurchaseItemType::ThanksPvPGold); break;
        case kSealTab:
            ListShop(PurchaseItemType::ThanksSeal);
            DownloadSealTab();
            break;
        // Opens a separate weapon window and leaves taskTab and ShopTab as they are.
        case kWeaponTab: GoWeapon(kTabWeapon); break;
        default: break;
    }
}

// Shows one currency's offers by reusing rows. With 3 rows present and 5 items, rows 0 to 2 are
// refilled and two are created; with 2 items, the third row stays hidden.
void HalloweenShowUI::ListShop(PurchaseItemType type) {
    taskTab->SetActive(false);
    ShopTab->SetActive(true);
    for (const Ref<Entity>& row : ShopContent->Children()) row->SetActive(false);
    List<Ref<PurchaseItem>> items = HolidaySystem::Instance().thanksGivingShopDic.GetOr(type);
    // The stable sort keeps offers with equal order in their stored sequence, so they do not swap
    // places between visits.
    std::stable_sort(items.begin(), items.end(),
                     [](const Ref<PurchaseItem>& a, const Ref<PurchaseItem>& b) { return a->order < b->order; });
    for (int i = 0; i < items.Count(); ++i) {
        Ref<Entity> row;
        if (i < ShopContent->Children().Count()) {
            row = ShopContent->Children()[i];
        } else {
            row = Instantiate(shopRow, ShopContent);
        }
        row->SetActive(true);
        row->Get<TanksShopItem>()->Refresh(items[i]);
    }
}

// Must run after ListShop, which switches ShopTab on; here it is hidden until the PVP files are
// present. If a download is already under way, no second one starts and the same downloader is
// handed to downloadUI.
void HalloweenShowUI::DownloadSealTab() {
    ShopTab->SetActive(false);
    if (!curDownloader) {
        if (DownloadMgr::IsAllDownloaded(PVPDownloadUI::kCategory)) {
            ShopTab->SetActive(true);
        } else {
            curDownloader = DownloadMgr::Download(PVPDownloadUI::kCategory, DownloadPriorty::Queue);
            curDownloader->AddDownloadCompleteCallBack({this, [this](Ref<DownloadBase>) {
                                                            // Cleared on completion, so the next visit asks
                                                            // IsAllDownloaded again instead of holding on to a
                                                            // finished download.
                                                            curDownloader = nullptr;
                                                            ShopTab->SetActive(true);
                                                        }});
        }
    }
    downloadUI->SetDownloader(curDownloader);
}

void HalloweenShowUI::RefreshTaskTab() {
    for (const Weak<ThanksTask>& row : taskRows) row->Refresh();
    if (exchangeWeapon) {
        const bool owned = exchangeWeapon->IsOwned();
        exchangeBtn->entity->SetActive(!owned);
        item1BtnHad->SetActive(owned);
        // The weapon is paid for in event points, so its price is the score and not a store price.
        item1Price->SetText(ToText(exchangeWeapon->score));
    }
    FillThanksGift();
}

// Shows the pack's contents, price and whether it can still be bought. OnThanksGiftBought calls it
// again to switch from the buy mark to the had mark.
void HalloweenShowUI::FillThanksGift() {
    if (!thanksGift) return;
    const bool canBuy = HolidaySystem::CanBuyThanksShopItem(HolidaySystem::kThanksgivingPack);
    item2BtnBuy->SetActive(canBuy);
    item2BtnHad->SetActive(!canBuy);
    if (const Ref<PurchaseItemInfo> line = FirstLine<Diamond>(*thanksGift)) diamondText->SetText(ToText(line->count()));
    if (const Ref<PurchaseItemInfo> line = FirstLine<PVPGold>(*thanksGift)) pvpGoldText->SetText(ToText(line->count()));
    if (const Ref<PurchaseItemInfo> line = FirstLine<Gold>(*thanksGift))
        goldText->SetText(Util::SpiteDot(line->count()));
    integralText->SetText(ToText(thanksGift->score));
    item2Price->SetText(thanksGift->IapPrice());
    originalPrice->SetText(thanksGift->OriginalPrice());
    item2Name->SetText(Tr(thanksGift->nameIndex));
    const float d = thanksGift->discount;
    // A discount of 0.25 gives 25 and a percent sign, followed by the Equip031 text; 2.5 gives 250
    // and the sign alone. Values of 0 or exactly 1 leave the label untouched.
    if (d > 0 && d < 1) item2Dis->SetText(ToText(static_cast<double>(d * 100)) + "%" + Tr("Equip031"));
    if (d > 1) item2Dis->SetText(ToText(static_cast<double>(d * 100)) + "%");
}

void HalloweenShowUI::BuyThanksGift() {
    if (thanksGift) thanksGift->BuyIap(1, "Shop", {this, &HalloweenShowUI::OnThanksGiftBought});
}

void HalloweenShowUI::OnThanksGiftBought(std::string sku) {
    // Only a purchase of this pack may repaint the tab and count its points. thanksGift is set
    // here, since BuyThanksGift starts no purchase without it.
    if (sku != thanksGift->sku) return;
    GameDebug::Log("Thanksgiving gift bought: {}", thanksGift->ID);
    FillThanksGift();
    for (const Weak<ThanksTask>& row : taskRows) {
        // Of the task rows, only the chest-buying one is refreshed after the purchase.
        if (row.Is<ThanksBuyChestTask>()) row->Refresh();
    }
    RefIntegral(thanksGift->score);
}

// Expects the gain to be in the balance already and works back to the start: with 500 points now
// and 120 earned, it passes 380 and 500.
void HalloweenShowUI::RefIntegral(int earned) {
    const int64_t now = Profile().ThanksgivingDayIntegral->count;
    points->SetValue(now - earned, now, "");
}

void HalloweenShowUI::GoWeaponShowUI() { OpenWeapon(exchangeWeapon); }

void HalloweenShowUI::GoWeapon(int id) { OpenWeapon(WeaponSystem::Instance().GetWeapon(id)); }

void HalloweenShowUI::OnRuleClick() {
    UIController::Instance().PopupWin(RuleWindowArgs{Tr("Thanksgiving04"), Tr("Thanksgiving05")});
}

void HalloweenShowUI::SetTime(double seconds) {
    const std::string left = Util::formatDateTimeToDay(seconds, false);
    for (const Weak<Label>& label : {leftTime_1, leftTime_2, thanksleftTime}) label->SetText(left);
}

// Mirrors Refresh: each handler is removed with the same object and method it was added with. The
// clock is empty if no holiday has run during a Refresh, hence the check.
void HalloweenShowUI::Unsubscribe() {
    Events::Event_GetHalloweenGift.Unregister({this, &HalloweenShowUI::ShowActivityPage});
    Events::Event_RefThanksIntegral.Unregister({this, &HalloweenShowUI::RefIntegral});
    if (clock) clock->OnClockRunning -= {this, &HalloweenShowUI::SetTime};
}

// HalloweenPopUI

REGISTER_CLASS(HalloweenPopUI);

void HalloweenPopUI::Describe(Fields& fields) {
    UIViewBase::Describe(fields);
    FIELDS(cancelBtn, JumpBtn, JumpBtn2, thanksJumpBtn, thanksGiveing, halloween, leftTime, thanksLeft);
    FIELDS(holidayName, holidayIcon, halloweenSprite, christmasSprite);
}

void HalloweenPopUI::OnChildStart() {
    UIViewBase::OnChildStart();
    cancelBtn->AddListener({this, &HalloweenPopUI::OnPhysicalBack});
    // The panels have their own jump buttons, but all three lead to JumpShowUI, which picks the
    // window itself.
    for (const Weak<UIBtnBase>& jump : {JumpBtn, JumpBtn2, thanksJumpBtn})
        jump->AddListener({this, &HalloweenPopUI::JumpShowUI});
}

void HalloweenPopUI::Refresh(const Args& args) {
    UIViewBase::Refresh(args);
    // Without a running holiday the panels keep their state and no clock is followed.
    if (!HolidaySystem::Instance().isHoliday) return;
    const bool thanks = HolidaySystem::Instance().IsCurrentThanksgiving();
    thanksGiveing->SetActive(thanks);
    halloween->SetActive(!thanks);
    const bool christmas = HolidaySystem::Instance().IsCurrentChristmas();
    holidayName->SetKey(christmas ? "Christmas" : "Halloween");
    holidayIcon->SetSprite(christmas ? christmasSprite : halloweenSprite);
    clock = HolidaySystem::FollowEnd(clock, {this, &HalloweenPopUI::SetTime});
}

// Writes both labels whichever panel is visible, so it need not ask which holiday runs.
void HalloweenPopUI::SetTime(double seconds) {
    const std::string left = Util::formatDateTimeToDay(seconds, true);
    leftTime->SetText(left);
    thanksLeft->SetText(left);
}

void HalloweenPopUI::OnPhysicalBack() { UIController::Instance().CloseWin(WinName::HalloweenPopUI); }

// Closes the popup before opening the event. Christmas has its own window; Halloween and
// Thanksgiving share HalloweenShowUI, which chooses between them in its Refresh.
void HalloweenPopUI::JumpShowUI() {
    OnPhysicalBack();
    UIController::Instance().OpenWin(
        HolidaySystem::Instance().IsCurrentChristmas() ? WinName::CurrencyHolidayShowUI : WinName::HalloweenShowUI,
        OpenFlag::Ignore);
}

void HalloweenPopUI::OnCloseStart() {
    UIViewBase::OnCloseStart();
    // Stops the countdown from calling into a closed popup; the clock is empty if Refresh found no
    // holiday.
    if (clock) clock->OnClockRunning -= {this, &HalloweenPopUI::SetTime};
}

}  // namespace game
