/*
 * Runs the privilege card from one player record that holds its start, its end, the next claim
 * time and the claimed flag. Buying pays at once, then either extends a running card or starts a
 * new one and claims its first day through GetDailyReward. Init has to run at loading, since it
 * clears a claimed flag that has expired and raises the pop-up flag. Times come from the server
 * clock.
 */
#include "game/events/PrivilegeCardSystem.h"

#include <cmath>

#include "game/core/GameDebug.h"
#include "game/core/time/TimeUtil.h"
#include "game/data/enums/ShopEnums.h"
#include "game/data/store/DataMgr.h"
#include "game/data/tables/PlayerShopTables.h"
#include "game/data/tables/RewardTables.h"
#include "game/gve/GameData.h"

namespace game {
namespace {

DateTime Now() { return TimeUtil::GetServerTimeNow(); }
Ref<PlayerPrivilegeCardData> Record() { return Table<PlayerPrivilegeCardData>().Where(); }
void Save() { Table<PlayerPrivilegeCardData>().Update(Record()); }

// Amounts of 0 or less give no line, so a card without stamina pays and shows diamonds alone.
List<RewardLine> LinesOf(int diamonds, int stamina) {
    List<RewardLine> lines;
    if (stamina > 0) lines.Add(RewardLines::Amount(RewardType::Vigor, stamina));
    if (diamonds > 0) lines.Add(RewardLines::Amount(RewardType::Diamond, diamonds));
    return lines;
}

}  // namespace

void PrivilegeCardSystem::Init(const Ref<AsyncLoadProcess>& process) {
    // The flag is cleared before IsDailyRewardOpen reads it below; otherwise yesterday's claim
    // would hide today's reward. The record must already exist here.
    if (Record()->isReward && Now() >= Record()->canRewardTime) {
        Record()->isReward = false;
        Save();
    }
    if (IsDailyRewardOpen()) PrivilegeCardSystem::isPopPrivilegeCard = true;
    process->SetComplete();
}

Ref<PrivilegeCardData> PrivilegeCardSystem::GetPrivilegeCardData(int iapId) {
    const auto card =
        Table<PrivilegeCardData>().Where([=](const PrivilegeCardData& row) { return row.iapId == iapId; });
    if (!card) GameDebug::LogError("配置找不到iapId = {}的数据", iapId);
    return card;
}

Ref<PrivilegeCardData> PrivilegeCardSystem::GetPrivilegeCardData(PrivilegeCardType type) {
    return Table<PrivilegeCardData>().Where([type](const PrivilegeCardData& row) { return row.type == type; });
}

List<RewardLine> PrivilegeCardSystem::DailyLines() {
    // The amounts come from the week card's row, so the table must have one even for a player who
    // bought the month card.
    const Ref<PrivilegeCardData> week = GetPrivilegeCardData(PrivilegeCardType::Week);
    return LinesOf(week->dailyDiamondReward, week->dailyVigorReward);
}

bool PrivilegeCardSystem::IsInEffect() const { return Now() < Record()->endTime; }

bool PrivilegeCardSystem::IsDailyRewardOpen() const { return IsInEffect() && !Record()->isReward; }

// An expired card gives a negative span, which is raised to 0.
int PrivilegeCardSystem::GetRemainDays() const { return std::max((Record()->endTime - Now()).Days(), 0); }

void PrivilegeCardSystem::OnBuyPrivilegeCard(PrivilegeCardType type, float percent) {
    const DataMgr::SaveScope saving;
    const Ref<PrivilegeCardData> card = GetPrivilegeCardData(type);
    // With a percent of 0.5, 300 diamonds become 1.5 * 300 = 450. The product is rounded to a
    // whole number, not cut off.
    const int diamonds = static_cast<int>(std::nearbyint((1 + percent) * static_cast<float>(card->nowDiamondReward)));
    for (const RewardLine& line : LinesOf(diamonds, card->nowVigorReward)) RewardLines::Grant(line);
    onBuyPrivilegeCard(card->nowDiamondReward, card->nowVigorReward);

    const Ref<PlayerPrivilegeCardData> record = Record();
    if (IsInEffect()) {
        // Extending leaves the claim time and flag alone, so it gives no second reward for the
        // day.
        record->endTime = record->endTime.AddDays(card->days);
        return Save();
    }
    record->startTime = record->canRewardTime = Now().Date();
    // Days count from midnight: 7 days bought on the 10th at 15:00 end on the 16th at 23:59:59,
    // the purchase day included.
    record->endTime = record->startTime.AddDays(card->days).AddSeconds(-1);
    record->isReward = false;
    // The claim time was set to today's midnight, so this claim goes through, and it also saves
    // the new record.
    GetDailyReward();
}

void PrivilegeCardSystem::GetDailyReward() {
    const DataMgr::SaveScope saving;
    const Ref<PlayerPrivilegeCardData> record = Record();
    // The claim time is what stops a second claim on the same day; it moves to the next midnight
    // below.
    if (!IsInEffect() || Now() < record->canRewardTime) return;
    record->isReward = true;
    record->canRewardTime = Now().Date().AddDays(1);
    Save();

    for (const RewardLine& line : DailyLines()) RewardLines::Grant(line);
    const Ref<PrivilegeCardData> week = GetPrivilegeCardData(PrivilegeCardType::Week);
    onGetDailyReward(week->dailyDiamondReward, week->dailyVigorReward);
}

// Hands out a reference to the system's own flag, so a write through GameData changes it for both.
bool& GameData::isPopPrivilegeCard() { return PrivilegeCardSystem::isPopPrivilegeCard; }

}  // namespace game
