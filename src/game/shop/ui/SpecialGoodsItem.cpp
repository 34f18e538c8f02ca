#include "game/shop/ui/SpecialGoodsItem.h"

#include <cmath>

#include "game/core/events/Events.h"
#include "game/core/language/LanguageController.h"
#include "game/core/util/Entities.h"
#include "game/core/util/Formatting.h"
#include "game/core/util/Parsing.h"
#include "game/core/util/Qualities.h"
#include "game/data/profile/Currencies.h"
#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"
#include "game/data/tables/PVPTables.h"
#include "game/progression/equipment/EquipmentInfo.h"
#include "game/progression/equipment/EquipmentSkillSystem.h"
#include "game/progression/equipment/EquipmentSystem.h"
#include "game/progression/equipment/RoleSuitInfo.h"
#include "game/progression/ui/EquipmentConfirmations.h"
#include "game/progression/ui/PurchaseConfirmations.h"
#include "game/progression/weapons/WeaponInfo.h"
#include "game/pvp/seals/SealInfo.h"
#include "game/shop/PurchaseItem.h"
#include "game/shop/RewardTipController.h"
#include "game/shop/SpeacialSystem.h"
#include "game/shop/ui/CurrencyRecommendationPopUI.h"
#include "game/ui/framework/UIController.h"

