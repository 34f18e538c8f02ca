#pragma once

#include "engine/ui/Forward.h"
#include "game/activities/rank/ActionList.h"
#include "game/ui/framework/UIViewBase.h"

namespace game {

class DifLevelItem;
class TemplatePool;
class UIBtnBase;
class WeaponInfo;
struct MagickaDifData;

/// Every difficulty in table order, each open one chosen with a tap once the weapon is fit for it.
class GVEDifSelectPopWin : public UIViewBase {
public:
    Weak<Entity> itemTemplate, content;

    void Describe(Fields& fields) override;
    void OnChildStart() override;
    /// An optional bool: whether the newest open difficulty plays its unlock.
    void Refresh(const Args& args) override;
    void OnPhysicalBack() override;
    void OnCloseStart() override;

    const List<Ref<DifLevelItem>>& Items() const { return items; }

private:
    List<Ref<MagickaDifData>> sqldata;
    Ref<TemplatePool> pool;
    List<Ref<DifLevelItem>> items;
};

/// Says that the weapon is too weak for a difficulty and offers the remedy: wearing a stronger weapon, upgrading the
/// parts of this one, or the store.
class GVEChallengePopUI : public UIViewBase {
public:
    Weak<Label> needDamageText, equipText;
    Weak<UIBtnBase> equipBtn, upgradeBtn, weaponBtn;

    Ref<WeaponInfo> recommondWeapon;
    bool PartUp = false;
    Completion<> callback;
    Ref<MagickaDifData> needData;

    void Describe(Fields& fields) override;
    void OnChildStart() override;
    /// Up to four arguments in any order, told apart by their types, as `GVEChallengePopUIArgs` packs them.
    void Refresh(const Args& args) override;
    void OnPhysicalBack() override;

private:
    void Equip();
    void Upgrade();
    void GoToWeapons();
};

/// A short search for two fellow defenders, after which a point of stamina is spent and the battle entered. The
/// player cannot close it: it ends in the battle, in the network error, or when the game has been away too long.
class GVEEnterGamePopWin : public UIViewBase {
public:
    /// Seconds that the game may spend in the background while the search runs.
    static constexpr double kMostSecondsAway = 10;

    Weak<Label> titleText, playersText;

    /// The search's outcome, which the window's steps wait on.
    Chain<> onEnterSuccess, onEnterFailed;
    bool enterSuccess = false;

    void Describe(Fields& fields) override;
    void Refresh(const Args& args) override;
    void OnPhysicalBack() override {}
    void OnCloseStart() override;

    /// Whether the background handler is registered; it must not outlive the search.
    bool IsWatchingBackground();

private:
    void StartMatching();
    Routine Matching();
    void ShowPlayers(int found);
    void EnterBattleSuccess() { onEnterSuccess(); }
    void EnterBattleFailed() { onEnterFailed(); }
    void EnterGame();
    void EnterFailed();
    void OnBackApplication(double secondsAway);
    /// Ends the search with the network error.
    void Abandon();
    void StopWatchingBackground();

    Ref<ActionList> lists;
    RoutineHandle matching;
};

}  // namespace game
