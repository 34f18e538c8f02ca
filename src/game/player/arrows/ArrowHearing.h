#pragma once

#include "engine/physics/Listeners.h"

namespace game {

/// What a trigger that hears only of arrows may hear of: a collider whose own entity holds an arrow, on any layer.
extern const ITriggerListener::Hearing kHearsArrows;

}  // namespace game
