// The button of the skill that speeds up the crossbows: it shows the heat while the skill runs.

#include "game/ui/battle/UIHud.h"
#include "game/ui/battle/widgets/SkillButton.h"
#include "game/ui/battle/widgets/SkillButtonKind.h"

namespace game {
namespace {

class OverheatingButton : public SkillButtonKind {
public:
    SkillDuration Duration() const override { return SkillDuration::Heat; }
};

}  // namespace

REGISTER_SKILL_BUTTON(OverheatingButton, "Overheating");
REGISTER_SKILL_SOUND("Overheating", ui_skill_overheatStart);

}  // namespace game
