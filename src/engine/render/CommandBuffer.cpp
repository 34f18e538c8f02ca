/*
 * Records targets, clears and draws in the order of the calls, without drawing anything itself.
 */
#include "engine/render/CommandBuffer.h"

#include "engine/render/Renderer.h"

namespace engine {

void CommandBuffer::SetRenderTarget(const Ref<RenderTexture>& target) {
    commands_.Add({.kind = Command::Kind::Target, .target = target});
}

void CommandBuffer::ClearRenderTarget(bool depth, bool color, Color background) {
    commands_.Add({.kind = Command::Kind::Clear, .color = background, .depth = depth, .clearColor = color});
}

void CommandBuffer::DrawRenderer(const Ref<Renderer>& renderer, const Ref<Material>& material) {
    // A draw that lacks either is dropped. The renderer is held weakly, so a recorded buffer does
    // not keep it alive.
    if (renderer && material) commands_.Add({.kind = Command::Kind::Draw, .renderer = renderer, .material = material});
}

}  // namespace engine
