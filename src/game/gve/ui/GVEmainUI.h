#pragma once

#include "engine/ui/Forward.h"
#include "game/ui/framework/UIViewBase.h"

namespace game {

class HolidayUIItem;
class UIBtnBase;
struct MagickaDifData;

/// The lobby's rules that need none of its widgets.
namespace GVELobbyRules {

/// The lobby's entries open as the player finishes defence battles: the suits after the first, the magicka after the
/// second, the season's rewards after the third.
inline constexpr int kBattlesForSuits = 1;
inline constexpr int kBattlesForMagicka = 2;
inline constexpr int kBattlesForSeasonAwards = 3;

/// The difficulty button calls for a look while the list holds rows that the player has not seen, while the chosen
/// difficulty is beyond the weapon, or until the hint has been read.
bool ShowDifTip(int seenRows, int rows, bool canEnter, bool tipRead);

}  // namespace GVELobbyRules

/// The defence lobby: the difficulty, the weapon, the suits and the magicka, and the way into a defence battle. On the
/// first visit of an installation a short opening scene plays before the lobby can be used.
class GVEmainUI : public UIViewBase {
public:
    Weak<UIBtnBase> magickaBtn, weaponBtn, enterBtn, equipmentBtn, activityBtn, rankAwardBtn, shopBtn, continueBtn,
        adsBtn;
    /// Opens the difficulty selection.
    Weak<UIBtnBase> difBtn;
    Weak<Entity> magickaLock, equipmentLock, magickaRedPoint, roleRedPoint, freePurchaseRedPoint, difTip;
    Weak<Image> difIcon;
    Weak<Label> difText;
    /// The opening scene of the first visit.
    Weak<Entity> aniPanel;
    Weak<HolidayUIItem> holidayUIItem;

    void Describe(Fields& fields) override;
    void OnChildStart() override;
    void OnHide() override;
    void Refresh(const Args& args) override;
    void OnPhysicalBack() override;
    void OnCloseStart() override;

    /// Raises the difficulty button to where the tutorial points at it, or puts it back in its place.
    void RefreshDifPos(bool guide);
    /// Whether the current weapon is strong enough for a difficulty; empty asks of the selected one.
    static bool CanEnterGame(const Ref<MagickaDifData>& data = nullptr);

    void EnterMagicka();
    void EnterWeapon();
    /// Opens the difficulty list, which marks its rows and its hint as seen.
    void SelectDif();
    /// The weapon must be fit for the difficulty and a point of stamina must be left before the search starts.
    void EnterGame();
    void JumpEquipment();
    void JumpActivity();
    void JumpRankAward();
    void BtnPackagesClick();
    void OnClickAdsButton();
    /// Ends the opening scene.
    void DisableAni();

private:
    void PlayFirstAni();
    Routine ShowContinueLater();
    /// The tutorial's overlay stays out of the opening scene.
    static void ShowGuide(bool shown);
    void OpenTopMenu();
    void RefreshLocks();
    void RefreshAdsButton();
    void RefreshRedPoint();
    void RefreshDifUI();
    void CheckHoliday();
    void StartHoliday(const std::string& clockName);
    void EndHoliday(const std::string& name);
    bool CheckPlayerWeapon();

    RoutineHandle continueLater;
};

}  // namespace game
