#pragma once

#include "engine/Engine.h"

/// Turns the pointers of `Input` into calls of the handlers in PointerEvent.h, in every frame's input phase.
namespace engine::PointerDispatch {

/// The entity of the topmost graphic that takes a pointer at a screen point, if any.
Ref<Entity> HitAt(Vec2 screenPoint);
/// The entity that a press at a screen point would go to, if any.
Ref<Entity> PressTargetAt(Vec2 screenPoint);
/// How many pixels a held pointer moves before it drags.
float DragThreshold();

}  // namespace engine::PointerDispatch
