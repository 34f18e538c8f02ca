// The button of the sword aura, which shows the HUD's charge bar while it is chosen.

#include "game/ui/battle/UIHud.h"
#include "game/ui/battle/widgets/SkillButton.h"
#include "game/ui/battle/widgets/SkillButtonKind.h"

namespace game {
namespace {

class SwordAuraButton : public SkillButtonKind {
public:
    void OnSelect(SkillButton& button) override {
        if (button.uIHud->IsQTEHUdShown()) button.uIHud->ShowQTEHUd(false);
        button.uIHud->SwordAuraHudShowOrHide(true);
        button.uIHud->OnSwordAuraSkillMaxLevel();
    }
    void OnDeselect(SkillButton& button) override {
        button.uIHud->SwordAuraHudShowOrHide(false);
        button.uIHud->ShowScreenEffect(false);
    }
};

}  // namespace

REGISTER_SKILL_BUTTON(SwordAuraButton, "SwordAura");
REGISTER_SKILL_SOUND("SwordAura", ui_skill_swordAura);

}  // namespace game
