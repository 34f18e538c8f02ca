#pragma once

#include "game/core/AsyncLoadProcess.h"
#include "game/core/BattleStatic.h"
#include "game/core/Singleton.h"
#include "game/data/enums/ShopEnums.h"

namespace game {

struct ShopAdRewardData;
struct PlayerShopAdRewardData;

/// One ladder of the shop's ad rewards: the current step, and the ads watched on it.
class ShopAdReward : public Object {
public:
    /// Empty when the tables lack the step.
    Ref<ShopAdRewardData> data;
    int curIndex = 0;
    int curAdCount = 0;

    void Init(const Ref<ShopAdRewardData>& row, int index, int count);
    /// Counts an ad, moving on to the next step when this one is complete.
    void OnWatchAdEnd();
    /// Takes the amounts of that chapter for the current step.
    void UpdateData(int chapterId, int index);
    /// The last step has been paid.
    bool isGetOver() const;
};

/// The shop's ladders of rewards for watched ads. They start again at the first step on the first start after
/// 05:00, and take the amounts of the nearest chapter.
class ShopAdRewardSystem : public Singleton<ShopAdRewardSystem> {
public:
    /// The red dot of the shop's ad tab: set when the special offers renew, cleared when the tab is shown.
    static inline RunStatic<bool> isClickShopAdFreeRedDot{false};
    OrderedMap<ShopAdRewardType, Ref<ShopAdReward>> dic;

    void Init(const Ref<AsyncLoadProcess>& process);
    void CheckNewDay();
    void SetPlayerShopAdRewardDataOnNewDay();
    void RefreshDic();
    void ResetDic();
    /// Empty, with an error logged, when the tables lack that step.
    static Ref<ShopAdRewardData> GetShopAdRewardData(int chapterId, ShopAdRewardType type, int index);
    static Ref<PlayerShopAdRewardData> GetPlayerShopAdRewardData(ShopAdRewardType type);
    /// Counts an ad of that ladder, and pays the step it completes, times `value`.
    void OnWatchAdEnd(ShopAdRewardType type, float value);
    static void GetReward(const ShopAdRewardData& data, float value);
    /// Keeps every ladder's step, with the amounts of the chapter just reached.
    void SetPlayerShopAdRewardDataOnNewChapter();
};

}  // namespace game
