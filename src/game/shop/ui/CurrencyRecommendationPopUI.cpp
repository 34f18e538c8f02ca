/*
 * Offers a pack that makes up a currency shortfall. Refresh turns the opening arguments into the
 * fields that the other methods read, then Open picks a pack and fills the three cells through
 * SetModeItem or Normal, or goes to the gift bag when no pack fits. The lower section with the
 * jump button is shown or hidden according to which windows are visible beneath. Open registers a
 * listener on the cancel event and OnCloseComplete removes it, so the two must stay paired.
 */
#include "game/shop/ui/CurrencyRecommendationPopUI.h"

#include "game/campaign/settlement/RebirthPop.h"
#include "game/core/events/Events.h"
#include "game/core/util/Parsing.h"
#include "game/data/enums/ShopEnums.h"
#include "game/data/tables/Constant.h"
#include "game/modes/gamble/ui/RangeWindowNames.h"
#include "game/progression/ui/WeaponStore.h"
#include "game/progression/ui/WinRecommandWeaponWindowUI.h"
#include "game/shop/PurchaseItem.h"
#include "game/shop/PurchaseSystem.h"
#include "game/shop/ui/GiftBagUI.h"
#include "game/shop/ui/GoodsItems.h"
#include "game/shop/ui/RecommendWeaponWindows.h"
#include "game/ui/framework/LocalizedLabel.h"
#include "game/ui/framework/UIController.h"
#include "game/ui/framework/UIModel.h"

