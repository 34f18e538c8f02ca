#pragma once

#include <cstdint>

namespace engine::splitmix {

/// How far the state moves with each draw.
inline constexpr uint64_t kStep = 0x9e3779b97f4a7c15;

/// The next number of the SplitMix64 series whose state is `state`, in [0, 1): its top 53 bits fill a double. Kept
/// here, apart from `RandomStream`, for callers that draw by the thousand each frame and want the draw in place.
inline double NextFraction(uint64_t& state) {
    uint64_t bits = state += kStep;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return static_cast<double>((bits ^ (bits >> 31)) >> 11) * 0x1p-53;
}

/// Where `fraction` of the way from `bottom` to `top` lies, as every float draw works it out.
inline float Between(double fraction, float bottom, float top) {
    return static_cast<float>(bottom + (double{top} - bottom) * fraction);
}

/// A draw between `bottom` and `top`, both included. Limits of one value use up a draw, so that the series goes on
/// as it would, but give that value without working it out (the sum keeps the sign of zero that `Between` gives).
inline float Range(uint64_t& state, float bottom, float top) {
    if (top - bottom != 0) return Between(NextFraction(state), bottom, top);
    state += kStep;
    return bottom + 0.0f;
}

}  // namespace engine::splitmix
