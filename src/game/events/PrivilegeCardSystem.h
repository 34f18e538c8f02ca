#pragma once

#include "game/core/AsyncLoadProcess.h"
#include "game/core/BattleStatic.h"
#include "game/core/Singleton.h"
#include "game/events/RewardLine.h"

namespace game {

struct PrivilegeCardData;
enum class PrivilegeCardType : int;

/// The week and month cards, which pay once when bought and then once a day while they run.
class PrivilegeCardSystem : public Singleton<PrivilegeCardSystem> {
public:
    /// The card's daily reward is waiting.
    static inline RunStatic<bool> isPopPrivilegeCard{false};
    /// Both get the diamonds and the stamina.
    Chain<int, int> onBuyPrivilegeCard;
    Chain<int, int> onGetDailyReward;

    void Init(const Ref<AsyncLoadProcess>& process);

    /// Empty when there is no such card.
    static Ref<PrivilegeCardData> GetPrivilegeCardData(int iapId);
    static Ref<PrivilegeCardData> GetPrivilegeCardData(PrivilegeCardType type);
    /// What a day pays, whichever card was bought.
    static List<RewardLine> DailyLines();

    bool IsInEffect() const;
    bool IsDailyRewardOpen() const;
    /// Whole days, so 0 on the last one.
    int GetRemainDays() const;

    /// Starts the card, or lengthens a running one. `percent` is a bonus on the diamonds, as a ratio.
    void OnBuyPrivilegeCard(PrivilegeCardType type, float percent);
    void GetDailyReward();
};

}  // namespace game
