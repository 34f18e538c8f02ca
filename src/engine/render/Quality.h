#pragma once

namespace engine {

/// What a quality level spends on the picture.
struct QualityProfile {
    /// The side of the shadow map; 0 draws no shadows.
    int shadowResolution;
    /// The share of the sun's shadow distance within which shadows fall.
    float shadowReach;
    bool softShadows;
    /// Samples per pixel.
    int antialiasing;
    /// The share of the screen's width and height at which the world is drawn; the overlay is always sharp.
    float renderScale;
};

/// The graphics quality level, from 0 (low) to 3 (very high).
class QualitySettings {
public:
    static int Level() { return level_; }
    static void SetLevel(int level);
    static const QualityProfile& Profile();

private:
    static inline int level_ = 2;
};

}  // namespace engine
