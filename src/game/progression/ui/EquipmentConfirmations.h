#pragma once

#include "game/campaign/select/SelectCommon.h"
#include "game/ui/framework/UIViewBase.h"

namespace game {

class EquipmentInfo;
class PurchaseItem;
class SealInfo;
enum class PurchaseType : int;
enum class SpecialType : int;

struct BuyEquipmentWindowUIArgs {
    static constexpr WinName window = WinName::BuyEquipmentWindowUI;
    PurchaseType currency;
    int64_t price;
    std::string title;
    Completion<> pay;
    /// Shown in place of the wait of the piece on show.
    std::optional<std::string> timeText = {};

    Args Pack() const {
        Args args{currency, price, title, pay};
        if (timeText) args.Add(*timeText);
        return args;
    }
};

/// Buys from the arena's shop: the goods are a piece of equipment, a seal or a talent's purchase, as `type` says.
struct BuyEquipmentFormShopWindowUIArgs {
    static constexpr WinName window = WinName::BuyEquipmentFormShopWindowUI;
    PurchaseType currency;
    int64_t price;
    std::string title;
    SpecialType type;
    Ref<EquipmentInfo> equipment = {};
    Ref<SealInfo> seal = {};
    Ref<PurchaseItem> purchase = {};
    /// Runs once the goods are the player's: the shop marks its offer sold.
    Completion<> bought = {};

    Args Pack() const {
        const Value goods = equipment ? Value(equipment) : seal ? Value(seal) : Value(purchase);
        return {currency, price, title, type, goods, bought};
    }
};

/// The name and the price are optional.
struct BuyWindowUIArgs {
    PurchaseType currency;
    std::optional<std::string> name = {};
    std::optional<int> price = {};
    Completion<> buy = {};
    /// The magicka chest's confirmation takes the same arguments.
    WinName window = WinName::BuyWindowUI;

    Args Pack() const {
        Args args{currency};
        if (name || price || buy) args.Add(name.value_or(""));
        if (price || buy) args.Add(price.value_or(0));
        if (buy) args.Add(buy);
        return args;
    }
};

/// Asks before a payment of the equipment store: (currency, price, title, action, time text). When the player's
/// diamonds or PVP gold fall short it offers that currency and asks again once some has been bought.
class BuyEquipmentWindowUI : public UIViewBase {
public:
    void Describe(Fields& fields) override;
    void OnChildStart() override;
    void Refresh(const Args& args) override;
    void OnPhysicalBack() override { OnClickCancelButton(); }
    void OnCloseComplete() override;

    void OnClickConfirmButton();
    /// The diamonds that finish the running level-up now, and the time that it has left.
    void RefreshTimerPrice();

protected:
    /// What the confirmation does once the balance covers the price.
    virtual void Pay();
    void OnClickCancelButton();
    /// Offers the currency when it falls short, and then returns false.
    bool CoversPrice();
    /// In the block of diamonds or of PVP gold; any other currency leaves the blocks as they are.
    void ShowPrice() const;

    Weak<UIBtnBase> CancelButton, ConfirmButton;
    Weak<Label> NameText, TimeText;
    Weak<Entity> Gold, Diamond, Obj_PVPGold;
    Weak<Label> GoldPriceText, DiamondPriceText, PVPPriceText;
    PurchaseType currentSelectType{};
    int64_t price = 0;
    std::string title;
    Completion<> callback;
    std::string uptime;

private:
    Routine RefreshRemainTimer();
};

/// The same for the special offers of the shop, which it carries out itself: (currency, price, title, kind, goods,
/// action). The action runs only once the goods are the player's.
class BuyEquipmentFormShopWindowUI : public BuyEquipmentWindowUI {
public:
    void Refresh(const Args& args) override;

private:
    void Pay() override;

    SpecialType GoodType{};
    Ref<EquipmentInfo> equipmentInfo;
    Ref<SealInfo> sealInfo;
    Ref<PurchaseItem> m_purchaseItem;
};

/// A plain question with a name and a price: (currency, name, price, action), all but the first optional. The caller
/// has checked the balance, and its action buys.
class BuyWindowUI : public UIViewBase {
public:
    void Describe(Fields& fields) override;
    void OnChildStart() override;
    void Refresh(const Args& args) override;
    void OnPhysicalBack() override { CloseSelf(); }

private:
    void SwitchPriceState();
    void OnClickConfirmButton();

    Weak<UIBtnBase> CancelButton, ConfirmButton;
    Weak<Label> NameText;
    Weak<Entity> Gold, Diamond, PVPGold;
    Weak<Label> GoldPriceText, DiamondPriceText, PVPGoldPriceText;
    PurchaseType currentSelectType{};
    std::string _name;
    int price = 0;
    Completion<> callback;
};

}  // namespace game
