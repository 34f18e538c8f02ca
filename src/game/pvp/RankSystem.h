#pragma once

#include "game/core/AsyncLoadProcess.h"
#include "game/core/Singleton.h"
#include "game/data/tables/RankTables.h"

namespace game {

/// A tier of the ladder.
using RankInfo = RankData;

/// The cup ladder: where a count of cups places the player, and how a match moves them. Some thresholds are crossed
/// only by winning a series, and the first loss that would demote is forgiven. All that changes is in the player's
/// profile.
class RankSystem : public Singleton<RankSystem> {
public:
    enum class SeriesResult { Undecided = 0, Won = 1, Lost = 3 };

    /// By rising threshold.
    List<Ref<RankInfo>> AllRank;
    /// The tier before the last cup change.
    Ref<RankInfo> oldInfo;

    void Init(const Ref<AsyncLoadProcess>& process);

    Ref<RankInfo> CurrentRankInfo() const;
    int CurrentRankID() const { return CurrentRankInfo()->ID; }
    /// The player's tier at that count: during a series, the one below the contested threshold.
    Ref<RankInfo> CheckPlayerRankInfo(int num) const;
    /// The tier that the count reaches; empty below the first.
    Ref<RankInfo> CheckRankInfo(int num) const;
    /// The tier to rise into. With `isMaxCup`, a count on a threshold is still rising into that one.
    Ref<RankInfo> CheckNextRankInfo(int num, bool isMaxCup) const;
    Ref<RankInfo> GetRankInfo(int ID) const;
    Ref<RankInfo> GetRankInfoByRankLevel(int rankLevel) const;
    int GetMaxCupData() const { return AllRank.Last()->cup; }
    static bool CheckisPromotion();

    /// Applies a match's cup change and returns the new count.
    int ChangeCup(int num);
    /// Opens what the best count so far has earned.
    static void CheckModeUnlock();
    /// Charges a match that was left without a result as a last place.
    void TryForceLose();

private:
    void PlaySeriesMatch(int num, const Ref<RankInfo>& next);
    SeriesResult CheckUpLevel(int addCupNum, const Ref<RankInfo>& info);
    int CupsAfterLoss(int cups) const;
    int CupsAfterWin(int cups, const Ref<RankInfo>& next) const;
};

}  // namespace game
