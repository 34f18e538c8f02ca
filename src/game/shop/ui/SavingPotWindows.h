#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/ui/framework/UIBtnBase.h"
#include "game/ui/framework/UIViewBase.h"

namespace game {

class Clock;
class SavingPotInfo;
enum class SavingPotTipType : int;

/// For either pot: `GoldPigTipWindowUI` or `SafeBoxTipWindowUI`.
struct SavingPotArgs {
    WinName window = WinName::GoldPigTipWindowUI;
    SavingPotTipType face;
    Completion<> onBuyPressed = {};

    Args Pack() const { return {face, onBuyPressed}; }
};

/// Shows the saving pot with one of its faces, and sells it. It takes the face (else it works one out) and an action
/// to run as soon as the buy button is pressed. Declining the last chance empties the pot.
class SavingPotWindowUIBase : public UIViewBase {
public:
    Weak<UIBtnBase> okButton, closeButton, buyButton, lastChanceBuyButton;
    Weak<Label> valueText, percentText, timerText, priceText, lastChancePriceText;
    Weak<Image> fillBar;
    Weak<Entity> getOneObj, progressObj, fullObj, lastChanceObj, timerObj;

    void Describe(Fields& fields) override;
    void OnChildStart() override;
    void Refresh(const Args& args) override;
    void OnPhysicalBack() override { Close(); }
    void OnCloseComplete() override;

    /// The face that the pot's state calls for.
    SavingPotTipType WorkOutFace() const;

protected:
    virtual void Buy();
    void OnBought(std::string sku);
    void ShowFace(SavingPotTipType face);

    Ref<SavingPotInfo> pot;

private:
    void Close();
    void OnBuyPressed();
    void OnClockRunning(double seconds);
    void OnClockEnd();
    void Unhook();

    SavingPotTipType face{};
    Completion<> onBuyPressed;
    Ref<Clock> listenedClock;
};

/// The gold pig.
class GoldPigTipWindowUI : public SavingPotWindowUIBase {
public:
    void OnChildStart() override;
    void OnOpenStart() override;
};

/// The safe box, which is collected without a purchase.
class SafeBoxTipWindowUI : public SavingPotWindowUIBase {
protected:
    void Buy() override;
};

}  // namespace game
