#pragma once

#include "game/core/Singleton.h"
#include "game/data/enums/CampaignEnums.h"
#include "game/progression/weapons/WeaponInfo.h"

namespace game {

/// One tier of the offer after a daily mission.
struct DailyMissionRecommandDiscountData {
    /// Seconds that must be left on the mission's clock.
    int from = 0;
    float discount = 0;
};

/// The offer after a won daily mission: the faster the finish, the larger the discount.
class DailyMissionRecommandData : public Object {
public:
    /// For a fast, a middling and a slow finish.
    DailyMissionRecommandDiscountData data1, data2, data3;
    DailyMissionRecommandDiscountData currentData;
    PurchaseType purchaseType;
    int RemainTime;
    Ref<WeaponInfo> weaponInfo;

    DailyMissionRecommandData(const Ref<WeaponInfo>& weaponInfo, int totalTime, int currentTime);
};

/// Decides which weapon is offered after a campaign battle and at what discount, and which one a mission lends.
class RecommandWeaponController : public Singleton<RecommandWeaponController> {
public:
    /// Counts a win, and queues the offer that is due behind the result window.
    void OnBattleResult(bool result);
    void PushWin(ModeType modeType, int chapterIndex);
    void PushLose(ModeType modeType, int chapterIndex);
    /// The largest discount at which that many diamonds still do not pay the price; 0 when there is none.
    static float WinDiscount(int64_t price, int64_t diamonds);
    static bool JudgeRecommandWeapon(const WeaponInfo& weapon, WeaponType weaponType, int chapterIndex,
                                     bool needUnOwned, bool isIap = false);
    static void RecommandWeapon(const Ref<WeaponInfo>& weaponInfo, float discount);
    /// The player declined: the offer's discount ends.
    static void GiveUpRecommandWeapon(const Ref<WeaponInfo>& weaponInfo);

    /// The weapon that the daily mission lends or, when not `isDaily`, the one to try out.
    Ref<WeaponInfo> RecommandDailyMissionWeapon(bool isDaily) const;
    /// An unowned copy with every part at its last normal level.
    Ref<WeaponInfo> RecommandChristmasWeapon(int weaponId) const;
    static WeaponType GetNextRecommandWeaponType(WeaponType type);
    static WeaponType DailyMissionLastRecommandeWeaponType();
    static void SaveDailyMissionLastRecommandeWeapon(WeaponType type);
    static int DailyGetChapterIndex();
    static bool IsBuyEndWeaponGift();
    static bool DailyMissionPurchaseLimit(const WeaponInfo& weapon);
    static bool RecommandWeaponPurchaseLimit(const WeaponInfo& weapon);
};

}  // namespace game
