/*
 * Works out, for a paid product, what is to be granted and by which call. DeliveryOf tries the
 * remembered purchase first, then premium's free week, then the offer that sells the product, and
 * last the saving pot. It grants nothing itself but returns a callback for the store's result,
 * whereas TryGrantVipGift grants on the spot and tells whether it did.
 */
#include "game/sdk/DroppedOrders.h"

#include "engine/io/Settings.h"
#include "game/campaign/ChapterController.h"
#include "game/core/util/Parsing.h"
#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"
#include "game/data/tables/Constant.h"
#include "game/data/tables/ShopTables.h"
#include "game/shop/PurchaseItem.h"
#include "game/shop/PurchaseSystem.h"
#include "game/shop/SavingPotController.h"
#include "game/shop/SpeacialSystem.h"

namespace game::DroppedOrders {
namespace {

constexpr int kUnlockMission = 100105;
/// The week of premium, whose free trial the player may take once.
constexpr int kPremiumWeek = 400001;
constexpr std::string_view kSavingPotSkuEnd = ".bank.299";

Ref<Constant> OfferBonuses() { return Constant::Of(ConstantGroup::CurrencyOffers); }

}  // namespace

bool AreUnlocked() { return ChapterController::Instance().IsMissionComplete(kUnlockMission); }

Completion<std::string> DeliveryOf(const std::string& sku) {
    // What the player chose when buying comes first: the store knows only the product.
    if (const std::optional<PendingPurchase> pending = PendingPurchases::Of(sku)) {
        // A remembered offer that is not found falls through to the lookups by product below.
        if (const Ref<PurchaseItem> item = PurchaseSystem::Instance().GetPurchaseItems(pending->offer)) {
            // The callback can run after this block has ended, so it holds its own copy of the
            // pending purchase.
            const PendingPurchase how = *pending;
            return {item, [item, sku, how](const std::string& result) { item->DeliverLate(result, sku, how); }};
        }
    }
    // Premium's free week is a product of its own, which no offer carries.
    if (sku == PremiumTrialProduct()) {
        if (const Ref<PurchaseItem> week = PurchaseSystem::Instance().GetPurchaseItems(kPremiumWeek)) {
            const PendingPurchase how{.offer = kPremiumWeek, .trial = true};
            return {week, [week, sku, how](const std::string& result) { week->DeliverLate(result, sku, how); }};
        }
    }
    if (const Ref<PurchaseItem> item = PurchaseSystem::Instance().GetPurchaseItems(sku)) {
        if (item->type == PurchaseItemType::Gold || item->type == PurchaseItemType::Diamond) {
            // Set for gold and diamonds only, from the two values of the currency offers, before
            // the callback is handed out.
            item->SpecialDisCount = SpeacialSystem::GetDisCount(Util::ToFloat(OfferBonuses()->value1),
                                                                Util::ToFloat(OfferBonuses()->value2));
        }
        return {item, &PurchaseItem::ConsumeOrderSuccess};
    }
    // Matches by the ending alone, so "a.bank.299" and "b.bank.299" both lead to the pot.
    if (!sku.ends_with(kSavingPotSkuEnd)) return {};
    return {SavingPotController::Instance().goldPig, &SavingPotInfo::ConsumeOrderSuccess};
}

std::string PremiumTrialProduct() { return Settings::GetString("store.vipTrialProduct"); }

bool TryGrantVipGift(const std::string& sku) {
    Player& player = *Player::player;
    const Ref<PurchaseItem> gift = PurchaseSystem::Instance().GetPurchaseItems(player.data->lastBuyGiftID);
    if (!gift) return false;
    // Leads from the gift to its product row, whose iapID is compared as text, hence the
    // conversion; the row's sku then decides.
    const Ref<IapData> product =
        Table<IapData>().Where([&](const IapData& row) { return row.iapID == ToText(gift->VIPIpa); });
    if (!product || product->sku() != sku) return false;

    gift->GrantPaid({.offer = gift->ID, .factor = gift->SpecialDisCount, .vip = gift->VIPType});
    return true;
}

}  // namespace game::DroppedOrders
