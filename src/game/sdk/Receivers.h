#pragma once

#include "game/Prelude.h"

namespace game {

/// Adds the components that turn the SDK's messages into calls on the facades.
void AttachReceivers(const Ref<Entity>& entity);

}  // namespace game
