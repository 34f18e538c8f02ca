#pragma once

#include <chrono>
#include <functional>
#include <optional>

#include "engine/render/Overlay.h"
#include "engine/render/WarmUp.h"
#include "engine/render/pipeline/ShadowMap.h"
#include "engine/render/pipeline/StaticBatches.h"

namespace engine {

class StepClock;

/// Draws a whole frame: shadows, the cameras that have textures, those of the screen with their effects, the overlay.
class FrameDrawer {
public:
    /// None stands for the window. `beforeScreen` runs once, just before the frame first draws onto the screen, and
    /// `afterScreen` once the whole frame has been handed over. With `afterScreen`, a frame whose world is drawn on
    /// the stage holds its scale-up and overlay back until the next frame has gathered what it draws (or until
    /// `FinishHeld`): the renderer can only scale the stage up once it has filled all of the world, and meanwhile
    /// the game's next step and gathering run. Its draws are counted with its own frame all the same.
    void Draw(const Ref<RenderTexture>& screen, std::function<void()> beforeScreen = {},
              std::function<void()> afterScreen = {});
    /// Hands over what the last frame held back, if anything, as it would have been drawn then.
    void FinishHeld();

private:
    /// Not a power of two, as the screen's size seldom is, for the software renderer samples those differently.
    static constexpr int kWarmUpSize = 3;
    /// What a frame spends on warming, but for the first combination, which alone can take several times as long.
    static constexpr std::chrono::milliseconds kWarmUpTimePerFrame{10};

    /// A run of the overlay as it is drawn: its quads that may be drawn without blending first, then the rest.
    struct OverlayDraw {
        OverlayStyle style;
        /// The one level of its texture's mipmaps that it reads, or -1.
        int level = -1;
        size_t firstIndex = 0;
        size_t indexCount = 0;
        size_t solidIndices = 0;
    };

    /// What a frame draws onto the screen once its world is drawn.
    struct ScreenPart {
        Ref<RenderTexture> screen;
        Overlay overlay;
        std::vector<OverlayDraw> overlayDraws;
        /// Whether the world lies on the stage, to be scaled up over the parts that the overlay leaves uncovered.
        bool staged = false;
        std::vector<Rect> uncovered;
        Vec2 stageSize;
        Vec2 screenSize;
        std::function<void()> beforeScreen, afterScreen;
    };

    /// Draws the world onto the screen or, returning true, onto the stage, where it leaves out what only the parts of
    /// the stage that the scale-up never reads would show.
    bool DrawScreenCameras(const List<Ref<Camera>>& cameras, const Ref<RenderTexture>& screen,
                           const std::vector<Rect>& uncovered, StepClock& clock);
    void DrawScreenPart(const ScreenPart& part, StepClock* clock);
    /// Adds what drawing the part will cost to the frame's statistics.
    static void CountScreenPart(const ScreenPart& part);
    /// How far past the texels under a pixel's centre the scale-up's smoothing reads, with the rounding of its
    /// texture positions allowed for.
    static constexpr float kSmoothedTexels = 2;
    /// The parts of the stage that the scale-up over the uncovered parts of the screen reads, or none when it may read
    /// all of it.
    static std::vector<Rect> ReadStage(const std::vector<Rect>& uncovered, Vec2 stageSize);
    /// The pixels run of the screen that the software renderer fetches a row's texels for at a time.
    static constexpr float kFetchRun = 4;
    /// The part of the screen whose pixels the scale-up smooths from texels of the stage alone, never past its edges.
    static Rect UnclampedPart(Vec2 stageSize);
    /// The quads that scale the stage up over the parts of the screen that the overlay leaves uncovered, those parts
    /// cut along the edge of the part that reads the stage alone.
    static Triangles StretchPieces(const std::vector<Rect>& uncovered, Vec2 stageSize);
    /// Scales the cameras' picture up over the parts of the screen that the overlay leaves uncovered.
    void StretchStage(const std::vector<Rect>& uncovered);
    /// Draws only what may fill a pixel of `shown`, the target's pixels from its bottom left, unless there are none.
    void DrawCamera(Camera& camera, const Ref<RenderTexture>& target, std::vector<Rect> shown = {});
    void RunCommandBuffers(Camera& camera);
    /// Orders each run's triangles as they are drawn.
    std::vector<OverlayDraw> PlanOverlay(Overlay& overlay);
    /// The overlay's runs in the order they are drawn, each run joined to the last one before it of the same style and
    /// level where none of those between them reaches into it, its indices moved to follow that one's.
    static std::vector<OverlayDraw> GatherOverlayRuns(Overlay& overlay);
    /// Whether every texel of the columns and rows from (x, y) to before (z, w) is opaque.
    bool IsSolid(const Ref<Texture>& texture, glm::ivec4 texels);
    void DrawOverlay(const ScreenPart& part);
    /// One level of a texture's mipmaps as a texture of its own, without mipmaps, kept while the texture lives.
    const Ref<Texture>& LevelCopy(const Ref<Texture>& texture, int level);
    void DrawWarmUps(const Ref<RenderTexture>& screen);
    /// Shows the last frame if it is still waiting, then draws on the screen, flat or with depth.
    void BeginScreen(const Ref<RenderTexture>& screen, bool flat = false);
    void DrawScratchTriangle();

    static constexpr size_t kKeptSolids = 64;

    struct KeptSolid {
        Weak<Texture> texture;
        uint32_t revision;
        glm::ivec4 texels;
        bool solid;
    };

    struct KeptLevel {
        Weak<Texture> source;
        uint32_t revision;
        int level;
        Ref<Texture> copy;
    };

    std::function<void()> beforeScreen_;
    std::optional<ScreenPart> held_;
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
    std::vector<KeptSolid> solidTexels_;
};

}  // namespace engine
