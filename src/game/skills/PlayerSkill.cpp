/*
 * Fills the map of skills without cards, and builds it afresh whenever the save is replaced.
 */
#include "game/skills/PlayerSkill.h"

#include "game/data/store/DataMgr.h"
#include "game/skills/eagle/EagleEye.h"

namespace game {

void PlayerSkill::Construct() {
    Load();
    DataMgr::Instance().onSaveReplaced += {this, &PlayerSkill::Load};
}

void PlayerSkill::Load() { m_skill.Set(SkillName::EagleEye, New<EagleEye>()); }

}  // namespace game
