// The explosive arrow behaves on its button like any skill, with a sound of its own.

#include "game/ui/battle/widgets/SkillButton.h"
#include "game/ui/battle/widgets/SkillButtonKind.h"

namespace game {

REGISTER_SKILL_SOUND("ExplosiveArrow", ui_skill_blastArrow);

}  // namespace game
