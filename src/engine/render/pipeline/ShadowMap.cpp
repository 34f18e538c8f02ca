/*
 * Fills a depth map with what the sun sees around the camera and hands it to the programs that
 * shade the world. `Update` comes first: it picks the sun, aims the view, redraws the scenery
 * sheet if its inputs changed, restores and draws one complete sheet, then blits the differences
 * into the sampled one. `SetUniforms` binds that result, and needs `Sun` to give a light. Aiming
 * precedes culling and patches, as both rest on `viewProjection_`, and the patches noted in one
 * frame steer the copying of the next.
 */
#include "engine/render/pipeline/ShadowMap.h"

#include <GLES3/gl3.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Quality.h"
#include "engine/render/gpu/State.h"

namespace engine {
namespace {

// As shares of the sun's shadow distance.
constexpr float kFocusAhead = 0.4f;
// The focus strays at most this far from its wanted place, so the camera stays within 0.4 + 0.2 =
// 0.6 of it, inside the radius of 0.7. For a distance of 50: 20 ahead, 10 of slack, a radius of
// 35.
constexpr float kFocusSlack = 0.2f;
constexpr float kRadius = 0.7f;
constexpr float kDepthRange = 2;
/// Surfaces are tested this many texels off their face, or they would shadow themselves.
constexpr float kNormalOffsetTexels = 1.2f;

}  // namespace

void ShadowMap::Update(const Camera& camera, const std::vector<DrawItem>& items, LayerMask layers) {
    const int resolution = QualitySettings::Profile().shadowResolution;
    sun_ = resolution > 0 ? Light::SunFor(camera.cullingMask, true) : Ref<Light>();
    if (!sun_) return;
    // The exchange stores the new size first, since `Allocate` reads it. New textures have no
    // defined content, so the zeroed matrix, which no aimed view equals, forces the full redraw
    // below.
    if (std::exchange(resolution_, resolution) != resolution) {
        Allocate(scenery_);
        for (Sheet& sheet : complete_) Allocate(sheet);
        Allocate(sampled_);
        sceneryViewProjection_ = Mat4(0);
    }
    Aim(camera);
    current_ = 1 - current_;
    Sheet& complete = complete_[current_];

    const Frustum frustum(viewProjection_);
    std::vector<const DrawItem*> batches, loose;
    std::vector<int> revisions;
    for (const DrawItem& item : items) {
        const bool casts = item.castShadows && item.IsOpaque() && (layers & sun_->cullingMask).Contains(item.layer);
        if (!casts || !frustum.Touches(item.bounds)) continue;
        (item.isBatch ? batches : loose).push_back(&item);
        if (item.isBatch) revisions.push_back(item.mesh->Revision());
    }

    // An exact comparison works because `Aim` gives the same matrix until the focus jumps or the
    // sun changes. A batch entering or leaving the view changes the list's length.
    if (revisions != sceneryRevisions_ || viewProjection_ != sceneryViewProjection_) {
        sceneryRevisions_ = revisions;
        sceneryViewProjection_ = viewProjection_;
        BeginDrawing(scenery_);
        // Clearing obeys the scissor, which would leave the outermost texels uncleared.
        glDisable(GL_SCISSOR_TEST);
        glClear(GL_DEPTH_BUFFER_BIT);
        glEnable(GL_SCISSOR_TEST);
        for (const DrawItem* item : batches) DrawCaster(*item);
        // Both sheets still hold the old scenery. The one not drawn now keeps this patch, which
        // also makes the first copy below refresh the whole sampled sheet.
        for (Sheet& sheet : complete_) sheet.stalePatches = {Rect::FromMinMax(Vec2(0), Vec2(resolution_))};
    }
    RestorePatches(complete);
    BeginDrawing(complete);
    for (const DrawItem* item : loose) {
        DrawCaster(*item);
        complete.stalePatches.push_back(PatchOf(item->bounds));
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    // The sampled sheet holds the other complete one, which differs from this one only where either drew more than
    // the scenery.
    Copy(complete, sampled_, complete_[1 - current_].stalePatches);
    // The first copy wipes what the last frame drew, this one brings in what was drawn now.
    Copy(complete, sampled_, complete.stalePatches);
}

void ShadowMap::Allocate(Sheet& sheet) const {
    // Storage made by `glTexStorage2D` cannot be resized, so a new texture is needed.
    sheet.depth.Reset();
    glActiveTexture(GL_TEXTURE0 + gpu::kScratchUnit);
    glBindTexture(GL_TEXTURE_2D, sheet.depth.Name());
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, resolution_, resolution_);
    const GLint filter = QualitySettings::Profile().softShadows ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, sheet.framebuffer.Name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, sheet.depth.Name(), 0);
}

