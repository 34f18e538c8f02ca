#pragma once

#include "game/data/tables/PVPTables.h"

namespace game {

struct PlayerActivityInfoData;
struct PlayerActivityRewardData;

/// One timed PVP activity: its row, the player's points in it and whether it runs now. The points are stored at every
/// change; the milestones are its rows of `PVPRewardData`, in table order.
class PVPActivityInfo : public Object {
public:
    Ref<PVPActivityData> data;
    int playerIntegral = 0;
    /// Where the result's activity panel counts up from.
    int playerIntegralInActitvity = 0;
    bool IsRuning = false;
    /// The end of its running period.
    DateTime EndTime;
    /// The start of its coming period, while it is the next to run.
    DateTime WaitStartTime;
    List<Ref<PVPRewardData>> Rewards;

    /// Without stored points: stores a row of 0.
    explicit PVPActivityInfo(Ref<PVPActivityData> row);
    /// With the points that its stored row holds; writes nothing.
    PVPActivityInfo(Ref<PVPActivityData> row, int stored);

    PVPActivityEnum Type() const { return data->GetEnumType(); }
    int PlayerIntegral() const { return playerIntegral; }
    void SetPlayerIntegral(int points) { playerIntegral = points; }
    /// The most points it counts: the row's cap, whole.
    int Cap() const { return static_cast<int>(data->max); }

    /// Sets and stores the points, held at the cap.
    void SetIntegral(int n);
    void AddIntegral(int n) { SetIntegral(playerIntegral + n); }
    bool IsPlayerIntegralFull() const { return data->max <= static_cast<float>(playerIntegral); }
    Ref<PlayerActivityInfoData> GetSqlDB() const;
    /// The claims of one milestone; empty before its first.
    Ref<PlayerActivityRewardData> ClaimOf(const PVPRewardData& reward) const;

    /// The milestone whose span holds the points; empty when none does.
    Ref<PVPRewardData> GetCurrentReward() const { return RewardHolding(playerIntegral); }
    Ref<PVPRewardData> GetLastReward() const { return RewardHolding(playerIntegralInActitvity); }
    /// The one after the current; empty when that is the last or there is none.
    Ref<PVPRewardData> GetNextReward() const;

private:
    Ref<PVPRewardData> RewardHolding(int points) const;
};

}  // namespace game
