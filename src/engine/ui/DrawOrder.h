#pragma once

#include "engine/ui/Graphic.h"

namespace engine {

/// A graphic on a canvas, with what it inherits from the entities above it.
struct ShownGraphic {
    Ref<Graphic> graphic;
    DrawState state;
    bool takesPointers = true;
    int sortingOrder = 0;
};

/// The enabled graphics of all enabled canvases, from back to front: by sorting order, then by place in the tree.
List<ShownGraphic> GraphicsInDrawOrder();

}  // namespace engine
