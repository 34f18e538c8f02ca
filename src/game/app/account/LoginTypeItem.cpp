/*
 * Drives one sign-in entry, which offers either a login button or the download, upload and
 * sign-out buttons of a bound channel. Refresh derives that state from LoginState, and the button
 * handlers change LoginState and then call RefreshUI to show the result. Signing in builds a tree
 * of steps that starts with the channel and goes on to the game server. The same item serves the
 * settings window and the sign-in prompt; needCloudTip tells them apart and decides whether the
 * settings view is involved.
 */
#include "game/app/account/LoginTypeItem.h"

#include "game/app/account/AccountManager.h"
#include "game/app/settings/SettingWindowUI.h"
#include "game/app/signin/GoogleCloudSave.h"
#include "game/app/signin/SaveCloudNode.h"
#include "game/app/signin/SignInNodes.h"
#include "game/core/events/Events.h"
#include "game/core/language/LanguageController.h"
#include "game/resources/HUtils.h"
#include "game/sdk/SDKMgr.h"
#include "game/sdk/facades/FacebookLoginSDKBase.h"
#include "game/sdk/facades/GooglePlaySignInSDKBase.h"
#include "game/ui/framework/BlackFlyTipSpawner.h"
#include "game/ui/framework/PopWinCtrl.h"
#include "game/ui/framework/UIController.h"
#include "game/ui/framework/UIModel.h"
#include "game/ui/framework/widgets/WaitLoadingTools.h"
#include "game/ui/framework/windows/MessagePopUps.h"