void ShadowMap::Aim(const Camera& camera) {
    const float distance = sun_->shadowDistance * QualitySettings::Profile().shadowReach;
    const Vec3 wanted = camera.entity->Position() + camera.entity->Forward() * distance * kFocusAhead;
    // The focus starts at infinity, so the first call always takes the wanted place.
    if (Distance(wanted, focus_) > distance * kFocusSlack) focus_ = wanted;
    radius_ = distance * kRadius;

    // Moving by whole texels keeps the shadows' edges where they were.
    const Quat toSunSpace = Inverse(sun_->entity->Rotation());
    const float texel = 2 * radius_ / resolution_;
    // Rounded in the sun's space, whose axes are the map's. With texels of 0.07, 1.23 becomes 18
    // texels, or 1.26.
    const Vec3 center = glm::round(toSunSpace * focus_ / texel) * texel;
    const Vec3 half(radius_, radius_, distance * kDepthRange);
    viewProjection_ = glm::translate(glm::scale(Mat4(1), 1.0f / half), -center) * glm::mat4_cast(toSunSpace);
}

void ShadowMap::BeginDrawing(Sheet& sheet) const {
    glBindFramebuffer(GL_FRAMEBUFFER, sheet.framebuffer.Name());
    glViewport(0, 0, resolution_, resolution_);
    gpu::ResetState(BlendMode::Opaque);
    // The outermost texels stay empty, which leaves everything beyond the map in the sun.
    gpu::SetScissor(Rect::FromMinMax(Vec2(1), Vec2(resolution_ - 1)));
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1, 2);
}

void ShadowMap::DrawCaster(const DrawItem& item) const {
    gpu::Program& program = gpu::Program::Use({.bones = item.poses.size() > 1}, *Material::Standard());
    program.Set("uViewProjection", viewProjection_);
    program.Set("uPoses", item.poses);
    gpu::SetCulling(item.material->doubleSided, Mirrors(item.poses.front()));
    item.mesh->Uploaded().Draw();
}

void ShadowMap::RestorePatches(Sheet& sheet) {
    Copy(scenery_, sheet, sheet.stalePatches);
    sheet.stalePatches.clear();
}

void ShadowMap::Copy(Sheet& from, Sheet& to, const std::vector<Rect>& patches) {
    if (patches.empty()) return;
    // Blits obey the scissor too. It stays off afterwards until `BeginDrawing` sets it again.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from.framebuffer.Name());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to.framebuffer.Name());
    for (const Rect& patch : patches) {
        const glm::ivec2 low = patch.Min();
        const glm::ivec2 high = patch.Max();
        glBlitFramebuffer(low.x, low.y, high.x, high.y, low.x, low.y, high.x, high.y, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    }
}

Rect ShadowMap::PatchOf(const Bounds& bounds) const {
    const Vec2 center = (Vec2(viewProjection_ * Vec4(bounds.center, 1)) + 1.0f) * (resolution_ / 2.0f);
    // A sphere's reach holds for any direction of the sun, and two more texels cover rounding. At
    // radius 35 and resolution 1024, a length of 3.5 gives 51.2 + 2 = 53.2 texels.
    const float reach = Length(bounds.Extents()) / radius_ * (resolution_ / 2.0f) + 2;
    const auto within = [this](Vec2 point) { return glm::clamp(point, Vec2(0), Vec2(resolution_)); };
    return Rect::FromMinMax(within(center - reach), within(center + reach));
}

void ShadowMap::SetUniforms(gpu::Program& program) {
    glActiveTexture(GL_TEXTURE0 + gpu::kShadowUnit);
    glBindTexture(GL_TEXTURE_2D, sampled_.depth.Name());
    // Adds 1, then halves, taking -1..1 to 0..1 in depth as well, to match the stored values.
    const Mat4 clipToTexture = glm::translate(glm::scale(Mat4(1), Vec3(0.5f)), Vec3(1));
    program.Set("uWorldToShadow", clipToTexture * viewProjection_);
    program.Set("uShadowOffset", kNormalOffsetTexels * 2 * radius_ / resolution_);
    program.Set("uShadowStrength", sun_->shadowStrength);
}

}  // namespace engine
