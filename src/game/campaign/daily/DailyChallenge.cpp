/*
 * Draws the day's rule changes at random from two pools and stores them as one text of ids, so
 * that a restart within the same day gets the same draw. Start-up compares the stored draw's time
 * with the last reset and then either rebuilds the lists from the text or draws anew. Both ways
 * end in Restore, which fills the three lists.
 */
#include "game/campaign/daily/DailyChallenge.h"

#include "game/core/util/Parsing.h"
#include "game/data/store/DataMgr.h"
#include "game/data/tables/Constant.h"
#include "game/data/tables/PlayerCampaignTables.h"

namespace game {
namespace {

constexpr int kResetHour = 5;

using Stored = PlayerDailyModifierData;

/// Distinct rows of a pool in random order; all of them when it is too small.
List<Ref<DailyModifierData>> GetRandom(int pool, int randomCount) {
    // A partial shuffle: place 0 swaps with a random place from 0 on, then place 1 with one from 1
    // on, so no row is drawn twice.
    auto rows = Table<DailyModifierData>().WhereList([&](const DailyModifierData& row) { return row.type == pool; });
    if (rows.Count() < randomCount) {
        Log::Error("daily modifier pool {} has fewer than {} rows", pool, randomCount);
        return rows;
    }
    for (int index = 0; index < randomCount; ++index) std::swap(rows[index], rows[Random::Range(index, rows.Count())]);
    rows.resize(static_cast<size_t>(std::max(randomCount, 0)));
    return rows;
}

}  // namespace

void DailyChallenge::InitDailyModifier() {
    const Ref<Stored> stored = Table<Stored>().Where();
    // Going back five hours before cutting to the date puts the small hours in the day before:
    // 03:00 on the 10th becomes 22:00 on the 9th, which gives 05:00 on the 9th.
    const DateTime lastReset = DateTime::Now().AddHours(-kResetHour).Date().AddHours(kResetHour);
    if (stored && stored->changeDateTime >= lastReset) return Restore(stored->modifierIds);
    RandomModifiersAndRefreshTime();
}

void DailyChallenge::RandomModifier() {
    const Ref<Constant> counts = Constant::Of(ConstantGroup::DailyChallenge);
    List<std::string> ids;
    for (const auto& row : GetRandom(1, Util::ToInt(counts->value1))) ids.Add(std::to_string(row->id));
    for (const auto& row : GetRandom(2, Util::ToInt(counts->value2))) ids.Add(std::to_string(row->id));

    // The row must exist before the updates below, which set single fields of it.
    if (!Table<Stored>().Where()) Table<Stored>().Insert(New<Stored>());
    GetModifierBySt(Join(ids, "_"));
    Table<Stored>().Update(&Stored::changeDateTime, DateTime::Now());
}

void DailyChallenge::RandomModifiersAndRefreshTime() {
    RandomModifier();
    Table<Stored>().Update(&Stored::isGetEasyReward, false);
    Table<Stored>().Update(&Stored::isGetNormalReard, false);
}

void DailyChallenge::GetModifierBySt(const std::string& st) {
    Restore(st);
    Table<Stored>().Update(&Stored::modifierIds, st);
}

void DailyChallenge::ChangeGetReward(bool isEasy) {
    if (!isEasy) Table<Stored>().Update(&Stored::isGetNormalReard, true);
    Table<Stored>().Update(&Stored::isGetEasyReward, true);
}

void DailyChallenge::Restore(const std::string& ids) {
    dailyModifiers.Clear();
    dailyModifiers2.Clear();
    allDailyModifiers.Clear();
    for (const std::string& id : SplitNonEmpty(ids, '_')) {
        const auto row =
            Table<DailyModifierData>().Where([&](const DailyModifierData& each) { return each.id == Util::ToInt(id); });
        // An id whose row has left the table is dropped.
        if (!row) continue;
        allDailyModifiers.Add(DailyModifier::Create(row));
        (row->type == 1 ? dailyModifiers : dailyModifiers2).Add(allDailyModifiers.Last());
    }
}

}  // namespace game
