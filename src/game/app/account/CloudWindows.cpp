// The windows through which the player signs in to the game server and chooses between the save and the cloud.

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/app/account/AccountManager.h"
#include "game/app/account/LoginTypeItem.h"
#include "game/app/settings/SettingWindowUI.h"
#include "game/app/signin/GoogleCloudSave.h"
#include "game/app/signin/SaveCloudNode.h"
#include "game/app/signin/SignInNodes.h"
#include "game/campaign/ChapterController.h"
#include "game/core/events/Events.h"
#include "game/core/language/LanguageController.h"
#include "game/data/profile/EnergyValue.h"
#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"
#include "game/data/store/LocalFileMgr.h"
#include "game/data/tables/PlayerData.h"
#include "game/resources/HUtils.h"
#include "game/sdk/SDKMgr.h"
#include "game/sdk/facades/CommonBase.h"
#include "game/sdk/facades/FacebookLoginSDKBase.h"
#include "game/sdk/facades/GooglePlaySignInSDKBase.h"
#include "game/ui/framework/BlackFlyTipSpawner.h"
#include "game/ui/framework/PopWinCtrl.h"
#include "game/ui/framework/UIBtnBase.h"
#include "game/ui/framework/UIController.h"
#include "game/ui/framework/UIModel.h"
#include "game/ui/framework/UIViewBase.h"
#include "game/ui/framework/widgets/WaitLoadingTools.h"
#include "game/ui/framework/windows/MessagePopUps.h"

namespace game {
namespace {

/// Asks the player to sign in before a mode that needs the server, and raises whether they did. It takes the mode's
/// `energyType`.
class SignInPlayerPopUI : public UIViewBase {
    void Describe(Fields& fields) override {
        UIViewBase::Describe(fields);
        FIELDS(FbLoginContent, GoogleLoginContent, AppleLoginContent, title, title_text, dic);
    }
    void Refresh(const Args& args) override {
        title->SetSprite(dic[static_cast<int>(args[0].As<energyType>())]);
        title_text->SetText(Tr("set015"));
        AppleLoginContent->entity->SetActive(false);
        FbLoginContent->entity->SetActive(true);
        GoogleLoginContent->entity->SetActive(true);
        FbLoginContent->Refresh(LoginType::facebook, false);
        GoogleLoginContent->Refresh(LoginType::google, false);
        Events::Event_ServerSignInSuccess.Unregister({this, &SignInPlayerPopUI::OnSuccess});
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

    Weak<LoginTypeItem> FbLoginContent, GoogleLoginContent, AppleLoginContent;
    Weak<Image> title;
    Weak<Label> title_text;
    /// By `energyType`.
    List<Ref<Sprite>> dic;
};

/// The cloud archive's panels. It takes the name of one: "C1" compares, "C2" asks for a restart, "C3" tells of a
/// missing connection, "C4" confirms an upload and "C5" a download. "C6" is "C3" with the second argument as its
/// text. Each answer hides the panels, and the window with them.
class GoogleCloudPopUI : public UIViewBase {
    void Describe(Fields& fields) override {
        UIViewBase::Describe(fields);
        FIELDS(C1, C2, C3, C4, C5, C1loacl, C1cloud, C3Tip);
        FIELDS(c1CancleBtn, c1DownloadBtn, c2OKBtn, c3OKBtn, c3ReLoginBtn, c4CancleBtn, c4OKBtn, c5CancleBtn, c5OKBtn);
    }
    void OnChildStart() override;
    void Refresh(const Args& args) override;
    void OnPhysicalBack() override;

    void ShowContent(std::string_view name);
    void HideAllContent();
    void CancleSaveCloudData2Local();
    void DownloadCloudData();
    void SaveCloudData2Local();
    void UploadData2Cloud();
    void RestartGame() { FrameLoop::RequestQuit(); }
    void Back();
    void ReLogin();
    /// Once no panel is left, neither is the window.
    void CloseIfEmpty();

