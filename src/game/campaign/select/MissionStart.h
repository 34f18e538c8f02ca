#pragma once

#include "game/ui/framework/UIViewBase.h"

namespace game {

/// The last steps into the current mission, shared by level select and the challenge pop-up.
namespace MissionStart {

/// When the stamina falls short, offers more, to be followed by `retry`.
bool CheckStamina(const Completion<>& retry);
/// Pays the stamina and closes the window; then comes the battle, or the presentation of its boss.
void PayAndLeave(UIViewBase& window);

}  // namespace MissionStart

}  // namespace game
