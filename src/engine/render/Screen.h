#pragma once

#include "engine/Engine.h"

namespace engine {

ENUM(ScreenOrientation, Portrait = 1, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation);

/// The surface that the game is laid out on, in pixels from the bottom left. It exists with or without a `Display`.
class Screen {
public:
    static int Width() { return width_; }
    static int Height() { return height_; }
    static Vec2 Size() { return Vec2(width_, height_); }
    /// An open window calls this whenever it is resized.
    static void SetSize(int width, int height);

    /// The part of the screen that no notch or rounded corner covers.
    static Rect SafeArea();
    static void SetSafeInsets(float left, float bottom, float right, float top);

    static inline float dpi = 160;
    static inline ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;

private:
    static inline int width_ = 1280;
    static inline int height_ = 640;
    static inline Vec4 insets_{0};
};

}  // namespace engine
