#pragma once

namespace engine {

/// What the last drawn frame cost, shadows and overlay included.
struct DrawStatistics {
    int drawCalls = 0;
    int triangles = 0;

    static DrawStatistics& Current() {
        static DrawStatistics current;
        return current;
    }
};

}  // namespace engine
