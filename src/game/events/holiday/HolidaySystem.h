#pragma once

#include "game/core/AsyncLoadProcess.h"
#include "game/core/BattleStatic.h"
#include "game/core/Singleton.h"
#include "game/data/enums/RewardEnums.h"

namespace game {

class Clock;
class PurchaseItem;
struct Holiday;
enum class PurchaseItemType : int;

/// One holiday, which the table may hold for many years. Its dates are compared once; after that its clocks start and
/// end it, and its end looks ahead to the next year's.
class HolidayItem : public Object {
public:
    /// Those of the year that runs now, or of the next to come, or else of the last that has been.
    DateTime startTime;
    DateTime endTime;
    const std::string HolidayName;
    const HolidayType name;
    bool isRuning = false;

    explicit HolidayItem(const Holiday& row);
    /// Another year of the same holiday.
    void AddYear(const Holiday& row);
    void CheckTime();
    /// Makes it run whatever its dates.
    void Force();
    /// The end of the latest year that has begun by `now`; the earliest year's end if none has.
    DateTime LastEnd(DateTime now) const;

private:
    struct Period {
        DateTime start, end;
    };

    void ChoosePeriod(DateTime now);
    void SetClock(const char* suffix, DateTime until, void (HolidayItem::*onEnd)());
    void DispatchStart();
    void DispatchEnd();

    /// In order of their start.
    List<Period> periods;
};

/// Tells which holidays are running.
class HolidaySystem : public Singleton<HolidaySystem> {
public:
    /// The Thanksgiving event's own gift pack, bought once a day like the shops' offers.
    static constexpr int kThanksgivingPack = 1400001;

    bool isHoliday = false;
    /// In table order. The first is the current holiday of every screen.
    List<HolidayType> runingDay;
    /// A holiday screen has opened the weapon-buying window.
    bool isTurn = false;
    /// The developer tools' switch that runs Christmas whatever the calendar says.
    static inline RunStatic<bool> holidaySwitch{false};
    /// The Thanksgiving shops' offers, by their kind: gold, diamonds, PVP gold and seals.
    OrderedMap<PurchaseItemType, List<Ref<PurchaseItem>>> thanksGivingShopDic;

    void Init(const Ref<AsyncLoadProcess>& process);
    void CheckRuning();
    bool IsRunning(HolidayType holiday) const { return isHoliday && runingDay.Contains(holiday); }
    /// Whether it is the current one.
    bool IsInHoloday(HolidayType holiday) const { return isHoliday && runingDay.First() == holiday; }
    /// Thanksgiving, of either year.
    static bool IsThanksgiving(HolidayType holiday) {
        return holiday == HolidayType::ThanksgivingDay_2021 || holiday == HolidayType::ThanksgivingDay_2022;
    }
    /// Whether the current holiday is Thanksgiving, or Christmas, of either year.
    bool IsCurrentThanksgiving() const { return isHoliday && IsThanksgiving(runingDay.First()); }
    bool IsCurrentChristmas() const {
        return IsInHoloday(HolidayType::Christmas_2021) || IsInHoloday(HolidayType::Christmas_2022);
    }

    /// The clock that counts down to the end of that holiday.
    static std::string EndClockName(HolidayType holiday);
    /// Moves `tick` from the clock `old` to the end of the current holiday, and returns that clock; outside a holiday
    /// `tick` follows nothing.
    static Weak<Clock> FollowEnd(const Weak<Clock>& old, const Callback<double>& tick);

    /// A Thanksgiving offer can be bought once a calendar day.
    static bool CanBuyThanksShopItem(int itemid);
    static bool ThanskShopAllCanBuy();
    /// After Thanksgiving, has the points that are left paid out by mail.
    void CheckSendMial();

private:
    List<Ref<HolidayItem>> holidayList;
    /// The points when the event was first seen to be over. Like the points, it lasts for the run.
    int64_t thanksMileReward1 = 0;
};

}  // namespace game
