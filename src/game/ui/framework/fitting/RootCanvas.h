#pragma once

#include "game/Prelude.h"

namespace game {

/// The size of the UI canvas in its own units. It keeps the design's width on screens narrower than 2:1, and the
/// design's height on wider ones.
class RootCanvas : public Component {
public:
    static constexpr float kDesignWidth = 2160;
    static constexpr float kDesignHeight = 1080;

    static inline float Width = kDesignWidth;
    static inline float Height = kDesignHeight;
    /// The width that no cut-out covers.
    static inline float SafeWidth = kDesignWidth;

    static void ResetCanvas();
};

}  // namespace game
