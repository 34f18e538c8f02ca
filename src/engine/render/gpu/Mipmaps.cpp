#include "engine/render/gpu/Mipmaps.h"

#include <algorithm>
#include <cmath>

#include <emmintrin.h>

namespace engine::gpu {
namespace {

/// Where a texel of the smaller level samples the larger along one axis: between two texels, with the weight of
/// the second in 256ths.
struct Tap {
    int first = 0;
    int second = 0;
    int weight = 0;
};

/// The renderer makes a level by drawing the one above over the whole of it, sampled with a linear filter. It
/// works out a coordinate's plane from three corners of the level, the far corner first, and reads it at each
/// texel's centre with a fused multiply and add; its sampler scales the coordinate to 256ths of a texel, rounds it,
/// moves it half a texel back and clamps both texels to the edge. Each step here is the same, in the same order and
/// precision, so that the texels come out the same.
std::vector<Tap> Taps(int larger, int smallerWidth, int smallerHeight, bool across) {
    const float w = static_cast<float>(smallerWidth), h = static_cast<float>(smallerHeight);
    const int smaller = across ? smallerWidth : smallerHeight;
    // The corners (w, h), (0, 0) and (w, 0), with the coordinate 1, 0 and, across, 1 or, up, 0.
    const float dx01 = w, dy01 = h, dx20 = 0, dy20 = -h;
    const float oneOverArea = 1.0f / (dx01 * dy20 - dy01 * dx20);
    const float da01 = 1, da20 = across ? 0.0f : -1.0f;
    const float dadx = da01 * (dy20 * oneOverArea) - da20 * (dy01 * oneOverArea);
    const float dady = da20 * (dx01 * oneOverArea) - da01 * (dx20 * oneOverArea);
    const float atOrigin = 1 - (dadx * (w - 0.5f) + dady * (h - 0.5f));
    const float scale = static_cast<float>(larger * 256);
    std::vector<Tap> taps(smaller);
    for (int i = 0; i < smaller; ++i) {
        const float x = across ? static_cast<float>(i) : 0.0f, y = across ? 0.0f : static_cast<float>(i);
        const float coordinate = std::fma(dady, y, std::fma(dadx, x, atOrigin));
        const int fixed = static_cast<int>(std::nearbyint(coordinate * scale)) - 128;
        taps[i] = {std::clamp(fixed >> 8, 0, larger - 1), std::clamp((fixed >> 8) + 1, 0, larger - 1), fixed & 255};
    }
    return taps;
}

/// The renderer's lerp of bytes: the difference times the weight, rounded to 256ths, kept to eight bits.
inline int Lerp(int from, int to, int weight) { return (from + (((to - from) * weight + 128) >> 8)) & 0xff; }

/// Whether each texel of the smaller level reads two of the larger, evenly, as a level of an even size does.
bool Halves(const std::vector<Tap>& taps) {
    for (size_t i = 0; i < taps.size(); ++i) {
        if (taps[i].first != int(2 * i) || taps[i].second != int(2 * i + 1) || taps[i].weight != 128) return false;
    }
    return true;
}

/// Halving evenly, each lerp is the rounded mean of two bytes, first along the rows and then between them.
void HalveEvenly(const uint8_t* texels, int width, uint8_t* to, int smallerWidth, int smallerHeight) {
    const size_t row = static_cast<size_t>(width) * 4;
    for (int y = 0; y < smallerHeight; ++y) {
        const uint8_t* low = texels + 2 * y * row;
        const uint8_t* high = low + row;
        int x = 0;
        for (; x + 4 <= smallerWidth; x += 4, low += 32, high += 32, to += 16) {
            const auto pairs = [](const uint8_t* from) {
                const __m128 first = _mm_castsi128_ps(_mm_loadu_si128(reinterpret_cast<const __m128i*>(from)));
                const __m128 second = _mm_castsi128_ps(_mm_loadu_si128(reinterpret_cast<const __m128i*>(from + 16)));
                return _mm_avg_epu8(_mm_castps_si128(_mm_shuffle_ps(first, second, _MM_SHUFFLE(2, 0, 2, 0))),
                                    _mm_castps_si128(_mm_shuffle_ps(first, second, _MM_SHUFFLE(3, 1, 3, 1))));
            };
            _mm_storeu_si128(reinterpret_cast<__m128i*>(to), _mm_avg_epu8(pairs(low), pairs(high)));
        }
        for (; x < smallerWidth; ++x, low += 8, high += 8) {
            for (int channel = 0; channel < 4; ++channel, ++to) {
                const int bottom = (low[channel] + low[channel + 4] + 1) >> 1;
                const int top = (high[channel] + high[channel + 4] + 1) >> 1;
                *to = static_cast<uint8_t>((bottom + top + 1) >> 1);
            }
        }
    }
}

}  // namespace

size_t SmallerLevelBytes(int width, int height) {
    return static_cast<size_t>(std::max(width / 2, 1)) * std::max(height / 2, 1) * 4;
}

std::vector<uint8_t> SmallerLevel(const uint8_t* texels, int width, int height) {
    std::vector<uint8_t> smaller(SmallerLevelBytes(width, height));
    SmallerLevel(texels, width, height, smaller.data());
    return smaller;
}

void SmallerLevel(const uint8_t* texels, int width, int height, uint8_t* to) {
    const int smallerWidth = std::max(width / 2, 1), smallerHeight = std::max(height / 2, 1);
    const std::vector<Tap> across = Taps(width, smallerWidth, smallerHeight, true);
    const std::vector<Tap> up = Taps(height, smallerWidth, smallerHeight, false);
    if (Halves(across) && Halves(up)) return HalveEvenly(texels, width, to, smallerWidth, smallerHeight);
    const size_t row = static_cast<size_t>(width) * 4;
    for (const Tap& y : up) {
        const uint8_t* low = texels + y.first * row;
        const uint8_t* high = texels + y.second * row;
        for (const Tap& x : across) {
            const int left = x.first * 4, right = x.second * 4;
            for (int channel = 0; channel < 4; ++channel, ++to) {
                const int bottom = Lerp(low[left + channel], low[right + channel], x.weight);
                const int top = Lerp(high[left + channel], high[right + channel], x.weight);
                *to = static_cast<uint8_t>(Lerp(bottom, top, y.weight));
            }
        }
    }
}

}  // namespace engine::gpu
