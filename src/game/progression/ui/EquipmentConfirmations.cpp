/*
 * Runs three confirmation windows for paying in the game's currencies. Each unpacks its positional
 * arguments in Refresh, so the indices there must match the order in which the matching Pack
 * writes them. The two equipment windows share one confirm path: the window closes, the balance is
 * checked, and then Pay either runs the caller's action or hands the offer to SpeacialSystem. The
 * third runs its action straight away, with no balance check of its own.
 */
#include "game/progression/ui/EquipmentConfirmations.h"

#include "game/core/events/Events.h"
#include "game/core/util/Formatting.h"
#include "game/core/util/Parsing.h"
#include "game/core/util/TimeFormatting.h"
#include "game/data/profile/Player.h"
#include "game/progression/equipment/EquipmentSystem.h"
#include "game/progression/ui/WeaponWidgets.h"
#include "game/progression/weapons/WeaponInfo.h"
#include "game/pvp/seals/SealInfo.h"
#include "game/shop/PurchaseItem.h"
#include "game/shop/SpeacialSystem.h"

namespace game {

REGISTER_CLASS(BuyEquipmentWindowUI);
REGISTER_CLASS(BuyEquipmentFormShopWindowUI);
REGISTER_CLASS(BuyWindowUI);

namespace {

/// Prices come as any kind of integer, or as digits.
int64_t PriceArgument(const Value& value) {
    // The type tests come before the reads. A float loses its fraction, so 12.9 becomes 12, and a
    // value of any other kind counts as 0.
    if (value.Is<int>()) return value.As<int>();
    if (value.Is<int64_t>()) return value.As<int64_t>();
    if (value.Is<float>()) return static_cast<int64_t>(value.As<float>());
    return value.Is<std::string>() ? Util::ToLong(value.As<std::string>()) : 0;
}

}  // namespace

// The payments of the equipment store

void BuyEquipmentWindowUI::Describe(Fields& fields) {
    UIViewBase::Describe(fields);
    FIELDS(CancelButton, ConfirmButton, NameText, TimeText, Gold, Diamond, Obj_PVPGold, GoldPriceText, DiamondPriceText,
           PVPPriceText);
}

void BuyEquipmentWindowUI::OnChildStart() {
    CancelButton->AddListener({this, &BuyEquipmentWindowUI::OnClickCancelButton});
    ConfirmButton->AddListener({this, &BuyEquipmentWindowUI::OnClickConfirmButton});
}

void BuyEquipmentWindowUI::Refresh(const Args& args) {
    UIViewBase::Refresh(args);
    // Only a fifth argument fills this, so text from an earlier Refresh has to be dropped first.
    uptime.clear();
    currentSelectType = args[0].As<PurchaseType>();
    price = PriceArgument(args[1]);
    title = args[2].As<std::string>();
    callback = ActionAt(args, 3);
    if (args.Count() > 4) uptime = args[4].As<std::string>();
    NameText->SetText(title);
    ShowPrice();

    const Ref<EquipmentInfo> piece = EquipmentSystem::Instance().currShowEquipment;
    // The time line appears for a level-up that is already paid for, or when the caller sent a
    // text. A caller's text wins over the countdown.
    const bool showsTime = (piece && piece->AlreadyPayForEquipment()) || !uptime.empty();
    SetShown(TimeText, showsTime);
    if (!showsTime) return;
    if (uptime.empty()) {
        StartRoutine(RefreshRemainTimer());
    } else {
        TimeText->SetText(uptime);
    }
}

void BuyEquipmentWindowUI::ShowPrice() const {
    const bool pvpGold = currentSelectType == PurchaseType::PVPGold;
    if (!pvpGold && currentSelectType != PurchaseType::Diamond) return;
    SetShown(Gold, false);
    SetShown(Obj_PVPGold, pvpGold);
    SetShown(Diamond, !pvpGold);
    (pvpGold ? PVPPriceText : DiamondPriceText)->SetText(Util::SpiteDot(price));
}

// Refreshes before the first wait, so the time is right at once. The loop has no exit of its own
// and relies on OnCloseComplete to stop it.
Routine BuyEquipmentWindowUI::RefreshRemainTimer() {
    while (true) {
        RefreshTimerPrice();
        co_await Seconds(1);
    }
}

void BuyEquipmentWindowUI::RefreshTimerPrice() {
    const Ref<EquipmentInfo> piece = EquipmentSystem::Instance().currShowEquipment;
    if (!piece) return;
    TimeText->SetText(Util::formatDateTime(piece->remainLevelUpTime));
    // Overwrites the price passed in, so that confirming checks the balance against the cost of
    // the time still left.
    price = piece->GetEquipmentUpRemoveTimeNum();
    DiamondPriceText->SetText(Util::SpiteDot(price));
    // Once the wait has run out there is nothing left to pay for, so the window goes away.
    if (piece->remainLevelUpTime <= 0) UIController::Instance().CloseWin(winName);
}

void BuyEquipmentWindowUI::OnClickCancelButton() { UIController::Instance().CloseWinImmediately(winName); }

void BuyEquipmentWindowUI::OnClickConfirmButton() {
    Events::Event_PopRewardEnd.Clear();
    UIController::Instance().CloseWinImmediately(winName);
    if (CoversPrice()) Pay();
}

bool BuyEquipmentWindowUI::CoversPrice() {
    // Other currencies go through unchecked and are left to the action.
    if (currentSelectType != PurchaseType::Diamond && currentSelectType != PurchaseType::PVPGold) return true;
    const int64_t owned = Player::player->CurrencyOf(currentSelectType)->OwnCount();
    if (owned >= price) return true;
    // With a price of 500 and 320 owned, 180 is offered. The follow-up runs the whole confirmation
    // again and so reads the new balance.
    OfferCurrency(currentSelectType, price - owned, {this, &BuyEquipmentWindowUI::OnClickConfirmButton});
    return false;
}

void BuyEquipmentWindowUI::Pay() { callback(); }

void BuyEquipmentWindowUI::OnCloseComplete() {
    UIViewBase::OnCloseComplete();
    // Without this the countdown would go on rewriting the labels and closing a window that is
    // already gone.
    StopAllRoutines();
}

// The special offers

void BuyEquipmentFormShopWindowUI::Refresh(const Args& args) {
    // Skips the parent's Refresh on purpose: index 3 holds the kind here, not the action, and no
    // countdown is wanted.
    UIViewBase::Refresh(args);
    uptime.clear();
    currentSelectType = args[0].As<PurchaseType>();
    price = PriceArgument(args[1]);
    title = args[2].As<std::string>();
    GoodType = args[3].As<SpecialType>();
    equipmentInfo = nullptr;
    sealInfo = nullptr;
    m_purchaseItem = nullptr;
    // The kind decides how the goods are read, while Pack picks them by which reference is set. A
    // caller must therefore fill the reference that belongs to its kind.
    if (GoodType == SpecialType::Equipment) equipmentInfo = args[4].As<Ref<EquipmentInfo>>();
    if (GoodType == SpecialType::Seal) sealInfo = args[4].As<Ref<SealInfo>>();
    if (GoodType == SpecialType::talent) m_purchaseItem = args[4].As<Ref<PurchaseItem>>();
    callback = ActionAt(args, 5);
    NameText->SetText(title);
    ShowPrice();
}

void BuyEquipmentFormShopWindowUI::Pay() {
    // The shop marks the offer sold in its action, so that runs only after a purchase, and in the purchase's save.
    SpeacialSystem::Instance().BuyItem({GoodType, currentSelectType, price, equipmentInfo, sealInfo, m_purchaseItem},
                                       callback);
}

// A plain question

void BuyWindowUI::Describe(Fields& fields) {
    UIViewBase::Describe(fields);
    FIELDS(CancelButton, ConfirmButton, NameText, Gold, Diamond, PVPGold, GoldPriceText, DiamondPriceText,
           PVPGoldPriceText);
}

void BuyWindowUI::OnChildStart() {
    CancelButton->AddListener({this, &BuyWindowUI::OnPhysicalBack});
    ConfirmButton->AddListener({this, &BuyWindowUI::OnClickConfirmButton});
}

void BuyWindowUI::Refresh(const Args& args) {
    UIViewBase::Refresh(args);
    currentSelectType = args[0].As<PurchaseType>();
    if (args.Count() > 1) _name = args[1].As<std::string>();
    if (args.Count() > 2) price = args[2].As<int>();
    // Pack fills a missing name or price with "" or 0 when a later argument is present, so the
    // action keeps index 3.
    callback = ActionAt(args, 3);
    NameText->SetText(_name);
    SwitchPriceState();
}

void BuyWindowUI::SwitchPriceState() {
    const std::string text = Util::SpiteDot(WeaponInfo::ScalePrice(price, 1));
    const auto show = [&](const Weak<Entity>& block, const Weak<Label>& label) {
        // Going over all three blocks hides the ones of the other currencies in the same pass.
        for (const auto& other : {Gold, Diamond, PVPGold}) SetShown(other, other == block);
        label->SetText(text);
    };
    switch (currentSelectType) {
        case PurchaseType::PVPGold: return show(PVPGold, PVPGoldPriceText);
        case PurchaseType::Diamond: return show(Diamond, DiamondPriceText);
        case PurchaseType::Gold: return show(Gold, GoldPriceText);
        default: return;
    }
}

void BuyWindowUI::OnClickConfirmButton() {
    callback();
    CloseSelf();
}

}  // namespace game
