#include "engine/render/pipeline/CameraPass.h"

#include <algorithm>
#include <span>

#include <GLES3/gl3.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/gpu/State.h"
#include "engine/render/pipeline/Sky.h"

namespace engine {
namespace {

constexpr float kSmallestSpan = 0.001f;
/// Indices of a batch's parts out of view that are handed over rather than drawing the parts after them in a call of
/// their own.
constexpr size_t kGapWorthACall = 192;
/// How far past the span of its corners, in pixels, the renderer's rounding of a triangle's edges may fill.
constexpr float kRoundingPixels = 1;

Viewpoint ViewpointOf(const Entity& eye) { return {eye.Position(), eye.Right(), eye.Up(), eye.Forward()}; }

Vec4 Brightness(const Light& light) { return light.color.ToVec4() * light.intensity; }

/// All that the sky's triangles are made from.
struct SkyLook {
    Color top, horizon;
    bool sun = false;
    Color sunColor;
    Quat sunTurn;

    bool operator==(const SkyLook&) const = default;
};

}  // namespace

CameraPass::CameraPass(const Camera& camera, ShadowMap& shadows, gpu::Geometry& scratch)
    : camera_(camera),
      shadows_(shadows),
      scratch_(scratch),
      viewProjection_(camera.ViewProjection()),
      viewpoint_(ViewpointOf(*camera.entity)) {
    GatherLamps();
}

void CameraPass::GatherLamps() {
    for (const Ref<Light>& light : Light::Running()) {
        if (light->type == LightType::Point && (light->cullingMask & camera_.cullingMask).bits) lamps_.push_back(light);
    }
    std::ranges::sort(
        lamps_, {}, [this](const Ref<Light>& lamp) { return Distance(lamp->entity->Position(), viewpoint_.position); });
    if (lamps_.size() > gpu::kLampCount) lamps_.resize(gpu::kLampCount);
}

void CameraPass::ShowOnly(std::vector<Rect> parts, Vec2 targetSize) {
    shown_ = std::move(parts);
    targetSize_ = targetSize;
}

bool CameraPass::ShowsSpan(Vec2 low, Vec2 high) const {
    const Rect pixels = Rect::FromMinMax((low * 0.5f + 0.5f) * targetSize_ - kRoundingPixels,
                                         (high * 0.5f + 0.5f) * targetSize_ + kRoundingPixels);
    return std::ranges::any_of(shown_, [&](const Rect& part) { return part.Overlaps(pixels); });
}

std::optional<std::pair<Vec2, Vec2>> CameraPass::Span(const Bounds& bounds) const {
    // The ranges of the clip coordinates over the box; where all of it lies ahead of the eye, its normalized
    // positions lie between those of the ranges' ends.
    const Mat4 rows = glm::transpose(viewProjection_);
    const Vec4 center(bounds.center, 1);
    const Vec3 extents = bounds.Extents();
    const auto range = [&](int axis) {
        const float middle = glm::dot(rows[axis], center);
        const float reach = Dot(glm::abs(Vec3(rows[axis])), extents);
        return Vec2(middle - reach, middle + reach);
    };
    const Vec2 w = range(3);
    if (!(w.x > 0)) return std::nullopt;
    Vec2 low, high;
    for (int axis = 0; axis < 2; ++axis) {
        const Vec2 along = range(axis);
        low[axis] = std::min(along.x / w.x, along.x / w.y);
        high[axis] = std::max(along.y / w.x, along.y / w.y);
    }
    return std::pair(low, high);
}

bool CameraPass::Shows(const Bounds& bounds) const {
    if (shown_.empty()) return true;
    const auto span = Span(bounds);
    return !span || ShowsSpan(span->first, span->second);
}

bool CameraPass::Shows(const Triangles& triangles) const {
    if (shown_.empty()) return true;
    Vec2 low(kInfinity), high(-kInfinity);
    for (const Vertex& vertex : triangles.vertices) {
        const Vec4 clip = viewProjection_ * Vec4(vertex.position, 1);
        if (!(clip.w > 0)) return true;
        const Vec2 at = Vec2(clip) / clip.w;
        low = glm::min(low, at);
        high = glm::max(high, at);
    }
    return ShowsSpan(low, high);
}

void CameraPass::Draw(const std::vector<DrawItem>& items) {
    const Frustum frustum(viewProjection_);
    const Vec3 eye = viewpoint_.position;
    List<Solid> still, moving;
    List<Layered> layered;
    for (const DrawItem& item : items) {
        if (!camera_.cullingMask.Contains(item.layer) || !frustum.Touches(item.bounds)) continue;
        if (!Shows(item.bounds)) continue;
        if (item.IsOpaque() && item.material->depthTest) {
            List<Solid>& solid = item.isBatch ? still : moving;
            const size_t first = solid.size();
            if (item.pieces.empty()) solid.push_back({&item, item.Reach(eye)});
            for (int i = 0; i < static_cast<int>(item.pieces.size()); ++i) {
                const Bounds& bounds = item.pieces[i].bounds;
                if (!frustum.Touches(bounds) || !Shows(bounds)) continue;
                solid.push_back({&item, Distance(eye, bounds.center) + Length(bounds.Extents()), i});
            }
            // Each call costs the renderer its set-up, and a figure's first its poses too, so a figure's pieces keep
            // together at the place of its nearest, where those that follow one another take one call. The scenery's
            // squares each keep their own place, nearest first, for the pixels that they hide.
            if (!item.isBatch && solid.size() > first + 1) {
                const auto pieces = std::span(solid).subspan(first);
                const float nearest = std::ranges::min(pieces, {}, &Solid::reach).reach;
                for (Solid& piece : pieces) piece.reach = nearest;
            }
        } else {
            layered.push_back({item.sortingOrder, Distance(eye, item.bounds.center), &item});
        }
    }
    for (const Ref<GeometryRenderer>& renderer : GeometryRenderer::Running()) {
        if (!camera_.cullingMask.Contains(renderer->entity->Layer())) continue;
        layered.push_back({renderer->sortingOrder, Distance(eye, renderer->entity->Position()), nullptr, renderer});
    }

    // The sky, a closed ball round the eye, fills every pixel that the solid things leave, so its colour needs no
    // clear: the software renderer draws straight into the picture, where clearing it first is only work.
    const bool clearsColor = camera_.clear == CameraClear::SolidColor;
    gpu::Clear(clearsColor ? std::optional(camera_.backgroundColor) : std::nullopt,
               camera_.clear != CameraClear::Nothing);
    glDepthFunc(GL_LEQUAL);
    // The renderer fills what it is handed only once that is flushed. The still scenery and the sky cover most of the
    // pixels, while the figures, whose many small triangles cost the most to hand over, cover few; so the scenery and
    // the sky go first, and the renderer fills them while the figures are handed over. Solid things end the same in
    // any order but where two meet at one depth, where the later shows: a figure's sole on the ground.
    DrawSolid(std::move(still), frustum);
    if (camera_.clear == CameraClear::Sky) DrawSky();
    if (!moving.empty()) glFlush();
    DrawSolid(std::move(moving), frustum);
    DrawLayered(std::move(layered));
}

void CameraPass::DrawOnly(const std::vector<DrawItem>& items) {
    glDepthFunc(GL_LEQUAL);
    for (const DrawItem& item : items) DrawMesh(item);
}

void CameraPass::DrawWarmUp(const WarmUp::Surface& surface) {
    // A skinned mesh's poses are the entity's and one per bone.
    const std::array<Mat4, 2> poses{Mat4(1), Mat4(1)};
    const std::span<const Mat4> posed = std::span(poses).first(surface.bones ? 2 : 1);
    scratch_.Upload(Triangles{.vertices = std::vector<Vertex>(3), .indices = {0, 1, 2}});
    const gpu::Features features =
        FeaturesFor(*surface.material, posed, surface.layer, surface.receiveShadows, surface.wholeAlpha);
    const bool keepable = features.lit && !features.shadows && !features.bones && !surface.material->shader;
    for (const LightUse light : {LightUse::Shaded, LightUse::Captured, LightUse::Kept}) {
        if (light != LightUse::Shaded && !keepable) break;
        Prepare(*surface.material, surface.texture, posed, surface.layer, surface.receiveShadows, surface.wholeAlpha,
                light);
        scratch_.Draw();
    }
}

void CameraPass::DrawSky() {
    constexpr float kOrthographicFieldOfView = 60;
    const float fieldOfView = camera_.orthographic ? kOrthographicFieldOfView : camera_.fieldOfView;
    const Mat4 projection = glm::perspectiveLH_NO(fieldOfView * kDegToRad, camera_.Aspect(), 0.01f, 2.0f);
    gpu::Program::UseFlat(projection * glm::mat4_cast(Inverse(camera_.entity->Rotation())), *Material::Standard());
    gpu::ResetState(BlendMode::Opaque);
    // At the far end of the depth range it is shaded only where nothing else was.
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDepthRangef(1, 1);
    // The ball is made and handed to the device anew only when its colours or its sun change.
    static gpu::Geometry sky;
    static std::optional<SkyLook> uploaded;
    const Ref<Light> sun = Light::SunFor(camera_.cullingMask);
    const SkyLook look{lighting_->skyTop, lighting_->skyHorizon, static_cast<bool>(sun), sun ? sun->color : Color(),
                       sun ? sun->entity->Rotation() : Quat()};
    if (uploaded != look) {
        sky.Upload(BuildSky(*lighting_, sun));
        uploaded = look;
    }
    sky.Draw();
    glDepthRangef(0, 1);
}

void CameraPass::DrawLayered(List<Layered> layered) {
    layered.SortBy([](const Layered& entry) { return std::pair(entry.sortingOrder, -entry.distance); });
    for (const Layered& entry : layered) {
        if (entry.item) {
            Flush();
            DrawMesh(*entry.item);
        } else {
            Guard("drawing", [&] { Queue(*entry.renderer); });
        }
    }
    Flush();
}

void CameraPass::DrawSolid(List<Solid> solid, const Frustum& frustum) {
    solid.SortBy([](const Solid& entry) { return entry.reach; });
    GatherSolidRuns(solid);
    for (size_t i = 0; i < solid.size(); ++i) {
        const DrawItem& item = *solid[i].item;
        if (solid[i].piece < 0) {
            item.parts ? DrawParts(item, frustum) : DrawMesh(item);
            continue;
        }
        size_t last = i;
        while (last + 1 < solid.size() && solid[last + 1].item == &item &&
               solid[last + 1].piece == solid[last].piece + 1) {
            ++last;
        }
        const DrawItem::Piece& first = item.pieces[solid[i].piece];
        const DrawItem::Piece& end = item.pieces[solid[last].piece];
        Prepare(*item.material, {}, item.poses, item.layer, item.receiveShadows, item.mesh->HasWholeAlpha());
        item.mesh->Uploaded().Draw(first.firstIndex, end.firstIndex + end.indexCount - first.firstIndex);
        i = last;
    }
}

void CameraPass::GatherSolidRuns(List<Solid>& solid) const {
    // The renderer stores its whole fragment state anew at each change of program or material, and the figures and
    // the scenery take turns through the order of reach. A thing joins the last one before it of its own material
    // and kind when its span on the target, widened by the renderer's rounding, meets none of those drawn between
    // them: no pixel that it may fill is then filled by anything that it passes, so every pixel ends as before. The
    // kinds are the figures, the batches of scenery (which may read their kept light) and the rest: each takes a
    // program of its own.
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    const Vec2 rounding = 2 * kRoundingPixels / Vec2(std::max(viewport[2], 1), std::max(viewport[3], 1));
    struct Placed {
        Solid solid;
        Vec2 low, high;
    };
    std::vector<Placed> placed;
    placed.reserve(solid.size());
    const auto sameKind = [](const Solid& a, const Solid& b) {
        return a.item->material == b.item->material && (a.item->poses.size() > 1) == (b.item->poses.size() > 1) &&
               !a.item->parts == !b.item->parts;
    };
    for (const Solid& entry : solid) {
        const Bounds& bounds = entry.piece < 0 ? entry.item->bounds : entry.item->pieces[entry.piece].bounds;
        const auto span = Span(bounds);
        Placed next{entry, span ? span->first - rounding : Vec2(-kInfinity),
                    span ? span->second + rounding : Vec2(kInfinity)};
        size_t at = placed.size();
        for (size_t i = placed.size(); i-- > 0;) {
            if (sameKind(placed[i].solid, entry)) {
                at = i + 1;
                break;
            }
            const Placed& passed = placed[i];
            if (glm::any(glm::lessThan(next.high, passed.low)) || glm::any(glm::lessThan(passed.high, next.low)))
                continue;
            break;
        }
        placed.insert(placed.begin() + static_cast<std::ptrdiff_t>(at), next);
    }
    for (size_t i = 0; i < placed.size(); ++i) solid[i] = placed[i].solid;
}

void CameraPass::DrawParts(const DrawItem& item, const Frustum& frustum) {
    // Runs of the parts in view, in the order of their indices. The renderer shades every vertex handed over and only
    // then finds the triangles out of view, but another call costs about as much as some dozens of those, so a short
    // gap of parts out of view is drawn through.
    std::vector<std::pair<size_t, size_t>> runs;
    for (const DrawItem::Piece& part : *item.parts) {
        if (!frustum.Touches(part.bounds) || !Shows(part.bounds)) continue;
        const size_t end = part.firstIndex + part.indexCount;
        if (!runs.empty() && part.firstIndex - runs.back().second <= kGapWorthACall) {
            runs.back().second = end;
        } else {
            runs.emplace_back(part.firstIndex, end);
        }
    }
    if (runs.empty()) return;
    gpu::Geometry& geometry = item.mesh->Uploaded();
    Prepare(*item.material, {}, item.poses, item.layer, item.receiveShadows, item.mesh->HasWholeAlpha(),
            KeepsLight(item, geometry) ? LightUse::Kept : LightUse::Shaded);
    for (const auto& [first, end] : runs) geometry.Draw(first, end - first);
}

bool CameraPass::KeepsLight(const DrawItem& item, gpu::Geometry& geometry) {
    const Material& material = *item.material;
    const bool wholeAlpha = item.mesh->HasWholeAlpha();
    const gpu::Features features = FeaturesFor(material, item.poses, item.layer, item.receiveShadows, wholeAlpha);
    // The shadow's point and a shader of the material's own need the normal in every pass.
    if (!features.lit || features.shadows || features.bones || material.shader) return false;
    const LightInputs light = LightFor(Light::SunFor(LayerMask::Of({item.layer})), item.layer);
    const Vec4 tint = material.GetVector(Material::kColor) * material.GetVector(Material::kTintColor);
    const Vec4 emission = material.GetVector(Material::kEmissionColor);
    const Vec4 switches(features.lamps, features.fog, features.fogInAlpha, 0);
    // Read as numbers, so it must have no padding.
    static_assert(sizeof(LightInputs) == (4 + 4 + 3 + 4 + 8 * gpu::kLampCount) * sizeof(float));
    std::vector<float> inputs;
    const auto add = [&inputs](const auto& value) {
        const auto* numbers = reinterpret_cast<const float*>(&value);
        inputs.insert(inputs.end(), numbers, numbers + sizeof value / sizeof(float));
    };
    add(light);
    add(tint);
    add(emission);
    add(switches);
    add(item.poses.front());
    if (!geometry.HasCaptured(inputs)) {
        // A lamp that a figure carries moves in every pass.
        if (!geometry.IsSteady(inputs)) return false;
        Prepare(material, {}, item.poses, item.layer, item.receiveShadows, wholeAlpha, LightUse::Captured);
        geometry.Capture(std::move(inputs));
    }
    return true;
}

void CameraPass::DrawMesh(const DrawItem& item) {
    Prepare(*item.material, {}, item.poses, item.layer, item.receiveShadows, item.mesh->HasWholeAlpha());
    item.mesh->Uploaded().Draw();
}

void CameraPass::Queue(GeometryRenderer& renderer) {
    Triangles built;
    renderer.Build(viewpoint_, built);
    if (built.indices.empty() || !Shows(built)) return;
    const Ref<Material> material = renderer.SharedMaterial();
    const Ref<Texture> texture = renderer.MainTexture();
    const int layer = renderer.entity->Layer();
    if (material != pending_.material || texture != pending_.texture || (material->lit && layer != pending_.layer)) {
        Flush();
        pending_ = {{}, material, texture, layer};
    }
    pending_.triangles.Append(built);
}

void CameraPass::Flush() {
    if (pending_.triangles.indices.empty()) return;
    const Mat4 identity(1);
    Prepare(*pending_.material, pending_.texture, {&identity, 1}, pending_.layer, false, false);
    scratch_.Upload(pending_.triangles);
    scratch_.Draw();
    pending_.triangles.Clear();
}

gpu::Features CameraPass::FeaturesFor(const Material& material, std::span<const Mat4> poses, int layer,
                                      bool receiveShadows, bool wholeAlpha) const {
    const Ref<Light> sun = material.lit ? Light::SunFor(LayerMask::Of({layer})) : Ref<Light>();
    const bool fog = material.fog && lighting_->fog;
    return {.lit = material.lit,
            .lamps = material.lit && !lamps_.empty(),
            .shadows = receiveShadows && sun && sun == shadows_.Sun(),
            .bones = poses.size() > 1,
            .fog = fog ? static_cast<int>(lighting_->fogMode) : 0,
            .fogInAlpha = fog && wholeAlpha && material.blend == BlendMode::Opaque};
}

void CameraPass::Prepare(const Material& material, const Ref<Texture>& texture, std::span<const Mat4> poses, int layer,
                         bool receiveShadows, bool wholeAlpha, LightUse light) {
    gpu::Features features = FeaturesFor(material, poses, layer, receiveShadows, wholeAlpha);
    features.capturesColor = light == LightUse::Captured;
    features.keptColor = light == LightUse::Kept;
    gpu::Program& program = gpu::Program::Use(features, material, texture);
    program.Set("uViewProjection", viewProjection_);
    program.Set("uPoses", poses);
    program.Set("uEye", viewpoint_.position);
    if (features.lit && !features.keptColor) {
        SetLight(program, LightFor(Light::SunFor(LayerMask::Of({layer})), layer));
    }
    if (features.shadows) shadows_.SetUniforms(program);
    if (features.fog) SetFog(program, material.blend);

    gpu::SetBlend(material.blend);
    gpu::SetCulling(material.doubleSided, Mirrors(poses.front()));
    material.depthTest ? glEnable(GL_DEPTH_TEST) : glDisable(GL_DEPTH_TEST);
    glDepthMask(material.blend == BlendMode::Opaque);
}

CameraPass::LightInputs CameraPass::LightFor(const Ref<Light>& sun, int layer) const {
    LightInputs light{.ambientSky = lighting_->ambientSky.ToVec4(),
                      .ambientGround = lighting_->ambientGround.ToVec4(),
                      .towardsSun = sun ? -sun->entity->Forward() : Vec3(0),
                      .sunColor = sun ? Brightness(*sun) : Vec4(0)};
    for (size_t i = 0; i < lamps_.size(); ++i) {
        if (!lamps_[i]->cullingMask.Contains(layer)) continue;
        light.lampPlaces[i] = {lamps_[i]->entity->Position(), 1 / Max(lamps_[i]->range, kSmallestSpan)};
        light.lampColors[i] = Brightness(*lamps_[i]);
    }
    return light;
}

void CameraPass::SetLight(gpu::Program& program, const LightInputs& light) const {
    program.Set("uAmbientSky", light.ambientSky);
    program.Set("uAmbientGround", light.ambientGround);
    program.Set("uTowardsSun", light.towardsSun);
    program.Set("uSunColor", light.sunColor);
    program.Set("uLampPlaces", light.lampPlaces);
    program.Set("uLampColors", light.lampColors);
}

void CameraPass::SetFog(gpu::Program& program, BlendMode blend) const {
    const bool linear = lighting_->fogMode == FogMode::Linear;
    const float start = linear ? lighting_->fogStart : 0;
    const float rate = linear ? 1 / Max(lighting_->fogEnd - start, kSmallestSpan) : lighting_->fogDensity;
    program.Set("uFogPlane", Vec4(viewpoint_.forward, -Dot(viewpoint_.forward, viewpoint_.position) - start) * rate);
    // Light that is added fades to nothing.
    program.Set("uFogColor", blend == BlendMode::Additive ? Vec4(0) : lighting_->fogColor.ToVec4());
}

}  // namespace engine
