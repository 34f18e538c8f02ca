#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine::gpu {

/// The next smaller level of a texture's mipmaps, half its size on each axis and at least one texel, from a level
/// of four bytes to a texel, the same to the byte as the software renderer would make it from that level.
std::vector<uint8_t> SmallerLevel(const uint8_t* texels, int width, int height);
/// The same level written into `to`, which holds `SmallerLevelBytes(width, height)` bytes apart from `texels`.
void SmallerLevel(const uint8_t* texels, int width, int height, uint8_t* to);
/// The bytes of the next smaller level of a level of this size.
size_t SmallerLevelBytes(int width, int height);

}  // namespace engine::gpu
