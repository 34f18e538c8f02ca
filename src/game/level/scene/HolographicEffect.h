#pragma once

#include "engine/render/Camera.h"
#include "game/Prelude.h"

namespace engine {
class CommandBuffer;
class Renderer;
class Shader;
}  // namespace engine

namespace game {

/// Draws a holographic scan over its camera's picture: a front that spreads from a point in the world, and chosen
/// objects drawn over in one colour while the effect shows. The last one made serves the two class-wide calls.
class HolographicEffect : public ImageEffect {
public:
    static inline Weak<HolographicEffect> instance;

    /// The scan pass, which finds the world behind each pixel, and the composite over the picture.
    Ref<Shader> worldRenderShader, effectShader;
    /// In scan-time units: how long the front spreads and when it starts to fade, how long the effect stays and when
    /// it starts to fade.
    float maxScanTime = 6;
    float fadeScanTime = 4;
    float maxStayTime = 9;
    float fadeOutTime = 7;
    Ref<Texture> holographicTex;
    /// The front's radius for each scan-time unit.
    float radius = 10;
    float fade = 1;
    float fadeWidth = 2;
    /// Screen pixels for each tile of the pattern.
    float effectSize = 10;
    /// Scan-time units for each second of game time.
    float time = 3;

    /// Starts a scan from `worldPosition`; false, doing nothing, while a front still spreads or without a working
    /// effect.
    static bool CallScan(Vec3 worldPosition);
    /// While the effect shows, draws the renderers over it this frame when `worldPosition` is in view. Callers call
    /// it every frame for what they want drawn.
    static void CallRender(Vec3 worldPosition, const List<Ref<Renderer>>& renderers);
    static bool IsInitialized();

    bool IsScanning() const { return m_IsScaning; }
    bool IsShowingEffect() const { return m_IsShowingEffect; }
    /// The rays to the four corners of the far plane: top left, top right, bottom right, bottom left.
    std::array<Vec3, 4> FrustumCorners() const;

    void Describe(Fields& fields) override;
    bool IsIdle() const override { return !m_IsScaning && !m_IsShowingEffect; }
    void OnRenderImage(const Ref<RenderTexture>& source, const Ref<RenderTexture>& destination) override;

protected:
    void OnCreate() override;
    void Update() override;
    void OnDestroy() override;

private:
    /// The solid colour of what `CallRender` draws.
    static constexpr Color kHighlight{0.45f, 0.95f, 1, 1};

    /// The buffer holds one frame's draws: the first call of a frame starts it afresh with the clearing of the target.
    void StartFrame();

    Ref<Material> m_ReplaceMaterial, m_EffectMaterial, m_WorldRenderMaterial;
    Ref<CommandBuffer> m_CommandBuffer;
    Ref<RenderTexture> m_RenderTexture;
    bool m_IsInitialized = false;
    float m_ScanTime = 0;
    bool m_IsScaning = false;
    float m_CurrentTime = 0;
    bool m_IsShowingEffect = false;
    Weak<Camera> m_Camera;
    int64_t recordedFrame = -1;
};

}  // namespace game
