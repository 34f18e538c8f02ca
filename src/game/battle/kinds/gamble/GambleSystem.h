#pragma once

#include "game/battle/kinds/gamble/GambleRewards.h"
#include "game/core/AsyncLoadProcess.h"
#include "game/core/Singleton.h"
#include "game/data/tables/PlayerActivityTables.h"

namespace game {

/// A run at the shooting range. Each of a hundred rings has four targets: a reward is banked and the run climbs, the
/// empty one ends it unless the player revives. They may leave with the bank at any time. The run survives a restart.
class GambleSystem : public Singleton<GambleSystem> {
public:
    static constexpr int kLastRing = 100;

    RoundReward roundRewards;
    CurrentReward currentReward;
    bool isInGamble = false;
    /// This entry continues a stored run.
    bool isContinue = false;
    /// The next shot is the first after a revive.
    bool diamondReveive = false;
    /// False from a shot's result until the next ring may be shot at.
    bool EffectiveHit = false;

    void Init(const Ref<AsyncLoadProcess>& process);

    /// The stored run: its ring, state, spending and flags.
    static const PlayerGamble& Run();
    /// Despite its name, true once the mode is open.
    static bool IsLock();
    /// The day's free entry is available.
    static bool IsFirstTime();
    /// No run was ever finished.
    static bool IsFirstTimeGamble() { return Run().isFirst; }
    /// The last ring is won.
    static bool StopAutomatic() { return Run().currentRingNum > kLastRing; }

    void StartNewRound();
    const List<Ref<GambleRewardItem>>& GetCurrentRoundRewardList() const { return roundRewards.rewards; }
    /// Swaps a target's reward with the next one's.
    void ExchangeRewardIndex(int index);
    /// A target was shot; false when it was the empty one.
    bool OnRoundResult(int index);

    static int64_t ResurrectionDiamond();
    /// After the player has paid for it.
    void DiamondReviveBack();
    /// Gives back what a first run cost.
    static void FirstExitBackDiamond();

    /// The banked diamonds, with the spent ones on a first run and twice those for a cleared range.
    int64_t AllDiamond() const;
    /// Ends the run and pays it, once.
    void SaveGambleEndData();
    /// The prize window's payout, with the end of the first run; false when there is nothing left to take.
    bool TakePrize();
    /// The run has been paid out, and waits only to be left.
    static bool IsPaid() { return Run().ClearData; }
    /// A shot has hit the empty target, and the run waits for a revive or a quit.
    static bool IsWaitingAfterLoss() { return Run().isOpenDieUI; }
    /// Shows what was paid, then each weapon, then leaves.
    void ResultRward();
    void ClearGambleData();

    static void SetGambleState(GambleState state);
    static void SaveEntranceTicket(int count);
    /// The day's free entry is taken until then.
    static void SaveFreeEntry(DateTime nextFreeTime);
    static void StatisticsCostDiamond(int64_t cost);
    static void StatisticsReviveTimes();
    static void SaveRingNum(int ring);
    static void SaveFirstEnter();
    static void SaveOpenDieUI(bool isOpen);
    static void SaveClearData(bool isClear);

private:
    void Store() const;
    void Lose();
    Routine AnnounceReward(Ref<GambleRewardItem> item, int convertedWeapon);
    void ExitBattleGetReward();
    void ShowWeapon();
    Routine ShowWeaponLater(int weaponId);

    int weaponOpenTimes = 0;
    /// What the payout gave.
    CurrentReward paid;
    /// The closing sequence has begun.
    bool isClosing = false;
};

}  // namespace game
