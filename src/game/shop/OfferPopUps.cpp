/*
 * Fills three pop-ups: one sells the super gift, one shows a seal or a piece of equipment, and one
 * describes a chest. Each is filled by Refresh, which reads its arguments or, for the gift, asks
 * SpeacialSystem for the offer and its timer. The gift window listens to that timer from Refresh
 * until OnCloseStart. Its isBuyGift flag ties the purchase to the closing: it decides whether
 * Close moves on to the next tip and whether OnCloseStart puts NewSignWindowUI at the front of the
 * tips.
 */
#include "game/shop/OfferPopUps.h"

#include "game/core/events/Events.h"
#include "game/core/language/LanguageController.h"
#include "game/core/time/Timer.h"
#include "game/core/util/Entities.h"
#include "game/core/util/Formatting.h"
#include "game/core/util/Qualities.h"
#include "game/data/profile/Currencies.h"
#include "game/data/profile/Player.h"
#include "game/data/tables/RoleTables.h"
#include "game/data/tables/ShopTables.h"
#include "game/events/holiday/HolidaySystem.h"
#include "game/fx/audio/AudioController.h"
#include "game/progression/equipment/EquipmentInfo.h"
#include "game/pvp/seals/SealInfo.h"
#include "game/shop/PurchaseItem.h"
#include "game/shop/PurchaseSystem.h"
#include "game/shop/SpeacialSystem.h"
#include "game/shop/ui/GiftBagUI.h"
#include "game/ui/framework/CompleteMissionTipController.h"
#include "game/ui/framework/PopWinCtrl.h"
#include "game/ui/framework/UIController.h"

