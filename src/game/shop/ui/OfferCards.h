#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/ui/framework/UIBtnBase.h"

// The small cards that sell the limited currency offers and the talent packages, and the one that points to the arena
// premium.
namespace game {

class PurchaseItem;
class RoleGold;
class Clock;
struct GiftShopData;

/// A limited offer of gold (the campaign's) or arena coins at double the amount, with the time left on its clock.
class SpecialPVEItem : public WidgetComponent {
public:
    Ref<PurchaseItem> m_purchaseItem;
    Weak<Label> midCount, titleText, timetext;
    Weak<Image> midImage;
    Ref<Clock> clock;
    Weak<UIBtnBase> BuyButton;
    Weak<Label> priceText, DisCount;
    Weak<Entity> goldObj, pvpGoldObj;
    Ref<GiftShopData> giftShopData;

    void Describe(Fields& fields) override;
    void Refresh(const Ref<GiftShopData>& data);

private:
    void OnCreate() override;
    void OnClockRunning(double seconds);
    void Buy();
};

/// Talent points for one role, sold until local midnight.
class TalentItem : public WidgetComponent {
public:
    Ref<PurchaseItem> m_purchaseItem;
    Ref<RoleGold> roleGold;
    Weak<Label> nameText, midCount, timetext;
    Weak<UIBtnBase> BuyButton;
    Weak<Label> priceText;
    Weak<Image> midImageIcon;

    void Describe(Fields& fields) override;
    void Refresh(const std::string& purId);

private:
    void OnCreate() override;
    void Update() override;
    void Buy();
};

/// Opens the introduction of the arena premium.
class GiftPVPVIPGoodItem : public WidgetComponent {
public:
    Weak<Label> SeasonTitle, Price;
    Weak<UIBtnBase> btn;

    void Describe(Fields& fields) override;
    void Refresh(const Ref<PurchaseItem>&) {}

private:
    void OnCreate() override;
};

}  // namespace game
