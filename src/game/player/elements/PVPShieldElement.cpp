/*
 * Keeps a shield's value between 0 and the sum of its sources' parts, and reports each change
 * through onValueChanged.
 */
#include "game/player/elements/PVPShieldElement.h"

namespace game {

float PVPShieldElement::MaxValue() const {
    float sum = 0;
    for (const auto& [type, amount] : maxValues) sum += amount;
    return sum;
}

void PVPShieldElement::ChangeValue(float change) {
    const float before = value;
    value = Clamp(value + change, 0, MaxValue());
    if (onValueChanged) onValueChanged(before, value);
}

void PVPShieldElement::ChangeMaxValue(float amount, ShieldMaxType type) {
    const float before = maxValues.GetOr(type, 0);
    const float after = std::max(amount, 0.0f);
    // Stored first, because ChangeValue clamps to the new sum. With 30 left and one source cut
    // from 100 to 60, the change of -40 leaves 0.
    maxValues.Set(type, after);
    ChangeValue(after - before);
}

}  // namespace game
