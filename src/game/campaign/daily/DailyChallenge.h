#pragma once

#include "game/campaign/daily/DailyModifier.h"
#include "game/core/Singleton.h"

namespace game {

/// The day's rule changes of the beach-landing challenge, and which of its rewards are taken. A day ends at 05:00.
class DailyChallenge : public Singleton<DailyChallenge> {
public:
    /// Those of the first pool, those of the second, and both.
    List<Ref<DailyModifier>> dailyModifiers;
    List<Ref<DailyModifier>> dailyModifiers2;
    List<Ref<DailyModifier>> allDailyModifiers;

    /// Restores today's draw, or makes one.
    void InitDailyModifier();
    /// Draws anew; the rewards stay as they are.
    void RandomModifier();
    /// Draws anew for a new day.
    void RandomModifiersAndRefreshTime();
    /// Replaces the draw by the ids in `st`, joined by "_".
    void GetModifierBySt(const std::string& st);
    /// Marks the rewards as taken; the hard one includes the easy one.
    static void ChangeGetReward(bool isEasy);

private:
    void Restore(const std::string& ids);
};

}  // namespace game
