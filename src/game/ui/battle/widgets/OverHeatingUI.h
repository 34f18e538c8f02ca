#pragma once

#include "engine/ui/Forward.h"
#include "game/Prelude.h"

namespace game {

class Overheating;
class SkillBehavior;

/// A gauge that fills with the overheating skill's heat and shows while the crossbow runs hot.
class OverHeatingUI : public Component {
public:
    Weak<Image> fillIcon;
    Weak<CanvasGroup> cg;
    Weak<Overheating> overheating;

    /// Binds it to the skill when the skill is an overheating one, and shows it.
    void SetOverHeating(const Ref<SkillBehavior>& skillBehavior);
    void SetOverHeatingObjShowOrHide(bool isShow);
    void OnHotModeEnter() { SetOverHeatingObjShowOrHide(true); }
    void OnHotModeExit() { SetOverHeatingObjShowOrHide(false); }
    void OnHotValueChanged(float value);
    void Describe(Fields& fields) override;
};

}  // namespace game