namespace game {

REGISTER_CLASS(LoginTypeItem);

namespace {

/// Apple's caption needs the room of its own text, except in Russian, whose is the longest.
constexpr float kRussianAppleHeight = 85;
constexpr float kAppleMargin = 30;

// Null when the settings window has no model or no view, so callers must test the result.
Ref<SettingWindowUI> Settings() {
    const Ref<UIModel> model = UIController::Instance().Get(WinName::SettingWindowUI);
    return model ? model->GetEntityBase<SettingWindowUI>() : nullptr;
}

}  // namespace

void LoginTypeItem::Describe(Fields& fields) {
    FIELDS(logintype, needCloudTip, title, result_text, bind_text, download_btn, upload_btn, login_btn);
    // A layout may leave these out, so each is tested before use.
    OPTIONAL_FIELDS(signOut_btn, login_text, login_Image);
}

// Listeners are added here and not in Refresh, which runs again after each change and would add
// them repeatedly.
void LoginTypeItem::OnCreate() {
    login_btn->AddListener({this, &LoginTypeItem::OnSigninBtnFromSelectType});
    download_btn->AddListener({this, &LoginTypeItem::DownLoad});
    upload_btn->AddListener({this, &LoginTypeItem::OnUploadBtn});
    if (signOut_btn) signOut_btn->AddListener({this, &LoginTypeItem::SignOut});
}

void LoginTypeItem::Refresh(LoginType type, bool isInSettings) {
    needCloudTip = isInSettings;
    logintype = type;
    if (type == LoginType::apple && login_Image) {
        const bool isRussian = LanguageController::Instance().currentLanguage == LanguageEnum::Russian;
        // A caption with a preferred height of 40 gives 70. Russian, or a layout without the
        // caption, gets the fixed 85.
        login_Image->SetHeight(isRussian || !login_text ? kRussianAppleHeight
                                                        : login_text->PreferredHeight() + kAppleMargin);
    }
    // The entry counts as bound only if three things hold: the channel has a bound id, its sign-in
    // switch is on, and the player is bound at all. After SignOut the id may remain while the
    // switch is off, so the login button returns and Bind takes its confirming branch.
    isbinded = GetBindState();
    if (isbinded) isbinded = LoginState::GetSignInType(logintype);
    if (!LoginState::Instance().IsBind()) isbinded = false;

    login_btn->entity->SetActive(!isbinded);
    download_btn->entity->SetActive(isbinded);
    upload_btn->entity->SetActive(isbinded);
    if (signOut_btn) signOut_btn->entity->SetActive(isbinded);
    title->SetText(Tr(isbinded ? "download08" : "Save05"));
    bind_text->entity->SetActive(!isbinded);
    if (isbinded) {
        // Has to follow the button setup above, because it hides the download button again when
        // there is no archive to fetch.
        SetLevelChapterText();
    } else {
        result_text->entity->SetActive(false);
    }
}

// Looks only at the bound id and also overwrites isbinded, which Refresh then narrows by the
// switch. Types other than the three channels are never bound.
bool LoginTypeItem::GetBindState() {
    const bool isChannel =
        logintype == LoginType::google || logintype == LoginType::apple || logintype == LoginType::facebook;
    return isbinded = isChannel && !LoginState::Instance().BoundID(logintype).empty();
}

void LoginTypeItem::SetLevelChapterText() {
    const std::string& archive = GoogleCloudSave::result;
    const bool hasArchive = !archive.empty();
    result_text->entity->SetActive(hasArchive);
    download_btn->entity->SetActive(hasArchive);
    if (hasArchive) result_text->SetText(GoogleCloudSave::GetPlayerSomeDataFromJson(GoogleCloudSave::result));
}

void LoginTypeItem::OnSigninBtnFromSelectType() {
    if (needCloudTip) {
        // Recorded before the network test, so the settings view knows the chosen type even when
        // the attempt stops there.
        if (const Ref<SettingWindowUI> settings = Settings()) settings->LastSelectType = logintype;
    }
    if (!HUtils::isNetworking()) {
        UIController::Instance().PopupWin(GoogleCloudPopUIArgs{"C3"});
        return;
    }
    WaitLoadingTools::SetActive(true);
    // A player who is already bound adds or re-enables this channel instead of starting a new
    // server login. Bind's completion takes down the overlay shown above.
    if (LoginState::Instance().IsBind()) return Bind(logintype);

    const Ref<FSMTree> tree = GetTypeTree(logintype);
    tree->showTip = true;
    // Each step follows only on the success of the one before: channel sign-in, then server
    // sign-in, then the archive's download.
    tree->Root()->AddYesNode(New<ServerSignInNode>(logintype))->AddYesNode(New<DownLoadCloudNode>());
    tree->Run({this, [this] {
                   // The overlay goes before the test, so that an unsuccessful login does not
                   // leave it covering the screen.
                   WaitLoadingTools::SetActive(false);
                   if (!LoginState::Instance().ServerLoginSuccess) return;
                   Events::Event_RefLoginAccount.Dispatch();
                   SetLevelChapterText();
                   RefreshUI();
                   // The check for a choice between the save and the cloud is made only from the
                   // settings window; the sign-in prompt goes without it.
                   if (needCloudTip) GoogleCloudSave::CheckNeedPop(WinName::SettingWindowUI);
               }});
}

void LoginTypeItem::Bind(LoginType type) {
    const Completion<> finish{this, [this] {
                                  RefreshUI();
                                  WaitLoadingTools::SetActive(false);
                              }};
    const Ref<FSMTree> tree = GetTypeTree(type);
    if (GetBindState()) {
        // The channel is bound but disabled here: the player shows that the bound account is theirs.
        tree->Root()->AddYesAction({this, [this] {
                                        const std::string bound = LoginState::Instance().BoundID(logintype);
                                        // With "17" bound, signing in as "17" turns the switch
                                        // back on, while "18" only shows the tip and leaves the
                                        // switch off.
                                        bound == ChannelSignInNode::UserID(logintype)
                                            ? LoginState::SetSignInType(logintype, true)
                                            : BlackFlyTipSpawner::Say("download15");
                                    }});
        tree->Run(finish);
        return;
    }
    tree->showTip = true;
    // A channel without a bound id is first bound on the server, and the server sign-in follows
    // only if that succeeds.
    tree->Root()->AddYesNode(New<ServerBindNode>(type, false))->AddYesNode(New<ServerSignInNode>(type));
    tree->Run(finish);
}

// Builds a new tree with the channel's sign-in as its root. Callers attach the later steps to
// Root() before they call Run.
Ref<FSMTree> LoginTypeItem::GetTypeTree(LoginType type) { return New<FSMTree>(ChannelSignInNode::For(type)); }

// Nothing changes until the player confirms; the work is in SignOutCallback.
void LoginTypeItem::SignOut() {
    PopWinCtrl::Instance().PopWinImmediately(UniversalPopWinArgs{
        .title = Tr("warn001"), .message = Tr("download18"), .confirm = {this, &LoginTypeItem::SignOutCallback}});
}

void LoginTypeItem::SignOutCallback() {
    // Turns off only the switch and does not touch the bound id here. It must precede RefreshUI,
    // which reads the switch to choose the buttons.
    LoginState::SetSignInType(logintype, false);
    const SDKMgr& sdk = SDKMgr::Instance();
    logintype == LoginType::facebook ? sdk.MyFacebookLoginSDK->LogOut() : sdk.MyGooglePlaySignInSDK->SignInOut();
    RefreshUI();
}

void LoginTypeItem::RefreshUI() {
    // Outside the settings window the item redraws itself. Inside, the settings view refreshes its
    // login buttons, and nothing happens if that view is gone.
    if (!needCloudTip) return Refresh(logintype, needCloudTip);
    if (const Ref<SettingWindowUI> settings = Settings()) settings->RefreshLoginBtn();
}

// The settings view carries out the download, so without one the button does nothing.
void LoginTypeItem::DownLoad() {
    if (const Ref<SettingWindowUI> settings = Settings()) settings->OnDownloadBtn();
}

void LoginTypeItem::OnLoginError(const std::string&) { WaitLoadingTools::SetActive(false); }

}  // namespace game
