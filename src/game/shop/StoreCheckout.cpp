#include "game/shop/StoreCheckout.h"

#include "game/sdk/PayStatistics.h"
#include "game/sdk/SDKMgr.h"
#include "game/sdk/facades/PaySDKBase.h"
#include "game/ui/framework/widgets/WaitLoadingTools.h"

namespace game {

PaySDKBase& StoreCheckout::Store() { return *SDKMgr::Instance().MyPaySDK; }

const GoodsInfo* StoreCheckout::PricedGoods(std::string_view sku) {
    for (const GoodsInfo& goods : Store().goodsList) {
        if (goods.sku == sku && !goods.price.empty()) return &goods;
    }
    return nullptr;
}

void StoreCheckout::Buy(std::string_view cart, std::string_view usdText, const std::string& sku,
                        const std::string& name, double usd, Completion<std::string> paid,
                        Completion<std::string> failed, float waitSeconds) {
    WaitLoadingTools::ActiveWithTime(waitSeconds);
    Store().SetGoodsPurchaseExtra(PayStatistics::Result(cart, usdText));
    Store().Buy(sku, name, usd, std::move(paid), std::move(failed));
}

}  // namespace game
