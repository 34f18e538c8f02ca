#pragma once

#include <array>

namespace engine {

/// The steps of drawing a frame, in order: gathering what to draw with the shadow map, the world, scaling the world up
/// to the screen, the overlay.
enum class DrawStep { Gathering, World, Stretch, Overlay, Count };

/// What the last drawn frame cost, shadows and overlay included.
struct DrawStatistics {
    int drawCalls = 0;
    int triangles = 0;
    /// Filled only while `timesSteps` is set: the wall time of each step, waiting for the renderer to finish it, and
    /// of that the time this thread took to hand its work over.
    std::array<double, static_cast<int>(DrawStep::Count)> stepSeconds{};
    std::array<double, static_cast<int>(DrawStep::Count)> handOverSeconds{};

    /// Waits for the renderer at the end of every step to time it, which costs the overlap of the steps.
    static inline bool timesSteps = false;

    static DrawStatistics& Current() {
        static DrawStatistics current;
        return current;
    }
};

}  // namespace engine
