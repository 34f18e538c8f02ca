// The button of the skill that slows the enemies: its circle drains while the world is slow.

#include "game/ui/battle/UIHud.h"
#include "game/ui/battle/widgets/SkillButton.h"
#include "game/ui/battle/widgets/SkillButtonKind.h"

namespace game {
namespace {

// Runs on the circle's timing, and keeps `bulletTimeObj` on the HUD in step with selection,
// running time and cool-down.
class BulletTimeButton : public SkillButtonKind {
public:
    SkillDuration Duration() const override { return SkillDuration::Circle; }

    void OnSelect(SkillButton& button) override {
        // The common part puts away the displays of other kinds, so it runs before this kind shows
        // its own.
        SkillButtonKind::OnSelect(button);
        button.uIHud->bulletTimeObj->SetActive(true);
    }
    void OnDeselect(SkillButton& button) override { button.uIHud->bulletTimeObj->SetActive(false); }
    void OnRunning(SkillButton& button) override {
        // Brings the display back within a frame if it was hidden while the skill still runs.
        if (!button.uIHud->bulletTimeObj->IsActiveSelf()) button.uIHud->bulletTimeObj->SetActive(true);
    }
    void OnCoolDownStart(SkillButton& button) override {
        button.uIHud->bulletTimeObj->SetActive(false);
        // Clears what the last running frame left in the circle.
        button.bulletTimeCircle->SetFillAmount(0);
    }
};

}  // namespace

REGISTER_SKILL_BUTTON(BulletTimeButton, "BulletTime");
REGISTER_SKILL_SOUND("BulletTime", ui_skill_bulletTimeStart);

}  // namespace game