    Weak<Entity> C1, C2, C3, C4, C5;
    Weak<Label> C1loacl, C1cloud, C3Tip;
    Weak<UIBtnBase> c1CancleBtn, c1DownloadBtn, c2OKBtn, c3OKBtn, c3ReLoginBtn, c4CancleBtn, c4OKBtn, c5CancleBtn,
        c5OKBtn;
    /// The panel shown last.
    Weak<Entity> curContent;
};

void GoogleCloudPopUI::OnChildStart() {
    c1CancleBtn->AddListener({this, &GoogleCloudPopUI::CancleSaveCloudData2Local});
    c1DownloadBtn->AddListener({this, &GoogleCloudPopUI::DownloadCloudData});
    c2OKBtn->AddListener({this, &GoogleCloudPopUI::RestartGame});
    for (const Weak<UIBtnBase>& button : {c3OKBtn, c4CancleBtn, c5CancleBtn})
        button->AddListener({this, &GoogleCloudPopUI::Back});
    c4OKBtn->AddListener({this, &GoogleCloudPopUI::UploadData2Cloud});
    // Confirming the download copies it; the layout decides whether the error panel offers to sign in again.
    c5OKBtn->AddListener({this, &GoogleCloudPopUI::SaveCloudData2Local});
    c3ReLoginBtn->AddListener({this, &GoogleCloudPopUI::ReLogin});
}

void GoogleCloudPopUI::Refresh(const Args& args) {
    UIController::Instance().CloseLoading(0);
    const std::string name = args[0].As<std::string>();
    if (name != "C6") return ShowContent(name);
    HideAllContent();
    C3Tip->SetText(args.HasIndex(1) ? args[1].Or<std::string>("") : "");
    C3->SetActive(true);
    curContent = C3;
}

void GoogleCloudPopUI::ShowContent(std::string_view name) {
    const std::pair<std::string_view, Weak<Entity>> panels[] = {
        {"C1", C1}, {"C2", C2}, {"C3", C3}, {"C4", C4}, {"C5", C5}};
    const auto panel = std::ranges::find(panels, name, &std::pair<std::string_view, Weak<Entity>>::first);
    HideAllContent();
    if (panel == std::end(panels)) return;
    if (name == "C1") {
        C1loacl->SetText(GoogleCloudSave::GetPlayerSomeDataFromJson(DataMgr::Instance().PlayerSql2Json()));
        C1cloud->SetText(GoogleCloudSave::GetPlayerSomeDataFromJson(GoogleCloudSave::result));
    }
    if (name == "C3") C3Tip->SetText(Tr("download01"));
    panel->second->SetActive(true);
    curContent = panel->second;
}

void GoogleCloudPopUI::HideAllContent() {
    for (const Weak<Entity>& panel : {C1, C2, C3, C4, C5}) panel->SetActive(false);
}

void GoogleCloudPopUI::CancleSaveCloudData2Local() {
    GoogleCloudSave::resultFromGoogle = false;
    New<FSMTree>(New<SaveCloudNode>())->Run();
    GoogleCloudSave::SetUserOld();
    GoogleCloudSave::IsTipCloudSave = false;
    HideAllContent();
    CloseIfEmpty();
}

void GoogleCloudPopUI::DownloadCloudData() {
    C1->SetActive(false);
    C5->SetActive(true);
}

void GoogleCloudPopUI::SaveCloudData2Local() {
    WaitLoadingTools::SetActive(true);
    const bool isCopied = GoogleCloudSave::CloudData2Local();
    WaitLoadingTools::SetActive(false);
    if (!isCopied) {
        UIController::Instance().PopupWin(GoogleCloudPopUIArgs{"C3"});
        return;
    }
    C5->SetActive(false);
    C2->SetActive(true);
}

void GoogleCloudPopUI::UploadData2Cloud() {
    WaitLoadingTools::SetActive(true);
    if (HUtils::isNetworking()) {
        GoogleCloudSave::UploadData2Cloud(false);
        // The upload has nothing to wait for.
        WaitLoadingTools::SetActive(false);
        Back();
        return;
    }
    BlackFlyTipSpawner::Say("Save13");
    WaitLoadingTools::SetActive(false);
    ShowContent("C3");
}

void GoogleCloudPopUI::Back() {
    HideAllContent();
    CloseIfEmpty();
}

void GoogleCloudPopUI::CloseIfEmpty() {
    for (const Weak<Entity>& panel : {C1, C2, C3, C4, C5}) {
        if (panel->IsActiveSelf()) return;
    }
    if (UIController::Instance().IsOpen(WinName::GoogleCloudPopUI)) CloseSelf();
}

void GoogleCloudPopUI::OnPhysicalBack() {
    if (curContent == C1) CancleSaveCloudData2Local();
    if (UIController::Instance().IsOpen(WinName::GoogleCloudPopUI)) CloseSelf();
}

void GoogleCloudPopUI::ReLogin() {
    OnPhysicalBack();
    const Ref<UIModel> settings = UIController::Instance().Get(WinName::SettingWindowUI);
    if (const Ref<SettingWindowUI> view = settings ? settings->GetEntityBase<SettingWindowUI>() : nullptr)
        view->ReLogin();
}

/// Tells that the account just logged in has an archive. It optionally takes what to do next, and ignores the back key.
class LoginPop : public UIViewBase {
    void Describe(Fields& fields) override {
        UIViewBase::Describe(fields);
        FIELDS(newGame, downloadBtn, localInfoText, cloudInfoText);
    }
    void OnChildStart() override {
        newGame->AddListener({this, &LoginPop::OnClickNewGameBtn});
        downloadBtn->AddListener({this, &LoginPop::OnClickDownloadBtn});
    }
    void Refresh(const Args& args) override { callBack = ActionAt(args, 0); }

