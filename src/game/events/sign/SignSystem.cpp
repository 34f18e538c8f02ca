/*
 * Loads the sign-in rewards at start-up, then leaves the rest to two hooks: one counts the login
 * day and works out whether a sign-in is due, the other may offer a holiday window. The result
 * passes through isDue into two static flags, which GameData hands out by reference. A claim is
 * stored in the profile, where SignTime decides when the next one is due. The login has to be
 * noted in Init, because CheckLoginDay measures the absence from it and the profile's own copy may
 * have moved by then.
 */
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
// Hours after midnight. A sign-in day therefore turns over at 05:00, while CheckLoginDay counts
// plain calendar dates.
constexpr int kDueHour = 5;
/// An absence of more days than this forfeits the PVP activity points.
constexpr int kLongAbsence = 20;

bool IsTutorialDone() {
    return static_cast<bool>(Table<PlayerGuideData>().Where(
        [](const PlayerGuideData& row) { return row.guideID == guides::kFirstBlackList && row.station == 1; }));
}

}  // namespace

void SignSystem::Init(const Ref<AsyncLoadProcess>& process) {
    // A repeated Init would otherwise list each reward twice.
    items.Clear();
    for (const Ref<SignIn>& row : Table<SignIn>().WhereList()) {
        items.Add({.type = row->type,
                   .time = row->time,
                   .num = row->num,
                   .state = row->state,
                   .ID = row->ID,
                   .icon = row->icon});
    }
    // The offers' refresh, a later step, counts a login day of its own and moves the login's time to now.
    SignMgr::Instance().NoteLastLogin();
    GameHooks::OnAllInitComplete += {this, [] { SignMgr::Instance().Initialize(); }};
    GameHooks::OnGameInit += {this, [] { SignMgr::Instance().PopUp(); }};
    process->SetComplete();
}

List<SignInItem> SignSystem::GetItems(int id) const {
    const int found = items.FindIndex([id](const SignInItem& each) { return each.ID == id; });
    if (found < 0) throw Error(fmt::format("The five-day sign-in has no reward {}", id));
    // The row that closes the first cycle already leads into the next one: 105 (101 + 5 - 1) has
    // state 1 but yields the rewards of state 2, while 104 still yields those of state 1. Rows of
    // state 2 stay in their own cycle, which is how it repeats. An id without a row throws.
    const bool endsFirstCycle = id == kFirstRow + kCycleDays - 1;
    const int cycle = endsFirstCycle || items[found].state == kLaterCycles ? kLaterCycles : kFirstCycle;
    return items.Where([cycle](const SignInItem& each) { return each.state == cycle; });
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
    // Only the date of SignTime matters, as its hour is replaced by 05:00. A claim on the 3rd
    // stores the 4th, so the next sign-in is due just after 05:00 on the 4th. A date that was
    // never set lies far in the past and is due at once.
    isDue = DateTime::Now() > Player::player->data->SignTime.Date().AddHours(kDueHour);
    SubPopUp();
}

void SignMgr::SubPopUp() const {
    // Flags are only raised here; when nothing is due they keep the value they have.
    if (isDue && IsTutorialDone()) SignSystem::SignAndSpecialUIPop = SignSystem::isPopSign = true;
}

void SignMgr::CheckFromHub() {
    constexpr int kLastEmptyYear = 999;
    // A claim stores a present-day year, so a year up to 999 means that SignTime was never set.
    if (!IsTutorialDone() || Player::player->data->SignTime.Year() > kLastEmptyYear) return;
    Initialize();
}

void SignMgr::PopUp() const {
    const HolidaySystem& holidays = HolidaySystem::Instance();
    if (!isDue && holidays.isHoliday && !holidays.IsInHoloday(HolidayType::Halloween_2022))
        PopWinCtrl::Instance().PushPopWin(WinName::SubpageUI, WinName::HalloweenPopUI);
}

void SignMgr::NoteLastLogin() {
    const PlayerData& profile = *Player::player->data;
    lastLogin_ = Login{profile.LoginTime, profile.LoginDay};
}

SignMgr::Login SignMgr::LastLogin() const {
    if (lastLogin_) return *lastLogin_;
    const PlayerData& profile = *Player::player->data;
    return {profile.LoginTime, profile.LoginDay};
}

// Counts on from the noted login, not from the profile, which the offers' refresh may have raised
// already: a noted day 3 gives 4 even if the profile says 4 by now.
void SignMgr::SetloginDay() { Player::player->SetLoginTime(LastLogin().day + 1); }

void SignMgr::CheckLoginDay() {
    Player& player = *Player::player;
    // The day of the streak and the count of days are saved in one step: the second, left behind, would be lost, since
    // the day is then already counted.
    const DataMgr::SaveScope saving;
    const Login last = LastLogin();
    // Whole dates are compared, so 23:50 to 00:10 is one day away. A clock set back gives a
    // negative number, which counts nothing, just like 0.
    const int daysAway = (DateTime::Today() - last.time.Date()).Days();
    if (daysAway > kLongAbsence) Table<PlayerActivityInfoData>().UpdateAll({{"Integral", 0}});
    // A gap breaks the streak but still adds one to the total: after 2 days away the streak
    // restarts at 1, and after 21 the points are cleared as well.
    if (daysAway > 1) player.SetLoginTime(1);
    if (daysAway == 1) SetloginDay();
    if (daysAway > 0) {
        player.SetTotalLoginTime(player.data->totalLoginDay + 1);
    } else if (player.data->LoginDay != last.day || player.data->LoginTime != last.time) {
        // The offers' refresh counted a day that an earlier start had already counted.
        player.Write(&PlayerData::LoginDay, last.day);
        player.Write(&PlayerData::LoginTime, last.time);
    }
    // Later looks in this run compare with what this one counted.
    lastLogin_.reset();
    // The mark is kept in the local file, not in the profile, so the statistics call is made once
    // for as long as that file holds the key.
    if (LocalFileMgr::GetInt(ConstKey::FirstLoginTime, 0) != 1) {
        LocalFileMgr::SetInt(ConstKey::FirstLoginTime, 1);
        PayStatistics::UpdateFirstLoginTime();
    }
}

bool& GameData::SignAndSpecialUIPop() { return SignSystem::SignAndSpecialUIPop; }
bool& GameData::isPopSign() { return SignSystem::isPopSign; }

}  // namespace game
