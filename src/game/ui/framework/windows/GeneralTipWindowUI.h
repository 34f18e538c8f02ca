#pragma once

#include <optional>

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/ui/framework/UIBtnBase.h"
#include "game/ui/framework/UIViewBase.h"
#include "game/ui/framework/WindowArgs.h"

// The general notices: a tip with an answer, a confirmation with a price, and the bare download window.
namespace game {

enum class SubscribeGoodsType : int;

/// A short notice; a subscription granted on the device adds its period and its kind, which selects the look of a
/// subscription notice. Otherwise the answers may carry actions.
struct GeneralTipWindowUIArgs {
    static constexpr WinName window = WinName::GeneralTipWindowUI;
    std::string text;
    std::optional<std::string> style = {};
    std::optional<SubscribeGoodsType> subscription = {};
    Completion<> confirm = {}, cancel = {};

    Args Pack() const;
};

/// A notice with an OK and a cancel button, each of which closes it and then runs its action. It takes the message,
/// optionally a style and, in the style "modeType1", the `SubscribeGoodsType` whose picture it shows; in any other
/// style the confirm and the cancel action. The back key cancels.
class GeneralTipWindowUI : public UIViewBase {
public:
    static constexpr std::string_view kVipStyle = "modeType1";

    Completion<> confirmCallback, cancelCallback;
    Weak<UIBtnBase> OKButton, CencelButton;
    Weak<Label> title, contentValue, vipDesc;
    Weak<Image> vipImage;
    Ref<Sprite> vipIcon, vipPlusIcon;
    /// The style that the last opening was given.
    std::string modeType;

    void Describe(Fields& fields) override;
    void OnChildStart() override;
    void Refresh(const Args& args) override;
    void OnPhysicalBack() override { Cancel(); }

private:
    void Confirm();
    void Cancel();
};

struct GeneralPopWindowArgs {
    static constexpr WinName window = WinName::GeneralPopWindow;
    std::string message, title;
    /// An index into the window's currency pictures; none keeps the picture it has.
    std::optional<int> currency;
    int64_t price = 0;
    Completion<> onConfirm = {};

    Args Pack() const { return {message, title, currency ? Value(*currency) : Value(), price, onConfirm}; }
};

/// Asks the player to confirm a price. It takes the message, the title, the currency (or none), the price and the
/// action of the OK button (or none). OK runs the action and closes; cancel and the back key only close.
class GeneralPopWindow : public UIViewBase {
public:
    Weak<Label> contentValue, title, MoneyCount;
    /// By currency.
    List<Ref<Sprite>> MoneySprite;
    Completion<> OkFunc;
    Weak<UIBtnBase> OKButton, CencelButton;
    Weak<Image> Money;

    void Describe(Fields& fields) override;
    void OnChildStart() override;
    void Refresh(const Args& args) override;
    void OnPhysicalBack() override { Close(); }

private:
    static void Close();
};

/// A window that only closes, by its button; the back key leaves it open. What it is opened with goes to the log.
class DownloadPopUI : public UIViewBase {
public:
    Weak<Entity> downloadUI;
    Weak<UIBtnBase> closeBtn;

    void Describe(Fields& fields) override;
    void OnChildStart() override;
    void Refresh(const Args& args) override;
};

}  // namespace game
