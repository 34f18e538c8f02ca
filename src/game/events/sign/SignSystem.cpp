#include "game/events/sign/SignSystem.h"

#include "game/app/GameHooks.h"
#include "game/core/ConstKey.h"
#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"
#include "game/data/store/LocalFileMgr.h"
#include "game/data/tables/PlayerActivityTables.h"
#include "game/data/tables/PlayerCampaignTables.h"
#include "game/data/tables/RewardTables.h"
#include "game/events/holiday/HolidaySystem.h"
#include "game/guide/GuideSystem.h"
#include "game/gve/GameData.h"
#include "game/sdk/PayStatistics.h"
#include "game/ui/framework/PopWinCtrl.h"

namespace game {
namespace {

constexpr int kFirstCycle = 1;
constexpr int kLaterCycles = 2;
constexpr int kDueHour = 5;
/// An absence of more days than this forfeits the PVP activity points.
constexpr int kLongAbsence = 20;

bool IsTutorialDone() {
    return static_cast<bool>(Table<PlayerGuideData>().Where(
        [](const PlayerGuideData& row) { return row.guideID == guides::kFirstBlackList && row.station == 1; }));
}

}  // namespace

void SignSystem::Init(const Ref<AsyncLoadProcess>& process) {
    GameHooks::OnAllInitComplete += {this, [] { SignMgr::Instance().Initialize(); }};
    GameHooks::OnGameInit += {this, [] { SignMgr::Instance().PopUp(); }};
    process->SetComplete();
}

List<Ref<SignIn>> SignSystem::GetItems(int id) {
    const bool endsFirstCycle = id == kFirstRow + kCycleDays - 1;
    const int cycle = endsFirstCycle || Table<SignIn>().WithID(id)->state == kLaterCycles ? kLaterCycles : kFirstCycle;
    return Table<SignIn>().WhereList([cycle](const SignIn& row) { return row.state == cycle; });
}

void SignSystem::SetSignInTimeAndID(int SignInID, int time) {
    Player::player->Write(&PlayerData::SignTime, DateTime::Today().AddDays(1).AddHours(kDueHour));
    Player::player->Write(&PlayerData::SignInID, SignInID);
    Player::player->Write(&PlayerData::time, time);
}

void SignSystem::ConsoleSetSignInTime() {
    Player::player->Write(&PlayerData::SignTime, DateTime::Today().AddHours(kDueHour));
}

void SignMgr::Initialize() {
    CheckLoginDay();
    isDue = DateTime::Now() > Player::player->data->SignTime.Date().AddHours(kDueHour);
    if (isDue && IsTutorialDone()) SignSystem::SignAndSpecialUIPop = SignSystem::isPopSign = true;
}

void SignMgr::PopUp() const {
    const HolidaySystem& holidays = HolidaySystem::Instance();
    if (!isDue && holidays.isHoliday && !holidays.IsInHoloday(HolidayType::Halloween_2022))
        PopWinCtrl::Instance().PushPopWin(WinName::SubpageUI, WinName::HalloweenPopUI);
}

void SignMgr::CheckLoginDay() {
    Player& player = *Player::player;
    // The day of the streak and the count of days are saved in one step: the second, left behind, would be lost, since
    // the day is then already counted.
    const DataMgr::SaveScope saving;
    const int daysAway = (DateTime::Today() - player.data->LoginTime.Date()).Days();
    if (daysAway > kLongAbsence) Table<PlayerActivityInfoData>().UpdateAll({{"Integral", 0}});
    if (daysAway > 0) {
        player.SetLoginTime(daysAway == 1 ? player.data->LoginDay + 1 : 1);
        player.SetTotalLoginTime(player.data->totalLoginDay + 1);
    }
    if (LocalFileMgr::GetInt(ConstKey::FirstLoginTime, 0) != 1) {
        LocalFileMgr::SetInt(ConstKey::FirstLoginTime, 1);
        PayStatistics::UpdateFirstLoginTime();
    }
}

bool& GameData::SignAndSpecialUIPop() { return SignSystem::SignAndSpecialUIPop; }
bool& GameData::isPopSign() { return SignSystem::isPopSign; }

}  // namespace game
