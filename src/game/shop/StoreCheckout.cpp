/*
 * Both forms of Buy lead to one request to the platform store and differ in what they do to the
 * sku's pending record first: one drops it, the other writes it. After that they share Ask, so the
 * record is settled before the store hears of the purchase.
 */
#include "game/shop/StoreCheckout.h"

#include "game/sdk/PayStatistics.h"
#include "game/sdk/SDKMgr.h"
#include "game/sdk/facades/PaySDKBase.h"
#include "game/shop/PurchaseItem.h"
#include "game/ui/framework/widgets/WaitLoadingTools.h"

namespace game {

PaySDKBase& StoreCheckout::Store() { return *SDKMgr::Instance().MyPaySDK; }

// The result points into the store's own goodsList, so use it at once rather than keep it across a
// change to that list. An entry with an empty price is passed over as if it were absent.
const GoodsInfo* StoreCheckout::PricedGoods(std::string_view sku) {
    for (const GoodsInfo& goods : Store().goodsList) {
        if (goods.sku == sku && !goods.price.empty()) return &goods;
    }
    return nullptr;
}

namespace {

// The wait screen and the statistics extra are set before Buy hands both callbacks over by move,
// so nothing here can use them afterwards.
void Ask(std::string_view cart, std::string_view usdText, const std::string& sku, const std::string& name, double usd,
         Completion<std::string> paid, Completion<std::string> failed, float waitSeconds) {
    WaitLoadingTools::ActiveWithTime(waitSeconds);
    StoreCheckout::Store().SetGoodsPurchaseExtra(PayStatistics::Result(cart, usdText));
    StoreCheckout::Store().Buy(sku, name, usd, std::move(paid), std::move(failed));
}

}  // namespace

void StoreCheckout::Buy(std::string_view cart, std::string_view usdText, const std::string& sku,
                        const std::string& name, double usd, Completion<std::string> paid,
                        Completion<std::string> failed, float waitSeconds) {
    // Several windows sell one product; a choice made in another, whose purchase never reached the store, is not this
    // purchase's.
    PendingPurchases::Forget(sku);
    Ask(cart, usdText, sku, name, usd, std::move(paid), std::move(failed), waitSeconds);
}

void StoreCheckout::Buy(const PendingPurchase& delivers, std::string_view cart, std::string_view usdText,
                        const std::string& sku, const std::string& name, double usd, Completion<std::string> paid,
                        Completion<std::string> failed, float waitSeconds) {
    PendingPurchases::Record(sku, delivers);
    Ask(cart, usdText, sku, name, usd, std::move(paid), std::move(failed), waitSeconds);
}

}  // namespace game
