#pragma once

#include "game/data/enums/ShopEnums.h"
#include "game/data/profile/ProfileEnums.h"

namespace game {

class WeaponInfo;

/// One offer of the shop.
class PurchaseItem : public Object {
public:
    // TODO(shop): the whole class.
    int ID = 0;
    PurchaseItemType type{};
    int isPush = 0;
    int quota = 0;
    List<Ref<WeaponInfo>> WeaponList;
    float SpecialDisCount = 1;
    int VIPIpa = 0;
    VipMode VIPType{};

    void GetObjDirect(int64_t count) {}
    void ConsumeOrderSuccess(const std::string& text) {}
};

}  // namespace game
