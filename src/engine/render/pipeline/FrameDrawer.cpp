#include "engine/render/pipeline/FrameDrawer.h"

#include <chrono>

#include <GLES3/gl3.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/CommandBuffer.h"
#include "engine/render/DrawStatistics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Overlay.h"
#include "engine/render/Quality.h"
#include "engine/render/Screen.h"
#include "engine/render/WarmUp.h"
#include "engine/render/gpu/State.h"
#include "engine/render/pipeline/CameraPass.h"

namespace engine {
namespace {

/// The level of its texture's mipmaps that a triangle of the overlay reads throughout, or -1 where it may read two.
/// The renderer takes the most texels crossed along either axis of the texture as the screen's x or y moves by a
/// pixel, or the longer of the two steps through the texture; both lie between the largest of those four and the
/// larger of the two sums over the texture's axes, however the triangle is turned.
int ShownLevel(const Triangles& triangles, size_t index, Vec2 texels, int lastLevel) {
    const Vertex& a = triangles.vertices[triangles.indices[index]];
    const Vertex& b = triangles.vertices[triangles.indices[index + 1]];
    const Vertex& c = triangles.vertices[triangles.indices[index + 2]];
    const Vec2 across = Vec2(b.position - a.position), up = Vec2(c.position - a.position);
    const Vec2 uvAcross = (b.uv - a.uv) * texels, uvUp = (c.uv - a.uv) * texels;
    const float area = across.x * up.y - up.x * across.y;
    if (std::abs(area) < 1e-3f) return -1;
    const Vec2 perX = glm::abs((uvAcross * up.y - uvUp * across.y) / area);
    const Vec2 perY = glm::abs((uvUp * across.x - uvAcross * up.x) / area);
    const float least = std::max({perX.x, perX.y, perY.x, perY.y});
    const float most = std::max(perX.x + perX.y, perY.x + perY.y);
    const int level = std::clamp(static_cast<int>(std::floor(std::log2(std::max(least, 1e-6f)) + 0.5f)), 0, lastLevel);
    const bool aboveLower = level == 0 || least >= std::exp2(level - 0.5f) * kLevelMargin;
    const bool belowUpper = level == lastLevel || most <= std::exp2(level + 0.5f) / kLevelMargin;
    return aboveLower && belowUpper ? level : -1;
}

/// The one level of its texture's mipmaps that the triangles from `first` to `end` read, or -1 if they may read more
/// than one or their texture is not sampled as the standard shader samples it.
int ShownLevel(const Triangles& triangles, size_t first, size_t end, const Ref<Texture>& texture,
               const Material& material) {
    if (!texture || !texture->mipmaps || texture->repeat || material.shader) return -1;
    if (Vec2(material.GetVector(Material::kMainTextureTransform)) != Vec2(1)) return -1;
    const int lastLevel = static_cast<int>(std::floor(std::log2(std::max(texture->Width(), texture->Height()))));
    int shown = -1;
    for (size_t index = first; index + 3 <= end; index += 3) {
        const int level = ShownLevel(triangles, index, texture->Size(), lastLevel);
        if (level < 0 || (shown >= 0 && level != shown)) return -1;
        shown = level;
    }
    return shown;
}

/// Smaller quads save less than sorting them out costs.
constexpr float kLeastSolidPixels = 65536;
/// The most texels checked for one quad; larger pictures are seldom drawn larger than their texels.
constexpr int kMostSolidTexels = 16384;

/// The texels that the software renderer's bilinear filter may read for the pixels of an upright quad, as the
/// columns and rows from the first to one past the last: one texel beyond the positions at the pixels' centres on
/// each side, and one more for the rounding of those positions and the runs of four pixels that it fetches at a time.
/// Empty where that reaches past the texture's edges.
glm::ivec4 ReadTexels(Vec2 uvLow, Vec2 uvHigh, Vec2 texels) {
    const Vec2 low = glm::min(uvLow, uvHigh) * texels;
    const Vec2 high = glm::max(uvLow, uvHigh) * texels;
    const glm::ivec2 first = glm::ivec2(glm::floor(low - 0.5f)) - 1;
    const glm::ivec2 last = glm::ivec2(glm::floor(high - 0.5f)) + 2;
    if (glm::any(glm::lessThan(first, glm::ivec2(0))) || glm::any(glm::greaterThanEqual(last, glm::ivec2(texels))))
        return {};
    return {first, last + 1};
}

/// A plain quad (`PlainQuad`) of full alpha whose texture runs along its axes, as the rectangle that it fills.
std::optional<Rect> SolidColouredQuad(const Triangles& triangles, size_t index) {
    const std::optional<Rect> quad = PlainQuad(triangles, index);
    if (!quad) return std::nullopt;
    const Vertex* corner = &triangles.vertices[triangles.indices[index]];
    const bool alongAxes = corner[1].uv.x == corner[0].uv.x && corner[3].uv.y == corner[0].uv.y;
    return alongAxes && corner[0].color.a == 255 ? quad : std::nullopt;
}

bool Overlaps(const Triangles& triangles, size_t index, const Rect& rect) {
    Vec2 low(kInfinity), high(-kInfinity);
    for (size_t corner = index; corner < index + 3; ++corner) {
        const Vec2 at(triangles.vertices[triangles.indices[corner]].position);
        low = glm::min(low, at);
        high = glm::max(high, at);
    }
    return low.x < rect.Max().x && high.x > rect.x && low.y < rect.Max().y && high.y > rect.y;
}

}  // namespace

/// Times the steps of a frame while the statistics ask for it; warming counts as gathering.
class StepClock {
public:
    StepClock() : start_(Clock::now()) {}

