#pragma once

#include "game/core/Singleton.h"
#include "game/data/enums/GVEEnums.h"

namespace game {

class TaskBase;
struct MagickaDifData;

/// Selections and flags that screens and battles leave for one another. Nothing here is saved.
class GameData : public Singleton<GameData> {
public:
    // Developer switches
    /// Level select steps freely between missions.
    bool SelectLevel = false;
    /// While false, a triggered tutorial completes at once.
    bool guideTrigger = true;
    bool guideTrue = false;
    bool holidaySwitch = false;
    bool GMTime = false;

    bool updateWeaponPart = false;
    int OnlyKey = 0;
    bool CantDownCloudUserInfoConfirm = false;
    /// The rank task that the coming match is played for, which the arena keeps (`PVPController`).
    static Ref<TaskBase>& battleShowTask();

    /// Which figure the showcase holds.
    bool ispvp = false;
    bool ispve = false;
    bool isgve = false;

    // Pop-ups that are due, or were shown, in this run
    bool SignAndSpecialUIPop = false;
    bool needPigPop = false;
    bool isPopPig = false;
    bool isPopSpecial = false;
    bool isPopTryWeapon = false;
    bool isPopSign = false;
    bool isPopPrivilegeCard = false;
    bool isPopNewSign = false;
    bool isPopPigIsNotNull = false;
    bool isPopPigisNull = false;
    bool isClickShopAdFreeRedDot = false;
    bool isClickGodPigRedDot = false;

    /// `none` until the player or `CurrentSelectGVEMode` chooses.
    GVELevelMode currentSelectGVEMode = GVELevelMode::none;

    /// The chosen difficulty; without a choice, the hardest that is open and that the equipped weapon is fit for.
    GVELevelMode CurrentSelectGVEMode();
    Ref<MagickaDifData> CurrentSelectGVEDifData();
    /// A difficulty opens when the one below it is won.
    static bool IsGVEModeOpen(GVELevelMode mode);

    /// The next talent costs the base, plus the step for every talent bought.
    static int TalentBuyBaseGold() { return 0; }
    static int TalentBuyAddGold();
};

}  // namespace game
