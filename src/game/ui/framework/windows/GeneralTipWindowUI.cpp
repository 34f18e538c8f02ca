/*
 * Three popups are filled from a positional argument list. In each window OnChildStart connects
 * the buttons, and Refresh puts the arguments of an opening into labels and pictures. Where a
 * button carries an action, Refresh stores it in a member, and the listener takes it from there
 * when pressed. A change to the order in a Pack method must therefore be matched by the indices in
 * the Refresh of that window.
 */
#include "game/ui/framework/windows/GeneralTipWindowUI.h"

#include "game/core/GameDebug.h"
#include "game/core/language/LanguageController.h"
#include "game/data/profile/ProfileEnums.h"
#include "game/ui/framework/UIController.h"

namespace game {

REGISTER_CLASS(GeneralTipWindowUI);
REGISTER_CLASS(GeneralPopWindow);
REGISTER_CLASS(DownloadPopUI);

namespace {

/// What a loosely typed argument says, for the windows that show any value as text.
std::string TextForm(const Value& value) {
    // Types are tried one by one, so 7 gives "7" and true gives "True". An empty value, or a type
    // not listed here, gives an empty text.
    if (value.Is<std::string>()) return value.As<std::string>();
    if (value.Is<int>()) return std::to_string(value.As<int>());
    if (value.Is<int64_t>()) return std::to_string(value.As<int64_t>());
    if (value.Is<float>()) return fmt::format("{}", value.As<float>());
    if (value.Is<double>()) return fmt::format("{}", value.As<double>());
    if (value.Is<bool>()) return value.As<bool>() ? "True" : "False";
    return "";
}

}  // namespace

// GeneralTipWindowUI

Args GeneralTipWindowUIArgs::Pack() const {
    Args args{text};
    // A subscription takes index 2, where the confirm action would otherwise stand, so neither
    // action is packed with it.
    if (subscription) return {text, style.value_or(std::string(GeneralTipWindowUI::kVipStyle)), *subscription};
    // Positions are fixed, so each gap before a given argument is filled. With only a cancel
    // action the list is text, "", an empty confirm, cancel, which puts cancel at index 3 where
    // Refresh looks for it.
    if (style || confirm || cancel) args.Add(style.value_or(""));
    if (confirm || cancel) args.Add(confirm);
    if (cancel) args.Add(cancel);
    return args;
}

void GeneralTipWindowUI::Describe(Fields& fields) {
    UIViewBase::Describe(fields);
    FIELDS(OKButton, CencelButton, title, contentValue, vipDesc, vipImage, vipIcon, vipPlusIcon);
}

void GeneralTipWindowUI::OnChildStart() {
    UIViewBase::OnChildStart();
    OKButton->AddListener({this, &GeneralTipWindowUI::Confirm});
    CencelButton->AddListener({this, &GeneralTipWindowUI::Cancel});
}

void GeneralTipWindowUI::Refresh(const Args& args) {
    UIViewBase::Refresh(args);
    // Both actions are dropped before the early return below, so an opening with only a message
    // can't run those of an earlier one.
    confirmCallback = {};
    cancelCallback = {};
    const std::string message = args.IsEmpty() ? "" : TextForm(args[0]);
    contentValue->SetText(message);
    // The subscription look hides this label and shows the picture, so both are put back before
    // the style is known.
    contentValue->entity->SetActive(true);
    vipImage->entity->SetActive(false);
    title->SetText(Tr("warn001"));
    if (args.Count() < 2) return;
    modeType = TextForm(args[1]);

    if (modeType == kVipStyle) {
        contentValue->entity->SetActive(false);
        vipImage->entity->SetActive(true);
        vipDesc->SetText(message);
        title->SetText(Tr("mp11"));
        // Without a third argument the kind counts as plain vip; any kind other than vip gets the
        // plus picture.
        const bool isPlus = args.HasIndex(2) && args[2].Or(SubscribeGoodsType::vip) != SubscribeGoodsType::vip;
        vipImage->SetSprite(isPlus ? vipPlusIcon : vipIcon);
        return;
    }
    confirmCallback = ActionAt(args, 2);
    cancelCallback = ActionAt(args, 3);
}

void GeneralTipWindowUI::Confirm() {
    CloseSelf();
    // The member is emptied before the action runs, so an action that opens this window again
    // keeps the new callback it sets.
    std::exchange(confirmCallback, {})();
}

void GeneralTipWindowUI::Cancel() {
    CloseSelf();
    std::exchange(cancelCallback, {})();
}

// GeneralPopWindow

void GeneralPopWindow::Describe(Fields& fields) {
    UIViewBase::Describe(fields);
    FIELDS(contentValue, title, MoneyCount, MoneySprite, OKButton, CencelButton, Money);
}

void GeneralPopWindow::OnChildStart() {
    UIViewBase::OnChildStart();
    OKButton->AddListener({this, [this] {
                               // Here the action runs while the window is still open, and closing
                               // comes last.
                               std::exchange(OkFunc, {})();
                               Close();
                           }});
    CencelButton->AddListener(&GeneralPopWindow::Close);
}

void GeneralPopWindow::Refresh(const Args& args) {
    UIViewBase::Refresh(args);
    // Indices 0 to 3 are read without a look at the count, so a caller passes all four, with an
    // empty value where there is no currency. A currency must be a valid index into MoneySprite.
    contentValue->SetText(TextForm(args[0]));
    title->SetText(TextForm(args[1]));
    if (!args[2].IsNone()) Money->SetSprite(MoneySprite[args[2].As<int>()]);
    MoneyCount->SetText(TextForm(args[3]));
    OkFunc = ActionAt(args, 4);
}

void GeneralPopWindow::Close() { UIController::Instance().CloseWin(WinName::GeneralPopWindow); }

// DownloadPopUI

void DownloadPopUI::Describe(Fields& fields) {
    UIViewBase::Describe(fields);
    FIELDS(downloadUI, closeBtn);
}

void DownloadPopUI::OnChildStart() {
    UIViewBase::OnChildStart();
    closeBtn->AddListener([] { UIController::Instance().CloseWin(WinName::DownloadPopUI); });
}

void DownloadPopUI::Refresh(const Args& args) {
    UIViewBase::Refresh(args);
    if (!args.IsEmpty()) GameDebug::Log("{}", TextForm(args[0]));
}

}  // namespace game
