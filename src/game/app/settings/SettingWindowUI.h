#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/InputField.h"
#include "game/app/Device.h"
#include "game/app/LoginState.h"
#include "game/app/settings/SettingContentType.h"
#include "game/core/language/LanguageEnum.h"
#include "game/ui/framework/ToggleGroup.h"
#include "game/ui/framework/UIBtnBase.h"
#include "game/ui/framework/UIViewBase.h"

namespace game {

class FSMTree;
class LoginTypeItem;
class SettingSlider;
class SettingToggle;

/// Options, language, account and gift codes. It optionally takes the page to show. In a battle it shows only the
/// page, without the tabs.
class SettingWindowUI : public UIViewBase {
public:
    /// The channel of the last sign-in asked for here.
    LoginType LastSelectType = LoginType::facebook;

    void Describe(Fields& fields) override;
    void OnChildStart() override;
    void Refresh(const Args& args) override;
    void OnPhysicalBack() override { CloseSelf(); }
    void OnCloseStart() override;

    // Signing in from the account page.

    void OnSigninBtnFromSelectType(LoginType type);
    void Bind(LoginType type);
    static Ref<FSMTree> GetTypeTree(LoginType type);
    void OnLoginError(const std::string& error);
    void OnUploadBtn();
    void UploadData2CloudCallBack();
    /// The rows of the login channels show what is known now.
    void RefreshLoginBtn();
    void OnDownloadBtn() {}
    void ReLogin() {}

private:
    void BindOptions();
    void BindAccount();
    void RefreshOptions();
    void RefreshAccount();
    void SwtichContent(SettingContentType type);
    void InitSelect();
    void InitSelectItem(const Ref<UIBtnBase>& tab, bool isSelected);
    void ExchangeCDKey();
    void DeleteAccount();

    /// By `SettingContentType`.
    List<Weak<Entity>> pages;
    List<Weak<UIBtnBase>> tabs;
    Weak<Widget> Content1;
    Weak<Entity> ButtonsContent;
    Weak<SettingToggle> musicToggle, soundToggle, VibrateToggle;
    Weak<SettingSlider> sensitivitySlider;
    Weak<Image> SliderFill;
    Weak<Label> SliderValueText, userIDText, vipBackText, vipPlusText;
    /// By `Quality`, and by `LanguageEnum` from its first language.
    List<Weak<SettingToggle>> qualityToggles, languageToggles;
    Weak<UIBtnBase> deleteDataBtn, delectBtn, UnsubscribeBtn, ContactUsBtn, copyBtn, adsEUBtn, ExchangeCDKeyButton;
    Weak<UIBtnBase> ContactButton, EvalutionButton, RestoreButton;
    Weak<LoginTypeItem> FbLoginContent, GoogleLoginContent, AppleLoginContent;
    Weak<InputField> InputCDKey;

    const Ref<ToggleGroup<Quality>> QualityToggleGroup = New<ToggleGroup<Quality>>();
    const Ref<ToggleGroup<LanguageEnum>> languageToggleGroup = New<ToggleGroup<LanguageEnum>>();
    bool canClickCDK = true;
};

}  // namespace game
