/*
 * Builds a skill element from its registered class name.
 */
#include "game/battle/kinds/pvp/combat/PVPSkillElement.h"

namespace game {

Ref<PVPSkillElement> PVPSkillElement::Create(std::string_view className, const Ref<IRole>& owner,
                                             const Ref<EquipmentSkillInfo>& skill) {
    const auto element = Classes::Create<PVPSkillElement>(className);
    if (!element) {
        Log::Warning("No PVP skill element is called '{}'", className);
        return nullptr;
    }
    element->owner = owner;
    element->skill = skill;
    // `Init` comes last because it may read the owner and the skill, which are set after
    // construction.
    element->Init();
    return element;
}

}  // namespace game