namespace game {

REGISTER_CLASS(SpecialPopWin);
REGISTER_CLASS(ShowGoodsFormShopWindowUI);
REGISTER_CLASS(ShowChestDetailPopWin);

namespace {

constexpr int kDoubleBadge = 2;
constexpr int kFourfoldBadge = 4;

/// The amount of the first line of that good, or 0.
template <class Good>
int64_t FirstAmount(const PurchaseItem& offer) {
    // The search stops at the first match and adds nothing up: lines of 50 and 20 of the same good
    // give 50.
    for (const Ref<PurchaseItemInfo>& line : offer.m_itemList) {
        if (line->item.Is<Good>()) return line->count();
    }
    return 0;
}

int64_t FirstCount(const Ref<PurchaseItem>& offer) {
    return offer->m_itemList.IsEmpty() ? 0 : offer->m_itemList.First()->count();
}

}  // namespace

// SpecialPopWin

void SpecialPopWin::Describe(Fields& fields) {
    UIViewBase::Describe(fields);
    FIELDS(leftCount, middleCount, rightCount, countDown, price, badge);
    FIELDS(leftImage, middleImage, rightImage, badgeObj, shopBtn, buyBtn, closeBtn);
}

void SpecialPopWin::OnChildStart() {
    shopBtn->AddListener({this, &SpecialPopWin::GoToShop});
    buyBtn->AddListener({this, &SpecialPopWin::Buy});
    closeBtn->AddListener({this, &SpecialPopWin::Close});
}

void SpecialPopWin::Refresh(const Args&) {
    isShow = true;
    isBuyGift = false;
    AudioController::Instance().PlayOneShot(AudioName::ui_package_popup);
    m_purchaseItem = SpeacialSystem::Instance().GetSuperSpecialGift();
    // Without a gift the window closes before any label is filled; Buy checks for the same empty
    // reference.
    if (!m_purchaseItem) return CloseSelf(), void();

    const PurchaseItem& gift = *m_purchaseItem;
    ShowAmount(PurchaseItemType::Diamond, FirstAmount<Diamond>(gift), leftCount, leftImage);
    ShowAmount(PurchaseItemType::Gold, FirstAmount<Gold>(gift), middleCount, middleImage);
    ShowAmount(PurchaseItemType::pvpGold, FirstAmount<PVPGold>(gift), rightCount, rightImage);

    // The old timer is left before the new one is taken, because Refresh can run again: otherwise
    // the same timer would call ShowCountDown twice per update, or a replaced one would go on
    // calling it.
    if (timer) timer->OnUpdate -= {this, &SpecialPopWin::ShowCountDown};
    timer = SpeacialSystem::Instance().remainTimer;
    if (timer) timer->OnUpdate += {this, &SpecialPopWin::ShowCountDown};
    // Called once by hand, so that the label is right before the timer's first update, and reads
    // 00:00:00 when there is no timer.
    ShowCountDown();

    price->SetText(m_purchaseItem->IapPrice());
    const auto isIn = [&](const auto& list) { return std::ranges::find(list, gift.ID) != list.end(); };
    if (isIn(DoubleList)) badge->SetText(Tr("mall_new05", kDoubleBadge));
    if (isIn(FourfoldList)) badge->SetText(Tr("mall_new05", kFourfoldBadge));
    badgeObj->SetActive(isIn(DoubleList) || isIn(FourfoldList));

    const HolidaySystem& holidays = HolidaySystem::Instance();
    // The emptiness check has to stay ahead of First(), which needs an element.
    if (holidays.isHoliday && !holidays.runingDay.IsEmpty() &&
        holidays.runingDay.First() != HolidayType::Halloween_2022) {
        PopWinCtrl::Instance().PushPopWin(WinName::SubpageUI, WinName::HalloweenPopUI);
    }
}

void SpecialPopWin::ShowAmount(PurchaseItemType type, int64_t amount, const Weak<Label>& count,
                               const Weak<Image>& image) {
    count->SetText(Util::SpiteDot(amount));
    // The label shows the exact amount, while the picture is borrowed from the pack nearest to it;
    // without such a pack the image keeps its present sprite.
    if (const Ref<PurchaseItem> offer = PictureOffer(type, amount)) {
        Util::LoadSprite(image, "UI/Gift/" + offer->icon);
    }
}

// Relies on the packs coming in ascending order of amount. With packs of 100, 500 and 1000, an
// amount of 250 takes the 100 pack (150 away against 250), 300 is a tie and takes the larger 500,
// 1200 takes the last, and 50 finds none.
Ref<PurchaseItem> SpecialPopWin::PictureOffer(PurchaseItemType type, int64_t amount) {
    const List<Ref<PurchaseItem>> offers = PurchaseSystem::Instance().GetPurchaseItems(type);
    for (int index = 0; index < offers.Count(); ++index) {
        const int64_t count = FirstCount(offers[index]);
        const bool isLast = index + 1 == offers.Count();
        if (count > amount || (!isLast && FirstCount(offers[index + 1]) < amount)) continue;
        if (isLast) return offers[index];
        const int64_t next = FirstCount(offers[index + 1]);
        return amount - count < next - amount ? offers[index] : offers[index + 1];
    }
    return nullptr;
}

void SpecialPopWin::ShowCountDown() {
    // A missing or overrun timer counts as 0. Hours are not wrapped at a day: 3725 seconds read
    // 01:02:05 and 90000 read 25:00:00.
    const auto seconds = static_cast<int64_t>(timer ? std::max(timer->RemainTime(), 0.0f) : 0);
    countDown->SetText(fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60));
}

void SpecialPopWin::GoToShop() {
    // Leaves through CloseSelf and not Close, so the next tip does not come up over the shop
    // window.
    CloseSelf();
    UIController::Instance().OpenWin(GiftBagUIArgs{NewGiftType::Packages}, OpenFlag::Popup);
}

