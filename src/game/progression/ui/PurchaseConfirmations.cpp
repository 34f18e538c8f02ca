/*
 * Asks the player to confirm a purchase and then carries it out. Refresh reads the arguments by
 * position into the currency, the callback and the thing for sale, and OnClickConfirmButton acts
 * on that stored state. The part window sells a level, or the remaining wait when awaited is set.
 * The weapon window sells weaponInfo, or leaves the buying to the callback when that is empty.
 */
#include "game/progression/ui/PurchaseConfirmations.h"

#include "game/core/util/Formatting.h"
#include "game/core/util/TimeFormatting.h"
#include "game/data/store/DataMgr.h"
#include "game/data/tables/WeaponTables.h"

namespace game {

REGISTER_CLASS(BuyWeaponPartWindowUI);
REGISTER_CLASS(BuyWeaponWindowUI);

namespace {

// The count alone tells the two argument forms apart: a weapon packs four, other goods five.
constexpr int kOtherGoodsArguments = 5;
constexpr int kRetryMode = 2;

}  // namespace

void PurchaseConfirmation::Describe(Fields& fields) {
    UIViewBase::Describe(fields);
    FIELDS(CancelButton, ConfirmButton, WeaponNameText, ConfirmButtonText, TimeText, Price);
}

void PurchaseConfirmation::OnChildStart() {
    CancelButton->AddListener({this, &PurchaseConfirmation::OnPhysicalBack});
    ConfirmButton->AddListener({this, &PurchaseConfirmation::OnClickConfirmButton});
}

void BuyWeaponPartWindowUI::Refresh(const Args& args) {
    currentSelectType = args[0].As<PurchaseType>();
    callback = ActionAt(args, 2);
    const Ref<WeaponPartInfo> next = Arsenal().NextLevelOnShow();
    // Set before the early return, so a wait from an earlier showing is dropped even when there is
    // no next level.
    awaited = args[1].As<bool>() ? next : nullptr;
    if (!next) return;

    const auto kind = Table<WeaponPartTypeData>().Where([&](const WeaponPartTypeData& row) {
        return row.partID == next->partID && row.weaponType == next->weaponType;
    });
    if (kind) WeaponNameText->SetText(Format("{0} - {1}", Tr(Arsenal().currentWeapon->name), Tr(kind->nameIndex)));
    SetShown(TimeText, awaited || (currentSelectType == PurchaseType::Gold && next->CostTime() > 0));
    if (awaited) return RefreshTimerPrice();
    // The cost is in minutes and the formatter takes seconds: 5 becomes 300.
    TimeText->SetText(MinutesAndSeconds(next->CostTime() * 60));
    Price->Show(currentSelectType, ToText(next->UpdateCost(currentSelectType)));
}

void BuyWeaponPartWindowUI::Update() {
    if (!awaited || !UIController::Instance().IsOpen(winName)) return;
    if (awaited->remainLevelUpTime > 0) return RefreshTimerPrice();
    // The wait ended by itself, so nothing is left to sell. Clearing it stops later updates from
    // closing the window again.
    awaited = nullptr;
    CloseSelf();
}

void BuyWeaponPartWindowUI::RefreshTimerPrice() {
    TimeText->SetText(Util::formatDateTime(awaited->remainLevelUpTime));
    Price->Show(PurchaseType::Diamond, ToText(awaited->GetUpdatePrice()));
}

void BuyWeaponPartWindowUI::OnClickConfirmButton() {
    // Takes the level out of the member before closing, so Update no longer sees a wait while the
    // purchase goes on.
    const Ref<WeaponPartInfo> skipped = std::exchange(awaited, nullptr);
    CloseSelf();
    if (skipped) {
        if (Arsenal().JudgeBuyUpdateRemoveTimer()) skipped->BuyUpdateRemoveTimer();
    } else if (const Ref<WeaponPartInfo> next = Arsenal().NextLevelOnShow()) {
        Arsenal().currShowWeapon->UpdatePart(next->partID, currentSelectType);
        callback();
    }
}

void BuyWeaponWindowUI::Refresh(const Args& args) {
    currentSelectType = args[0].As<PurchaseType>();
    // The action has index 3 in both argument forms, so it can be read before they are told apart.
    callback = ActionAt(args, 3);
    SetShown(TimeText, false);
    ConfirmButtonText->SetText(Tr(currentSelectType == PurchaseType::ThankIntegral ? "Thanksgiving06" : "Equip006"));
    if (args.Count() != kOtherGoodsArguments) return ShowWeapon(args);

    // Marks the goods form for the confirm button; a weapon from an earlier showing would be
    // bought instead.
    weaponInfo = nullptr;
    Price->Show(currentSelectType, Util::SpiteDot(args[1].As<int64_t>()));
    WeaponNameText->SetText(args[2].As<std::string>());
    if (args[4].As<int>() == kRetryMode) ConfirmButtonText->SetText(Tr("Weapon009"));
}

void BuyWeaponWindowUI::ShowWeapon(const Args& args) {
    discount = args.Count() > 1 ? args[1].As<float>() : 1;
    weaponInfo = args.Count() > 2 ? args[2].As<Ref<WeaponInfo>>() : Arsenal().currShowWeapon;
    WeaponNameText->SetText(Tr(weaponInfo->name));

    // A factor other than 1 from the caller replaces the weapon's own discount, and the two are
    // not combined. With a factor of 1 and a discount of 0.2, the price is scaled by 0.8.
    const float factor = discount == 1 && weaponInfo->isDicount ? 1 - weaponInfo->dicount : discount;
    const int64_t price = WeaponInfo::ScalePrice(Purchase::PriceIn(weaponInfo->purchases, currentSelectType), factor);
    const bool forPoints = currentSelectType == PurchaseType::ThankIntegral;
    Price->Show(currentSelectType, Util::SpiteDot(forPoints ? weaponInfo->score : price));
}

void BuyWeaponWindowUI::OnClickConfirmButton() {
    // Other goods go straight to the callback. For a weapon it runs only if BuyWeapon returns
    // true, and the window closes either way.
    if (!weaponInfo || weaponInfo->BuyWeapon(currentSelectType, 1, discount)) callback();
    CloseSelf();
}

}  // namespace game
