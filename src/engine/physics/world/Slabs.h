#pragma once

#if defined(__SSE2__)
#include <emmintrin.h>

namespace engine::physics {

/// Where a line lies inside a box, found from the distances along it at which it crosses each axis's lower and upper
/// planes, four lanes at once: it enters at the farthest of the nearer crossings and leaves at the nearest of the
/// farther ones, and passes through where it enters no later than it leaves.
struct Slabs {
    float enter;
    float leave;

    static Slabs Of(__m128 atLow, __m128 atHigh) {
        __m128 enter = _mm_min_ps(atLow, atHigh);
        __m128 leave = _mm_max_ps(atLow, atHigh);
        enter = _mm_max_ps(enter, _mm_shuffle_ps(enter, enter, _MM_SHUFFLE(1, 0, 3, 2)));
        enter = _mm_max_ss(enter, _mm_shuffle_ps(enter, enter, _MM_SHUFFLE(2, 3, 0, 1)));
        leave = _mm_min_ps(leave, _mm_shuffle_ps(leave, leave, _MM_SHUFFLE(1, 0, 3, 2)));
        leave = _mm_min_ss(leave, _mm_shuffle_ps(leave, leave, _MM_SHUFFLE(2, 3, 0, 1)));
        return {_mm_cvtss_f32(enter), _mm_cvtss_f32(leave)};
    }
};

}  // namespace engine::physics

#endif
