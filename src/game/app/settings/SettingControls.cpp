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
    void OnEnable() override { AccountManager::Instance().Download({this, &SettingLoginContent::InitItems}); }
    void InitItems() {
        for (const auto& item : entity->GetAllInChildren<SettingAccountInfoItem>(Hidden::Include)) item->InitItem();
    }
};

}  // namespace

REGISTER_CLASS(SettingToggle);
REGISTER_CLASS(SettingAccountInfoItem);
REGISTER_CLASS(SettingLoginContent);

void SettingToggle::Describe(Fields& fields) {
    UIBtnBase::Describe(fields);
    FIELDS(SelectedObj);
}

void SettingToggle::SwitchTo(bool state) {
    selected = state;
    SelectedObj->SetActive(state);
}

void SettingToggle::DefaultListener() {
    SwitchTo(!selected);
    onSelectedChanged(selected);
}

void SettingAccountInfoItem::Describe(Fields& fields) {
    FIELDS(curChannel, loginBtn, updateBtn, downloadBtn, quitBtn, unLoginObj, loginObj);
}

void SettingAccountInfoItem::OnCreate() {
    loginBtn->AddListener(
        {this, [this] { AccountManager::Instance().Login({this, &SettingAccountInfoItem::ShowLogin}); }});
    updateBtn->AddListener({this, [] { AccountManager::Instance().Upload(false, {}); }});
    downloadBtn->AddListener(
        {this, [this] { AccountManager::Instance().Download({this, &SettingAccountInfoItem::OnDownloaded}); }});
    quitBtn->AddListener(this, &SettingAccountInfoItem::AskToSignOut, CommonSelectPop::kBothButtons);
}

void SettingAccountInfoItem::InitItem() {
    ShowLogin(AccountManager::Instance().isLoginSuccess && AccountManager::curChannel() == curChannel);
}

void SettingAccountInfoItem::ShowLogin(bool isLoggedIn) {
    loginObj->SetActive(isLoggedIn);
    unLoginObj->SetActive(!isLoggedIn);
}

void SettingAccountInfoItem::OnDownloaded(const std::string& archive) {
    constexpr float kWaitSeconds = 1.5f;
    if (archive.empty() || !AccountManager::WriteData(archive)) return BlackFlyTipSpawner::Say("Save14");
    WaitLoadingTools::SetActive(true);
    Delay::RealSeconds(kWaitSeconds, {this, [this] {
                                          WaitLoadingTools::SetActive(false);
                                          AskToSignOut(CommonSelectPop::kConfirmOnly);
                                      }});
}

void SettingAccountInfoItem::AskToSignOut(int buttons) {
    const Completion<> signOut{this, [this] {
                                   AccountManager::Instance().QuiteAccount();
                                   ShowLogin(false);
                               }};
    UIController::Instance().PopupWin(
        CommonSelectPopArgs{.message = Tr("SpecialMode0045"), .cancel = {}, .confirm = signOut, .buttons = buttons});
}

}  // namespace game
