#pragma once

#include "engine/render/RenderTexture.h"
#include "engine/render/gpu/Handle.h"

namespace engine {

/// Scales a picture of four bytes a pixel with bilinear filtering, clamped at its edges, as a texture sampled at the
/// centres of a larger target's pixels would be. Rows run in the same order in both.
void StretchPixels(std::span<const uint8_t> from, glm::ivec2 fromSize, std::span<uint8_t> to, glm::ivec2 toSize);

/// Lays the world's picture over the screen at the screen's size on a renderer without a graphics processor. The
/// driver fills a scaled quad one pixel at a time through its general shading path, which costs as much as the whole
/// world at the lowest level; reading the picture back, scaling it here and copying it over the screen unscaled (a
/// plain copy in the driver) costs a fraction of that.
class SoftwareStretch {
public:
    /// Whether the context draws without a graphics processor, where this pays.
    static bool Pays();

    /// Covers these pieces of the screen, bound for drawing, with the stage scaled to the screen's size. No screen
    /// stands for the window.
    void Draw(RenderTexture& stage, const std::vector<Rect>& pieces, RenderTexture* screen);

private:
    void Allocate(glm::ivec2 size);

    std::vector<uint8_t> picture_;
    std::vector<uint8_t> stretched_;
    glm::ivec2 size_{0};
    gpu::Handle texture_{gpu::Handle::Kind::Texture};
    gpu::Handle framebuffer_{gpu::Handle::Kind::Framebuffer};
};

}  // namespace engine
