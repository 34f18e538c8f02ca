#pragma once

#include <optional>

#include "engine/ui/Label.h"
#include "game/ui/framework/UIBtnBase.h"
#include "game/ui/framework/UIViewBase.h"

// Small windows that ask the player something. Callers pass texts already translated, and actions as `Completion<>`.
namespace game {

struct MessageTwoPopUIArgs {
    static constexpr WinName window = WinName::MessageTwoPopUI;
    std::string title, message;
    Completion<> cancel = {}, confirm = {};

    Args Pack() const { return {title, message, cancel, confirm}; }
};

/// A question with two answers, each of which closes the window and then runs its action. It takes a title, a message
/// and optionally the cancel and the confirm action. The back key only closes it.
class MessageTwoPopUI : public UIViewBase {
public:
    Weak<UIBtnBase> confirm, cancel;
    Weak<Label> title, describe;

    void Describe(Fields& fields) override;
    void OnChildStart() override;
    void Refresh(const Args& args) override;
    void OnPhysicalBack() override { CloseSelf(); }

protected:
    void Confirm();
    void Cancel();

    Completion<> confirmCallback, cancelCallback;
};

/// Without labels, the buttons say "Weapon011" and "CDK03".
struct UniversalPopWinArgs {
    static constexpr WinName window = WinName::UniversalPopWin;
    std::string title, message;
    Completion<> cancel = {}, confirm = {};
    std::optional<std::string> cancelLabel = {}, confirmLabel = {};

    Args Pack() const {
        Args args{title, message, cancel, confirm};
        if (cancelLabel || confirmLabel) args.Add(cancelLabel ? Value(*cancelLabel) : Value());
        if (confirmLabel) args.Add(*confirmLabel);
        return args;
    }
};

/// The same with labels for the cancel and the confirm button as further optional arguments. The confirm button shows
/// only when it has an action, and the back key cancels.
class UniversalPopWin : public MessageTwoPopUI {
public:
    Weak<Label> cancelText, confirmText;

    void Describe(Fields& fields) override;
    void Refresh(const Args& args) override;
    void OnPhysicalBack() override { Cancel(); }
};

struct MessagePopUIArgs {
    static constexpr WinName window = WinName::MessagePopUI;
    std::string title, message, remark;
    Completion<> confirm = {}, cancel = {};

    Args Pack() const { return {title, message, remark, confirm, cancel}; }
};

/// A warning that can be confirmed only after a countdown. It takes a title, a message, a further remark and
/// optionally the confirm and the cancel action.
class MessagePopUI : public MessageTwoPopUI {
public:
    Weak<Label> viptips, countDown;

    void Describe(Fields& fields) override;
    void Refresh(const Args& args) override;
    void OnCloseStart() override;

private:
    void UpdateTime();
    void ShowCount();

    /// Seconds still to wait, and the time gathered towards the next one.
    int times = 0;
    float timer = 0;
};

struct CommonSelectPopArgs {
    static constexpr WinName window = WinName::CommonSelectPop;
    std::string message;
    Completion<> cancel, confirm;
    /// `CommonSelectPop::kCancelOnly`, `kConfirmOnly` or `kBothButtons`.
    int buttons;

    Args Pack() const { return {message, cancel, confirm, buttons}; }
};

/// A message that must be answered: the back key does nothing, and the action runs once the window has gone. It takes
/// the message, the cancel action, the confirm action and the buttons to show.
class CommonSelectPop : public UIViewBase {
public:
    static constexpr int kCancelOnly = 1;
    static constexpr int kConfirmOnly = 2;
    static constexpr int kBothButtons = 3;

    Weak<UIBtnBase> cancelBtn, comfirmBtn;
    Weak<Label> dicText;

    void Describe(Fields& fields) override;
    void OnChildStart() override;
    void Refresh(const Args& args) override;

private:
    Completion<> onCancelAction, onComfirmAction;
};

struct MoneyNotEnoughWindowUIArgs {
    static constexpr WinName window = WinName::MoneyNotEnoughWindowUI;
    /// `MoneyNotEnoughWindowUI::kGold` or `kDiamonds`.
    int currency;

    Args Pack() const { return {currency}; }
};

/// Tells of a shortage and offers the way to the shop. It takes the currency.
class MoneyNotEnoughWindowUI : public UIViewBase {
public:
    static constexpr int kGold = 1;
    static constexpr int kDiamonds = 2;

    Weak<UIBtnBase> CloseButton, StoreButton;
    Weak<Label> TipText;

    void Describe(Fields& fields) override;
    void OnChildStart() override;
    void Refresh(const Args& args) override;
    void OnPhysicalBack() override { CloseSelf(); }

private:
    void GoToStore();

    int type = 0;
};

}  // namespace game
