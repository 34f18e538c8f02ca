#pragma once

#include "game/Prelude.h"

namespace game {

/// Draws a line between two entities.
class LineRendererHelper : public Component {
public:
    // TODO(skills): the drawing.
    Weak<Entity> startTrans;
    Weak<Entity> endTrans;
};

}  // namespace game
