#pragma once

#include "game/core/AsyncLoadProcess.h"
#include "game/core/BattleStatic.h"
#include "game/core/Singleton.h"
#include "game/events/RewardLine.h"

namespace game {

class Timer;
struct NewSignData;
struct PlayerNewSignData;

/// One day of the calendar, as it stood at start-up.
struct NewSign {
    Ref<NewSignData> data;
    int day = 0;
    bool isSign = false;
    bool isReach = false;
    bool isToday = false;

    bool IsDue() const { return isToday && !isSign; }
    /// The day's gold, which grows with the chapter; 0 for none.
    int Gold() const;
    /// All that the day pays: gold, diamonds, stamina and card packs, in this order.
    List<RewardLine> Lines() const;
};

/// The monthly sign-in calendar: a reward for each day, to be claimed on that day only.
class NewSignSystem : public Singleton<NewSignSystem> {
public:
    /// Today's sign-in is open; the hub queues its window once and clears it.
    static inline RunStatic<bool> isPopNewSign{false};
    List<NewSign> newSignList;
    /// Gets the gold, diamonds, stamina and card packs.
    Chain<int, int, int, int> onSign;
    /// Counts down to midnight.
    Ref<Timer> remainTimer;

    void Init(const Ref<AsyncLoadProcess>& process);
    /// The rewards repeat when a month has more days than the table has rows.
    static Ref<NewSignData> GetNewSignData(int day);
    /// Claims today, and gives what it paid.
    List<RewardLine> DoSign();

private:
    static Ref<PlayerNewSignData> TodaysRow();
    static void CheckData();
    void InitList();
    static void CheckPop();
    void SetTimer();
};

}  // namespace game
