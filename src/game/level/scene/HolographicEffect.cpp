/*
 * Draws a scan that spreads from a point in the world and highlights chosen renderers while it
 * shows. CallScan starts two clocks, one for the scan and one for the highlights, and Update
 * advances them and ends each at its own limit. In every frame CallRender records the renderers in
 * one flat colour into a texture. OnRenderImage then turns that texture into the scan picture and
 * lays it over the camera's image. The static calls reach the component through `instance` and do
 * nothing until OnCreate has succeeded.
 */
#include "game/level/scene/HolographicEffect.h"

#include "engine/render/CommandBuffer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"

namespace game {

REGISTER_CLASS(HolographicEffect);

namespace {

constexpr float kShortestRay = 0.00001f;

Vec3 Unit(Vec3 ray) {
    const float length = Length(ray);
    // A ray of almost no length gives zero instead of a division by nearly zero.
    return length < kShortestRay ? Vec3(0) : ray / length;
}

/// From 1 until `from`, down to 0 at `to`.
float FadeBetween(float now, float from, float to) {
    // From 2 to 4, a `now` of 3 gives 0.5. If `to` is not after `from`, the value drops from 1 to
    // 0 at `to` without a division.
    return 1 - Clamp01(to > from ? (now - from) / (to - from) : (now >= to ? 1.f : 0.f));
}

/// One colour whatever the surface's own, for the highlights.
Ref<Shader> SolidColour() {
    const Ref<Shader> solid = New<Shader>();
    solid->source = "uniform vec4 _SolidColor; vec4 Shade(vec4 color) { return _SolidColor; }";
    return solid;
}

bool InView(const Camera& camera, Vec3 world) {
    const Vec4 clip = camera.ViewProjection() * Vec4(world, 1);
    // A point behind the camera has to go before the division, which could otherwise bring it into
    // range.
    if (clip.w <= 0) return false;
    const Vec3 device = Vec3(clip) / clip.w;
    return std::abs(device.x) <= 1 && std::abs(device.y) <= 1 && std::abs(device.z) <= 1;
}

}  // namespace

void HolographicEffect::Describe(Fields& fields) {
    FIELDS(maxScanTime, fadeScanTime, maxStayTime, fadeOutTime, radius, fade, fadeWidth, effectSize, time);
    OPTIONAL_FIELDS(worldRenderShader, effectShader, holographicTex);
}

void HolographicEffect::OnCreate() {
    if (m_IsInitialized) return;
    // Set before the checks below, so an instance may exist without being ready; the static calls
    // therefore test m_IsInitialized as well.
    instance = this;
    m_Camera = entity->Get<Camera>();
    // Without its shaders or a camera the effect stays off, and OnRenderImage just copies the
    // picture.
    if (!worldRenderShader || !effectShader || !m_Camera) return;
    m_ReplaceMaterial = New<Material>(SolidColour());
    m_ReplaceMaterial->lit = m_ReplaceMaterial->fog = false;
    m_ReplaceMaterial->SetColor("_SolidColor", kHighlight);
    m_EffectMaterial = New<Material>(effectShader);
    m_WorldRenderMaterial = New<Material>(worldRenderShader);
    if (holographicTex) m_EffectMaterial->SetTexture("_EffectTex", holographicTex);
    m_EffectMaterial->SetVector("_EffectScale", {Screen::Width() / effectSize, Screen::Height() / effectSize, 0, 0});
    m_RenderTexture = New<RenderTexture>(Screen::Width(), Screen::Height());
    m_CommandBuffer = New<CommandBuffer>("[Holographic Effect]");
    m_Camera->AddCommandBuffer(m_CommandBuffer);
    m_IsInitialized = true;
}

bool HolographicEffect::IsInitialized() {
    const Ref<HolographicEffect> effect = instance.Lock();
    return effect && effect->m_IsInitialized;
}

bool HolographicEffect::CallScan(Vec3 worldPosition) {
    const Ref<HolographicEffect> effect = instance.Lock();
    // A running scan is not restarted; once it is over a new one may begin, even while the
    // highlights still show.
    if (!effect || !effect->m_IsInitialized || effect->m_IsScaning) return false;
    effect->m_WorldRenderMaterial->SetVector("internalCentPos", Vec4(worldPosition, 0));
    effect->m_CurrentTime = effect->m_ScanTime = 0;
    effect->m_IsScaning = effect->m_IsShowingEffect = true;
    return true;
}

void HolographicEffect::CallRender(Vec3 worldPosition, const List<Ref<Renderer>>& renderers) {
    const Ref<HolographicEffect> effect = instance.Lock();
    // Has to be called again in each frame that should show the renderers, since StartFrame drops
    // the last recording.
    if (!effect || !effect->m_IsInitialized || renderers.IsEmpty() || !effect->m_IsShowingEffect) return;
    // Tests the given point alone, so renderers whose point is off the screen are left out even if
    // part of them is in view.
    if (!InView(*effect->m_Camera, worldPosition)) return;
    effect->StartFrame();
    for (const Ref<Renderer>& renderer : renderers)
        effect->m_CommandBuffer->DrawRenderer(renderer, effect->m_ReplaceMaterial);
}

void HolographicEffect::StartFrame() {
    // The first caller in a frame clears the recording and later ones add to it, so CallRender may
    // come before or after Update.
    if (recordedFrame == Time::FrameCount()) return;
    recordedFrame = Time::FrameCount();
    m_CommandBuffer->Clear();
    m_CommandBuffer->SetRenderTarget(m_RenderTexture);
    m_CommandBuffer->ClearRenderTarget(true, true, Color{0, 0, 0, 1});
}

void HolographicEffect::Update() {
    if (!m_IsInitialized) return;
    // Whatever was asked last frame has been drawn; this frame draws only what is asked in it.
    StartFrame();
    // `time` scales both clocks: at 2 the whole effect takes half as long.
    const float step = Time::Delta() * time;
    if (m_IsShowingEffect) {
        m_CurrentTime += step;
        if (m_CurrentTime > maxStayTime) m_IsShowingEffect = false;
    }
    if (m_IsScaning) {
        m_ScanTime += step;
        if (m_ScanTime > maxScanTime) m_IsScaning = false;
    }
}

std::array<Vec3, 4> HolographicEffect::FrustumCorners() const {
    const Camera& camera = *m_Camera;
    const Entity& eye = *camera.entity;
    const float near = camera.nearClip, far = camera.farClip;
    const float half = std::tan(camera.fieldOfView * kDegToRad / 2);
    const Vec3 right = eye.Right() * near * half * camera.Aspect();
    const Vec3 up = eye.Up() * near * half;
    const Vec3 ahead = eye.Forward() * near;
    // Top left, top right, bottom right, bottom left; the index becomes the number in
    // _FrustumCorners.
    const std::array<Vec3, 4> rays{ahead - right + up, ahead + right + up, ahead + right - up, ahead - right - up};
    // The four rays are equally long, so one scale takes them all to the far plane's corners. A
    // near plane of 0.1 and a far one of 100 stretch them 1000 times.
    const float scale = Length(rays[0]) * far / near;
    std::array<Vec3, 4> corners;
    for (int i = 0; i < 4; ++i) corners[i] = Unit(rays[i]) * scale;
    return corners;
}

void HolographicEffect::OnRenderImage(const Ref<RenderTexture>& source, const Ref<RenderTexture>& destination) {
    // The destination has to be filled even when there is nothing to add.
    if (!m_IsInitialized || IsIdle()) return destination->Blit(source);
    const std::array<Vec3, 4> corners = FrustumCorners();
    for (int row = 0; row < 4; ++row)
        m_WorldRenderMaterial->SetVector(fmt::format("_FrustumCorners{}", row), Vec4(corners[row], 0));
    // The reach grows with the scan's clock, so `radius` acts as a speed: 10 gives 15 after 1.5
    // seconds.
    m_WorldRenderMaterial->SetVector("internalArg", {radius * m_ScanTime, fade, fadeWidth, 1});
    // The scan and the highlights fade separately, each by its own clock.
    m_WorldRenderMaterial->SetVector("internalFade", {FadeBetween(m_ScanTime, fadeScanTime, maxScanTime),
                                                      FadeBetween(m_CurrentTime, fadeOutTime, maxStayTime), 1, 1});
    // The scan pass reads the highlights as its main texture and the world behind each pixel from the depth.
    const Ref<RenderTexture> scan = New<RenderTexture>(source->Width(), source->Height());
    scan->Blit(m_RenderTexture, m_WorldRenderMaterial, 0);
    m_EffectMaterial->SetTexture("_PreTex", scan);
    destination->Blit(source, m_EffectMaterial);
}

void HolographicEffect::OnDestroy() {
    // The camera would otherwise keep the buffer after the effect is gone.
    if (m_Camera && m_CommandBuffer) m_Camera->RemoveCommandBuffer(m_CommandBuffer);
    m_ReplaceMaterial = m_EffectMaterial = m_WorldRenderMaterial = nullptr;
    m_CommandBuffer = nullptr;
    m_RenderTexture = nullptr;
    // Makes the static calls refuse even if `instance` can still be locked.
    m_IsInitialized = false;
}

}  // namespace game