namespace game {

REGISTER_CLASS(SpecialGoodsItem);

namespace {

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kBlack{0, 0, 0, 1};
constexpr float kRenewSeconds = 1;

void Show(const Weak<CanvasGroup>& group, bool shown) {
    if (!group) return;
    group->alpha = shown ? 1 : 0;
    group->interactable = shown;
    group->blocksRaycasts = shown;
}

void Paint(const Weak<Image>& image, Color color) {
    if (image) image->color = color;
}

bool IsOf(const PurchaseItem& offer, SpecialType type) { return offer.SpecialType == static_cast<int>(type); }

bool Discounted(float factor) { return factor != 0 && factor != 1; }

std::string KindText(WeaponType kind) {
    switch (kind) {
        case WeaponType::HandArch: return Tr("Equip002");
        case WeaponType::Hidden: return Tr("Equip003");
        case WeaponType::CompositeArch: return Tr("Equip001");
        default: return "";
    }
}

Ref<IGoodObject> FirstGood(const PurchaseItem& offer) {
    const List<Ref<PurchaseItemInfo>> lines = offer.itemInfo();
    return lines.IsEmpty() ? nullptr : lines.First()->item;
}

Ref<RoleSuitInfo> TalentRole(const PurchaseItem& offer) {
    return EquipmentSystem::Instance().GetRoleSuitInfo(Util::ToInt(offer.Talent));
}

}  // namespace

void SpecialGoodsItem::Describe(Fields& fields) {
    FIELDS(purpleColor, canBuyColor, unBuyColor, pointImage, index, titleText, countText, oldCountText, discountObj,
           discountText, priceText, image, weaponImage, Liuguangimage, buyButton, MoneyType, _disableColor,
           _defaultColor, disableBuyButton, ShipinBuyButton, enableBuyButton, bg, CuontTypeImage, GoldTypeSprite,
           PVPGoldTypeSprite, DiamondTypeSprite, areaText, SealBG, SealColor, oldCountTextColor, CountCanvans,
           discountCanvans, diamondPriceCanvans, normalCanvans, titleTextCanvans);
    OPTIONAL_FIELDS(canvans, leftRt, rightRt, Tip, TipCanvans);
}

void SpecialGoodsItem::OnChildStart() { buyButton->AddListener({this, &SpecialGoodsItem::Buy}); }

bool SpecialGoodsItem::IsFree() const { return m_purchaseItem && m_purchaseItem.Is<FreeTimerPurchaseItem>(); }

bool SpecialGoodsItem::IsDiamondItem() const {
    const PurchaseItem& offer = *m_purchaseItem;
    return IsOf(offer, SpecialType::Weapon) || IsOf(offer, SpecialType::Equipment) || IsOf(offer, SpecialType::Seal) ||
           IsOf(offer, SpecialType::VipWeapon);
}

int64_t SpecialGoodsItem::DiamondCost(const PurchaseItem& offer) {
    const bool item = IsOf(offer, SpecialType::Weapon) || IsOf(offer, SpecialType::Equipment) ||
                      IsOf(offer, SpecialType::Seal) || IsOf(offer, SpecialType::VipWeapon);
    if (!item || !Discounted(offer.SpecialDisCount)) return offer.DiamondPrice;
    return static_cast<int64_t>(
        std::nearbyint(static_cast<double>(offer.SpecialDisCount * static_cast<float>(offer.DiamondPrice))));
}

void SpecialGoodsItem::SealLayers(bool on) {
    SealBG->entity->SetActive(on);
    SealColor->entity->SetActive(on);
    Paint(image, on ? kBlack : kWhite);
}

void SpecialGoodsItem::Refresh(const Ref<PurchaseItem>& purchaseItem, const Args& args) {
    if (!args.IsEmpty() && args[0].Is<int>()) itemIndex = args[0].As<int>();
    m_purchaseItem = purchaseItem;
    PurchaseItem& offer = *purchaseItem;
    purchaseItemType = offer.type;
    const bool diamondItem = IsDiamondItem();
    const float factor = offer.SpecialDisCount;
    Show(titleTextCanvans, diamondItem);

    if (IsOf(offer, SpecialType::Weapon) || IsOf(offer, SpecialType::VipWeapon)) {
        titleText->SetText(Tr(offer.nameIndex));
        if (!offer.WeaponList.IsEmpty()) {
            const WeaponInfo& weapon = *offer.WeaponList.First();
            areaText->SetText(Tr("mall_new12", weapon.unlock_chapter, KindText(weapon.type)));
        }
    } else if (IsOf(offer, SpecialType::Equipment)) {
        titleText->SetText(Tr(offer.nameIndex));
        if (!offer.EquipmentList.IsEmpty()) {
            const Ref<EquipmentSkillInfo> skill = EquipmentSkillSystem::Instance().GetEquipedSkillFormSkillID(
                offer.EquipmentList.First()->equipmentSkillId);
            areaText->SetText(skill ? Tr(skill->suitName) : "");
        }
    } else if (IsOf(offer, SpecialType::Seal)) {
        titleText->SetText(Tr(offer.nameIndex));
        areaText->SetText("");
    }

    Show(CountCanvans, !diamondItem && !IsFree());
    const List<Ref<PurchaseItemInfo>> lines = offer.itemInfo();
    const int64_t amount = lines.IsEmpty() ? 0 : lines.First()->count();
    if ((diamondItem || !IsFree()) && !IsOf(offer, SpecialType::talent)) {
        if (IsOf(offer, SpecialType::Gift) && Discounted(factor)) {
            oldCountText->color = oldCountTextColor;
            countText->SetText(Util::SpiteDot(static_cast<int64_t>(factor * static_cast<float>(amount))));
            oldCountText->SetText(Util::SpiteDot(amount));
        } else {
            oldCountText->color = disableColor;
            countText->SetText(Util::SpiteDot(amount));
        }
    }

    const Player& player = *Player::player;
    const Ref<IGoodObject> good = FirstGood(offer);
    if (good == Ref<IGoodObject>(player.diamond)) CuontTypeImage->SetSprite(DiamondTypeSprite);
    if (good == Ref<IGoodObject>(player.gold)) CuontTypeImage->SetSprite(GoldTypeSprite);
    if (good == Ref<IGoodObject>(player.pvpGold)) CuontTypeImage->SetSprite(PVPGoldTypeSprite);

    Show(discountCanvans, Discounted(factor) && !offer.SoldOut && !IsFree());
    const std::string share =
        factor > 1 ? std::to_string(static_cast<int>((1 - 1 / factor) * 100)) : fmt::format("{:g}", (1 - factor) * 100);
    discountText->SetText(Format("{0}%", share) + Tr("Equip031"));

    if (offer.IsDiamondBuy) {
        Show(diamondPriceCanvans, true);
        priceText->SetText(diamondItem && Discounted(factor) ? Util::SpiteDot(DiamondCost(offer))
                                                             : std::to_string(offer.DiamondPrice));
    } else {
        titleText->color = disableColor;
        Show(titleTextCanvans, false);
        Show(diamondPriceCanvans, false);
        priceText->SetText(offer.IapPrice());
    }

    Paint(weaponImage, disableColor);
    Paint(image, disableColor);
    if (IsOf(offer, SpecialType::Weapon) || IsOf(offer, SpecialType::VipWeapon)) {
        Paint(Liuguangimage, kWhite);
        Paint(weaponImage, kWhite);
        if (!offer.WeaponList.IsEmpty()) {
            const std::string& name = offer.WeaponList.First()->name;
            Util::LoadSprite(weaponImage.Lock(), "UI/Gift/weapon/" + name);
            Util::LoadSprite(Liuguangimage.Lock(), "UI/Gift/weapon/" + name + "_mask");
        }
        SealLayers(false);
        Paint(image, disableColor);
    } else if (IsOf(offer, SpecialType::Equipment)) {
        if (!offer.EquipmentList.IsEmpty())
            Util::LoadSprite(image.Lock(), "UI/PVPEquipmentIcon/" + offer.EquipmentList.First()->icon);
        Paint(Liuguangimage, disableColor);
        SealLayers(false);
    } else if (IsOf(offer, SpecialType::Seal)) {
        Paint(Liuguangimage, disableColor);
        SealLayers(true);
        if (!offer.SealList.IsEmpty()) {
            const SealInfo& seal = *offer.SealList.First();
            Util::LoadSprite(image.Lock(), "UI/Seal/" + seal.Icon());
            Util::LoadSprite(SealBG.Lock(), Format("UI/Seal/KY_icon_{0}", static_cast<int>(seal.shapeType)));
            SealBG->color = Util::GetBGColor(seal.quality);
            SealColor->color = Util::GetColor(seal.quality);
        }
    } else if (IsOf(offer, SpecialType::talent)) {
        Paint(Liuguangimage, disableColor);
        Show(CountCanvans, false);
        Show(discountCanvans, false);
        SealLayers(false);
        if (const Ref<RoleSuitInfo> role = TalentRole(offer))
            Util::LoadSprite(image.Lock(), "UI/PVPGold/" + role->roleData->talentIcon);
    } else {
        Paint(Liuguangimage, disableColor);
        SealLayers(false);
        if (!offer.icon.empty()) Util::LoadSprite(image.Lock(), "UI/Gift/" + offer.icon);
    }

    if (MoneyType) {
        std::string icon;
        if (good == Ref<IGoodObject>(player.diamond)) icon = "UI/Gift/Icon_diamond";
        if (good == Ref<IGoodObject>(player.gold)) icon = "UI/Gift/Icon_gold";
        if (good == Ref<IGoodObject>(player.pvpGold)) icon = "UI/Gift/JingJiBi_ICON";
        if (icon.empty()) {
            MoneyType->color = disableColor;
        } else {
            Util::LoadSprite(MoneyType.Lock(), icon);
        }
    }

    const Ref<Image> face = buyButton->entity->Get<Image>();
    if (IsFree()) {
        ShowFreeLook();
    } else {
        if (face) face->SetSprite(offer.SoldOut ? disableBuyButton : enableBuyButton);
        pointImage->color = offer.SoldOut ? unBuyColor : canBuyColor;
        Show(normalCanvans, true);
        Show(TipCanvans, false);
    }
    buyButton->SetInteractable(!offer.SoldOut);
    bg->color = offer.SoldOut ? _disableColor : _defaultColor;
    if (diamondItem && Discounted(factor) && !offer.SoldOut) {
        if (face) face->SetSprite(ShipinBuyButton);
        pointImage->color = purpleColor;
    }
    if (offer.SoldOut) {
        Show(diamondPriceCanvans, false);
        priceText->SetText(Tr("mall_new07"));
        return;
    }
    // Goods that the player already has are sold already.
    if (const Ref<WeaponInfo> weapon = good.As<WeaponInfo>(); weapon && weapon->IsOwned())
        return MarkSold(m_purchaseItem);
    if (const Ref<EquipmentInfo> piece = good.As<EquipmentInfo>(); piece && piece->owned) MarkSold(m_purchaseItem);
}

void SpecialGoodsItem::ShowFreeLook() {
    const PurchaseItem& offer = *m_purchaseItem;
    if (!offer.SoldOut) priceText->SetText(Tr("mall23"));
    Show(normalCanvans, false);
    if (const Ref<Image> face = buyButton->entity->Get<Image>())
        face->SetSprite(offer.SoldOut ? disableBuyButton : enableBuyButton);
    pointImage->color = offer.SoldOut ? unBuyColor : canBuyColor;
    if (!freeRenewal.IsRunning()) freeRenewal = StartRoutine(RenewFreeLook());
    Show(TipCanvans, !offer.SoldOut);
}

Routine SpecialGoodsItem::RenewFreeLook() {
    while (m_purchaseItem && IsFree()) {
        co_await RealSeconds(kRenewSeconds);
        if (m_purchaseItem && IsFree()) ShowFreeLook();
    }
}

void SpecialGoodsItem::Refresh(const Args& args) {
    UIViewPartBase::Refresh(args);
    if (!m_purchaseItem) return;
    if (IsFree()) return ShowFreeLook();
    priceText->SetText(m_purchaseItem->IapPrice());
}

void SpecialGoodsItem::OnCloseComplete() {
    UIViewPartBase::OnCloseComplete();
    freeRenewal.Stop();
}

void SpecialGoodsItem::Buy() {
    if (!m_purchaseItem || m_purchaseItem->SoldOut) return;
    const Ref<PurchaseItem> offer = m_purchaseItem;
    if (const Ref<FreeTimerPurchaseItem> free = offer.As<FreeTimerPurchaseItem>()) {
        free->BuyFree(1, {this, &SpecialGoodsItem::onBuySuccess});
        return ShowFreeLook();
    }
    if (!offer->IsDiamondBuy) return offer->BuyIap(1, "Shop", {this, &SpecialGoodsItem::onBuySuccess});
    const int64_t cost = DiamondCost(*offer);
    const Ref<Diamond> diamonds = Player::player->diamond;
    UIController& windows = UIController::Instance();
    if (diamonds->OwnCount() < cost)
        return (void)windows.PopupWin(
            CurrencyRecommendationPopUIArgs{PurchaseType::Diamond, cost - diamonds->OwnCount()});
    if ((IsOf(*offer, SpecialType::Weapon) || IsOf(*offer, SpecialType::VipWeapon)) && !offer->WeaponList.IsEmpty()) {
        windows.PopupWin(BuyWeaponWindowUIArgs{
            PurchaseType::Diamond, offer->SpecialDisCount, offer->WeaponList.First(), {this, [this, offer] {
                                                                                           OnWeaponBought(offer);
                                                                                       }}});
    } else if (IsOf(*offer, SpecialType::Equipment) && !offer->EquipmentList.IsEmpty()) {
        windows.PopupWin(BuyEquipmentFormShopWindowUIArgs{PurchaseType::Diamond, cost,
                                                          Tr(offer->EquipmentList.First()->name),
                                                          SpecialType::Equipment, offer->EquipmentList.First()});
    } else if (IsOf(*offer, SpecialType::Seal) && !offer->SealList.IsEmpty()) {
        windows.PopupWin(BuyEquipmentFormShopWindowUIArgs{PurchaseType::Diamond,
                                                          cost,
                                                          Tr(offer->SealList.First()->Name()),
                                                          SpecialType::Seal,
                                                          {},
                                                          offer->SealList.First()});
    } else if (IsOf(*offer, SpecialType::talent)) {
        const Ref<RoleSuitInfo> role = TalentRole(*offer);
        const std::string title =
            (role ? Tr(role->roleData->talentName) : "") + "  X" + std::to_string(offer->countDown);
        windows.PopupWin(
            BuyEquipmentFormShopWindowUIArgs{PurchaseType::Diamond, cost, title, SpecialType::talent, {}, {}, offer});
    }
}

void SpecialGoodsItem::OnWeaponBought(const Ref<PurchaseItem>& offer) {
    Events::Event_RefreshGift.Dispatch();
    Events::Event_OnBuySpecial.Dispatch();
    if (!offer->WeaponList.IsEmpty())
        RewardTipController::AddReward({RewardTipController::RewardType::Weapon, 1, offer->WeaponList.First()});
    RewardTipController::ShowRewardTip();
    MarkSold(offer);
}

void SpecialGoodsItem::onBuySuccess(std::string) {
    freeRenewal.Stop();
    Events::Event_OnBuySpecial.Dispatch();
    if (IsFree()) ShowFreeLook();
    MarkSold(m_purchaseItem);
}

void SpecialGoodsItem::MarkSold(const Ref<PurchaseItem>& offer) {
    if (!offer) return;
    int key = offer->ID;
    if ((IsOf(*offer, SpecialType::Weapon) || IsOf(*offer, SpecialType::VipWeapon)) && !offer->WeaponList.IsEmpty())
        key = offer->WeaponList.First()->weaponID;
    if (IsOf(*offer, SpecialType::Equipment) && !offer->EquipmentList.IsEmpty()) key = offer->EquipmentList.First()->ID;
    if (IsOf(*offer, SpecialType::Seal) && !offer->SealList.IsEmpty()) key = offer->SealList.First()->ID;
    if (IsOf(*offer, SpecialType::talent)) key = Util::ToInt(offer->Talent);
    SpeacialSystem::Instance().SaveSingleData(true, key, offer->SpecialDisCount);
    offer->SoldOut = true;
    if (offer == m_purchaseItem) Refresh(offer, {itemIndex});
    Events::Event_RefreshFreePurchaseTip.Dispatch();
}

}  // namespace game
