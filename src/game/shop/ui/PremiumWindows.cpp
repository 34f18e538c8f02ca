/*
 * Sells VIP and VIP plus through the store. Choosing a period stores the mode and its offer,
 * buying sends that offer to StoreCheckout, and the paid callback grants it inside
 * DeliveredOrders::Deliver and uploads the save once that reports a delivery. For VIP, the period
 * cells register with PremiumContent, which takes their clicks and passes the choice back to each
 * of them. The two popups lead from an introductory page to a purchase page by playing a list of
 * tweens and switching pages when the last one ends.
 */
#include "game/shop/ui/PremiumWindows.h"

#include "game/app/account/AccountManager.h"
#include "game/core/events/Events.h"
#include "game/core/language/LanguageController.h"
#include "game/core/util/Parsing.h"
#include "game/data/enums/ShopEnums.h"
#include "game/data/profile/Player.h"
#include "game/data/profile/ProfileEnums.h"
#include "game/data/store/DataMgr.h"
#include "game/data/tables/Constant.h"
#include "game/data/tables/ShopTables.h"
#include "game/sdk/DroppedOrders.h"
#include "game/sdk/facades/PaySDKBase.h"
#include "game/shop/PurchaseItem.h"
#include "game/shop/PurchaseSystem.h"
#include "game/shop/StoreCheckout.h"
#include "game/shop/ui/PremiumNotices.h"
#include "game/ui/framework/UIController.h"
#include "game/ui/framework/widgets/WaitLoadingTools.h"