    void Done(DrawStep step) {
        if (!DrawStatistics::timesSteps) return;
        DrawStatistics& statistics = DrawStatistics::Current();
        const auto handedOver = Clock::now();
        glFinish();
        const auto finished = Clock::now();
        statistics.handOverSeconds[static_cast<int>(step)] += Seconds(handedOver - start_);
        statistics.stepSeconds[static_cast<int>(step)] += Seconds(finished - start_);
        start_ = finished;
    }

private:
    using Clock = std::chrono::steady_clock;
    static double Seconds(Clock::duration span) { return std::chrono::duration<double>(span).count(); }

    Clock::time_point start_;
};

namespace {

/// Flat drawing neither tests nor writes depth.
void BeginDrawing(const Ref<RenderTexture>& target, bool flat = false) {
    if (target) return flat ? target->BeginFlatDrawing() : target->BeginDrawing();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, Screen::Width(), Screen::Height());
}

std::vector<Ref<ImageEffect>> ActiveEffects(const Camera& camera) {
    std::vector<Ref<ImageEffect>> effects;
    for (const Ref<ImageEffect>& effect : camera.entity->GetAll<ImageEffect>()) {
        if (effect->IsRunning() && !effect->IsIdle()) effects.push_back(effect);
    }
    return effects;
}

/// The camera that shadows and the gathering of scenery follow: the first that sees anything, for a camera that only
/// clears the screen behind the others stands nowhere in particular.
const Camera& Leading(const List<Ref<Camera>>& cameras) {
    for (const Ref<Camera>& camera : cameras) {
        if (camera->cullingMask.bits != 0) return *camera;
    }
    return *cameras.front();
}

DrawItem ReplacedItem(MeshRenderer& renderer, const Ref<Material>& material) {
    std::vector<Mat4> poses = renderer.Poses();
    const Bounds bounds = renderer.WorldBounds(poses);
    return {renderer.mesh,
            material,
            std::move(poses),
            bounds,
            renderer.entity->Layer(),
            renderer.sortingOrder,
            renderer.castShadows,
            renderer.receiveShadows};
}

}  // namespace

void FrameDrawer::RunCommandBuffers(Camera& camera) {
    for (const Ref<CommandBuffer>& buffer : camera.CommandBuffers()) {
        Ref<RenderTexture> target;
        std::vector<DrawItem> draws;
        const auto flush = [&] {
            if (target && !draws.empty()) CameraPass(camera, shadows_, scratch_).DrawOnly(draws);
            draws.clear();
        };
        for (const CommandBuffer::Command& command : buffer->Commands()) {
            using Kind = CommandBuffer::Command::Kind;
            if (command.kind == Kind::Target) {
                flush();
                if (target) target->EndDrawing();
                target = command.target;
                if (target) target->BeginDrawing();
            } else if (command.kind == Kind::Clear && target) {
                flush();
                gpu::Clear(command.clearColor ? std::optional(command.color) : std::nullopt, command.depth);
            } else if (const auto mesh = command.renderer.As<MeshRenderer>(); mesh && mesh->mesh && target) {
                draws.push_back(ReplacedItem(*mesh, command.material));
            }
        }
        flush();
        if (target) target->EndDrawing();
    }
}

