#pragma once

#include "engine/ui/Label.h"
#include "game/app/LoginState.h"
#include "game/ui/framework/UIBtnBase.h"

namespace game {

class FSMTree;

/// One login channel's row, in the settings window and in the sign-in pop-up: it shows whether the channel is bound
/// to the game server's account and what the cloud archive holds, and signs in, binds and signs out.
class LoginTypeItem : public Component {
public:
    Weak<Label> title, result_text, bind_text, login_text;
    Weak<UIBtnBase> download_btn, upload_btn, signOut_btn, login_btn;
    /// Resized for Apple's wider caption.
    Weak<Widget> login_Image;
    /// The channel is bound and enabled on this device.
    bool isbinded = false;
    LoginType logintype = LoginType::google;
    /// The row lives in the settings window, which it then tells of what it does.
    bool needCloudTip = true;

    void Describe(Fields& fields) override;

    void Refresh(LoginType type, bool needCloudTip);
    void OnSigninBtnFromSelectType();
    /// Signs in with the channel when the account is bound to a channel already.
    void Bind(LoginType type);
    /// A tree of the channel's own sign-in alone.
    static Ref<FSMTree> GetTypeTree(LoginType type);
    bool GetBindState();
    void SetLevelChapterText();
    void SignOut();
    void SignOutCallback();
    void RefreshUI();
    void DownLoad();
    void OnUploadBtn() {}
    void OnLoginError(const std::string& error);

private:
    void OnCreate() override;
};

}  // namespace game
