#pragma once

#include "engine/render/Material.h"

namespace engine {

/// A texture that cameras and image effects draw into. It starts transparent; without a display it only has a size.
class RenderTexture : public Texture {
public:
    RenderTexture(int width = 512, int height = 512) { Resize(width, height); }

    /// The picture is lost if anything changes. More than one sample per pixel smooths edges.
    void Resize(int width, int height, int samples = 1);
    void Clear(const Color& color = {0, 0, 0, 0});
    /// Covers this texture with `source`, through the material's shader if there is one.
    void Blit(const Ref<Texture>& source, const Ref<Material>& material = {}, int pass = 0);
    Bitmap Read();

    void Bind(int unit) override;
    void BindDepth(int unit);
    /// The draw calls between these two go to this texture.
    void BeginDrawing();
    /// As `BeginDrawing`, for draw calls that neither test nor write depth: without a depth buffer bound the software
    /// renderer fills rectangles on the target's axes through a faster path of its own.
    void BeginFlatDrawing();
    void EndDrawing();

    void Describe(Fields& fields) override;
    bool ReadBytes(std::string_view bytes) override { return false; }

private:
    void Allocate();
    void AttachSamples(gpu::Handle& buffer, unsigned format, unsigned attachment);

    int samples_ = 1;
    bool unresolved_ = false;
    gpu::Handle depth_{gpu::Handle::Kind::Texture};
    gpu::Handle framebuffer_{gpu::Handle::Kind::Framebuffer};
    gpu::Handle flatFramebuffer_{gpu::Handle::Kind::Framebuffer};
    gpu::Handle sampledColor_{gpu::Handle::Kind::Renderbuffer};
    gpu::Handle sampledDepth_{gpu::Handle::Kind::Renderbuffer};
    gpu::Handle sampledFramebuffer_{gpu::Handle::Kind::Framebuffer};
};

}  // namespace engine
