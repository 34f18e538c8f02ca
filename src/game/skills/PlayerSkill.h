#pragma once

#include "game/data/enums/TalentEnums.h"

namespace game {

/// A skill that needs no card.
class SkillBase : public Object {
public:
    bool isActive = true;

    /// False when it cannot be used now.
    virtual bool UseSkill() = 0;
    /// Ends a use that a restart cuts short.
    virtual void Stop() = 0;
};

/// The player's skills that need no card.
class PlayerSkill : public Object {
public:
    Ref<SkillBase> GetSkill(SkillName skill) const { return m_skill.GetOr(skill); }
    bool UseSkill(SkillName skill) const { return GetSkill(skill)->UseSkill(); }

private:
    void Construct() override;
    void Load();

    OrderedMap<SkillName, Ref<SkillBase>> m_skill;
};

}  // namespace game
