#pragma once

#include "game/Prelude.h"

namespace game {

class AIInfo;
enum class HitMaterial : int;

/// The flinch of a boss, elite or zombie, which overrules every other choice; nothing for the other kinds.
std::optional<std::string> SpecialHurtClip(const AIInfo& info, HitMaterial part);
/// The flinch of a person hit on that part.
std::string HumanHurtClip(HitMaterial part);

}  // namespace game
