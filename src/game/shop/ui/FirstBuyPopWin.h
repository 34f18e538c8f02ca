#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/profile/ProfileEnums.h"
#include "game/ui/framework/UIBtnBase.h"
#include "game/ui/framework/UIViewBase.h"
#include "game/ui/framework/WindowArgs.h"

namespace game {

class PurchaseItem;
struct IapData;

/// Tells of the bonus of a first purchase.
struct FirstBuyPopWinArgs {
    static constexpr WinName window = WinName::FirstBuyPopWin;
    Ref<PurchaseItem> item;

    Args Pack() const { return {item}; }
};

/// Stands before the purchase of a currency pack once a day, for a player without VIP: the pack on its own, or with a
/// VIP subscription that gives more of it. Opening it is what marks the day.
class FirstBuyPopWin : public UIViewBase {
public:
    Ref<PurchaseItem> item;
    bool selectright = true;
    VipMode mode = VipMode::NoSelect;
    Ref<IapData> iapData;
    Weak<Label> leftTitle, leftCount, rightTitle, rightCount, priceText, title;
    Weak<Image> leftImage, rightImage, leftTypeImage, rightTypeImage;
    Weak<UIBtnBase> leftSelectBtn, rightSelectBtn, BuyBtn, closeBtn, doubleCloseBtn, doubleCancelBtn;
    Weak<Entity> dingyue, doublePop, Android, Ios;
    /// The frames that mark the chosen side.
    Weak<Entity> leftSelected, rightSelected;

    void Describe(Fields& fields) override;
    void OnChildStart() override;
    void Refresh(const Args& args) override;
    void OnPhysicalBack() override { CloseSelf(); }

    void SelectLeft();
    void SelectRight();
    void Buy();
    /// Grants the side that was bought.
    void OnSuccess();
    static Ref<IapData> GetIapData(int iapid);
    /// Whether a currency pack should go to the store at once: the player has VIP, or was offered it on this day of
    /// the month. A player who was never offered it is offered it, whatever the day.
    static bool GoesStraightToStore();
    /// The amount on the VIP side: the pack times the VIP bonus, to the nearest, halves to even.
    static int64_t VipAmount(int64_t amount);

private:
    void RefreshPrice();
    void OnPaid(std::string result);
    void OnFailed(std::string error);

    /// What the purchase under way is for, kept apart from the window, which may be opened again meanwhile.
    struct Order {
        Ref<PurchaseItem> pack;
        bool vip = false;
        VipMode mode = VipMode::NoSelect;
        float usdPrice = 0;
        std::string sku;
    };
    std::optional<Order> pending;
};

}  // namespace game
