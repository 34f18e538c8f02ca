/*
 * Mirrors the heat of an `Overheating` skill in a fill image, driven by the skill's callbacks once
 * it is bound.
 */
#include "game/ui/battle/widgets/OverHeatingUI.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/skills/cards/Overheating.h"

namespace game {

void OverHeatingUI::Describe(Fields& fields) { OPTIONAL_FIELDS(fillIcon, cg); }

void OverHeatingUI::SetOverHeating(const Ref<SkillBehavior>& skillBehavior) {
    const Ref<Overheating> skill = skillBehavior.As<Overheating>();
    if (!skill) return;
    overheating = skill;
    // Removing each handler before adding it keeps a repeated binding of the same skill from
    // calling it twice.
    skill->OnHotModeEnter -= {this, &OverHeatingUI::OnHotModeEnter};
    skill->OnHotModeEnter += {this, &OverHeatingUI::OnHotModeEnter};
    skill->OnHotValueChanged -= {this, &OverHeatingUI::OnHotValueChanged};
    skill->OnHotValueChanged += {this, &OverHeatingUI::OnHotValueChanged};
    skill->OnHotModeExit -= {this, &OverHeatingUI::OnHotModeExit};
    skill->OnHotModeExit += {this, &OverHeatingUI::OnHotModeExit};
    SetOverHeatingObjShowOrHide(true);
}

void OverHeatingUI::SetOverHeatingObjShowOrHide(bool isShow) {
    if (cg) cg->alpha = isShow ? 1 : 0;
    // Hiding also empties the gauge, so it does not reappear with old heat.
    if (!isShow && fillIcon) fillIcon->SetFillAmount(0);
}

void OverHeatingUI::OnHotValueChanged(float value) {
    const Ref<Overheating> skill = overheating.Lock();
    if (!fillIcon || !skill) return;
    // A heat of 30 with a maximum of 120 fills a quarter; a maximum of 0 leaves it empty.
    fillIcon->SetFillAmount(skill->hotMax > 0 ? value / static_cast<float>(skill->hotMax) : 0);
    SetOverHeatingObjShowOrHide(true);
}

REGISTER_CLASS(OverHeatingUI);

}  // namespace game
