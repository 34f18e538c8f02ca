#pragma once

#include "game/player/IRole.h"

namespace game {

class EquipmentSkillInfo;

/// A PVP skill of a combatant, or its eagle, as one of its elements. Each kind registers its class name
/// (`REGISTER_CLASS`), by which the suit's skill row names it.
class PVPSkillElement : public Object, public IElement {
public:
    /// The skill's row; empty for the eagle.
    Ref<EquipmentSkillInfo> skill;

    /// Runs once the owner and the skill have been set.
    virtual void Init() {}
    void Dispose() override {}

    /// Empty for a name without a class.
    static Ref<PVPSkillElement> Create(std::string_view className, const Ref<IRole>& owner,
                                       const Ref<EquipmentSkillInfo>& skill = {});
};

}  // namespace game
