#pragma once

#include "game/data/enums/ShopEnums.h"
#include "game/data/profile/ProfileEnums.h"

namespace game {

/// One offer of the shop.
class PurchaseItem : public Object {
public:
    // TODO(shop): the whole class.
    PurchaseItemType type{};
    float SpecialDisCount = 1;
    int VIPIpa = 0;
    VipMode VIPType{};

    void GetObjDirect(int64_t count) {}
    void ConsumeOrderSuccess(const std::string& text) {}
};

}  // namespace game