void FrameDrawer::Draw(const Ref<RenderTexture>& screen, std::function<void()> beforeScreen,
                       std::function<void()> afterScreen) {
    // Each step is timed on its own.
    if (DrawStatistics::timesSteps) FinishHeld();
    beforeScreen_ = std::move(beforeScreen);
    StepClock clock;
    DrawWarmUps(screen);
    DrawStatistics::Current() = {};
    gpu::Handle::DeleteAbandoned();

    Overlay overlay = Overlay::Collect();
    const List<Ref<Camera>> cameras = Camera::All().Where(
        [&](const Ref<Camera>& camera) { return camera->targetTexture || !overlay.CoversScreen(); });
    List<Ref<Camera>> onScreen;
    LayerMask layers;
    for (const Ref<Camera>& camera : cameras) {
        if (!camera->targetTexture) onScreen.push_back(camera);
        layers = layers | camera->cullingMask;
    }
    if (!cameras.empty()) {
        const Camera& leading = Leading(onScreen.empty() ? cameras : onScreen);
        items_ = batches_.Collect(leading.entity->Position());
        shadows_.Update(leading, items_, layers);
    }
    // The frame before still reads the stage, which its overlay covers in part, and showed what the cameras' own
    // textures held then; both are drawn over from here on.
    FinishHeld();
    clock.Done(DrawStep::Gathering);
    for (const Ref<Camera>& camera : cameras) {
        if (camera->targetTexture) DrawCamera(*camera, camera->targetTexture);
    }
    std::vector<Rect> uncovered = overlay.Uncovered();
    const bool staged = DrawScreenCameras(onScreen, screen, uncovered, clock);
    items_.clear();
    ScreenPart part{.screen = screen,
                    .overlay = std::move(overlay),
                    .staged = staged,
                    .stageSize = stage_->Size(),
                    .screenSize = Screen::Size()};
    part.overlayDraws = PlanOverlay(part.overlay);
    if (staged) part.uncovered = std::move(uncovered);
    if (staged && afterScreen && !DrawStatistics::timesSteps) {
        CountScreenPart(part);
        part.beforeScreen = std::exchange(beforeScreen_, {});
        part.afterScreen = std::move(afterScreen);
        held_ = std::move(part);
        // The renderer takes up the world only once it is flushed.
        glFlush();
        return;
    }
    DrawScreenPart(part, &clock);
    if (afterScreen) afterScreen();
}

void FrameDrawer::FinishHeld() {
    if (!held_) return;
    const ScreenPart part = std::move(*held_);
    held_.reset();
    // A frame held across a change of the screen's size is left out.
    if (part.screenSize == Screen::Size()) {
        const std::function<void()> outer = std::exchange(beforeScreen_, part.beforeScreen);
        // Its draws were counted with its own frame.
        const DrawStatistics counted = DrawStatistics::Current();
        DrawScreenPart(part, nullptr);
        DrawStatistics::Current() = counted;
        beforeScreen_ = outer;
    }
    part.afterScreen();
}

void FrameDrawer::BeginScreen(const Ref<RenderTexture>& screen, bool flat) {
    if (beforeScreen_) std::exchange(beforeScreen_, {})();
    BeginDrawing(screen, flat);
}

std::vector<Rect> FrameDrawer::ReadStage(const std::vector<Rect>& uncovered, Vec2 stageSize) {
    const Vec2 texelsPerPixel = stageSize / Screen::Size();
    const Rect whole = Rect::FromMinMax(Vec2(0), stageSize);
    std::vector<Rect> read;
    for (const Rect& piece : uncovered) {
        const Rect texels = Rect::FromMinMax(piece.Min() * texelsPerPixel - kSmoothedTexels,
                                             piece.Max() * texelsPerPixel + kSmoothedTexels);
        // With nothing covered, nothing is left out.
        if (texels.Intersection(whole) == whole) return {};
        read.push_back(texels);
    }
    return read;
}

