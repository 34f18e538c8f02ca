/*
 * Toggles, sliders and account rows here turn player input into a changed look and a notification.
 * A toggle changes its face through the virtual OnSelect and UnSelect, and a click also raises
 * onSelectedChanged, so an owner can mirror a stored value without setting off its own listeners.
 * An account row hands its buttons to AccountManager and swaps its signed-in and signed-out halves
 * as answers arrive. The account page fills its rows once its archive request has called back.
 */
#include "game/app/settings/SettingControls.h"

#include "game/app/account/AccountManager.h"
#include "game/core/language/LanguageController.h"
#include "game/data/tables/PlayerDeviceTables.h"
#include "game/ui/framework/BlackFlyTipSpawner.h"
#include "game/ui/framework/UIController.h"
#include "game/ui/framework/widgets/WaitLoadingTools.h"
#include "game/ui/framework/windows/MessagePopUps.h"

namespace game {
namespace {

/// The account page. Asking for the archive is also how it learns that the login has lapsed.
class SettingLoginContent : public Component {
public:
    Weak<Entity> unLoginContent, selectContent;
    Weak<SettingAccountInfoItem> googleAccountInfoItem, faceBookAccountInfoItem, appleAccountInfoItem;

    void Describe(Fields& fields) override {
        FIELDS(googleAccountInfoItem, faceBookAccountInfoItem);
        OPTIONAL_FIELDS(unLoginContent, selectContent, appleAccountInfoItem);
    }

private:
    void OnEnable() override {
        // The archive text is ignored: what matters is that the rows read the login state after
        // the request has settled, not before.
        AccountManager::Instance().Download({this, [this](const std::string&) { InitItems(); }});
    }
    void InitItems() {
        for (const Weak<SettingAccountInfoItem>& item : {faceBookAccountInfoItem, googleAccountInfoItem}) {
            item->entity->SetActive(true);
            item->InitItem();
        }
        // This row may be absent from the prefab, hence the check; the other two are required
        // fields.
        if (appleAccountInfoItem) appleAccountInfoItem->entity->SetActive(false);
    }
};

}  // namespace

REGISTER_CLASS(SettingToggle);
REGISTER_CLASS(SettingGroupToggle);
REGISTER_CLASS(SettingSlider);
REGISTER_CLASS(SettingAccountInfoItem);
REGISTER_CLASS(SettingLoginContent);

// SettingToggle

void SettingToggle::Describe(Fields& fields) {
    UIBtnBase::Describe(fields);
    FIELDS(SelectedObj);
}

// Going through the virtual pair lets SettingGroupToggle recolour its label as well.
void SettingToggle::SwitchTo(bool state) { state ? OnSelect() : UnSelect(); }

void SettingToggle::OnSelect() {
    SelectedObj->SetActive(true);
    selected = true;
}

void SettingToggle::UnSelect() {
    SelectedObj->SetActive(false);
    selected = false;
}

// The state flips before the listeners run, so they receive the new value: a click while off
// passes true.
void SettingToggle::onClickSelected() {
    selected ? UnSelect() : OnSelect();
    onSelectedChanged(selected);
}

// SettingGroupToggle

void SettingGroupToggle::Describe(Fields& fields) {
    SettingToggle::Describe(fields);
    OPTIONAL_FIELDS(context);
}

void SettingGroupToggle::OnChildAwake() {
    // A label named by the prefab wins. If there is no "Text" child either, context stays empty
    // and the colour changes are skipped.
    if (context) return;
    if (const Ref<Entity> text = entity->Find("Text")) context = text->Get<Label>();
}

void SettingGroupToggle::OnSelect() {
    SettingToggle::OnSelect();
    if (context) context->color = white;
}

void SettingGroupToggle::UnSelect() {
    SettingToggle::UnSelect();
    if (context) context->color = gray;
}

// SettingSlider

void SettingSlider::OnPointerDown(const Ref<PointerEvent>& event) {
    // The base slider handles the event first, so listeners run after its own response to the
    // press.
    Slider::OnPointerDown(event);
    OnPointerDownEvent();
}

void SettingSlider::OnDrag(const Ref<PointerEvent>& event) {
    Slider::OnDrag(event);
    OnDragEvent();
}

void SettingSlider::OnPointerUp(const Ref<PointerEvent>& event) {
    Slider::OnPointerUp(event);
    OnPointerUpEvent();
}

// SettingAccountInfoItem

void SettingAccountInfoItem::Describe(Fields& fields) {
    FIELDS(curChannel, loginBtn, updateBtn, downloadBtn, quitBtn, unLoginObj, loginObj);
    OPTIONAL_FIELDS(topText, infoText);
}

void SettingAccountInfoItem::OnCreate() {
    loginBtn->AddListener({this, [this] {
                               AccountManager::Instance().Login({this, [this](bool isLoggedIn) {
                                                                     if (isLoggedIn) ShowLogin(true);
                                                                 }});
                           }});
    updateBtn->AddListener({this, [] { AccountManager::Instance().Upload(false, {}); }});
    downloadBtn->AddListener(
        {this, [this] { AccountManager::Instance().Download({this, &SettingAccountInfoItem::OnDownloaded}); }});
    quitBtn->AddListener(this, &SettingAccountInfoItem::AskToSignOut, CommonSelectPop::kBothButtons);
}

void SettingAccountInfoItem::InitItem(std::optional<AccountOverview> overview) {
    // Calling without an argument clears any overview kept from before.
    cloudData = overview;
    // The login's own channel tells, as the account's bound channels are never recorded on the device.
    ShowLogin(AccountManager::Instance().isLoginSuccess && AccountManager::curChannel() == curChannel);
}

void SettingAccountInfoItem::ShowLogin(bool isLoggedIn) {
    loginObj->SetActive(isLoggedIn);
    unLoginObj->SetActive(!isLoggedIn);
}

void SettingAccountInfoItem::OnDownloaded(const std::string& archive) {
    constexpr float kWaitSeconds = 1.5f;
    // An empty archive never reaches WriteData. Either failure stops here with a tip, so the
    // sign-out prompt follows only a successful write.
    if (archive.empty() || !AccountManager::WriteData(archive)) return BlackFlyTipSpawner::Say("Save14");
    WaitLoadingTools::SetActive(true);
    // The waiting cover stays up for 1.5 seconds, then gives way to a prompt that offers no cancel
    // button.
    Delay::RealSeconds(kWaitSeconds, {this, [this] {
                                          WaitLoadingTools::SetActive(false);
                                          AskToSignOut(CommonSelectPop::kConfirmOnly);
                                      }});
}

// Nothing is signed out until the player confirms. The quit button passes kBothButtons, so the
// player can back out; after a download only confirm is offered.
void SettingAccountInfoItem::AskToSignOut(int buttons) {
    const Completion<> signOut{this, [this] {
                                   AccountManager::Instance().QuiteAccount();
                                   ShowLogin(false);
                               }};
    UIController::Instance().PopupWin(
        CommonSelectPopArgs{.message = Tr("SpecialMode0045"), .cancel = {}, .confirm = signOut, .buttons = buttons});
}

}  // namespace game