namespace game {

REGISTER_CLASS(CurrencyRecommendationPopUI);

namespace {

// A window that has no model counts as not visible, so callers may ask about windows that were
// never opened.
bool IsVisible(WinName name) {
    const Ref<UIModel> model = UIController::Instance().Get(name);
    return model && model->isVisiable();
}

// The factors are kept as text in the constants table, hence the parsing.
float Factor(const std::string& value) { return Util::ToFloat(value); }

/// The windows over which the lower section, with its way to the shop, would lead away from a decision.
constexpr WinName kHideDownOver[] = {WinName::DailyRecommandWeaponWindowUI, WinName::WinRecommandWeaponWindowUI,
                                     WinName::RebirthPop, WinName::GamePauseUI, WinName::FailedSettlementUI};

}  // namespace

void CurrencyRecommendationPopUI::Describe(Fields& fields) {
    UIViewBase::Describe(fields);
    FIELDS(left, Mid, Right, jumpBtn, closebtn, cancelBtn, downObj);
}

void CurrencyRecommendationPopUI::OnChildStart() {
    jumpBtn->AddListener({this, &CurrencyRecommendationPopUI::OnJumpBtn});
    closebtn->AddListener({this, &CurrencyRecommendationPopUI::Close});
    cancelBtn->AddListener({this, &CurrencyRecommendationPopUI::GiveUp});
}

void CurrencyRecommendationPopUI::Refresh(const Args& args) {
    UIViewBase::Refresh({});
    // OnCloseStart leaves the lower section inactive, so each opening switches it on again before
    // the checks below decide whether to hide it.
    downObj->SetActive(true);
    const PurchaseType currency = args.HasIndex(0) ? args[0].Or<PurchaseType>(PurchaseType{}) : PurchaseType{};
    if (currency == PurchaseType::Diamond) {
        purchaseItemType = static_cast<int>(PurchaseItemType::Diamond);
        newGiftType = NewGiftType::Diamonds;
    } else if (currency == PurchaseType::Gold) {
        purchaseItemType = static_cast<int>(PurchaseItemType::Gold);
        newGiftType = NewGiftType::Coins;
    } else if (currency == PurchaseType::PVPGold) {
        purchaseItemType = static_cast<int>(PurchaseItemType::pvpGold);
        newGiftType = NewGiftType::Special;
    }
    // Open passes this to ChoosePack as the shortfall, so it must be set first. A missing argument
    // counts as 0.
    money = args.HasIndex(1) ? args[1].Or<int64_t>(0) : 0;
    Open();

    const Ref<BuyingWeaponsUI> store = IsVisible(WinName::BuyingWeaponsUI)
                                           ? UIController::Instance().ViewOf<BuyingWeaponsUI>(WinName::BuyingWeaponsUI)
                                           : nullptr;
    // Over the shop itself the way there leads to all packs of the currency.
    if (const Ref<LocalizedLabel> label = jumpBtn->entity->GetInChildren<LocalizedLabel>())
        label->SetKey(IsVisible(WinName::GiftBagUI) ? "currency_offer_all" : "currency_offer_shop");
    // A store narrowed to one weapon hides the lower section too. It is tested apart from the list
    // because a visible store is not enough; the flag must also be set.
    if (store && store->showOneWeapon) return downObj->SetActive(false);
    for (const WinName over : kHideDownOver) {
        if (IsVisible(over)) return downObj->SetActive(false);
    }
    SetDownObjShowOrHide();
}

// Reached from Refresh only after the other windows have been ruled out, so here the gamble HUD
// alone decides.
void CurrencyRecommendationPopUI::SetDownObjShowOrHide() { downObj->SetActive(!IsVisible(rangeui::GambleHudUI)); }

// The first match wins, not the smallest, so the result depends on the order of the list. With a
// shortfall of 500 and packs of 100, 1200 and 600 in that order, the 1200 pack is chosen. Packs
// without a product id, or with "0", are skipped, and just the first line of a pack's contents is
// measured against the shortfall.
Ref<PurchaseItem> CurrencyRecommendationPopUI::ChoosePack(const List<Ref<PurchaseItem>>& packs, int64_t shortfall) {
    for (const Ref<PurchaseItem>& pack : packs) {
        if (pack->iapID.empty() || pack->iapID == "0") continue;
        const List<Ref<PurchaseItemInfo>> lines = pack->itemInfo();
        if (!lines.IsEmpty() && lines.First()->count() >= shortfall) return pack;
    }
    return nullptr;
}

NewGiftType CurrencyRecommendationPopUI::FallbackTab(int currency) {
    if (currency == static_cast<int>(PurchaseType::Diamond)) return NewGiftType::Diamonds;
    if (currency == static_cast<int>(PurchaseType::PVPGold)) return NewGiftType::Special;
    return NewGiftType::Coins;
}

void CurrencyRecommendationPopUI::Open() {
    Events::Event_OnBuyCurrencyRecommendationPopUI.Register({this, &CurrencyRecommendationPopUI::OnClickCancelButton});
    const List<Ref<PurchaseItem>> packs = PurchaseSystem::Instance().GetPurchaseItemsWithCurrencyRecommend(
        static_cast<PurchaseItemType>(purchaseItemType));
    const Ref<PurchaseItem> pack = ChoosePack(packs, money);
    // No pack covers the shortfall, so the gift bag opens in this window's place and the cells are
    // left unfilled.
    if (!pack) {
        UIController::Instance().OpenWin(GiftBagUIArgs{FallbackTab(purchaseItemType)}, OpenFlag::Popup);
        CloseSelf();
        return;
    }
    // One of the two starter packs, not yet bought, takes the middle cell; otherwise the chosen
    // pack goes to the right.
    const bool firstPurchase = (pack->ID == kFirstDiamondPack || pack->ID == kFirstGoldPack) && !pack->IsBuyIap(0);
    if (firstPurchase) {
        SetModeItem(pack);
    } else {
        Normal(pack);
    }
}

void CurrencyRecommendationPopUI::Show(const Weak<CurrencyRecommendGoodsItem>& cell,
                                       const Ref<PurchaseItem>& offer) const {
    // A companion that names no offer leaves its cell out.
    cell->entity->SetActive(static_cast<bool>(offer));
    if (offer) cell->Refresh(offer, {static_cast<PurchaseItemType>(purchaseItemType)});
}

// Layout for an ordinary pack: the pack itself on the right, its companion from area2 in the
// middle with the value3 factor, and the same pack with that factor on the left.
void CurrencyRecommendationPopUI::Normal(const Ref<PurchaseItem>& pack) {
    const float bonus = Factor(Constant::Of(ConstantGroup::CurrencyOffers)->value3);
    Show(Right, pack);
    const Ref<PurchaseItem> companion = PurchaseSystem::Instance().GetPurchaseItems(pack->area2);
    if (companion) companion->SpecialDisCount = bonus;
    Show(Mid, companion);
    // Right and left show the same pack with different discounts, so the left cell needs its own
    // object. Writing the factor to the pack itself would change the one already given to the
    // right cell.
    const Ref<PurchaseItem> copy = pack->Clone();
    copy->SpecialDisCount = bonus;
    Show(left, copy);
}

// Layout for a first purchase: the pack in the middle with the value6 factor, the companion on the
// right, and a copy of the companion with the value3 factor on the left. Without a companion both
// side cells are hidden and the middle one stands alone.
void CurrencyRecommendationPopUI::SetModeItem(const Ref<PurchaseItem>& pack) {
    const Ref<Constant> factors = Constant::Of(ConstantGroup::CurrencyOffers);
    const Ref<PurchaseItem> companion = PurchaseSystem::Instance().GetPurchaseItems(pack->area2);
    const Ref<PurchaseItem> companionCopy = companion ? companion->Clone() : nullptr;
    if (companionCopy) companionCopy->SpecialDisCount = Factor(factors->value3);
    pack->SpecialDisCount = Factor(factors->value6);
    Show(Mid, pack);
    Show(Right, companion);
    Show(left, companionCopy);
}

// Closing by this button hands control back to an open revive window, whose countdown goes on from
// here.
void CurrencyRecommendationPopUI::Close() {
    CloseSelf();
    if (const Ref<RebirthPop> revive = RebirthPop::Open()) revive->ResumeCountdown();
}

// Unlike Close, this drops the listeners waiting on Event_PopRewardEnd and does not resume the
// revive countdown. The physical back key takes the same path.
void CurrencyRecommendationPopUI::GiveUp() {
    Events::Event_PopRewardEnd.Clear();
    CloseSelf();
}

void CurrencyRecommendationPopUI::OnPhysicalBack() { GiveUp(); }

void CurrencyRecommendationPopUI::OnJumpBtn() {
    // Both answers are read before CloseSelf, so that closing this window cannot affect them. If
    // both weapon windows are visible, the one shown after a win takes precedence.
    const bool afterWin = IsVisible(WinName::WinRecommandWeaponWindowUI);
    const bool daily = IsVisible(WinName::DailyRecommandWeaponWindowUI);
    CloseSelf();
    UIController& windows = UIController::Instance();
    if (afterWin) {
        // The recommendation window beneath makes the move to the shop through its own OnMoveShop;
        // the gift bag is opened directly only when neither window is there.
        windows.ViewOf<WinRecommandWeaponWindowUI>(WinName::WinRecommandWeaponWindowUI)->OnMoveShop();
    } else if (daily) {
        windows.ViewOf<DailyRecommandWeaponWindowUI>(WinName::DailyRecommandWeaponWindowUI)->OnMoveShop();
    } else {
        windows.OpenWin(GiftBagUIArgs{newGiftType}, OpenFlag::Popup);
    }
}

void CurrencyRecommendationPopUI::OnCloseStart() {
    UIViewBase::OnCloseStart();
    downObj->SetActive(false);
}

void CurrencyRecommendationPopUI::OnCloseComplete() {
    UIViewBase::OnCloseComplete();
    // The target and method must match those given to Register in Open, or the listener would
    // outlive the closed window.
    Events::Event_OnBuyCurrencyRecommendationPopUI.Unregister(
        {this, &CurrencyRecommendationPopUI::OnClickCancelButton});
}

}  // namespace game
