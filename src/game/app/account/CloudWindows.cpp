// The windows through which the player signs in to the game server and chooses between the save and the cloud.

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/app/signin/GoogleCloudSave.h"
#include "game/app/signin/SaveCloudNode.h"
#include "game/app/signin/SignInNodes.h"
#include "game/core/events/Events.h"
#include "game/core/language/LanguageController.h"
#include "game/data/profile/EnergyValue.h"
#include "game/data/store/DataMgr.h"
#include "game/data/store/LocalFileMgr.h"
#include "game/resources/HUtils.h"
#include "game/sdk/SDKMgr.h"
#include "game/sdk/facades/FacebookLoginSDKBase.h"
#include "game/sdk/facades/GooglePlaySignInSDKBase.h"
#include "game/ui/framework/BlackFlyTipSpawner.h"
#include "game/ui/framework/PopWinCtrl.h"
#include "game/ui/framework/UIBtnBase.h"
#include "game/ui/framework/UIController.h"
#include "game/ui/framework/UIViewBase.h"
#include "game/ui/framework/widgets/WaitLoadingTools.h"
#include "game/ui/framework/windows/MessagePopUps.h"

namespace game {
namespace {

/// The panel to show and, for "C6", its text.
struct GoogleCloudPopUIArgs {
    static constexpr WinName window = WinName::GoogleCloudPopUI;
    std::string panel;
    std::optional<std::string> text = {};

    Args Pack() const { return text ? Args{panel, *text} : Args{panel}; }
};

/// One channel's row: it signs in, binds and signs out.
class LoginTypeItem : public Component {
public:
    void Refresh();
    void Describe(Fields& fields) override { FIELDS(logintype, title, result_text, bind_text, login_btn, signOut_btn); }

private:
    void OnCreate() override;
    void OnSigninBtnFromSelectType();
    Ref<FSMTree> ConfirmingTree();
    Ref<FSMTree> BindingTree() const;
    void SignOut();
    std::string BoundID() const { return LoginState::Instance().BoundID(logintype); }

    LoginType logintype = LoginType::google;
    Weak<Label> title, result_text, bind_text;
    Weak<UIBtnBase> login_btn, signOut_btn;
};

void LoginTypeItem::OnCreate() {
    login_btn->AddListener({this, &LoginTypeItem::OnSigninBtnFromSelectType});
    signOut_btn->AddListener({this, [this] {
                                  PopWinCtrl::Instance().PopWinImmediately(
                                      UniversalPopWinArgs{.title = Tr("warn001"),
                                                          .message = Tr("download18"),
                                                          .confirm = Completion<>(this, &LoginTypeItem::SignOut)});
                              }});
}

void LoginTypeItem::Refresh() {
    const bool isbinded = !BoundID().empty() && LoginState::GetSignInType(logintype);
    login_btn->entity->SetActive(!isbinded);
    signOut_btn->entity->SetActive(isbinded);
    bind_text->entity->SetActive(!isbinded);
    title->SetText(Tr(isbinded ? "download08" : "Save05"));
    result_text->SetText(isbinded ? GoogleCloudSave::GetPlayerSomeDataFromJson(GoogleCloudSave::result) : "");
}

void LoginTypeItem::OnSigninBtnFromSelectType() {
    if (!HUtils::isNetworking()) {
        UIController::Instance().PopupWin(GoogleCloudPopUIArgs{"C3"});
        return;
    }
    WaitLoadingTools::SetActive(true);
    const bool isFirstChannel = !LoginState::Instance().IsBind();
    const Ref<FSMTree> tree = isFirstChannel      ? Signin::ChannelTree(logintype)
                              : BoundID().empty() ? BindingTree()
                                                  : ConfirmingTree();
    tree->showTip = BoundID().empty();
    tree->Run({this, [=, this] {
                   WaitLoadingTools::SetActive(false);
                   if (isFirstChannel && LoginState::Instance().ServerLoginSuccess)
                       Events::Event_RefLoginAccount.Dispatch();
                   Refresh();
               }});
}

// The channel is bound but disabled on this device: the player shows that the bound account is theirs.
Ref<FSMTree> LoginTypeItem::ConfirmingTree() {
    const Ref<FSMTree> tree = New<FSMTree>(ChannelSignInNode::For(logintype));
    tree->Root()->AddYesAction({this, [this] {
                                    BoundID() == ChannelSignInNode::UserID(logintype)
                                        ? LoginState::SetSignInType(logintype, true)
                                        : BlackFlyTipSpawner::Say("download15");
                                }});
    return tree;
}

Ref<FSMTree> LoginTypeItem::BindingTree() const {
    const Ref<FSMTree> tree = New<FSMTree>(ChannelSignInNode::For(logintype));
    tree->Root()->AddYesNode(New<ServerBindNode>(logintype, false))->AddYesNode(New<ServerSignInNode>(logintype));
    return tree;
}

void LoginTypeItem::SignOut() {
    LoginState::SetSignInType(logintype, false);
    const SDKMgr& sdk = SDKMgr::Instance();
    logintype == LoginType::facebook ? sdk.MyFacebookLoginSDK->LogOut() : sdk.MyGooglePlaySignInSDK->SignInOut();
    Refresh();
}

/// Asks the player to sign in before a mode that needs the server, and raises whether they did. It takes the mode's
/// `energyType`.
class SignInPlayerPopUI : public UIViewBase {
    void Describe(Fields& fields) override {
        UIViewBase::Describe(fields);
        FIELDS(FbLoginContent, GoogleLoginContent, modeIcon, dic);
    }
    void Refresh(const Args& args) override {
        modeIcon->SetSprite(dic[static_cast<int>(args[0].As<energyType>())]);
        FbLoginContent->Refresh();
        GoogleLoginContent->Refresh();
        Events::Event_ServerSignInSuccess.Register({this, &SignInPlayerPopUI::OnSuccess});
    }
    void OnSuccess() { Finish(true); }
    void OnPhysicalBack() override { Finish(false); }
    void Finish(bool hasSignedIn) {
        Events::Event_CloseServerSignInPopWin.Dispatch(hasSignedIn);
        CloseSelf();
    }
    void OnCloseComplete() override {
        Events::Event_ServerSignInSuccess.Unregister({this, &SignInPlayerPopUI::OnSuccess});
        UIViewBase::OnCloseComplete();
    }

