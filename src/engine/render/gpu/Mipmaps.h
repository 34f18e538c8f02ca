#pragma once

#include <cstdint>
#include <vector>

namespace engine::gpu {

/// The next smaller level of a texture's mipmaps, half its size on each axis and at least one texel, from a level
/// of four bytes to a texel, the same to the byte as the software renderer would make it from that level.
std::vector<uint8_t> SmallerLevel(const uint8_t* texels, int width, int height);

}  // namespace engine::gpu
