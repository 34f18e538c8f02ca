#pragma once

#include "engine/render/Material.h"

namespace engine::gpu {

/// The byte order of the software renderer's own pictures (blue, green, red, alpha), as the format and internal format
/// of a texture: it fills rectangles through its fast path only into a target of this order without a depth buffer.
inline constexpr unsigned kDriverOrder = 0x80E1;  // GL_BGRA_EXT

/// Sets blending, and leaves the target's alpha such that it can be laid over something else.
void SetBlend(BlendMode mode);
/// Turns off the depth test, culling and clipping, as flat drawing wants.
void ResetState(BlendMode mode);
void SetScissor(const Rect& pixels);
void SetCulling(bool doubleSided, bool mirrored);

/// Clears the current target's depth, colour or both.
void Clear(const std::optional<Color>& color, bool depth);
/// Stretches a texture over the current target, copied as it is unless a material is given.
void CoverTarget(const Ref<Texture>& source, const Ref<Material>& material = {}, int pass = 0);
/// One level of a texture's mipmaps as the device holds it, in four channels. The texture is set up first if it
/// has not been yet; the target being drawn stays bound.
Bitmap ReadLevel(Texture& texture, int level);
/// Samples its texture and nothing else. The standard material would give the same colours, multiplied by white,
/// at a cost in every pixel.
const Material& CopyingMaterial();

}  // namespace engine::gpu
