/*
 * Finds a level's row in the value table and, from it, works out a role's skill once when it is
 * built: each effect is its curve's value times its power.
 */
#include "game/gve/magicka/MagickaInfo.h"

#include "game/data/store/DataMgr.h"

namespace game {

Ref<MagickaUpData> MagickaValuesAt(int level) {
    return Table<MagickaUpData>().Where([&](const MagickaUpData& row) { return row.level == level; });
}

MagickaSkillInfo::MagickaSkillInfo(const Ref<MagickaSkillData>& data, int level) : data(data), level(level) {
    std::ranges::transform(MagickaStat::Of(*data), gveproperty.begin(), [&](const MagickaStat& stat) {
        return stat.curve > 0 ? MagickaValuesAt(level)->GetProperty(stat.curve) * stat.power : 0;
    });
}

}  // namespace game
