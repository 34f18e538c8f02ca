#pragma once

#include "game/data/enums/ShopEnums.h"
#include "game/shop/ui/GoodsItems.h"

// The cards of gift packs: those of the gift tab, of a holiday, and the super gift of the day.
namespace game {

struct PlayerGiftNumData;
class Clock;

/// Draws a weapon's shop picture and its light mask.
class SetWeaponIconAndMask : public WidgetComponent {
public:
    Weak<Widget> rect;
    Weak<Image> mask, icon;
    std::string path = "UI/Gift/weapon/{0}";
    std::string maskPath = "UI/Gift/weapon/{0}_mask";

    void Describe(Fields& fields) override;
    void Refresh(const std::string& name);
};

/// A gift pack: its gold, diamonds, weapon and portrait, and the countdown of a pack pushed to the player.
class GiftGoodsItem : public GoodsItemBase {
public:
    Weak<SetWeaponIconAndMask> weaponImage;
    Weak<Label> weaponText;
    Weak<Entity> weaponNameObj;
    Weak<Entity> DiamondContent, GoldContent, DiamondImage_obj, GoldImage_obj;
    Weak<Image> HeadFrameImage;
    Weak<Entity> HeadFrameImage_obj;
    Weak<Entity> Timer;
    Weak<Label> timeText;
    Weak<Entity> ADImage, ADContent;
    int id = 0;
    Ref<PlayerGiftNumData> playerGiftNumData;

    void Describe(Fields& fields) override;
    using GoodsItemBase::Refresh;
    void Refresh(const Ref<PurchaseItem>& purchaseItem, const Args& args) override;

protected:
    void Update() override;
    void onBuySuccess(std::string sku) override;
    void OnBuyFail(std::string error) override {}
};

/// A pack of the holiday that runs, with the time to its end.
class HolidayGiftGoodItem : public GoodsItemBase {
public:
    Weak<Entity> DiamondContent, GoldContent;
    Weak<SetWeaponIconAndMask> WeaponImage;
    Weak<Entity> Timer;
    Weak<Label> timeText, WeaponText;
    int id = 0;

    void Describe(Fields& fields) override;
    using GoodsItemBase::Refresh;
    void Refresh(const Ref<PurchaseItem>& purchaseItem, const Args& args) override;

protected:
    void onBuySuccess(std::string sku) override;

private:
    void OnHolidayRunning(double seconds);
    Ref<Clock> listenedClock;
};

/// The super gift of the day, bought once, with the time to the next day's gift.
class SuperSpecialGoodsItem : public GoodsItemBase {
public:
    Color grayColor{0.5f, 0.5f, 0.5f, 1}, greenColor{0.4f, 0.9f, 0.5f, 1};
    Weak<Image> pointImage, DiamondImage, GoldImage;
    Weak<Label> DiamondCount, GoldCount, Off, timeText;
    Ref<Sprite> Disableimage, Enableimage;
    Weak<Entity> TextGroup;
    Weak<CanvasGroup> blackMask;

    void Describe(Fields& fields) override;
    using GoodsItemBase::Refresh;
    /// `args[0]`: whether it is sold out; none counts as sold out.
    void Refresh(const Ref<PurchaseItem>& purchaseItem, const Args& args) override;
    /// Gives the gift the picture of the ordinary pack nearest its amount.
    void SetGoldDiamondImage(PurchaseItemType type, int64_t count);

protected:
    void onBuySuccess(std::string sku) override;

private:
    void UpdateTime();
};

}  // namespace game
