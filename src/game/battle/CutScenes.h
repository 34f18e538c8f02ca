#pragma once

#include "game/level/scene/AnimatorObject.h"

namespace game::CutScenes {

/// A copy of the timeline on the battle's stage, which the caller plays and destroys. Empty when there is none.
Ref<AnimatorObject> Create(const std::string& name);
/// Shows the button that moves the timeline to its end.
void OfferSkip(const Ref<AnimatorObject>& timeLine);
/// Silences the skills' loops, which would otherwise play on under a cut-scene or the kill camera.
void StopSkillSounds();

}  // namespace game::CutScenes