void SpecialPopWin::Buy() {
    if (!m_purchaseItem) return;
    // The goods are granted whether or not the pop-up is still open when the store answers.
    m_purchaseItem->BuyIap(1, "Shop",
                           {this, [this](const std::string&) {
                                Events::Event_BuyGiftSuccess.Dispatch();
                                isBuyGift = true;
                                // Taken out of the tips here and put back at index 0 by
                                // OnCloseStart, so the window comes next once this one closes.
                                CompleteMissionTipController::Instance().RemoveTipWinName(WinName::NewSignWindowUI);
                            }});
}

void SpecialPopWin::Close() {
    // After a purchase the next tip is not called from here, as OnCloseStart is still to insert
    // its window.
    if (!isBuyGift) CompleteMissionTipController::Instance().ShowNext();
    CloseSelf();
}

void SpecialPopWin::OnCloseStart() {
    UIViewBase::OnCloseStart();
    isShow = false;
    if (timer) timer->OnUpdate -= {this, &SpecialPopWin::ShowCountDown};
    if (isBuyGift) CompleteMissionTipController::Instance().InsertTipWinName(0, WinName::NewSignWindowUI);
}

// ShowGoodsFormShopWindowUI

void ShowGoodsFormShopWindowUI::Describe(Fields& fields) {
    UIViewBase::Describe(fields);
    FIELDS(sealObj, sealIcon, sealBg, sealLight, weaponIcon, sealCount, title);
}

void ShowGoodsFormShopWindowUI::Refresh(const Args& args) {
    // Arguments are told apart by type, so the order of these three is free; a field without an
    // argument keeps its value.
    for (const Value& arg : args) {
        if (arg.Is<SpecialType>()) type = arg.As<SpecialType>();
        if (arg.Is<Ref<EquipmentInfo>>()) equipmentInfo = arg.As<Ref<EquipmentInfo>>();
        if (arg.Is<Ref<SealInfo>>()) sealInfo = arg.As<Ref<SealInfo>>();
    }
    // All parts are hidden first, so each branch below only has to switch on its own.
    sealCount->entity->SetActive(false);
    sealObj->SetActive(false);
    weaponIcon->entity->SetActive(false);

    if (type == SpecialType::Seal && sealInfo) {
        sealObj->SetActive(true);
        Util::LoadSprite(sealIcon, "UI/Seal/" + sealInfo->Icon());
        Util::LoadSprite(sealBg, "UI/Seal/KY_icon_" + ToString(sealInfo->shapeType));
        sealBg->color = Util::GetBGColor(sealInfo->quality);
        sealLight->color = Util::GetColor(sealInfo->quality);
        title->SetText(Tr(sealInfo->Data->name));
        // Pack puts the count at index 2 for a seal without equipment: {type, seal, 3} shows "X3",
        // while a count of 1 leaves the label hidden.
        if (args.HasIndex(2) && args[2].Is<int>() && args[2].As<int>() >= 2) {
            sealCount->entity->SetActive(true);
            sealCount->SetText("X" + std::to_string(args[2].As<int>()));
        }
    } else if (type == SpecialType::Equipment && equipmentInfo) {
        weaponIcon->entity->SetActive(true);
        Util::LoadSprite(weaponIcon, "UI/PVPEquipmentIcon/" + equipmentInfo->icon);
        title->SetText(Tr(equipmentInfo->name));
    }
}

// ShowChestDetailPopWin

void ShowChestDetailPopWin::Describe(Fields& fields) {
    UIViewBase::Describe(fields);
    FIELDS(icon, bg, describe);
}

void ShowChestDetailPopWin::Refresh(const Args& args) {
    // Without a ChestData as first argument the window keeps what it showed.
    if (args.IsEmpty() || !args[0].Is<Ref<ChestData>>()) return;
    const Ref<ChestData> chest = args[0].As<Ref<ChestData>>();
    Util::LoadSprite(icon, "UI/ChestIcon/" + chest->icon);
    describe->SetText(Tr(chest->text, chest->num));
    icon->color = Util::GetSilkColor(chest);
    bg->color = Util::GetSilkColor(chest);
}

}  // namespace game
