#pragma once

#include "engine/render/pipeline/ShadowMap.h"
#include "engine/render/pipeline/StaticBatches.h"

namespace engine {

class Overlay;

/// Draws a whole frame: shadows, the cameras that have textures, those of the screen with their effects, the overlay.
class FrameDrawer {
public:
    /// None stands for the window.
    void Draw(const Ref<RenderTexture>& screen);

private:
    void DrawScreenCameras(const List<Ref<Camera>>& cameras, const Ref<RenderTexture>& screen,
                           const std::vector<Rect>& uncovered);
    /// Scales the cameras' picture up over the parts of the screen that the overlay leaves uncovered.
    void StretchStage(const std::vector<Rect>& uncovered);
    void DrawCamera(Camera& camera, const Ref<RenderTexture>& target);
    void RunCommandBuffers(Camera& camera);
    void DrawOverlay(const Overlay& overlay);

    std::vector<DrawItem> items_;
    StaticBatches batches_;
    ShadowMap shadows_;
    gpu::Geometry scratch_;
    /// Stands in for the screen when the cameras' picture has to be read or smoothed.
    Ref<RenderTexture> stage_ = New<RenderTexture>();
    Ref<RenderTexture> effectResult_ = New<RenderTexture>();
};

}  // namespace engine
