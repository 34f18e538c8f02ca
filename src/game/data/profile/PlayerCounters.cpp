/*
 * Keeps the profile's daily counts, login days, shop records, GVE results and holiday progress.
 * Most daily counts are stored beside the time of their last change, and a stamp from another day
 * makes the count start again at 0. Methods that change several columns usually set the fields of
 * `row` and save once. The day comes from different clocks: DateTime for seals, magicka and
 * weapons, UTC for finished battles, and server time for the premium chest, so a stamp must be
 * compared by the clock that wrote it.
 */
#include "game/core/events/Events.h"
#include "game/core/time/TimeUtil.h"
#include "game/core/util/Parsing.h"
#include "game/data/profile/DayCount.h"
#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"
#include "game/data/tables/MagickaTables.h"
#include "game/data/tables/ShopTables.h"
#include "game/gve/GVEController.h"
#include "game/sdk/GA.h"
#include "game/sdk/SDKMgr.h"
#include "game/sdk/ads/UIAdsController.h"
#include "game/sdk/facades/AnalyticsBase.h"

namespace game {
namespace {

constexpr int kReportedLoginDay = 3;
/// The holiday's levels start over at this one.
constexpr int kChristmasLevels = 15;

/// How many of its chests advertisements can earn in a day; none when the table has no such chest.
template <class Chest>
int VideoChestsPerDay() {
    const Ref<Chest> chest = Table<Chest>().Where([](const Chest& row) { return row.type == Chest::kVideoType; });
    // In the row for video chests, the `cost` column serves as the daily number.
    return chest ? chest->cost : 0;
}

DateTime UtcToday() { return TimeUtil::GetUtcTimeNow().Date(); }

}  // namespace

// Progression

void Player::SetPassChapterTask(bool isReset) {
    Write(&PlayerData::passChapterTaskCount, isReset ? 0 : data->passChapterTaskCount + 1);
}

void Player::UpdateWeaponTryUseTime() { Write(&PlayerData::unlockWeaponTryUse, DateTime::Now()); }

// Daily counters and login days

void Player::SetWeaponUpCount(int count) {
    // Count and stamp change together. With an old stamp, the next Load would take the count for
    // another day's and reset it.
    row->weaponUpCount = count;
    row->weaponEveryDayUpDateTime = DateTime::Now();
    Save();
}

void Player::CheckGetSealNum() {
    // SetSealGetNum stamps today as well, so a second call on the same day changes nothing.
    if (data->LastSealGetTime.Date() != DateTime::Today()) SetSealGetNum(0);
}

void Player::SetSealGetNum(int num) {
    row->SealGetNum = num;
    row->LastSealGetTime = DateTime::Now();
    Save();
}

int Player::MagickaGetNum() {
    // Checked at every read, so yesterday's count is dropped even when the game stays open past
    // midnight. This getter may therefore save.
    if (row->LastMagickaGetTime.Date() != DateTime::Today()) SetMagickaGetNum(0);
    return row->MagickaGetNum;
}

void Player::SetMagickaGetNum(int num) {
    row->MagickaGetNum = num;
    row->LastMagickaGetTime = DateTime::Now();
    Save();
}

void Player::SetGvefirstBuyChest() {
    row->gvefirstBuyChest = true;
    Save();
}

void Player::SetGetVIPChestTime(DateTime time) {
    row->GetVIPChestTime = time;
    Save();
}

bool Player::CanGetSealformVideo(int& remaining) const {
    // With 5 a day and 3 taken, 2 remain. The result can be negative when the table allows fewer
    // than were taken.
    remaining = VideoChestsPerDay<ChestData>() - data->SealGetNum;
    return remaining > 0;
}

bool Player::CanGetMagickaformVideo(int& remaining) {
    remaining = VideoChestsPerDay<MagickaChestData>() - MagickaGetNum();
    return remaining > 0;
}

bool Player::CanGetMagickaFree() {
    int remaining = 0;
    if (CanGetMagickaformVideo(remaining) && UIAdsController::Instance().CanPlay(RewardAdsType::MagickaChest))
        return true;
    // The date is tested first, so the premium check, which may end a period that has run out, is
    // made only when today's chest has not been taken.
    return GetVIPChestTime().Date() != TimeUtil::GetServerTimeNow().Date() && CheckHavePVPPremium();
}

int Player::GetThisDayFinishNum(std::string_view text) {
    const DayCount finished = DayCount::Parse(text);
    // A count from another UTC day reads as 0, but the stored text stays until the next battle is
    // counted.
    return finished.day == UtcToday() ? finished.count : 0;
}

void Player::SetThisDayFinishNum(std::string PlayerData::* column) {
    // Today's count of 4 becomes 5; a text from an earlier day becomes today with 1.
    Write(column, DayCount{UtcToday(), GetThisDayFinishNum((*data).*column) + 1}.ToText());
}

void Player::SetLoginTime(int loginDay) {
    row->LoginDay = loginDay;
    row->LoginTime = DateTime::Now();
    Save();
}

void Player::SetTotalLoginTime(int totalLoginDay) {
    // A total of 0 is stored as 1, so the current day counts.
    row->totalLoginDay = totalLoginDay == 0 ? 1 : totalLoginDay;
    row->LoginTime = DateTime::Now();
    Save();
}

// Shop and offers

void Player::SetSpeacialFlashTime(DateTime time) {
    // Has no Save of its own: the one in SetLoginTime stores it too.
    row->SpecialFlashTime = time;
    SetLoginTime(data->LoginDay + 1);
    // `data` already shows the raised count, so the event is sent when it goes from 2 to 3 and not
    // on later days.
    if (data->LoginDay == kReportedLoginDay) {
        SDKMgr::Instance().MyAnalytics->OnEvent(GA::Login3DaysEvent, AnalyticsType::Adjust);
    }
}

void Player::SetSpeacialGiftID(int id) {
    row->SpecialGiftID = id;
    // A new gift is on sale again, whatever became of the last one.
    row->SpecialGiftSoldOut = false;
    Save();
}

void Player::SetGiftPVESpecialTime() { Write(&PlayerData::giftPVETime, DateTime::Now()); }

void Player::SetGiftPVPSpecialTime() { Write(&PlayerData::giftPVPTime, DateTime::Now()); }

void Player::SetMaxPrice(const std::string& price) {
    // Compared as numbers, because as text "9.99" would rank above "10.99". The text itself is
    // stored.
    if (Util::ToFloat(price) > Util::ToFloat(data->buyMaxPrice)) Write(&PlayerData::buyMaxPrice, price);
}

void Player::UpDataIapExpenditure(float spent) {
    Write(&PlayerData::buyIapExpenditure, static_cast<float>(data->buyIapExpenditure) + spent);
}

// GVE

void Player::GetSoul(int num) {
    Increase(&PlayerData::GVE_Soul, num);
    Events::OnGVECupChanged.Dispatch();
}

void Player::AddGveEndTotalCount() {
    // The day's count lives only in memory; the total below is saved.
    ++GveOneDayCount;
    Increase(&PlayerData::gveEndTotalCount);
}

void Player::SetGveSeasonMaxRank(int rank) {
    // A lower rank is better: after 5, a 3 replaces it and an 8 is ignored. Negative ranks are
    // ignored too.
    if (rank >= 0 && (gveSeasonMaxRank == 0 || rank < gveSeasonMaxRank)) gveSeasonMaxRank = rank;
}

void Player::SetMaxWinGVEMode(GVELevelMode mode) {
    // Relies on GVELevelMode being declared from easiest to hardest. A mode that is no better
    // leaves the selection and the tip as they are.
    if (mode <= MaxWinGVEMode) return;
    GVEController::currentSelectGVEMode = GVELevelMode::none;
    NotShowGVEModeTip = false;
    MaxWinGVEMode = mode;
}

// Holidays

void Player::AddCurrencyIntegral(int num) {
    // Handlers get the amount, but the balance they read is still the old one.
    Events::Event_RefThanksIntegral.Dispatch(num);
    Increase(&PlayerData::CurrencyIntegral1, num);
}

void Player::AddThanksGivingDayNum(int64_t num) {
    Increase(&PlayerData::ThanksgivingDayIntegral, num);
    // The write changes only the row, so the object that mirrors it has to be brought up to date,
    // including the amount spent.
    ThanksgivingDayIntegral->count = data->ThanksgivingDayIntegral;
    ThanksgivingDayIntegral->costCount = data->ThanksgivingDayIntegralCost;
}

void Player::SetChristmasLevel(int christmasLevel) {
    // Level 14 is stored as it is and 15 becomes 0, so the cycle runs from 0 to 14.
    Write(&PlayerData::ChristmasLevel, christmasLevel == kChristmasLevels ? 0 : christmasLevel);
}

void Player::SetChristmasBattleWin(int wins) {
    // Covers both writes, so that the wins and their day belong to one change.
    const DataMgr::SaveScope saving;
    Write(&PlayerData::ChristmasBattleWinNum, wins);
    Write(&PlayerData::ChristmasBattletime, DateTime::Now());
}

}  // namespace game
