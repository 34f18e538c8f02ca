#pragma once

#include "engine/ui/Graphic.h"

namespace engine {

/// Every graphic that takes a pointer at a screen point, the topmost first.
List<Ref<Graphic>> RaycastGraphics(Vec2 screenPoint);

}  // namespace engine
