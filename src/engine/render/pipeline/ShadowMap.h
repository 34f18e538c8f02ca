#pragma once

#include <array>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/gpu/Program.h"
#include "engine/render/pipeline/DrawItem.h"

namespace engine {

/// The sun's view of the scene's depth. Batched scenery is drawn once and kept; each frame only the patches where
/// other things stood are restored from it and drawn again. Two complete maps take turns, so that restoring one never
/// waits for the renderer to finish the frame before, whose gathering drew into the other. What the world samples is
/// a copy that is never drawn into, updated where the two differ: the software renderer waits for all the work handed
/// over each time the textures of a draw change while one of them is the target of work it still holds, which it
/// keeps for a while after the work is done, so sampling the drawn map stalled the world and cut it up.
class ShadowMap {
public:
    /// Covers what lies ahead of the camera, with the shadows of the items on these layers.
    void Update(const Camera& camera, const std::vector<DrawItem>& items, LayerMask layers);
    /// The light whose shadows the map holds, if any.
    Ref<Light> Sun() const { return sun_; }
    void SetUniforms(gpu::Program& program);

private:
    struct Sheet {
        gpu::Handle depth{gpu::Handle::Kind::Texture};
        gpu::Handle framebuffer{gpu::Handle::Kind::Framebuffer};
        /// Where more than the scenery was drawn, to be restored before the sheet is drawn again.
        std::vector<Rect> stalePatches;
    };

    void Allocate(Sheet& sheet) const;
    void Aim(const Camera& camera);
    void BeginDrawing(Sheet& sheet) const;
    void DrawCaster(const DrawItem& item) const;
    void RestorePatches(Sheet& sheet);
    static void Copy(Sheet& from, Sheet& to, const std::vector<Rect>& patches);
    Rect PatchOf(const Bounds& bounds) const;

    Weak<Light> sun_;
    int resolution_ = 0;
    Vec3 focus_{kInfinity};
    float radius_ = 0;
    Mat4 viewProjection_{1};
    Sheet scenery_;
    std::array<Sheet, 2> complete_;
    /// The complete sheet of this frame as the world samples it.
    Sheet sampled_;
    /// The complete sheet of this frame.
    int current_ = 0;
    /// What `scenery_` was drawn from.
    Mat4 sceneryViewProjection_{0};
    std::vector<int> sceneryRevisions_;
};

}  // namespace engine
