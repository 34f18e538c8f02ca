#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Slider.h"
#include "game/ui/framework/UIBtnBase.h"
#include "game/ui/framework/widgets/SmallWidgets.h"

namespace game {

class EnergyValue;
class TalentUI;
enum class NewGiftType : int;
enum class energyType : int;

ENUM(TopMenuRetureState, Setting, Return, None);
/// Which of the buttons that sell something work.
ENUM(TopMenuInfoButtonState, All, Energy, Shop, None);

/// The bar along the top of the menu windows, shared by all of them: a window opens it as it refreshes and closes it as
/// it leaves. Its colours, stamina and experience are those of the mode whose model the showcase has.
class TopMenu : public Component {
public:
    Weak<UIBtnBase> PlayerInfoBtn;
    /// From `Open` to `Close`.
    bool Active = false;

    static TopMenu& Instance();

    /// Without animation the buttons stay as they were.
    void Open(bool withAnim, TopMenuRetureState returnState, TopMenuInfoButtonState infoState);
    void Close(bool withAnim);
    void ShowReturn(bool show) { btnReturn->entity->SetActive(show); }
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void Update() override;
    void Listen();
    void BindButtons();

    void ShowMode();
    void ShowLevels();
    void ShowPlayer();
    void ShowPVPGold();
    void RefreshCurrentEnergy();
    void RefreshTimerText();
    void CheckMail();
    void SetButtons(TopMenuRetureState returnState, TopMenuInfoButtonState infoState);
    Tween Wipe(float width, float alpha);
    /// After the window has been resized the bar takes the canvas's new width; an opening wipe ends there at once.
    void FitWidth();

    /// Goes back, first asking whether to leave the skills window with a card that could still fill an empty slot.
    void OnReturn();
    bool AsksBeforeReturning();
    void OnPlayerInfo();
    void OnAddEnergy();
    void OnCards();

    Weak<TextFlash> goldNum, diamNum, pvpNum, cardNum;
    Weak<Label> lvNum, pvpLvNum, playerName, powerText, TimerText;
    Weak<Slider> expSli, pvpExpSli;
    Weak<Entity> vipIcon, mailRedPoint, CanClickMask, PVPContent;
    Weak<Image> HeadIcon, BG, Energy_Icon, Energy_IconAdd, ExpImage, downarrow, MaskImage;
    Ref<Sprite> PVE_Bg, PVP_Bg;
    Weak<Widget> MaskContent, contentRect;
    Weak<UIBtnBase> btnSetting, btnReturn, btnAddEnergy, mail_btn;
    Weak<UIBtnBase> coinButton, diamondButton, pvpButton, cardButton;

    /// The skills window, once it has been made.
    Weak<TalentUI> talentui;
    /// The seconds since the recovery time was written.
    float tempTimer = 0;
    /// The canvas width that the bar was last given.
    float fittedWidth = 0;
};

}  // namespace game
