// The button of the skill that speeds up a bow: its circle drains while the bow is quick.

#include "game/ui/battle/UIHud.h"
#include "game/ui/battle/widgets/SkillButton.h"
#include "game/ui/battle/widgets/SkillButtonKind.h"

namespace game {
namespace {

class QuickShotButton : public SkillButtonKind {
public:
    SkillDuration Duration() const override { return SkillDuration::Circle; }

    void OnSelect(SkillButton& button) override {
        SkillButtonKind::OnSelect(button);
        button.uIHud->PlayQuickShotEffect(true);
    }
    void OnDeselect(SkillButton& button) override { button.uIHud->PlayQuickShotEffect(false); }
    void OnCoolDownStart(SkillButton& button) override { button.uIHud->PlayQuickShotEffect(false); }
};

}  // namespace

REGISTER_SKILL_BUTTON(QuickShotButton, "QuickShot");
REGISTER_SKILL_SOUND("QuickShot", ui_skill_rapidShot);

}  // namespace game
