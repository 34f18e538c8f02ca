#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/controls/Slider.h"
#include "game/sdk/facades/AccountSDKBase.h"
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
    virtual void OnSelect();
    virtual void UnSelect();
    void Describe(Fields& fields) override;

protected:
    void DefaultListener() override { onClickSelected(); }
    void onClickSelected();
};

/// One of a group of toggles, whose label is white while it is the chosen one and grey otherwise.
class SettingGroupToggle : public SettingToggle {
public:
    /// The child "Text" unless the prefab names another.
    Weak<Label> context;
    Color white{1, 1, 1, 1};
    Color gray{117 / 255.0f, 117 / 255.0f, 117 / 255.0f, 1};

    void Describe(Fields& fields) override;
    void OnSelect() override;
    void UnSelect() override;

protected:
    void OnChildAwake() override;
};

/// A slider that also tells of presses, drags and releases.
class SettingSlider : public Slider {
public:
    Chain<> OnDragEvent, OnPointerDownEvent, OnPointerUpEvent;

    void OnPointerDown(const Ref<PointerEvent>& event) override;
    void OnDrag(const Ref<PointerEvent>& event) override;
    void OnPointerUp(const Ref<PointerEvent>& event) override;
};

/// One channel's block on the account page: sign in, upload, download and sign out.
class SettingAccountInfoItem : public Component {
public:
    E_Channel curChannel{};
    Weak<Label> topText, infoText;
    Weak<UIBtnBase> loginBtn, updateBtn, downloadBtn, quitBtn;
    Weak<Entity> unLoginObj, loginObj;
    std::optional<AccountOverview> cloudData;

    void InitItem(std::optional<AccountOverview> overview = std::nullopt);
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void ShowLogin(bool isLoggedIn);
    void OnDownloaded(const std::string& archive);
    void AskToSignOut(int buttons);
};

}  // namespace game
