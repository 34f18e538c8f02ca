#pragma once

#include "game/core/Singleton.h"
#include "game/data/enums/GVEEnums.h"

namespace game {

class TaskBase;
struct MagickaDifData;

/// The selections and flags that screens and battles leave for one another, under the names they share. Each is kept
/// by the class whose rule reads it, named beside each below, and each name here is defined beside the flag it reaches.
/// Nothing here is saved.
class GameData : public Singleton<GameData> {
public:
    // Developer switches
    /// `DeveloperSwitches::SelectLevel`.
    static bool& SelectLevel();
    /// `GuideSystem::guideTrigger`, `guideTrue`.
    static bool& guideTrigger();
    static bool& guideTrue();
    /// `HolidaySystem::holidaySwitch`.
    static bool& holidaySwitch();
    /// `DeveloperSwitches::GMTime`.
    static bool& GMTime();

    /// `UI3DManager::updateWeaponPart`.
    static bool& updateWeaponPart();
    /// `GuideSystem::OnlyKey`.
    static int& OnlyKey();
    /// `UICommpont::CantDownCloudUserInfoConfirm`.
    static bool& CantDownCloudUserInfoConfirm();
    /// The rank task that the coming match is played for, which the arena keeps (`PVPController`).
    static Ref<TaskBase>& battleShowTask();

    /// Which figure the showcase holds: `UI3DManager::ispvp`, `ispve`, `isgve`.
    static bool& ispvp();
    static bool& ispve();
    static bool& isgve();

    // Pop-ups that are due, or were shown, in this run
    /// `SignSystem::SignAndSpecialUIPop`, `isPopSign`.
    static bool& SignAndSpecialUIPop();
    static bool& isPopSign();
    /// `SavingPotController::needPigPop`, `isPopPig`, `isPopPigIsNotNull`, `isPopPigisNull`, `isClickGodPigRedDot`.
    static bool& needPigPop();
    static bool& isPopPig();
    static bool& isPopPigIsNotNull();
    static bool& isPopPigisNull();
    static bool& isClickGodPigRedDot();
    /// `SpeacialSystem::isPopSpecial`.
    static bool& isPopSpecial();
    /// `PrivilegeCardSystem::isPopPrivilegeCard`.
    static bool& isPopPrivilegeCard();
    /// `NewSignSystem::isPopNewSign`.
    static bool& isPopNewSign();
    /// `ShopAdRewardSystem::isClickShopAdFreeRedDot`.
    static bool& isClickShopAdFreeRedDot();
    /// No window offers a weapon to try, so nothing sets or reads it.
    bool isPopTryWeapon = false;

    /// The defence's difficulty: `GVEController::currentSelectGVEMode`, `CurrentSelectGVEMode`,
    /// `CurrentSelectGVEDifData`.
    static GVELevelMode& currentSelectGVEMode();
    static GVELevelMode CurrentSelectGVEMode();
    static Ref<MagickaDifData> CurrentSelectGVEDifData();

    /// The talent prices: `TalentUI::TalentBuyBaseGold`, `TalentBuyAddGold`.
    static int TalentBuyBaseGold();
    static int TalentBuyAddGold();
};

}  // namespace game
