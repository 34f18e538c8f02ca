#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/controls/Slider.h"
#include "game/campaign/select/SelectCommon.h"
#include "game/data/profile/ProfileEnums.h"
#include "game/ui/framework/UIViewBase.h"

namespace game {

struct PlayerInfoUIArgs {
    static constexpr WinName window = WinName::PlayerInfoUI;
    /// Shows the defence's side.
    bool gve;

    Args Pack() const { return {gve}; }
};

/// The player's profile: portrait and name, level, the equipped weapon's progress, arena figures, the PVP suit, and
/// how far the campaign has come. The character behind it can be shown in either lobby's suit.
class PlayerInfoUI : public UIViewBase {
public:
    void Describe(Fields& fields) override;
    void OnChildStart() override;
    void Refresh(const Args& args) override;
    void OnCloseStart() override;
    void OnCloseComplete() override;
    void OnPhysicalBack() override { UIController::Instance().Back(); }

    void RefreshHeadImage();
    void RefreshPlayerName();
    void RefreshLevelAndEXP();
    void RefreshPlayerWeapon();
    void SetPlayerInfo();
    void RefreshEquipment();
    void RefreshRank();
    void SetPVP() { SwitchMode(true); }
    void SetGVE() { SwitchMode(false); }
    /// "{0}%", or "%{0} " in Turkish.
    static std::string GetPerectStr();
    /// The main missions of the chapter that are complete, out of all of them.
    static std::pair<int, int> ChapterProgress(int chapterID);

private:
    void RefreshCampaign();
    void SwitchMode(bool pvp);
    void OpenChangeNamePOPWin();
    void OpenChangeHeadImagePOPWin();
    void OpenWeaponUI();
    void OpenEquipmentWin();
    void MovePlayPanel();
    void OnUidBtn();
    void SetFog(bool on);

    Weak<Image> headImage;
    Weak<UIBtnBase> headImageBtn, NameBtn;
    Weak<Label> PlayerName;
    Weak<Slider> expSli;
    Weak<Label> level, weaponname, weaponDamage;
    Weak<Image> leftWeaponImage, rightWeaponImage, WeaponImage, WeaponImage_mask;
    Weak<Label> percentage;
    Weak<UIBtnBase> WeaponBtn, EuqipmentBtn;
    Weak<Label> health, Defense, suitLevel, talentLevel;
    Weak<Entity> talentObj;
    Weak<Image> rank_icon;
    Weak<Label> cup, Rank_info, playCount, winCount, killCount, deadCount, kdaCount, MaxCount;
    Weak<Image> MaxRankicon;
    Weak<UIBtnBase> GVE_btn, PVP_btn;
    Weak<Entity> vipIcon;
    Weak<Label> playerUID;
    Weak<UIBtnBase> modeInfoBtn;
    Weak<Image> levelvalue;
    Weak<Label> maxLevel, progressArgs;
    Weak<UIBtnBase> uidBtn;

    bool ispvp = true;
    /// The character on show when the screen was last refreshed; kept, never read.
    UIplayerName modelName{};
    bool fogWas = false;
    bool eagleWasShown = false;
};

}  // namespace game
