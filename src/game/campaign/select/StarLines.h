#pragma once

#include "game/battle/layout/LevelInfo.h"
#include "game/campaign/Mission.h"

namespace game {

/// The three star objectives of a mission: completing it, then the side objectives of its first node.
namespace StarLines {

/// Empty without a layout.
List<Ref<TaskItem>> Of(const Ref<Mission>& mission);
/// Fills a container of three lines, each with a "Star" and a "Text". `showProgress` lights what is earned and dims
/// the rest.
void Show(const Ref<Entity>& container, const Ref<Mission>& mission, bool showProgress);

}  // namespace StarLines

}  // namespace game