    void OnClickNewGameBtn() {
        std::exchange(callBack, {})();
        CloseSelf();
    }
    void OnClickDownloadBtn() {}

public:
    /// The summaries of the two saves, which the window leaves as the layout has them.
    void SetLoaclDate() {
        const PlayerData& player = *Player::player->data;
        localInfoText->SetText(fmt::format("{}\n{}\n{}\n{}\n{}", player.level, player.diamond, player.gold,
                                           player.skillCardPacks,
                                           ChapterController::Instance().GetNearestChapter()->chapterID));
    }
    void SetCloudDate() {
        cloudInfoText->SetText(fmt::format("{}\n{}\n{}\n{}\n{}\n{}", cloudData.playerLevel, cloudData.T1, cloudData.T2,
                                           cloudData.T3, cloudData.T4 ? "True" : "False", cloudData.maxChapterID));
    }

private:
    Weak<UIBtnBase> newGame, downloadBtn;
    Weak<Label> localInfoText, cloudInfoText;
    Completion<> callBack;
    AccountOverview cloudData;
};

/// The notice about tracking, which records that it has been shown. Its confirmation asks the device for consent.
class IOSTipPopWin : public UIViewBase {
public:
    /// The stored preference that marks the notice as shown.
    static constexpr std::string_view TipString = "IOSTipPopWin";

private:
    void Describe(Fields& fields) override {
        UIViewBase::Describe(fields);
        FIELDS(Confirm_btn);
        OPTIONAL_FIELDS(Cancel_btn, Cancel_btn2);
    }
    void OnChildStart() override { Confirm_btn->AddListener({this, &IOSTipPopWin::ConfirmClick}); }
    void Refresh(const Args&) override { LocalFileMgr::SetInt(TipString, 1); }
    void ConfirmClick() {
        SDKMgr::Instance().MyCommon->ShowATTLoading();
        CloseSelf();
    }

    Weak<UIBtnBase> Confirm_btn, Cancel_btn, Cancel_btn2;
};

REGISTER_CLASS(SignInPlayerPopUI);
REGISTER_CLASS(GoogleCloudPopUI);
REGISTER_CLASS(LoginPop);
REGISTER_CLASS(IOSTipPopWin);

}  // namespace
}  // namespace game
