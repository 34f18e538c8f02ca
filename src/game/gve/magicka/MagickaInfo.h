#pragma once

#include <array>

#include "game/data/tables/MagickaTables.h"
#include "game/data/tables/MagickaUpData.h"

namespace game {

/// A kind of magicka.
using MagickaInfo = MagickaData;

/// One of the four effects of a magicka or a GVE skill: a curve of the value table, and how it is scaled and shown.
struct MagickaStat {
    static constexpr int kCount = 4;

    int curve;
    float power;
    int describePower;
    std::string describe;

    /// `row` is a `MagickaData` or a `MagickaSkillData`.
    static std::array<MagickaStat, kCount> Of(const auto& row) {
        return {{{row.property1Type, row.property1Power, row.property1DescribePower, row.property1Describe},
                 {row.property2Type, row.property2Power, row.property2DescribePower, row.property2Describe},
                 {row.property3Type, row.property3Power, row.property3DescribePower, row.property3Describe},
                 {row.property4Type, row.property4Power, row.property4DescribePower, row.property4Describe}}};
    }
};

/// The curves' values at a level; empty beyond the table.
Ref<MagickaUpData> MagickaValuesAt(int level);

/// A role's GVE skill at one level.
struct MagickaSkillInfo {
    Ref<MagickaSkillData> data;
    int level;
    /// 0 for an effect that the skill does not use.
    std::array<float, MagickaStat::kCount> gveproperty{};

    MagickaSkillInfo(const Ref<MagickaSkillData>& data, int level);
};

}  // namespace game
