/*
 * Fills and sells the small offer cards. The currency and talent cards each look up a purchase in
 * Refresh, draw it, and start it from their button; once it succeeds they dispatch the gift event
 * so that listeners can update. They differ in their countdown: the currency card listens to a
 * named clock, while the talent card works out the time to local midnight itself. The arena
 * premium card holds no offer and just opens a pop-up.
 */
#include "game/shop/ui/OfferCards.h"

#include "game/core/ConstKey.h"
#include "game/core/events/Events.h"
#include "game/core/language/LanguageController.h"
#include "game/core/time/Clock.h"
#include "game/core/time/TimeUtil.h"
#include "game/core/util/Entities.h"
#include "game/core/util/Formatting.h"
#include "game/core/util/TimeFormatting.h"
#include "game/data/enums/RewardEnums.h"
#include "game/data/profile/Currencies.h"
#include "game/data/profile/Rewards.h"
#include "game/data/store/DataMgr.h"
#include "game/data/tables/PVPTables.h"
#include "game/data/tables/PlayerShopTables.h"
#include "game/progression/equipment/EquipmentSystem.h"
#include "game/progression/equipment/RoleSuitInfo.h"
#include "game/shop/GiftSpecialSystem.h"
#include "game/shop/PurchaseItem.h"
#include "game/shop/PurchaseSystem.h"
#include "game/ui/framework/PopWinCtrl.h"

namespace game {

REGISTER_CLASS(SpecialPVEItem);
REGISTER_CLASS(TalentItem);
REGISTER_CLASS(GiftPVPVIPGoodItem);

namespace {

// Goes into the discount label only; the count on the card is shown as the purchase lists it,
// without multiplying.
constexpr int kDoubled = 2;

/// The talent points of an offer: the third "_" field of its talent text.
std::string TalentPoints(const PurchaseItem& offer) {
    // A text such as "1_2_30" gives "30"; one with fewer than three fields gives an empty label
    // instead of reading past the end.
    const List<std::string> fields = Split(offer.Talent, '_');
    return fields.Count() > 2 ? fields[2] : "";
}

// Finds the talent row sold under a product id; callers must allow for there being none.
Ref<GiftShopTalent> TalentRow(const std::string& product) {
    return Table<GiftShopTalent>().Where([&](const GiftShopTalent& row) { return row.PurchaseIapid == product; });
}

}  // namespace

// SpecialPVEItem

void SpecialPVEItem::Describe(Fields& fields) {
    FIELDS(midCount, titleText, timetext, midImage, BuyButton, priceText, DisCount, goldObj, pvpGoldObj);
}

void SpecialPVEItem::OnCreate() { BuyButton->AddListener({this, &SpecialPVEItem::Buy}); }

void SpecialPVEItem::Refresh(const Ref<GiftShopData>& data) {
    giftShopData = data;
    m_purchaseItem = PurchaseSystem::Instance().GetPurchaseItems(data->PurchaseID);
    if (!m_purchaseItem) return;
    const List<Ref<PurchaseItemInfo>> lines = m_purchaseItem->itemInfo();
    // Only the first line of the purchase is shown, or zero if it lists none.
    midCount->SetText(Util::SpiteDot(lines.IsEmpty() ? int64_t{0} : lines.First()->count()));
    Util::LoadSprite(midImage.Lock(), "UI/Gift/" + m_purchaseItem->icon);
    DisCount->SetText(Tr("mall_new05", kDoubled));
    // Both are hidden first, so a card reused for the other currency does not keep the old
    // picture.
    goldObj->SetActive(false);
    pvpGoldObj->SetActive(false);
    // This one flag picks title, picture and clock, and whatever is not PVE is drawn as an arena
    // offer.
    const bool campaign = data->PurchaseType == GigtPushEnum::PVE;
    titleText->SetText(Tr(campaign ? "mall1" : "PVPstore01"));
    (campaign ? goldObj : pvpGoldObj)->SetActive(true);
    // The old clock is left before the new one is taken. Otherwise a card filled twice would have
    // its time written by two clocks, or twice by the same one.
    if (clock) clock->OnClockRunning -= {this, &SpecialPVEItem::OnClockRunning};
    clock = Clock::Get(campaign ? ConstKey::GiftPVEEndTime : ConstKey::GiftPVPEndTime);
    if (clock) clock->OnClockRunning += {this, &SpecialPVEItem::OnClockRunning};
    priceText->SetText(m_purchaseItem->IapPrice());
}

void SpecialPVEItem::OnClockRunning(double seconds) { timetext->SetText(Util::formatDateTime(seconds)); }

void SpecialPVEItem::Buy() {
    // A card is pressed only once it is filled.
    if (!m_purchaseItem || !giftShopData) return;
    // The purchase marks the gift sold itself.
    m_purchaseItem->BuyIap(1, "Shop", {this, [](std::string) { Events::Event_BuyGiftSuccess.Dispatch(); }});
}

// TalentItem

void TalentItem::Describe(Fields& fields) { FIELDS(nameText, midCount, timetext, BuyButton, priceText, midImageIcon); }

void TalentItem::OnCreate() { BuyButton->AddListener({this, &TalentItem::Buy}); }

void TalentItem::Refresh(const std::string& purId) {
    m_purchaseItem = PurchaseSystem::Instance().GetPurchaseItemsByiapid(purId);
    if (!m_purchaseItem) return;
    // Cleared before the lookup, so that a product without a talent row leaves it null and Buy
    // refuses, instead of keeping the role of an earlier product.
    roleGold = nullptr;
    if (const Ref<GiftShopTalent> row = TalentRow(purId)) {
        roleGold = New<RoleGold>(0, row->roleid);
        if (const Ref<RoleSuitInfo> role = EquipmentSystem::Instance().GetRoleSuitInfo(row->roleid)) {
            nameText->SetText(Tr(role->roleData->talentName));
            Util::LoadSprite(midImageIcon.Lock(), "UI/PVPGold/" + role->roleData->talentIcon);
        }
    }
    midCount->SetText(TalentPoints(*m_purchaseItem));
    priceText->SetText(m_purchaseItem->IapPrice());
}

void TalentItem::Update() {
    const DateTime now = TimeUtil::GetLocalTimeNow();
    // Midnight is the start of today plus one day: at 22:30 this leaves 5400 seconds. As it is
    // worked out anew on each update, the countdown starts over at 24 hours when the day turns,
    // without a Refresh.
    timetext->SetText(Util::formatDateTime((now.Date().AddDays(1) - now).TotalSeconds()));
}

void TalentItem::Buy() {
    if (!m_purchaseItem || !roleGold) return;
    // The purchase pays the role's talent itself.
    m_purchaseItem->BuyIap(1, "Shop", {this, [](std::string) { Events::Event_BuyGiftSuccess.Dispatch(); }});
}

// GiftPVPVIPGoodItem

void GiftPVPVIPGoodItem::Describe(Fields& fields) {
    FIELDS(btn);
    // These two labels may be absent from the layout, unlike the button, which OnCreate uses at
    // once.
    OPTIONAL_FIELDS(SeasonTitle, Price);
}

void GiftPVPVIPGoodItem::OnCreate() {
    btn->AddListener({this, [] { PopWinCtrl::Instance().PopWinImmediately(WinName::PVPIntroducePremiumPopUI); }});
}

}  // namespace game