    Weak<LoginTypeItem> FbLoginContent, GoogleLoginContent;
    Weak<Image> modeIcon;
    /// By `energyType`.
    List<Ref<Sprite>> dic;
};

/// The cloud archive's panels. It takes the name of one: "C1" compares, "C2" asks for a restart, "C3" tells of a
/// missing connection and "C5" confirms a download. "C6" is "C3" with the second argument as its text.
class GoogleCloudPopUI : public UIViewBase {
    void Describe(Fields& fields) override {
        UIViewBase::Describe(fields);
        FIELDS(Panels, C1loacl, C1cloud, C3Tip, c1CancleBtn, c1DownloadBtn, c2OKBtn, c3OKBtn, c5CancleBtn, c5OKBtn);
    }
    void OnChildStart() override;
    void Refresh(const Args& args) override;
    void OnPhysicalBack() override;
    void ShowContent(std::string_view name);
    void SaveCloudData2Local();

    Weak<Entity> Panels;
    Weak<Label> C1loacl, C1cloud, C3Tip;
    Weak<UIBtnBase> c1CancleBtn, c1DownloadBtn, c2OKBtn, c3OKBtn, c5CancleBtn, c5OKBtn;
    /// The player has yet to choose; leaving keeps the save.
    bool isChoosing = false;
};

void GoogleCloudPopUI::OnChildStart() {
    for (const Weak<UIBtnBase>& button : {c1CancleBtn, c3OKBtn, c5CancleBtn})
        button->AddListener({this, &GoogleCloudPopUI::OnPhysicalBack});
    c1DownloadBtn->AddListener(this, &GoogleCloudPopUI::ShowContent, "C5");
    c5OKBtn->AddListener({this, &GoogleCloudPopUI::SaveCloudData2Local});
    c2OKBtn->AddListener({this, [] { FrameLoop::RequestQuit(); }});
}

void GoogleCloudPopUI::Refresh(const Args& args) {
    if (UIController::Instance().isLoading) UIController::Instance().CloseLoading(0);
    const std::string name = args[0].As<std::string>();
    C3Tip->SetText(name == "C6" ? args[1].As<std::string>() : Tr("download01"));
    ShowContent(name == "C6" ? "C3" : name);
    isChoosing = name == "C1";
    if (!isChoosing) return;
    C1loacl->SetText(GoogleCloudSave::GetPlayerSomeDataFromJson(DataMgr::Instance().PlayerSql2Json()));
    C1cloud->SetText(GoogleCloudSave::GetPlayerSomeDataFromJson(GoogleCloudSave::result));
}

void GoogleCloudPopUI::ShowContent(std::string_view name) {
    for (const Ref<Entity>& panel : Panels->Children()) panel->SetActive(panel->Name() == name);
}

void GoogleCloudPopUI::SaveCloudData2Local() {
    isChoosing = false;
    ShowContent(GoogleCloudSave::CloudData2Local() ? "C2" : "C3");
}

void GoogleCloudPopUI::OnPhysicalBack() {
    if (std::exchange(isChoosing, false)) {
        GoogleCloudSave::resultFromGoogle = GoogleCloudSave::IsTipCloudSave = false;
        New<FSMTree>(New<SaveCloudNode>())->Run();
        GoogleCloudSave::SetUserOld();
    }
    CloseSelf();
}

/// Tells that the account just logged in has an archive. It optionally takes what to do next, and ignores the back key.
class LoginPop : public UIViewBase {
    void Describe(Fields& fields) override {
        UIViewBase::Describe(fields);
        FIELDS(newGame);
    }
    void OnChildStart() override {
        newGame->AddListener({this, [this] {
                                  std::exchange(callBack, {})();
                                  CloseSelf();
                              }});
    }
    void Refresh(const Args& args) override { callBack = ActionAt(args, 0); }

    Weak<UIBtnBase> newGame;
    Completion<> callBack;
};

/// The notice about tracking, which records that it has been shown.
class IOSTipPopWin : public UIViewBase {
    void Refresh(const Args&) override { LocalFileMgr::SetInt("IOSTipPopWin", 1); }
};

REGISTER_CLASS(LoginTypeItem);
REGISTER_CLASS(SignInPlayerPopUI);
REGISTER_CLASS(GoogleCloudPopUI);
REGISTER_CLASS(LoginPop);
REGISTER_CLASS(IOSTipPopWin);

}  // namespace
}  // namespace game
