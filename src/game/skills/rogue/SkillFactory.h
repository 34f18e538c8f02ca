#pragma once

#include "game/skills/rogue/BaseSkill.h"

namespace game {

/// Makes the skill that a record's kind and sub-kind name, not yet bound to the record. A kind without a skill gives
/// nothing.
class SkillFactory : public Object {
public:
    Ref<BaseSkill> CreateSkill(const Ref<SkillConfigData>& configData) const;

private:
    Ref<BaseSkill> CreateAttributeEnhancementSkill(const Ref<AttributeEnhancementConfigData>& record) const;
    Ref<BaseSkill> CreateSpecialArrowSkill(const Ref<SpecialArrowConfigData>& record) const;
    Ref<BaseSkill> CreateSummonSkill(const Ref<SummonConfigData>& record) const;
    Ref<BaseSkill> CreateTriggerSkill(const Ref<TriggerConfigData>& record) const;
};

}  // namespace game
