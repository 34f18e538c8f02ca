/*
 * Keeps one activity's points in step with their stored row and finds the milestone they stand in.
 * SetIntegral caps the points, holds them in memory and writes them at once. The milestones are
 * read once, at construction, while claims are looked up in the table at each call.
 */
#include "game/pvp/activity/PVPActivityInfo.h"

#include "game/data/store/DataMgr.h"
#include "game/data/tables/PlayerActivityTables.h"

namespace game {

namespace {

List<Ref<PVPRewardData>> RewardsOf(PVPActivityEnum type) {
    return Table<PVPRewardData>().WhereList([type](const PVPRewardData& reward) { return reward.type == type; });
}

}  // namespace

// Type() reads data, so data has to stay declared before Rewards: members are initialized in the
// order of their declaration.
PVPActivityInfo::PVPActivityInfo(Ref<PVPActivityData> row) : data(std::move(row)), Rewards(RewardsOf(Type())) {
    SetIntegral(0);
}

PVPActivityInfo::PVPActivityInfo(Ref<PVPActivityData> row, int stored)
    : data(std::move(row)), playerIntegral(stored), Rewards(RewardsOf(Type())) {}

void PVPActivityInfo::SetIntegral(int n) {
    // With a cap of 100, adding 20 to 90 stores 100.
    playerIntegral = Cap() <= n ? Cap() : n;
    const PVPActivityEnum type = Type();
    Table<PlayerActivityInfoData>().Upsert(
        [type](const PlayerActivityInfoData& row) { return row.ActivityType == type; },
        [&](PlayerActivityInfoData& row) {
            row.Integral = playerIntegral;
            row.ActivityType = type;
        });
}

Ref<PlayerActivityInfoData> PVPActivityInfo::GetSqlDB() const {
    const PVPActivityEnum type = Type();
    return Table<PlayerActivityInfoData>().Where(
        [type](const PlayerActivityInfoData& row) { return row.ActivityType == type; });
}

Ref<PlayerActivityRewardData> PVPActivityInfo::ClaimOf(const PVPRewardData& reward) const {
    const int id = reward.ID;
    return Table<PlayerActivityRewardData>().Where(
        [id](const PlayerActivityRewardData& row) { return row.RewardID == id; });
}

Ref<PVPRewardData> PVPActivityInfo::RewardHolding(int points) const {
    return Rewards.Find([points](const Ref<PVPRewardData>& reward) {
        // The upper end belongs to the next milestone: with spans of 100 to 200 and 200 to 300,
        // 200 points are in the second.
        return reward->condition <= points && points < reward->nextCondition;
    });
}

Ref<PVPRewardData> PVPActivityInfo::GetNextReward() const {
    const Ref<PVPRewardData> current = GetCurrentReward();
    if (!current) return nullptr;
    const int at = Rewards.IndexOf(current);
    return at + 1 < Rewards.Count() ? Rewards[at + 1] : nullptr;
}

}  // namespace game