bool FrameDrawer::DrawScreenCameras(const List<Ref<Camera>>& cameras, const Ref<RenderTexture>& screen,
                                    const std::vector<Rect>& uncovered, StepClock& clock) {
    const QualityProfile& quality = QualitySettings::Profile();
    const int samples = quality.antialiasing;
    const bool scaled = quality.renderScale < 1;
    const bool staged = std::ranges::any_of(
        cameras, [&](const Ref<Camera>& camera) { return samples > 1 || scaled || !ActiveEffects(*camera).empty(); });
    if (staged) {
        const Vec2 size = glm::round(Screen::Size() * quality.renderScale);
        stage_->Resize(static_cast<int>(size.x), static_cast<int>(size.y), samples);
    }
    const Ref<RenderTexture>& target = staged ? stage_ : screen;

    // The scale-up reads the stage only where the overlay leaves the screen uncovered, but an image effect may move
    // any of its pixels.
    const std::vector<Rect> read = staged ? ReadStage(uncovered, stage_->Size()) : std::vector<Rect>();
    staged ? BeginDrawing(target) : BeginScreen(screen);
    // A first camera that clears colour and depth itself, or draws its sky over every pixel, leaves nothing of a
    // clear before it.
    const bool firstClears = !cameras.empty() && (cameras.front()->clear == CameraClear::Sky ||
                                                  cameras.front()->clear == CameraClear::SolidColor);
    if (!firstClears) gpu::Clear(Color::kBlack, true);
    for (const Ref<Camera>& camera : cameras)
        DrawCamera(*camera, target, ActiveEffects(*camera).empty() ? read : std::vector<Rect>());
    clock.Done(DrawStep::World);
    return staged;
}

void FrameDrawer::DrawScreenPart(const ScreenPart& part, StepClock* clock) {
    // The scale-up and the overlay are flat.
    BeginScreen(part.screen, true);
    if (part.staged) StretchStage(part.uncovered);
    if (clock) clock->Done(DrawStep::Stretch);
    DrawOverlay(part);
    if (clock) clock->Done(DrawStep::Overlay);
}

void FrameDrawer::CountScreenPart(const ScreenPart& part) {
    DrawStatistics& statistics = DrawStatistics::Current();
    const auto count = [&](size_t indices) {
        if (indices == 0) return;
        statistics.drawCalls += 1;
        statistics.triangles += static_cast<int>(indices / 3);
    };
    // However many pieces, one call.
    if (part.staged) count(StretchPieces(part.uncovered, part.stageSize).indices.size());
    for (const OverlayDraw& draw : part.overlayDraws)
        count(draw.solidIndices), count(draw.indexCount - draw.solidIndices);
}

bool FrameDrawer::IsSolid(const Ref<Texture>& texture, glm::ivec4 texels) {
    for (const KeptSolid& kept : solidTexels_) {
        if (kept.texture == texture && kept.revision == texture->Revision() && kept.texels == texels) return kept.solid;
    }
    const Bitmap& pixels = texture->Pixels();
    bool solid = pixels.pixels.size() == size_t(pixels.width) * pixels.height * pixels.channels &&
                 pixels.width == texture->Width() && pixels.height == texture->Height() &&
                 (pixels.channels == 4 || pixels.channels == 1);
    const size_t alphaAt = pixels.channels == 1 ? 0 : 3;
    for (int y = texels.y; solid && y < texels.w; ++y) {
        for (int x = texels.x; solid && x < texels.z; ++x) solid = pixels.pixels[pixels.Offset(x, y) + alphaAt] == 255;
    }
    // Pictures that change are seldom panels; the list only serves those that stay.
    if (solidTexels_.size() >= kKeptSolids) solidTexels_.erase(solidTexels_.begin());
    solidTexels_.push_back({texture, texture->Revision(), texels, solid});
    return solid;
}