namespace game {

REGISTER_CLASS(VIPGoodsItem);
REGISTER_CLASS(PremiumContent);
REGISTER_CLASS(PremiumPopUI);
REGISTER_CLASS(PVPDetailPremiumPopUI);
REGISTER_CLASS(PVPIntroducePremiumPopUI);

namespace {

constexpr float kSelectedScale = 1.05f;
constexpr int kFreeTrialDays = 7;
constexpr int kFreeWeekPerks = 3;
constexpr float kIconTurnSeconds = 0.35f;

// NoSelect has no name and gives an empty text.
std::string PeriodName(VipMode mode) {
    switch (mode) {
        case VipMode::Week: return Tr("Member43");
        case VipMode::Month: return Tr("Member45");
        case VipMode::Year: return Tr("Member44");
        case VipMode::NoSelect: break;
    }
    return "";
}

void UploadSave() { AccountManager::Instance().Upload(true, {}); }

std::string Percent(const std::string& value) { return ToText(Util::ToFloat(value) * 100); }

}  // namespace

// The tweens are all restarted in one pass, so any stagger between them has to come from their own
// settings. onEnd hangs on the last list entry alone, which therefore has to be the one that
// finishes latest. It is attached before the restart, and an empty list calls it at once.
void PlayPointTweens(const List<Weak<TweenComponent>>& tweens, Completion<> onEnd) {
    if (tweens.IsEmpty()) return onEnd();
    if (const Weak<TweenComponent> last = tweens.Last()) last->Handle().OnComplete(std::move(onEnd));
    for (const Weak<TweenComponent>& tween : tweens) {
        if (tween) tween->Restart();
    }
}

// VIPGoodsItem

void VIPGoodsItem::Describe(Fields& fields) {
    FIELDS(buyButton, mode, key, SelectImage, UnSelectImage);
    OPTIONAL_FIELDS(countText, priceText);
}

void VIPGoodsItem::Start() {
    buyButton->AddListener({this, [this] {
                                // The parent is set by Refresh, so a cell that was never given an
                                // offer ignores clicks.
                                if (parent) parent->OnSelect(mode, m_purchaseItem);
                            }});
}

// Binds the cell to an offer and registers it with its content. Without Join the content would not
// reach this cell when the choice changes, and its scale and sprite would stay as they were.
void VIPGoodsItem::Refresh(const Ref<PurchaseItem>& purchaseItem, const Args& args) {
    parent = args.IsEmpty() ? nullptr : args[0].As<Ref<PremiumContent>>();
    if (parent) parent->Join(this);
    m_purchaseItem = purchaseItem;
    entity->SetActive(true);
    // Undoes the enlargement of an earlier selection.
    entity->SetLocalScale(Vec3(1));
    const List<Ref<PurchaseItemInfo>> lines = purchaseItem->itemInfo();
    if (countText && !lines.IsEmpty()) countText->SetText(std::to_string(lines.First()->count()) + Tr("Member10"));
    if (priceText) {
        // The trial wording replaces the price on the week alone, and just while the free week is
        // unused. A month shows its price even to a player who never had the trial.
        const bool trial = !Player::player->data->HadFreeVip && mode == VipMode::Week;
        priceText->SetText(trial ? Tr("Member34") : purchaseItem->IapPrice());
    }
}

// Runs on each joined cell after a choice, so the chosen one grows to 1.05 and the others return
// to 1 and to the plain sprite.
void VIPGoodsItem::OnSelect(VipMode selected) {
    const bool isSelected = selected == mode;
    entity->SetLocalScale(Vec3(isSelected ? kSelectedScale : 1));
    if (const Ref<Image> face = buyButton->entity->Get<Image>())
        face->SetSprite(isSelected ? SelectImage : UnSelectImage);
}

// PremiumContent

void PremiumContent::Describe(Fields& fields) {
    FIELDS(goodsItems, buy, textType);
    OPTIONAL_FIELDS(priceText, freeText_Obj, ButtonContent, AndroidTip, iOSTip);
}

void PremiumContent::Start() {
    purchiseItemType = PurchaseItemType::Vip;
    // Both tips have to be bound for either to be switched.
    if (AndroidTip && iOSTip) {
        AndroidTip->SetActive(true);
        iOSTip->SetActive(false);
    }
    Events::Event_VIPChangeOver.Register({this, &PremiumContent::CheckVIP});
    CheckVIP();
    // Has to come before the loop below, where each refreshed cell adds itself to this list
    // through Join.
    child.Clear();
    buy->AddListener({this, &PremiumContent::OnBuy});
    // The trial is sold under a product of its own, not under the offer's sku, so its store
    // details are requested separately.
    if (const std::string trial = DroppedOrders::PremiumTrialProduct(); !trial.empty())
        StoreCheckout::Store().InitGoodsInfo(trial, "1");
    for (const Ref<PurchaseItem>& goods : PurchaseSystem::Instance().GetPurchaseItems(PurchaseItemType::Vip)) {
        for (const Weak<VIPGoodsItem>& cell : goodsItems) {
            // Cells and offers are paired by store product. A cell whose key matches no offer
            // stays unbound.
            if (cell && cell->key == goods->iapID) cell->Refresh(goods, {Ref<PremiumContent>(this)});
        }
    }
}

void PremiumContent::Join(const Ref<VIPGoodsItem>& cell) {
    // A cell can be refreshed more than once, and the check keeps it from being listed twice.
    if (!child.Contains(cell)) child.Add(cell);
}

void PremiumContent::SelectWeek() {
    for (const Ref<PurchaseItem>& goods : PurchaseSystem::Instance().GetPurchaseItems(PurchaseItemType::Vip)) {
        // The week is recognised by its product or by the period in its table row, so either is
        // enough. The first match wins, and with no match the earlier choice stays.
        const bool week =
            goods->iapID == kWeekProduct || (goods->m_data && goods->m_data->vip == static_cast<int>(VipMode::Week));
        if (week) return OnSelect(VipMode::Week, goods);
    }
}

std::string PremiumContent::PeriodText() const { return PeriodName(mode); }

// Makes a period the current choice: it stores what OnBuy will order, rewrites the price line and
// passes the choice to the cells. Null goods clear the offer, and OnBuy then does nothing.
void PremiumContent::OnSelect(VipMode selected, const Ref<PurchaseItem>& goods) {
    purchaseItem = goods;
    mode = selected;
    const std::string period = PeriodText();
    if (freeText_Obj) freeText_Obj->SetActive(mode == VipMode::Week);
    // A price of "0" is not shown; the line keeps its earlier text.
    if (goods && priceText && goods->IapPrice() != "0") {
        const std::string price = goods->IapPrice();
        const bool week = mode == VipMode::Week;
        // With textType 1 the trial wording, 7 days and then the price, needs both the week and an
        // unused free week; otherwise the period and price are given. With textType 0 the week has
        // its own wording whether or not the trial was used.
        if (textType == 1) {
            priceText->SetText(week && !Player::player->data->HadFreeVip ? Tr("Member21", kFreeTrialDays, price)
                                                                         : Tr("Member53", period, price));
        } else if (textType == 0) {
            priceText->SetText(Tr(week ? "Member20" : "Member46", period, price));
        }
    }
    for (const Weak<VIPGoodsItem>& cell : child) {
        if (cell) cell->OnSelect(mode);
    }
}

void PremiumContent::OnBuy() {
    // Nothing is ordered without a chosen period and offer, or while VIP is already running.
    if (mode == VipMode::NoSelect || Player::player->IsVip() || !purchaseItem) return;
    const double usd = Util::ToFloat(purchaseItem->usdPrice);
    // The choice goes with the order, so that one that reaches the game only at a later start grants the same.
    if (Player::player->data->HadFreeVip || mode != VipMode::Week) {
        StoreCheckout::Buy({.offer = purchaseItem->ID}, "Shop", purchaseItem->usdPrice, purchaseItem->sku,
                           purchaseItem->name, usd, {this, &PremiumContent::OnPaid}, {this, &PremiumContent::OnFailed});
    } else {
        // The offer's ID is the same as in a paid order; the trial flag and the store product
        // differ.
        StoreCheckout::Buy({.offer = purchaseItem->ID, .trial = true}, "Shop", purchaseItem->usdPrice,
                           DroppedOrders::PremiumTrialProduct(), purchaseItem->name, usd,
                           {this, &PremiumContent::OnTrial}, {this, &PremiumContent::OnTrialFailed});
    }
}

void PremiumContent::OnPaid(std::string result) {
    WaitLoadingTools::SetActive(false);
    // Kept as delivered with the subscription, or the store's next delivery would grant it again.
    const bool delivered = DeliveredOrders::Deliver(result, [&] {
        purchaseItem->GrantPaid({.offer = purchaseItem->ID});
        // Follows the grant, so the notice and the events go out when the subscription has already
        // been given.
        OnSuccess(false);
    });
    // Without a delivery nothing was granted by this call, so there is nothing to upload and the
    // button stays as it is.
    if (!delivered) return;
    UploadSave();
    buy->entity->SetActive(false);
}

void PremiumContent::OnFailed(std::string) {
    // Names the same store product that OnBuy passed for a paid order.
    PendingPurchases::Forget(purchaseItem->sku);
    WaitLoadingTools::SetActive(false);
}

void PremiumContent::OnTrial(std::string result) {
    WaitLoadingTools::SetActive(false);
    const bool delivered = DeliveredOrders::Deliver(result, [&] {
        // Carries the same offer and trial flag as the order, so a delivery here and one at a
        // later start grant alike.
        purchaseItem->GrantPaid({.offer = purchaseItem->ID, .trial = true});
        OnSuccess(true);
    });
    if (!delivered) return;
    UploadSave();
    buy->entity->SetActive(false);
}

void PremiumContent::OnTrialFailed(std::string) {
    // The trial was ordered under its own product, so the offer's sku would not name this
    // purchase.
    PendingPurchases::Forget(DroppedOrders::PremiumTrialProduct());
    WaitLoadingTools::SetActive(false);
}

// Shared by the paid and the trial path. It opens the notice, closes the offer, then sends the
// events about the purchase.
void PremiumContent::OnSuccess(bool freeVip) {
    UIController& windows = UIController::Instance();
    // The ended flag keeps its default of false, so the notice shows its gained side. freeVip
    // picks the trial wording for a week.
    windows.PopupWin(VIPComfirmArgs{.mode = mode, .free = freeVip});
    windows.CloseWinImmediately(WinName::PremiumPopUI);
    Events::Event_SwitchType.Dispatch(NewGiftType::Packages, -1);
    Events::Event_BuyGiftSuccess.Dispatch();
    Events::Event_CheckPass.Dispatch();
}

// Runs at Start and again at each VIP change event, so the button disappears while VIP runs and
// returns after a change that finds it over.
void PremiumContent::CheckVIP() {
    const bool isVip = Player::player->IsVip();
    buy->entity->SetActive(!isVip);
    buy->SetInteractable(!isVip);
    if (ButtonContent) ButtonContent->SetActive(!isVip);
}

// PremiumPopUI

void PremiumPopUI::Describe(Fields& fields) {
    UIViewBase::Describe(fields);
    FIELDS(cancelBtn, freebuybtn, buybtn, freePremium_TIP_Btn, premiumContent, freePremiumContent, premium_obj,
           freepremium_Tip_obj, freepremium_obj, freeText, vipIconTrans, onPointTweenList);
    OPTIONAL_FIELDS(AndroidTip1, AndroidTip2, iOSTip1, iOSTip2);
}

void PremiumPopUI::OnChildStart() {
    // One callback serves the cancel buttons and both buy buttons. It places no order; ordering is
    // left to the buy button of PremiumContent.
    const Callback<> close{this, [this] { UIController::Instance().CloseWinImmediately(winName); }};
    for (const Weak<UIBtnBase>& button : cancelBtn) button->AddListener(close);
    freebuybtn->AddListener(close);
    buybtn->AddListener(close);
    freePremium_TIP_Btn->AddListener({this, &PremiumPopUI::OnClickNext});
    for (const Weak<Entity>* tip : {&AndroidTip1, &AndroidTip2}) {
        if (*tip) (*tip)->SetActive(true);
    }
    for (const Weak<Entity>* tip : {&iOSTip1, &iOSTip2}) {
        if (*tip) (*tip)->SetActive(false);
    }
}

void PremiumPopUI::Refresh(const Args& args) {
    // A refresh without arguments keeps the action given earlier.
    if (!args.IsEmpty()) callBack = ActionAt(args, 0);
    const bool hadFreeWeek = Player::player->data->HadFreeVip;
    // The saved free week flag picks the first page: the tip about the trial while it is unused,
    // the paid offer afterwards. The trial page itself stays hidden until OnPointed.
    freepremium_Tip_obj->SetActive(!hadFreeWeek);
    premium_obj->SetActive(hadFreeWeek);
    freepremium_obj->SetActive(false);
    premiumContent->SelectWeek();
    // The icon is put back to 45 degrees first, or a second opening would start from 0 and show no
    // turn. It waits 0.35 seconds and turns for 0.35, so it rests after 0.7 seconds, and unscaled
    // time lets it run while the game is paused.
    vipIconTrans->SetLocalRotation(Vec3(0, 0, 45));
    vipIconTrans->TweenLocalRotation(Vec3(0), kIconTurnSeconds)
        .SetDelay(kIconTurnSeconds)
        .SetEase(Ease::OutQuart)
        .SetUnscaled();
    freeText->SetText(Tr("Member14", kFreeWeekPerks));
}

void PremiumPopUI::OnClickNext() { PlayPointTweens(onPointTweenList, {this, &PremiumPopUI::OnPointed}); }

// Moves from the tip to the trial page once the tweens have ended. The trial page has its own
// content, so the week is selected there separately from the one chosen in Refresh.
void PremiumPopUI::OnPointed() {
    freepremium_obj->SetActive(true);
    freepremium_Tip_obj->SetActive(false);
    freePremiumContent->SelectWeek();
}

void PremiumPopUI::OnClickCancel() { UIController::Instance().CloseWinImmediately(winName); }

void PremiumPopUI::OnPhysicalBack() {
    // The tip page stays active until the tweens end, so pressing back again during them starts
    // them over instead of closing the window.
    if (freepremium_Tip_obj->IsActiveSelf()) return OnClickNext();
    OnClickCancel();
}

void PremiumPopUI::OnCloseStart() {
    UIViewBase::OnCloseStart();
    // The field is emptied before the action runs, so the action runs once, and one that sets a
    // new callback here does not have it wiped afterwards.
    if (const Completion<> action = std::exchange(callBack, {})) action();
}

void PremiumPopUI::OnCloseComplete() {
    UIViewBase::OnCloseComplete();
    for (const Weak<TweenComponent>& tween : onPointTweenList) {
        if (!tween) continue;
        // Restart puts the tween back at its beginning and Pause holds it there, so the next
        // opening finds the page as it was before the player moved on.
        tween->Restart();
        tween->Pause();
    }
}

// PVPDetailPremiumPopUI

void PVPDetailPremiumPopUI::Describe(Fields& fields) {
    FIELDS(weekBtn, monthBtn, yearBtn, buy, closeBtn, priceText, pvpgoldInfoText, vigorinfoText, rebirinfoText,
           subscribeInfoText, BuyText, choiceSp, unChoiceSp);
    OPTIONAL_FIELDS(AndroidTip1, iOSTip1);
}

PurchaseItemType PVPDetailPremiumPopUI::purchiseItemType() const { return PurchaseItemType::VIPPlus; }

void PVPDetailPremiumPopUI::Start() {
    if (AndroidTip1) AndroidTip1->SetActive(true);
    if (iOSTip1) iOSTip1->SetActive(false);
    weekBtn->AddListener({this, &PVPDetailPremiumPopUI::SelectWeek});
    monthBtn->AddListener({this, &PVPDetailPremiumPopUI::SelectMonth});
    yearBtn->AddListener({this, &PVPDetailPremiumPopUI::SelectYear});
    buy->AddListener({this, &PVPDetailPremiumPopUI::OnBuy});
    closeBtn->AddListener({this, &PVPDetailPremiumPopUI::CloseSelf});
    // The window that holds the panel may have set a period already, so just an unset one falls
    // back to the week.
    if (mode == VipMode::NoSelect) mode = VipMode::Week;
    WriteBenefits();
    LanguageController::Instance().onLanguageChanged += {this, [this](LanguageEnum) { WriteBenefits(); }};
}

// These texts don't depend on the chosen period, so they are kept out of Init and rewritten when
// the language changes. A value4 of "0.25" is shown as 25, while value1 and value6 are passed
// unchanged.
void PVPDetailPremiumPopUI::WriteBenefits() {
    const Ref<Constant> plus = Constant::Of(ConstantGroup::PVPPremium);
    pvpgoldInfoText->SetText(Tr("VIP+05", Percent(plus->value4)));
    rebirinfoText->SetText(Tr("VIP+08", plus->value6));
    vigorinfoText->SetText(Tr("VIP+06", plus->value1, Percent(plus->value2)));
    subscribeInfoText->SetText(Tr("VIP+07", Percent(plus->value5)));
}

void PVPDetailPremiumPopUI::ShowPeriod(const Weak<UIBtnBase>& button, bool selected) const {
    button->entity->SetLocalScale(Vec3(selected ? kSelectedScale : 1));
    // The chosen period can't be pressed again until another one is selected.
    button->SetInteractable(!selected);
    if (const Ref<Image> face = button->entity->Get<Image>()) face->SetSprite(selected ? choiceSp : unChoiceSp);
}

// Redraws the panel for the current mode, which callers have to set first. The offers are fetched
// while the list is empty and then reused.
void PVPDetailPremiumPopUI::Init() {
    if (purchaseItems.IsEmpty()) purchaseItems = PurchaseSystem::Instance().GetPurchaseItems(purchiseItemType());
    BuyText->SetText(Tr("Member26"));
    ShowPeriod(weekBtn, mode == VipMode::Week);
    ShowPeriod(monthBtn, mode == VipMode::Month);
    ShowPeriod(yearBtn, mode == VipMode::Year);
    const std::string period = PeriodName(mode);
    // The offer is matched by the period in its table row, and offers without a row are passed
    // over. With no match currentItem is null: the price line keeps its text and OnBuy does
    // nothing.
    currentItem = purchaseItems.Find(
        [&](const Ref<PurchaseItem>& offer) { return offer->m_data && offer->m_data->vip == static_cast<int>(mode); });
    if (currentItem) priceText->SetText(Tr("VIP+12", period, currentItem->IapPrice()));
}

void PVPDetailPremiumPopUI::SelectWeek() {
    mode = VipMode::Week;
    Init();
}

void PVPDetailPremiumPopUI::SelectMonth() {
    mode = VipMode::Month;
    Init();
}

void PVPDetailPremiumPopUI::SelectYear() {
    mode = VipMode::Year;
    Init();
}

void PVPDetailPremiumPopUI::OnBuy() {
    // The order needs a period, a matching offer and no running premium.
    if (mode == VipMode::NoSelect || Player::player->CheckHavePVPPremium() || !currentItem) return;
    StoreCheckout::Buy({.offer = currentItem->ID}, "Shop", currentItem->usdPrice, currentItem->sku, currentItem->name,
                       Util::ToFloat(currentItem->usdPrice), {this, &PVPDetailPremiumPopUI::OnPaid},
                       {this, [sku = currentItem->sku](const std::string&) {
                            PendingPurchases::Forget(sku);
                            WaitLoadingTools::SetActive(false);
                        }});
}

// Closes the window whether or not the order was delivered, but uploads the save just after a
// delivery.
void PVPDetailPremiumPopUI::OnPaid(std::string result) {
    WaitLoadingTools::SetActive(false);
    const bool delivered = DeliveredOrders::Deliver(result, [&] {
        PurchaseItem::GA(result, "Shop");
        currentItem->GrantPaid({.offer = currentItem->ID});
    });
    CloseSelf();
    if (delivered) UploadSave();
}

// The panel is a component inside a window, so it closes the window that holds it by name.
void PVPDetailPremiumPopUI::CloseSelf() { UIController::Instance().CloseWin(WinName::PVPIntroducePremiumPopUI); }

// PVPIntroducePremiumPopUI

void PVPIntroducePremiumPopUI::Describe(Fields& fields) {
    UIViewBase::Describe(fields);
    FIELDS(nextbtn, pvpDetailPremiumPopUI, vipPlusInfoObj, vipIconTrans, onPointTweenList);
}

void PVPIntroducePremiumPopUI::OnChildStart() { nextbtn->AddListener({this, &PVPIntroducePremiumPopUI::Next}); }

// Returns the window to its introduction at each opening. The week has to be set before Init,
// which takes the highlighted button, the offer and the price from the mode.
void PVPIntroducePremiumPopUI::Refresh(const Args&) {
    UIViewBase::Refresh({});
    vipPlusInfoObj->SetActive(true);
    pvpDetailPremiumPopUI->entity->SetActive(false);
    pvpDetailPremiumPopUI->mode = VipMode::Week;
    pvpDetailPremiumPopUI->Init();
}

void PVPIntroducePremiumPopUI::OnClickNext() {
    PlayPointTweens(onPointTweenList, {this, &PVPIntroducePremiumPopUI::OnPointed});
}

// Runs when the last tween has ended. Init is repeated so that the panel appears with the current
// period and price.
void PVPIntroducePremiumPopUI::OnPointed() {
    pvpDetailPremiumPopUI->entity->SetActive(true);
    pvpDetailPremiumPopUI->Init();
    vipPlusInfoObj->SetActive(false);
}

}  // namespace game
