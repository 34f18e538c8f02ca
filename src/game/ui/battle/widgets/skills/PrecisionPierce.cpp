// The button of the precise shot, which shows the HUD's ring while it is chosen.

#include "game/ui/battle/UIHud.h"
#include "game/ui/battle/widgets/SkillButton.h"
#include "game/ui/battle/widgets/SkillButtonKind.h"

namespace game {
namespace {

class PrecisionPierceButton : public SkillButtonKind {
public:
    void OnSelect(SkillButton& button) override {
        button.uIHud->ShowQTEHUd(true);
        if (button.uIHud->IsSwordAuraHudShown()) button.uIHud->SwordAuraHudShowOrHide(false);
    }
    void OnDeselect(SkillButton& button) override {
        button.uIHud->ShowQTEHUd(false);
        UIHud::isQTEActive = false;
    }
    void OnCoolDownStart(SkillButton& button) override {
        button.uIHud->ShowQTEHUd(false);
        button.uIHud->isQuickActieve = false;
        button.uIHud->SetDetectionAreaRadius();
    }
};

}  // namespace

REGISTER_SKILL_BUTTON(PrecisionPierceButton, "PrecisionPierce");
REGISTER_SKILL_SOUND("PrecisionPierce", ui_skill_blastArrow);

}  // namespace game
