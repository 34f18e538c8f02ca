#pragma once

#include "game/ui/framework/UIBtnBase.h"

namespace game {

enum class E_Channel : int;

/// A button that a click switches on and off.
class SettingToggle : public UIBtnBase {
public:
    /// Shown while it is on.
    Weak<Entity> SelectedObj;
    bool selected = false;
    Chain<bool> onSelectedChanged;

    /// Tells nobody.
    void SwitchTo(bool state);
    void Describe(Fields& fields) override;

protected:
    void DefaultListener() override;
};

/// One channel's block on the account page: sign in, upload, download and sign out.
class SettingAccountInfoItem : public Component {
public:
    void InitItem();
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void ShowLogin(bool isLoggedIn);
    void OnDownloaded(const std::string& archive);
    void AskToSignOut(int buttons);

    E_Channel curChannel{};
    Weak<UIBtnBase> loginBtn, updateBtn, downloadBtn, quitBtn;
    Weak<Entity> unLoginObj, loginObj;
};

}  // namespace game
