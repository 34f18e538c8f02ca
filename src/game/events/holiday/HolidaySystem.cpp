/*
 * Keeps the list of running holidays, from which the current one is taken. Init merges the table's
 * rows into one item per holiday, and each item compares its dates with the device's time once and
 * then relies on named clocks. When a clock runs out, the item flips its own flag, has the system
 * rebuild the list and only then dispatches the event, so listeners see the new state. The
 * Thanksgiving part answers what can still be bought today and turns leftover points into diamonds
 * by mail.
 */
#include "game/events/holiday/HolidaySystem.h"

#include "game/core/ConstKey.h"
#include "game/core/events/Events.h"
#include "game/core/time/Clock.h"
#include "game/core/time/NetTimeService.h"
#include "game/core/time/TimeUtil.h"
#include "game/core/util/Parsing.h"
#include "game/data/enums/ShopEnums.h"
#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"
#include "game/data/tables/PlayerShopTables.h"
#include "game/data/tables/RewardTables.h"
#include "game/events/PlayerGiftSystem.h"
#include "game/events/mail/MailManager.h"
#include "game/gve/GameData.h"
#include "game/shop/PurchaseItem.h"
#include "game/shop/PurchaseSystem.h"

namespace game {
namespace {

constexpr PurchaseItemType kThanksgivingShop[] = {PurchaseItemType::ThanksGold, PurchaseItemType::ThanksDiamond,
                                                  PurchaseItemType::ThanksPvPGold, PurchaseItemType::ThanksSeal};
// 101 points pay 50 diamonds; the odd point is dropped by the integer division.
constexpr int kPointsPerDiamond = 2;

}  // namespace

HolidayItem::HolidayItem(const Holiday& row)
    : startTime(row.startTime), endTime(row.endTime), HolidayName(row.name), name(Util::ToEnum<HolidayType>(row.name)) {
    // The first row's period goes in here, so `periods` is never empty and First() and Last() can
    // be called without a check.
    periods.Add({row.startTime, row.endTime});
}

// Inserts by start, whatever the order of the table: with 2021 and 2023 held, a 2022 row goes in
// at index 1. ChoosePeriod and LastEnd both rely on this order.
void HolidayItem::AddYear(const Holiday& row) {
    int at = 0;
    while (at < periods.Count() && periods[at].start < row.startTime) ++at;
    periods.Insert(at, {row.startTime, row.endTime});
}

// Takes the first period that has not ended. With periods in autumn 2021 and autumn 2022, March
// 2022 gives the second, and so does any day in 2023, when nothing is left and the last one
// stands.
void HolidayItem::ChoosePeriod(DateTime now) {
    const Period* chosen = &periods.Last();
    for (const Period& period : periods) {
        if (now < period.end) {
            chosen = &period;
            break;
        }
    }
    startTime = chosen->start;
    endTime = chosen->end;
}

// Walks on while periods have begun, so the last match is the latest. During the second year this
// is that year's end, still ahead, and not the first year's.
DateTime HolidayItem::LastEnd(DateTime now) const {
    DateTime last = periods.First().end;
    for (const Period& period : periods) {
        if (period.start < now) last = period.end;
    }
    return last;
}

void HolidayItem::CheckTime() {
    const DateTime now = DateTime::Now();
    ChoosePeriod(now);
    isRuning = startTime < now && now < endTime;
    if (now < startTime) SetClock(ConstKey::StartTimeName, startTime, &HolidayItem::DispatchStart);
    if (isRuning) SetClock(ConstKey::EndTimeName, endTime, &HolidayItem::DispatchEnd);
}

// CheckRuning calls this on each pass while the switch is on, so an end clock that already exists
// is left alone and does not get a second DispatchEnd.
void HolidayItem::Force() {
    isRuning = true;
    if (!Clock::CotentClock(HolidaySystem::EndClockName(name)))
        SetClock(ConstKey::EndTimeName, endTime, &HolidayItem::DispatchEnd);
}

// The clock's name is the holiday's name plus the suffix, the same form that EndClockName builds,
// which is how screens find it. Fractions of a second are cut off: 90.7 becomes 90.
void HolidayItem::SetClock(const char* suffix, DateTime until, void (HolidayItem::*onEnd)()) {
    const DateTime now = DateTime::Now();
    const auto seconds = static_cast<int64_t>((until - now).TotalSeconds());
    Clock::AddOrUpdate(ToString(name) + suffix, now, seconds)->OnClockEnd += {this, onEnd};
}

// The flag goes up before CheckRuning, which copies it into the list. The event carries the end
// clock's name, so that clock is set before a listener can look it up.
void HolidayItem::DispatchStart() {
    isRuning = true;
    HolidaySystem::Instance().CheckRuning();
    SetClock(ConstKey::EndTimeName, endTime, &HolidayItem::DispatchEnd);
    Events::Event_HolidayStart.Dispatch(HolidayName + ConstKey::EndTimeName);
}

void HolidayItem::DispatchEnd() {
    isRuning = false;
    HolidaySystem::Instance().CheckRuning();
    Events::Event_HolidayEnd.Dispatch(HolidayName);
    // The next year's start clock, if the table has one.
    const DateTime now = DateTime::Now();
    ChoosePeriod(now);
    if (now < startTime) SetClock(ConstKey::StartTimeName, startTime, &HolidayItem::DispatchStart);
}

// All rows are gathered before any item checks the time, since an item can choose its year only
// once it knows them all. A holiday keeps the place of its first row, which later decides which
// running holiday comes first.
void HolidaySystem::Init(const Ref<AsyncLoadProcess>& process) {
    // The table names a holiday once for each year that it runs.
    for (const Ref<Holiday>& row : Table<Holiday>().WhereList()) {
        const HolidayType type = Util::ToEnum<HolidayType>(row->name);
        const Ref<HolidayItem> known = holidayList.Find([type](const auto& item) { return item->name == type; });
        known ? known->AddYear(*row) : holidayList.Add(New<HolidayItem>(*row));
    }
    for (const Ref<HolidayItem>& item : holidayList) item->CheckTime();
    CheckRuning();
    for (const PurchaseItemType type : kThanksgivingShop)
        thanksGivingShopDic.Set(type, PurchaseSystem::Instance().GetPurchaseItems(type));
    process->SetComplete();
}

// Rebuilds the list from the items' flags without comparing dates, so a flag must be set before
// this is called. `isHoliday` is true exactly when the list has an entry, which is what makes
// runingDay.First() valid behind it.
void HolidaySystem::CheckRuning() {
    runingDay.Clear();
    for (const Ref<HolidayItem>& item : holidayList) {
        if (HolidaySystem::holidaySwitch && item->name == HolidayType::Christmas_2021) item->Force();
        if (item->isRuning) runingDay.Add(item->name);
    }
    isHoliday = !runingDay.IsEmpty();
}

// Just the date of the stamp counts: with one purchase and a stamp of 18:00 on the 24th, the offer
// opens again when the 25th begins. An item without a counter can be bought.
bool HolidaySystem::CanBuyThanksShopItem(int itemid) {
    const Ref<PlayerGiftNumData> counter = PlayerGiftSystem::Instance().GetData(itemid);
    return !counter || counter->buyNum < 1 || DateTime::Today() > counter->countDownTime.Date();
}

std::string HolidaySystem::EndClockName(HolidayType holiday) { return ToString(holiday) + ConstKey::EndTimeName; }

// Unsubscribes before subscribing, so calling it again with the clock it returned still leaves one
// `tick` on it.
Weak<Clock> HolidaySystem::FollowEnd(const Weak<Clock>& old, const Callback<double>& tick) {
    if (old) old->OnClockRunning -= tick;
    const HolidaySystem& holidays = Instance();
    const Ref<Clock> clock = holidays.isHoliday ? Clock::Get(EndClockName(holidays.runingDay.First())) : nullptr;
    if (clock) clock->OnClockRunning += tick;
    return clock;
}

// False as soon as one offer or the event's own pack has been bought today.
bool HolidaySystem::ThanskShopAllCanBuy() {
    for (const auto& [type, offers] : Instance().thanksGivingShopDic) {
        for (const Ref<PurchaseItem>& offer : offers) {
            if (!CanBuyThanksShopItem(offer->ID)) return false;
        }
    }
    return CanBuyThanksShopItem(kThanksgivingPack);
}

// Waits until server time is known and more than a full day has passed since the end. Before the
// first year begins, LastEnd gives an end still to come, so this returns early as well.
void HolidaySystem::CheckSendMial() {
    const Ref<HolidayItem> thanksgiving =
        holidayList.Find([](const auto& item) { return item->name == HolidayType::ThanksgivingDay_2022; });
    if (!thanksgiving || !NetTimeService::Instance().IsServerTime) return;
    const DateTime now = TimeUtil::GetServerTimeNow();
    if (now <= thanksgiving->LastEnd(now).AddDays(1)) return;

    const Ref<ThanksGivingIntegral> points = Player::player->ThanksgivingDayIntegral;
    // Zero means not taken yet. Once set, the figure stays, so later calls work from the same
    // number even if the points change.
    if (thanksMileReward1 == 0 && points) thanksMileReward1 = points->count;
    const int diamonds = static_cast<int>(thanksMileReward1 / kPointsPerDiamond);
    if (diamonds > 0) MailManager::Instance().CheckThanksGivingMail1(diamonds);
}

// Hands out the switch by reference; a new value shows in the running list at the next
// CheckRuning.
bool& GameData::holidaySwitch() { return HolidaySystem::holidaySwitch; }

}  // namespace game
