#pragma once

#include "engine/Engine.h"

namespace engine {

/// One of the nine places in a rectangle, for aligning text and laid-out children.
ENUM(Alignment, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);

/// The place as shares of the width and height, from the bottom left.
Vec2 AlignmentPoint(Alignment alignment);

/// Two corners in a parent's rectangle, as shares of its size. Content writes a name such as "top-left" or "stretch",
/// a point, or both corners.
struct Anchors {
    Vec2 min{0.5f};
    Vec2 max{0.5f};
};
DECLARE_CODEC(Anchors);

/// Distances inwards from the edges of a rectangle. Content writes one number, [sides, top and bottom], or
/// [left, bottom, right, top].
struct Margin {
    Vec2 low{0};
    Vec2 high{0};
};
DECLARE_CODEC(Margin);

}  // namespace engine
