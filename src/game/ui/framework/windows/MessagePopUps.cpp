/*
 * Small question windows whose Refresh stores the actions that their buttons run later.
 * MessageTwoPopUI supplies the two-answer behaviour; UniversalPopWin and MessagePopUI call its
 * Refresh first and then adjust the result for their own argument layout. MessagePopUI also
 * listens to the game update from Refresh until it starts to close. The other two windows stand on
 * their own.
 */
#include "game/ui/framework/windows/MessagePopUps.h"

#include "game/app/GameHooks.h"
#include "game/core/language/LanguageController.h"
#include "game/data/enums/ShopEnums.h"
#include "game/shop/ui/GiftBagUI.h"
#include "game/ui/framework/UIController.h"

namespace game {

REGISTER_CLASS(MessageTwoPopUI);
REGISTER_CLASS(UniversalPopWin);
REGISTER_CLASS(MessagePopUI);
REGISTER_CLASS(CommonSelectPop);
REGISTER_CLASS(MoneyNotEnoughWindowUI);

namespace {

constexpr int kWarningSeconds = 10;

}  // namespace

// MessageTwoPopUI

void MessageTwoPopUI::Describe(Fields& fields) {
    UIViewBase::Describe(fields);
    FIELDS(confirm, cancel, title, describe);
}

void MessageTwoPopUI::OnChildStart() {
    confirm->AddListener({this, &MessageTwoPopUI::Confirm});
    cancel->AddListener({this, &MessageTwoPopUI::Cancel});
}

void MessageTwoPopUI::Refresh(const Args& args) {
    title->SetText(args[0].As<std::string>());
    describe->SetText(args[1].As<std::string>());
    // Cancel comes before confirm here, while MessagePopUI takes them in the opposite order.
    cancelCallback = ActionAt(args, 2);
    confirmCallback = ActionAt(args, 3);
}

void MessageTwoPopUI::Confirm() {
    // Closing comes first, so a window that the action opens is not affected by it.
    CloseSelf();
    confirmCallback();
}

void MessageTwoPopUI::Cancel() {
    CloseSelf();
    cancelCallback();
}

// UniversalPopWin

void UniversalPopWin::Describe(Fields& fields) {
    MessageTwoPopUI::Describe(fields);
    FIELDS(cancelText, confirmText);
}

void UniversalPopWin::Refresh(const Args& args) {
    MessageTwoPopUI::Refresh(args);
    // This reads the callback that the base Refresh has just stored, so it must come after that
    // call.
    confirm->entity->SetActive(static_cast<bool>(confirmCallback));
    // A confirm label given alone is packed with an empty value at index 4. The index then exists
    // but holds no text, and Or supplies the default.
    cancelText->SetText(args.HasIndex(4) ? args[4].Or(Tr("Weapon011")) : Tr("Weapon011"));
    confirmText->SetText(args.HasIndex(5) ? args[5].Or(Tr("CDK03")) : Tr("CDK03"));
}

// MessagePopUI

void MessagePopUI::Describe(Fields& fields) {
    MessageTwoPopUI::Describe(fields);
    FIELDS(viptips, countDown);
}

void MessagePopUI::Refresh(const Args& args) {
    MessageTwoPopUI::Refresh(args);
    viptips->SetText(args[2].As<std::string>());
    // The base Refresh took index 2 for the cancel action, but here that is the remark, so cancel
    // is set again from index 4. Confirm is at index 3 in both layouts.
    cancelCallback = ActionAt(args, 4);

    times = kWarningSeconds;
    confirm->SetInteractable(false);
    ShowCount();
    // Removing the listener first keeps it single when Refresh runs again before a close. Two
    // listeners would add the frame time twice and halve the wait.
    GameHooks::OnGameUpdate -= {this, &MessagePopUI::UpdateTime};
    GameHooks::OnGameUpdate += {this, &MessagePopUI::UpdateTime};
}

void MessagePopUI::OnCloseStart() {
    UIViewBase::OnCloseStart();
    // Without this the countdown would go on being called after the window has closed.
    GameHooks::OnGameUpdate -= {this, &MessagePopUI::UpdateTime};
}

void MessagePopUI::UpdateTime() {
    // Once the count is at 0, this branch runs on each update until the window closes, and the
    // label loses its number.
    if (times <= 0) {
        confirm->SetInteractable(true);
        countDown->SetText(Tr("Equip035"));
        return;
    }
    timer += Time::Delta();
    if (timer <= 1) return;
    // The excess is dropped rather than carried over: at 1.02 the timer returns to 0, so a step
    // lasts slightly more than a second.
    timer = 0;
    --times;
    ShowCount();
}

void MessagePopUI::ShowCount() { countDown->SetText(fmt::format("{}({}S)", Tr("Equip035"), times)); }

// CommonSelectPop

void CommonSelectPop::Describe(Fields& fields) {
    UIViewBase::Describe(fields);
    FIELDS(cancelBtn, comfirmBtn, dicText);
}

void CommonSelectPop::OnChildStart() {
    // The listener is connected once but reads the member when pressed, so it uses the action of
    // the latest Refresh.
    cancelBtn->AddListener({this, [this] { CloseSelf()->OnCompleteCallBack(onCancelAction); }});
    comfirmBtn->AddListener({this, [this] { CloseSelf()->OnCompleteCallBack(onComfirmAction); }});
}

void CommonSelectPop::Refresh(const Args& args) {
    UIViewBase::Refresh(args);
    dicText->SetText(args[0].Or<std::string>(""));
    onCancelAction = ActionAt(args, 1);
    onComfirmAction = ActionAt(args, 2);
    const int buttons = args[3].As<int>();
    // The value 3 shows both buttons and 2 only confirm; a number outside 1 to 3 hides both.
    cancelBtn->entity->SetActive(buttons == kCancelOnly || buttons == kBothButtons);
    comfirmBtn->entity->SetActive(buttons == kConfirmOnly || buttons == kBothButtons);
}

// MoneyNotEnoughWindowUI

void MoneyNotEnoughWindowUI::Describe(Fields& fields) {
    UIViewBase::Describe(fields);
    FIELDS(CloseButton, StoreButton, TipText);
}

void MoneyNotEnoughWindowUI::OnChildStart() {
    CloseButton->AddListener({this, &UIViewBase::CloseSelf});
    StoreButton->AddListener({this, &MoneyNotEnoughWindowUI::GoToStore});
}

void MoneyNotEnoughWindowUI::Refresh(const Args& args) {
    // An opening without arguments keeps the text and the currency of the one before.
    if (args.IsEmpty()) return;
    type = args[0].As<int>();
    if (type == kGold) TipText->SetText(Tr("Equip023"));
    if (type == kDiamonds) TipText->SetText(Tr("Equip024"));
}

void MoneyNotEnoughWindowUI::GoToStore() {
    CloseSelf();
    // For any other currency the button only closes the window, as there is no shop tab to choose.
    if (type != kGold && type != kDiamonds) return;
    const NewGiftType tab = type == kGold ? NewGiftType::Coins : NewGiftType::Diamonds;
    UIController::Instance().OpenWin(GiftBagUIArgs{tab}, OpenFlag::Popup);
}

}  // namespace game