std::vector<FrameDrawer::OverlayDraw> FrameDrawer::PlanOverlay(Overlay& overlay) {
    std::vector<OverlayDraw> draws = GatherOverlayRuns(overlay);
    Triangles& geometry = overlay.Geometry();
    std::vector<uint32_t> solid, rest;
    for (OverlayDraw& draw : draws) {
        const OverlayStyle& style = draw.style;
        const size_t first = draw.firstIndex, end = draw.firstIndex + draw.indexCount;
        const int level = draw.level;
        // A large quad that reads only opaque texels of the largest level looks the same drawn without blending,
        // which the software renderer fills at a fraction of the cost; it goes first, which changes nothing as long
        // as nothing before it in the run reaches into it.
        const bool largestLevel = level == 0 || (style.texture && !style.texture->mipmaps);
        if (style.blend != BlendMode::Alpha || style.material || !style.texture || style.texture->repeat ||
            !largestLevel)
            continue;
        solid.clear();
        rest.clear();
        for (size_t index = first; index < end;) {
            const std::optional<Rect> quad = index + 6 <= end ? SolidColouredQuad(geometry, index) : std::nullopt;
            bool isSolid = false;
            if (quad && quad->width * quad->height >= kLeastSolidPixels) {
                const Vertex* corner = &geometry.vertices[geometry.indices[index]];
                const glm::ivec4 texels = ReadTexels(corner[0].uv, corner[2].uv, style.texture->Size());
                const int count = (texels.z - texels.x) * (texels.w - texels.y);
                isSolid = count > 0 && count <= kMostSolidTexels && IsSolid(style.texture, texels);
                for (size_t before = first; isSolid && before < index; before += 3)
                    isSolid = !Overlaps(geometry, before, *quad);
            }
            const size_t length = isSolid ? 6 : 3;
            std::vector<uint32_t>& to = isSolid ? solid : rest;
            to.insert(to.end(), geometry.indices.begin() + long(index),
                      geometry.indices.begin() + long(index + length));
            index += length;
        }
        if (solid.empty()) continue;
        std::copy(solid.begin(), solid.end(), geometry.indices.begin() + long(first));
        std::copy(rest.begin(), rest.end(), geometry.indices.begin() + long(first + solid.size()));
        draw.solidIndices = solid.size();
    }
    return draws;
}

std::vector<FrameDrawer::OverlayDraw> FrameDrawer::GatherOverlayRuns(Overlay& overlay) {
    struct Gathered {
        OverlayDraw draw;
        std::vector<uint32_t> indices;
        Vec2 low, high;
    };
    const std::vector<Overlay::Run>& runs = overlay.Runs();
    Triangles& geometry = overlay.Geometry();
    std::vector<Gathered> gathered;
    for (size_t i = 0; i < runs.size(); ++i) {
        const auto& [style, first] = runs[i];
        const size_t end = i + 1 < runs.size() ? runs[i + 1].firstIndex : geometry.indices.size();
        if (end == first) continue;
        const Material& material = style.material ? *style.material : *Material::Standard();
        const int level = ShownLevel(geometry, first, end, style.texture, material);
        Vec2 low(kInfinity), high(-kInfinity);
        for (size_t index = first; index < end; ++index) {
            const Vec2 at(geometry.vertices[geometry.indices[index]].position);
            low = glm::min(low, at);
            high = glm::max(high, at);
        }
        // A pixel more on each side keeps the renderer's rounding of the edges inside.
        low -= 1.0f;
        high += 1.0f;
        const auto overlaps = [&](const Gathered& other) {
            return glm::all(glm::lessThan(low, other.high)) && glm::all(glm::lessThan(other.low, high));
        };
        // Drawn with the latest run of its kind, it goes before the runs after that one; the picture stays the same
        // as long as none of them covers any of its pixels.
        auto joined = gathered.rbegin();
        while (joined != gathered.rend() && !(joined->draw.style == style && joined->draw.level == level) &&
               !overlaps(*joined)) {
            ++joined;
        }
        const auto begin = geometry.indices.begin();
        if (joined != gathered.rend() && joined->draw.style == style && joined->draw.level == level) {
            joined->indices.insert(joined->indices.end(), begin + long(first), begin + long(end));
            joined->low = glm::min(joined->low, low);
            joined->high = glm::max(joined->high, high);
        } else {
            gathered.push_back({{style, level, 0, 0, 0}, {begin + long(first), begin + long(end)}, low, high});
        }
    }
    std::vector<OverlayDraw> draws;
    size_t at = 0;
    for (Gathered& each : gathered) {
        std::ranges::copy(each.indices, geometry.indices.begin() + long(at));
        each.draw.firstIndex = at;
        each.draw.indexCount = each.indices.size();
        at += each.indices.size();
        draws.push_back(each.draw);
    }
    return draws;
}

