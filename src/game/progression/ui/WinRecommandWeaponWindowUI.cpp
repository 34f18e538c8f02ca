/*
 * Presents one discounted weapon and leads the player to buy it, look at its details or turn it
 * down. Refresh stores the weapon and the share off, and the button handlers work from those two
 * fields, so it has to run before them. Leaving for the store or the diamond shop puts this window
 * back at the front of the tip queue, on condition that the weapon is still not owned. The 3D
 * model is drawn by a show that other windows use too, which is why closing does not simply hide
 * it.
 */
#include "game/progression/ui/WinRecommandWeaponWindowUI.h"

#include "game/core/util/Formatting.h"
#include "game/core/util/Parsing.h"
#include "game/core/util/Qualities.h"
#include "game/data/enums/ShopEnums.h"
#include "game/progression/showcase/Weapon3DShow.h"
#include "game/progression/ui/PurchaseConfirmations.h"
#include "game/progression/ui/StoreWindows.h"
#include "game/progression/ui/WeaponStore.h"
#include "game/progression/weapons/RecommandWeaponController.h"
#include "game/resources/download/DownloadBase.h"
#include "game/resources/download/DownloadUI.h"
#include "game/shop/ui/GiftBagUI.h"
#include "game/shop/ui/RecommendWeaponWindows.h"
#include "game/ui/framework/CompleteMissionTipController.h"
#include "game/ui/framework/UICommpont.h"

namespace game {

REGISTER_CLASS(WinRecommandWeaponWindowUI);

void WinRecommandWeaponWindowUI::Describe(Fields& fields) {
    UIViewBase::Describe(fields);
    FIELDS(CloseButton, DiamondBuyButton, DetailButton, ShownWeapon, downloadUI);
    FIELDS(DiamondNowText, DiamondOldText, WeaponText, DescribeText, DiscountText);
}

// The close button shares its handler with the back key, so both go through the tip that asks
// before the offer is given up.
void WinRecommandWeaponWindowUI::OnChildStart() {
    CloseButton->AddListener({this, &WinRecommandWeaponWindowUI::OnPhysicalBack});
    DetailButton->AddListener({this, &WinRecommandWeaponWindowUI::OnClickDetailButton});
    DiamondBuyButton->AddListener({this, &WinRecommandWeaponWindowUI::OnClickDiamondBuyButton});
}

// With fewer than two arguments the stored weapon and discount stay, which is how the window comes
// back from the shop with the same offer.
void WinRecommandWeaponWindowUI::Refresh(const Args& args) {
    if (args.Count() >= 2) {
        weaponInfo = args[0].As<Ref<WeaponInfo>>();
        discount = args[1].As<float>();
    }
    if (!weaponInfo) return;

    // For a range such as "2-3" the number after the last dash counts. Without a dash rfind gives
    // npos, npos + 1 wraps to 0, and the whole text is parsed.
    const std::string& chapters = weaponInfo->showchapter;
    const int64_t price = Purchase::PriceIn(weaponInfo->purchases, PurchaseType::Diamond);
    WeaponText->SetText(Format("{0} {1} {2}", Tr("Equip020", chapters), Tr(weaponInfo->name),
                               Tr(Util::GetWeaponTypeNameKey(weaponInfo->type))));
    DiamondOldText->SetText(Tr("weapon_old_price", Util::SpiteDot(price)));
    // ScalePrice takes the share to pay, not the share off: a price of 1000 at a discount of 0.3
    // is scaled by 0.7 and shows 700.
    DiamondNowText->SetText(Util::SpiteDot(WeaponInfo::ScalePrice(price, 1 - discount)));
    DiscountText->SetText(Tr("task11", std::round(discount * 100)));
    // A chapter that is not a number leaves the description as it was.
    if (const std::optional<int> chapter = TryParseInt(chapters.substr(chapters.rfind('-') + 1)))
        DescribeText->SetText(Tr("Popup1", *chapter + 1));

    const Ref<UICommpont> root = UIController::commpont();
    downloadUI->SetDownloader(root->weapon3DShow->Show(weaponInfo, Weapon3DShowType::Recoomand));
    ShownWeapon->texture = root->ui3DRenderTexture;
}

// Hands over the share to pay, so a discount of 0.3 goes in as 0.7. This window stays open until
// OnBuySuccess closes it.
void WinRecommandWeaponWindowUI::OnClickDiamondBuyButton() {
    const Completion<> onBought{this, &WinRecommandWeaponWindowUI::OnBuySuccess};
    UIController::Instance().PopupWin(BuyWeaponWindowUIArgs{PurchaseType::Diamond, 1 - discount, weaponInfo, onBought});
}

void WinRecommandWeaponWindowUI::OnBuySuccess() {
    CloseSelf();
    BuySuccessWindowUI::Present(weaponInfo, false, [] { CompleteMissionTipController::Instance().ShowTip(); });
}

// The window is queued again with empty arguments, so Refresh falls back on the stored offer. The
// condition holds its own reference to the weapon.
void WinRecommandWeaponWindowUI::OnMoveShop() {
    CloseSelf();
    UIController& windows = UIController::Instance();
    windows.SwichUIGameStation(GameStation::UI);
    windows.OpenWin(GiftBagUIArgs{NewGiftType::Diamonds});
    CompleteMissionTipController::Instance().InsertTipWinName(0, winName, {},
                                                              [weapon = weaponInfo] { return !weapon->IsOwned(); });
}

void WinRecommandWeaponWindowUI::OnClickDetailButton() {
    CloseSelf();
    UIController& windows = UIController::Instance();
    windows.SwichUIGameStation(GameStation::UI);
    windows.OpenWin(
        BuyingWeaponsUIArgs{.family = weaponInfo->type, .weapon = weaponInfo, .fromEquipped = false, .onlyThis = true});
    CompleteMissionTipController::Instance().InsertTipWinName(0, winName, {},
                                                              [weapon = weaponInfo] { return !weapon->IsOwned(); });
}

// The weapon is captured by value, so the discount that ends is the one on offer when the player
// asked to leave.
void WinRecommandWeaponWindowUI::OnPhysicalBack() {
    // The tip closes this window when the player does leave; staying keeps it as it is.
    const auto giveUp = [weapon = weaponInfo] {
        // GiveUpRecommandWeapon dereferences the weapon, and there is none if the window was
        // opened without an offer.
        if (weapon) RecommandWeaponController::GiveUpRecommandWeapon(weapon);
        CompleteMissionTipController::Instance().ShowTip();
    };
    UIController::Instance().PopupWin(RecommandWeaponTipWindowUIArgs{.onLeave = Completion<>(this, giveUp)});
}

// OnBuySuccess presents the next window straight after CloseSelf, so that one can already be
// visible when the closing completes.
void WinRecommandWeaponWindowUI::OnCloseComplete() {
    UIViewBase::OnCloseComplete();
    // The purchase's own window may have the turntable by now.
    if (!UIController::Instance().Get(WinName::BuySuccessWindowUI)->isVisiable())
        UIController::commpont()->weapon3DShow->Hide();
}

}  // namespace game
