/*
 * Splits a talent reward into role shares that EquipmentSystem draws, and leaves other kinds to
 * the caller.
 */
#include "game/core/util/RewardEntry.h"

#include "game/progression/equipment/EquipmentSystem.h"

namespace game::Util {

// Nothing means that the kind is not talent; an empty list means a talent reward that produced no
// shares. Callers must keep the two apart.
std::optional<List<RewardEntry>> CheckRewareIsTalent(CheakPassRewardType kind, std::string_view configuration) {
    if (kind != CheakPassRewardType::talent) return std::nullopt;
    List<RewardEntry> shares;
    for (const auto& [role, amount] : EquipmentSystem::Instance().RandomRolePVPGold(configuration)) {
        shares.Add({kind, Format("{0}_{1}", role, amount)});
    }
    return shares;
}

}  // namespace game::Util