Rect FrameDrawer::UnclampedPart(Vec2 stageSize) {
    const Vec2 screen = Screen::Size();
    const Vec2 pixelsPerTexel = screen / stageSize;
    // A pixel's centre lies at a texel position of (pixel + 1/2) / pixelsPerTexel, and the pixel blends the texel below
    // that position less a half with the one after it, so neither may lie beyond the stage. A pixel more on each side
    // keeps the renderer's rounding of the positions inside too.
    const Vec2 low = glm::ceil(pixelsPerTexel * 0.5f - 0.5f) + 1.0f;
    // The renderer fetches a row's texels for four pixels at a time, so the last pixel of a run whose end is not a
    // multiple of four from the tile's start reads on up to the next multiple; the right end is one of those.
    const float right = std::floor(((stageSize.x - 0.5f) * pixelsPerTexel.x + 0.5f - 1) / kFetchRun) * kFetchRun;
    // Rows are fetched one at a time; whichever way up the renderer lays the screen, each end keeps its margin.
    const float top = std::min(std::floor((stageSize.y - 0.5f) * pixelsPerTexel.y + 0.5f - 1), screen.y - low.y);
    return Rect::FromMinMax(low, glm::max(low, Vec2(right, top)));
}

Triangles FrameDrawer::StretchPieces(const std::vector<Rect>& uncovered, Vec2 stageSize) {
    const Rect whole = Rect::FromMinMax(Vec2(0), Screen::Size());
    const Rect unclamped = UnclampedPart(stageSize);
    Triangles pieces;
    const auto add = [&](const Rect& piece) {
        if (piece.IsEmpty()) return;
        const Vec2 low = piece.Min() / whole.Size();
        const Vec2 high = piece.Max() / whole.Size();
        const auto corner = [](Vec2 uv) { return Vertex{Vec3(uv * 2.0f - 1.0f, 0), uv, Color::kWhite}; };
        pieces.AddQuad(corner(low), corner({low.x, high.y}), corner(high), corner({high.x, low.y}));
    };
    // The software renderer smooths a 64-pixel tile that reads past the stage's edges through a slower path that
    // clamps every texel, so the thin borders where the screen's pixels do are pieces of their own.
    for (const Rect& piece : uncovered) {
        const Rect inside = piece.Intersection(unclamped);
        if (inside.IsEmpty()) {
            add(piece);
            continue;
        }
        add(inside);
        add(Rect::FromMinMax(piece.Min(), {piece.Max().x, inside.y}));
        add(Rect::FromMinMax({piece.x, inside.Max().y}, piece.Max()));
        add(Rect::FromMinMax({piece.x, inside.y}, {inside.x, inside.Max().y}));
        add(Rect::FromMinMax({inside.Max().x, inside.y}, {piece.Max().x, inside.Max().y}));
    }
    return pieces;
}

void FrameDrawer::StretchStage(const std::vector<Rect>& uncovered) {
    // What the overlay covers need not be filled.
    const Triangles pieces = StretchPieces(uncovered, stage_->Size());
    if (pieces.indices.empty()) return;
    gpu::ResetState(BlendMode::Opaque);
    gpu::Program::UseFlat(Mat4(1), gpu::CopyingMaterial(), stage_);
    scratch_.Upload(pieces);
    scratch_.Draw();
}

void FrameDrawer::DrawCamera(Camera& camera, const Ref<RenderTexture>& target, std::vector<Rect> shown) {
    BeginDrawing(target);
    CameraPass pass(camera, shadows_, scratch_);
    if (!shown.empty()) pass.ShowOnly(std::move(shown), target->Size());
    pass.Draw(items_);
    if (!target) return;
    target->EndDrawing();
    Guard("a camera's command buffer", [&] { RunCommandBuffers(camera); });
    for (const Ref<ImageEffect>& effect : ActiveEffects(camera)) {
        effectResult_->Resize(target->Width(), target->Height());
        target->BindDepth(gpu::kSceneDepthUnit);
        gpu::Program::SetEffectCamera(camera.entity->Position(), camera.ViewProjection());
        Guard("an image effect", [&] {
            effect->OnRenderImage(target, effectResult_);
            target->Blit(effectResult_);
        });
    }
}

