#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/ui/framework/UIBtnBase.h"
#include "game/ui/framework/UIViewBase.h"

// The small pop-ups that stand between a tap and a spend, or say why something cannot be bought yet.
namespace game {

class WeaponInfo;

/// Asks before diamonds are spent. The opener sets it up with `Init` once it starts; its own refresh does nothing.
class DiamondBuyConfirmWindowUI : public UIViewBase {
public:
    Weak<Label> TitleText, PriceText;
    Weak<UIBtnBase> ConfirmButton, CancelButton;

    void Describe(Fields& fields) override;
    void OnChildStart() override;
    void Init(std::string_view title, int64_t price, Completion<> confirmCallBack, Completion<> closeCallBack);
    void OnPhysicalBack() override { Cancel(); }

private:
    void Confirm();
    void Cancel();

    Completion<> confirmCallBack, closeCallBack;
};

/// Only the main text is needed.
struct GeneralPaymentWindowUIArgs {
    static constexpr WinName window = WinName::GeneralPaymentWindowUI;
    std::string text;
    std::optional<std::string> secondText = {};
    std::optional<int64_t> price = {};
    /// The picture of the currency, by its place in the window's list.
    int currencyPicture = 0;
    std::optional<std::string> tip = {}, okText = {};
    Completion<> onOk = {};

    Args Pack() const {
        const auto box = [](const std::optional<std::string>& given) { return given ? Value(*given) : Value(); };
        return {text, box(secondText), price ? Value(*price) : Value(), currencyPicture, box(tip), box(okText), onOk};
    }
};

/// A confirmation that the opener fills: (main text, second text, price, currency picture, tip, OK text, OK action).
/// Only the main text is needed; without a price the price group hides.
class GeneralPaymentWindowUI : public UIViewBase {
public:
    Weak<Label> MainText, SecondText, ConfirmTip, OkText, MoneyText;
    Weak<Entity> MoneyGo;
    Weak<Image> Money;
    List<Ref<Sprite>> MoneySprite;
    Weak<UIBtnBase> OKButton, CencelButton;

    void Describe(Fields& fields) override;
    void OnChildStart() override;
    void Refresh(const Args& args) override;
    void OnPhysicalBack() override { CloseSelf(); }

private:
    void Confirm();

    Completion<> OkFunc;
};

/// Sells the weapon on show for diamonds while its chapter is still locked.
class DiamondBuyUnlockWeaponWindowUI : public UIViewBase {
public:
    Weak<Label> DescribeText, PriceText;
    Weak<UIBtnBase> BuyButton, CancelButton;

    void Describe(Fields& fields) override;
    void OnChildStart() override;
    void Refresh(const Args& args) override;
    void OnPhysicalBack() override { CloseSelf(); }

    /// The diamond price after the weapon's discount.
    static int64_t PriceOf(const WeaponInfo& weapon);

private:
    void Buy();
};

struct GoldBuyUnlockWeaponWindowUIArgs {
    static constexpr WinName window = WinName::GoldBuyUnlockWeaponWindowUI;
    std::string reason;

    Args Pack() const { return {reason}; }
};

/// Says why the weapon on show cannot be bought yet: its chapter, or, given as the one argument, another reason.
class GoldBuyUnlockWeaponWindowUI : public UIViewBase {
public:
    Weak<Label> DescribeText, TitleText;
    Weak<UIBtnBase> CancelButton;

    void Describe(Fields& fields) override;
    void OnChildStart() override;
    void Refresh(const Args& args) override;
    void OnPhysicalBack() override { CloseSelf(); }
};

/// Explains what gold is for, and leads to the shop's gold tab.
class GoldCoinConversionWindowUI : public UIViewBase {
public:
    Weak<UIBtnBase> GetMoreButton, CloseButton;

    void Describe(Fields& fields) override;
    void OnChildStart() override;
    void OnPhysicalBack() override { CloseSelf(); }

private:
    void GetMore();
};

}  // namespace game
