#pragma once

#include "game/Prelude.h"

namespace game {

/// The size of the UI canvas in its own units. It keeps the design's width on screens narrower than 2:1, and the
/// design's height on wider ones.
class RootCanvas {
public:
    static constexpr float kDesignWidth = 2160;
    static constexpr float kDesignHeight = 1080;

    static inline float Width = kDesignWidth;
    static inline float Height = kDesignHeight;
    /// The width that no cut-out covers.
    static inline float SafeWidth = kDesignWidth;

    static void ResetCanvas();
};

/// Tells the scaler of the root canvas which side of the design to keep, and again when a window is resized.
class CanvasFiter : public Component {
public:
    static inline Weak<CanvasFiter> Instance;

    void ResetCanvasFiter();

private:
    void OnCreate() override { Instance = this; }
    void Start() override { ResetCanvasFiter(); }
    void Update() override;

    Vec2 fittedSize{0};
};

}  // namespace game