void FrameDrawer::DrawOverlay(const ScreenPart& part) {
    if (part.overlayDraws.empty()) return;
    scratch_.Upload(part.overlay.Geometry());
    const Mat4 pixelsToClip = glm::scale(glm::translate(Mat4(1), {-1, -1, 0}), Vec3(2.0f / Screen::Size(), 0));
    for (const OverlayDraw& draw : part.overlayDraws) {
        const OverlayStyle& style = draw.style;
        const Material& material = style.material ? *style.material : *Material::Standard();
        // Where a run reads one level of its texture's mipmaps throughout, it samples that level alone: the largest
        // through a sampler without mipmaps, a smaller one from a copy of it. Either lets the software renderer fill
        // its rectangles on the fast path.
        const Ref<Texture> texture = draw.level > 0 ? LevelCopy(style.texture, draw.level) : style.texture;
        gpu::Program::UseFlat(pixelsToClip, material, texture);
        if (draw.level == 0) gpu::Program::SampleLargestLevelOnly(true);
        for (const bool solid : {true, false}) {
            const size_t first = solid ? draw.firstIndex : draw.firstIndex + draw.solidIndices;
            const size_t count = solid ? draw.solidIndices : draw.indexCount - draw.solidIndices;
            if (count == 0) continue;
            gpu::ResetState(solid ? BlendMode::Opaque : style.blend);
            if (style.clip) gpu::SetScissor(*style.clip);
            scratch_.Draw(first, count);
        }
        if (draw.level == 0) gpu::Program::SampleLargestLevelOnly(false);
    }
}

const Ref<Texture>& FrameDrawer::LevelCopy(const Ref<Texture>& texture, int level) {
    std::erase_if(levelCopies_, [](const KeptLevel& kept) { return !kept.source; });
    for (KeptLevel& kept : levelCopies_) {
        if (kept.source != texture || kept.level != level) continue;
        if (kept.revision != texture->Revision()) {
            kept.revision = texture->Revision();
            kept.copy->SetPixels(texture->Level(level));
        }
        return kept.copy;
    }
    Ref<Texture> copy = New<Texture>(texture->Level(level));
    return levelCopies_.emplace_back(KeptLevel{texture, texture->Revision(), level, std::move(copy)}).copy;
}

void FrameDrawer::DrawWarmUps(const Ref<RenderTexture>& screen) {
    WarmUp::Queue& waiting = WarmUp::Waiting();
    waiting.surfaces.insert(waiting.surfaces.end(), waiting.unseen.begin(), waiting.unseen.end());
    waiting.unseen.clear();
    if (!WarmUp::IsPending()) return;
    // Warming may draw onto the screen.
    FinishHeld();

    const QualityProfile& quality = QualitySettings::Profile();
    warmStage_->Resize(kWarmUpSize, kWarmUpSize, quality.antialiasing);
    // The world goes to the stage, and straight onto the screen at a level that needs no stage but for image effects.
    const bool staged = quality.antialiasing > 1 || quality.renderScale < 1;
    std::vector<Ref<RenderTexture>> targets{warmStage_};
    if (!staged) targets.push_back(screen);
    const List<Ref<Camera>> cameras =
        Camera::All().Where([](const Ref<Camera>& camera) { return !camera->targetTexture; });

    const auto start = std::chrono::steady_clock::now();
    const auto hasTime = [&] { return std::chrono::steady_clock::now() - start < kWarmUpTimePerFrame; };
    while (!waiting.effects.empty() && hasTime()) {
        const WarmUp::EffectDrawing effect = waiting.effects.front();
        waiting.effects.pop_front();
        warmSource_->BindDepth(gpu::kSceneDepthUnit);
        Guard("warming an image effect", [&] { effect(warmSource_, warmResult_); });
        warmStage_->Blit(warmResult_);
        if (staged) continue;
        // As the stage is laid over the screen while an image effect plays.
        BeginScreen(screen, true);
        gpu::ResetState(BlendMode::Opaque);
        gpu::SetScissor({});
        gpu::Program::UseFlat(Mat4(1), gpu::CopyingMaterial(), warmResult_);
        DrawScratchTriangle();
    }
    while (!waiting.surfaces.empty() && hasTime()) {
        const WarmUp::Surface surface = waiting.surfaces.front();
        waiting.surfaces.pop_front();
        const Ref<Camera> camera =
            cameras.Find([&](const Ref<Camera>& each) { return each->cullingMask.Contains(surface.layer); });
        if (!camera) {
            waiting.unseen.push_back(surface);
            continue;
        }
        for (const Ref<RenderTexture>& target : targets) {
            target == screen ? BeginScreen(screen) : BeginDrawing(target);
            gpu::SetScissor({});
            CameraPass(*camera, shadows_, scratch_).DrawWarmUp(surface);
        }
    }
    glDisable(GL_SCISSOR_TEST);
}

void FrameDrawer::DrawScratchTriangle() {
    scratch_.Upload(Triangles{.vertices = std::vector<Vertex>(3), .indices = {0, 1, 2}});
    scratch_.Draw();
}

}  // namespace engine
