#include "game/events/holiday/HolidayDays.h"

#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"
#include "game/sdk/ads/UIAdsController.h"

namespace game::HolidayDays {
namespace {

constexpr char kAdPlace[] = "holiday";

bool IsLaterDay(DateTime stamp) { return DateTime::Today() > stamp.Date(); }

Player& Profile() { return *Player::player; }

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

bool AdCanPlay() { return UIAdsController::Instance().CanPlay(RewardAdsType::Holiday); }

void ShowAd(Completion<> reward) {
    UIAdsController::Instance().ShowAds(RewardAdsType::Holiday, kAdPlace, std::move(reward));
}

}  // namespace game::HolidayDays
