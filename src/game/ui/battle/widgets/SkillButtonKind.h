#pragma once

#include "game/Prelude.h"

namespace game {

class SkillButton;

/// How a skill's running time shows on its button.
enum class SkillDuration {
    None,
    /// It fills `bulletTimeCircle`. Such a skill keeps its selection while another is chosen, and a press while it runs
    /// breaks it only if its card allows.
    Circle,
    /// It fills `overheatingCircle`, and the selection is `overheatingSelect`.
    Heat,
};

/// What a skill of one kind does on its HUD button beside the common frame, cool-down and lock. A kind registers under
/// the class name of its skill with `REGISTER_SKILL_BUTTON`, and its click sound with `REGISTER_SKILL_SOUND`; a skill
/// without one behaves in the common way and makes no sound.
class SkillButtonKind : public Object {
public:
    /// The kind of that skill class, or the common one.
    static Ref<SkillButtonKind> For(std::string_view skillClass);

    virtual SkillDuration Duration() const { return SkillDuration::None; }
    bool IsTimed() const { return Duration() == SkillDuration::Circle; }

    /// On selection, before the frame shows. The common one puts away the HUD displays of other kinds.
    virtual void OnSelect(SkillButton& button);
    virtual void OnDeselect(SkillButton& button) {}
    /// Every frame of its running time, once the circle is filled.
    virtual void OnRunning(SkillButton& button) {}
    virtual void OnCoolDownStart(SkillButton& button) {}
};

}  // namespace game

/// Gives the skill class of that name its own button behaviour. Goes in the .cpp file of the kind.
#define REGISTER_SKILL_BUTTON(Class, skillClass) REGISTER_CLASS_AS(Class, skillClass)
/// The sound that a press on a skill of that class makes when it selects the skill.
#define REGISTER_SKILL_SOUND(skillClass, sound) \
    AT_STARTUP(::game::SkillButton::RegisterClickSound(skillClass, ::game::AudioName::sound))
