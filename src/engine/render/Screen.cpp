/*
 * Keeps the screen at least one pixel wide and high, and derives the safe area from insets at its
 * edges.
 */
#include "engine/render/Screen.h"

namespace engine {

void Screen::SetSize(int width, int height) {
    width_ = Max(width, 1);
    height_ = Max(height, 1);
}

Rect Screen::SafeArea() { return Rect::FromMinMax({insets_.x, insets_.y}, Size() - Vec2(insets_.z, insets_.w)); }

void Screen::SetSafeInsets(float left, float bottom, float right, float top) { insets_ = {left, bottom, right, top}; }

}  // namespace engine
