/*
 * Keeps the daily counters behind the holiday tasks and answers whether a reward waits or an ad
 * can play. Each reset compares a stored time with today and does nothing on the same day.
 * IsClaimWaiting reads the counters as stored and runs no reset, so callers who need today's state
 * must reset first.
 */
#include "game/events/holiday/HolidayDays.h"

#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"
#include "game/data/tables/TaskTables.h"
#include "game/sdk/ads/UIAdsController.h"

namespace game::HolidayDays {
namespace {

constexpr char kAdPlace[] = "holiday";
// Rows of ActivityTaskData
constexpr int kThanksgivingPVPTask = 2;
constexpr int kThanksgivingGVETask = 3;
constexpr int kPVPTask = 6;
constexpr int kGVETask = 7;
constexpr int kWinsTask = 8;

// Compares calendar dates, not elapsed hours: a stamp from 23:50 counts as an earlier day at
// 00:05. A stamp from today or the future does not.
bool IsLaterDay(DateTime stamp) { return DateTime::Today() > stamp.Date(); }

Player& Profile() { return *Player::player; }

/// A row that the table lacks is never reached.
bool Reaches(int count, int taskRow) {
    const Ref<ActivityTaskData> task = Table<ActivityTaskData>().WithID(taskRow);
    // The goal itself counts: with infoNum 3, a count of 3 reaches it and 2 does not.
    return task && count >= task->infoNum;
}

}  // namespace

void ResetAds() {
    if (!IsLaterDay(Profile().data->ChristmasDiamtime)) return;
    const DataMgr::SaveScope saving;
    Profile().SetChristmastime(DateTime::Now());
    Profile().SetChristmasNum(0);
}

void ResetPVP() {
    if (!IsLaterDay(Profile().data->PvPFirstDaytime)) return;
    const DataMgr::SaveScope saving;
    Profile().SetPvPFirstDaytime(DateTime::Now());
    // Passes the negated count, so -3 when 3 are stored, where the other counters are given a
    // plain 0.
    Profile().SetPVPState(-Profile().data->PVPFirstNum);
    Profile().SetPVPGetReward(false);
}

void ResetGVE() {
    if (!IsLaterDay(Profile().GveOneDaytime)) return;
    Profile().SetGveOneDaytime(DateTime::Now());
    Profile().SetGetHalloweenGVEReward(false);
    Profile().SetGveOneDayCount(0);
}

void ResetChristmasWins() {
    if (!IsLaterDay(Profile().data->ChristmasBattletime)) return;
    const DataMgr::SaveScope saving;
    Profile().SetGetChristmasReward(false);
    Profile().SetChristmasBattleWin(0);
}

// True if at least one task is reached and unclaimed. The flag swaps the main task, chest or wins,
// and the table rows that hold the PVP and GVE goals.
bool IsClaimWaiting(bool thanksgiving) {
    const PlayerData& data = *Profile().data;
    const bool main = thanksgiving ? data.IsBuyChest && !data.BuyChestGetReward
                                   : Reaches(data.ChristmasBattleWinNum, kWinsTask) && !data.GetChristmasReward;
    const bool pvp = Reaches(data.PVPFirstNum, thanksgiving ? kThanksgivingPVPTask : kPVPTask) && !data.PVPGetReward;
    const bool gve = Reaches(Profile().GveOneDayCount, thanksgiving ? kThanksgivingGVETask : kGVETask) &&
                     !data.GetHalloweenGVEReward;
    return main || pvp || gve;
}

bool AdCanPlay() { return UIAdsController::Instance().CanPlay(RewardAdsType::Holiday); }

void ShowAd(Completion<> reward) {
    UIAdsController::Instance().ShowAds(RewardAdsType::Holiday, kAdPlace, std::move(reward));
}

}  // namespace game::HolidayDays
