#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/Prelude.h"
#include "game/data/enums/RewardEnums.h"
#include "game/data/enums/ShopEnums.h"

namespace game {

class UIBtnBase;
struct ActivityTaskData;
struct HolidayGoodsData;

/// How far a daily holiday task has come.
ENUM(HolidayTaskState, Completed, GetReward, Running);

/// One daily task of the holiday-currency event: watch an ad, play PVP or GVE, win Christmas missions. A claim pays the
/// event's points.
class CurrencyTask : public Component {
public:
    HolidayTaskState holidayTaskState = HolidayTaskState::Running;

    void Describe(Fields& fields) override;
    void Refresh(const Ref<ActivityTaskData>& row);
    void ClickGoBtn();
    void ClickADS();
    void CheckAds();
    void CheckPVP() { CheckCounted(); }
    void CheckGVE() { CheckCounted(); }
    void CheckChristmasBattle() { CheckCounted(); }

private:
    void OnCreate() override;
    void Update() override;
    void RefreshAds();
    void RefreshCounted();
    /// The state of the PVP, GVE or Christmas task, whichever the row is.
    void CheckCounted();
    void Claim();
    void Callback();

    Weak<UIBtnBase> ADSButton, goBtn;
    Weak<Entity> ADSCantPlay, max, redPoint, goBtnObj, completeObj;
    Weak<Label> goBtnText, integral, completeProgress, title;
    Ref<ActivityTaskData> task;
    /// Since the ad was last looked for.
    float timer = 0;
};

/// One row of the holiday-currency shop.
class CurrencyShopItem : public Component {
public:
    void Describe(Fields& fields) override;
    void RefreshUI(const Ref<HolidayGoodsData>& row);
    void Click();
    /// Takes the points for `num` units, grants them and counts the purchase.
    void BuyCallback(int num);

    /// The offer picture of that currency whose amount is nearest to `count`.
    static std::string TierIcon(PurchaseItemType type, int64_t count);

private:
    void OnCreate() override;
    void Reset();
    void CheckLock();
    void CheckBuy();
    void SetGoldDiamondImage(PurchaseItemType type, int64_t count);
    GoodsType Kind() const;
    int64_t GoldAmount(int64_t base) const;

    Weak<Label> title, price, diamondText, goldText, pvpGoldText, LockText;
    Weak<Image> itemImage, buyImage;
    Weak<Entity> diamondObj, goldObj, pvpGoldObj, LockObj, CantBuy;
    Weak<UIBtnBase> Buy;
    Ref<Sprite> CanBuy_sprite, CantBuy_sprite;
    Ref<HolidayGoodsData> _data;
};

}  // namespace game
