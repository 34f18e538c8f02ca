#pragma once

#include <chrono>
#include <functional>

#include "engine/render/WarmUp.h"
#include "engine/render/pipeline/ShadowMap.h"
#include "engine/render/pipeline/StaticBatches.h"

namespace engine {

class Overlay;
class StepClock;

/// Draws a whole frame: shadows, the cameras that have textures, those of the screen with their effects, the overlay.
class FrameDrawer {
public:
    /// None stands for the window. `beforeScreen` runs once, just before the frame first draws onto the screen.
    void Draw(const Ref<RenderTexture>& screen, std::function<void()> beforeScreen = {});

private:
    /// Not a power of two, as the screen's size seldom is, for the software renderer samples those differently.
    static constexpr int kWarmUpSize = 3;
    /// What a frame spends on warming, but for the first combination, which alone can take several times as long.
    static constexpr std::chrono::milliseconds kWarmUpTimePerFrame{10};

    void DrawScreenCameras(const List<Ref<Camera>>& cameras, const Ref<RenderTexture>& screen,
                           const std::vector<Rect>& uncovered, StepClock& clock);
    /// Scales the cameras' picture up over the parts of the screen that the overlay leaves uncovered.
    void StretchStage(const std::vector<Rect>& uncovered);
    void DrawCamera(Camera& camera, const Ref<RenderTexture>& target);
    void RunCommandBuffers(Camera& camera);
    void DrawOverlay(const Overlay& overlay);
    /// One level of a texture's mipmaps as a texture of its own, without mipmaps, kept while the texture lives.
    const Ref<Texture>& LevelCopy(const Ref<Texture>& texture, int level);
    void DrawWarmUps(const Ref<RenderTexture>& screen);
    /// Shows the last frame if it is still waiting, then draws on the screen, flat or with depth.
    void BeginScreen(const Ref<RenderTexture>& screen, bool flat = false);
    void DrawScratchTriangle();

    struct KeptLevel {
        Weak<Texture> source;
        uint32_t revision;
        int level;
        Ref<Texture> copy;
    };

    std::function<void()> beforeScreen_;
    std::vector<DrawItem> items_;
    StaticBatches batches_;
    ShadowMap shadows_;
    gpu::Geometry scratch_;
    /// Stands in for the screen when the cameras' picture has to be read or smoothed.
    Ref<RenderTexture> stage_ = New<RenderTexture>();
    Ref<RenderTexture> effectResult_ = New<RenderTexture>();
    /// Small stand-ins for the stage and for an image effect's source and result, which warming draws into.
    Ref<RenderTexture> warmStage_ = New<RenderTexture>(kWarmUpSize, kWarmUpSize);
    Ref<RenderTexture> warmSource_ = New<RenderTexture>(kWarmUpSize, kWarmUpSize);
    Ref<RenderTexture> warmResult_ = New<RenderTexture>(kWarmUpSize, kWarmUpSize);
    std::vector<KeptLevel> levelCopies_;
};

}  // namespace engine
