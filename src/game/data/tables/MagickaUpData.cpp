/*
 * Keeps one level's curve values in an array and reads them by curve number, which counts from 1.
 * IsWholeCurve alone decides which half of a Value is in use, in Describe as in the getters, so
 * the two cannot disagree.
 */
#include "game/data/tables/MagickaUpData.h"

#include "game/data/store/Tables.h"

namespace game {
namespace {

/// Costs outgrow the precision of a float.
bool IsWholeCurve(int index) { return index == 4 || index == 34; }

// Built on the first call and kept, so the returned reference stays valid.
const std::string& ColumnName(int index) {
    static const auto names = [] {
        std::array<std::string, MagickaUpData::kCurveCount> names;
        for (int i = 0; i < MagickaUpData::kCurveCount; ++i) names[i] = Format("property{0}", i + 1);
        return names;
    }();
    return names[index - 1];
}

}  // namespace

CONFIG_TABLE(MagickaUpData);

float MagickaUpData::GetProperty(int index) const {
    return IsWholeCurve(index) ? static_cast<float>(Curve(index).whole) : Curve(index).real;
}

int MagickaUpData::GetPropertyToInt(int index) const {
    // The value is rounded first, so 2.7 gives 3, where truncating it directly would give 2.
    return TruncateToInt(static_cast<double>(GetPropertyToLong(index)));
}

int64_t MagickaUpData::GetPropertyToLong(int index) const {
    // Round settles the halves, 2.5 to 2 and 3.5 to 4; llround alone would take 2.5 to 3.
    return IsWholeCurve(index) ? Curve(index).whole : std::llround(Round(Curve(index).real));
}

void MagickaUpData::Describe(Fields& fields) {
    SqlData::Describe(fields);
    FIELDS(level);
    for (int index = 1; index <= kCurveCount; ++index) {
        Value& value = curves_[index - 1];
        if (IsWholeCurve(index)) {
            fields.Add(ColumnName(index), value.whole);
        } else {
            fields.Add(ColumnName(index), value.real);
        }
    }
}

const MagickaUpData::Value& MagickaUpData::Curve(int index) const {
    // A curve number left at its default of 0 ends here too.
    if (index < 1 || index > kCurveCount) throw Error(Format("There is no magicka curve {0}", index));
    return curves_[index - 1];
}

}  // namespace game
