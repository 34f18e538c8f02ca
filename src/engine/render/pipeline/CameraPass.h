#pragma once

#include "engine/render/GeometryRenderer.h"
#include "engine/render/WarmUp.h"
#include "engine/render/pipeline/ShadowMap.h"

namespace engine {

/// Draws what one camera sees into the current target: the still scenery, the sky, the other solid things, then
/// see-through things.
class CameraPass {
public:
    /// `scratch` holds the geometry that is made for this pass.
    CameraPass(const Camera& camera, ShadowMap& shadows, gpu::Geometry& scratch);

    void Draw(const std::vector<DrawItem>& items);
    /// Leaves out of `Draw` what would fill no pixel of `parts` (the target's pixels from its bottom left, whose
    /// size is `targetSize`), for nothing outside them is ever seen.
    void ShowOnly(std::vector<Rect> parts, Vec2 targetSize);
    /// Only these, over whatever the target holds: no clearing and no sky.
    void DrawOnly(const std::vector<DrawItem>& items);
    /// One triangle in the program and state that such a renderer gets; the caller's scissor keeps it from showing.
    void DrawWarmUp(const WarmUp::Surface& surface);

private:
    /// A mesh or a geometry renderer, waiting for its turn among the see-through things.
    struct Layered {
        int sortingOrder;
        float distance;
        const DrawItem* item;
        Ref<GeometryRenderer> renderer;
    };
    /// A solid mesh, or a run of a merged mesh's pieces, at its place in the order of drawing.
    struct Solid {
        const DrawItem* item;
        float reach;
        int piece = -1;
    };
    /// Built triangles that wait for more of their kind.
    struct Pending {
        Triangles triangles;
        Ref<Material> material;
        Ref<Texture> texture;
        int layer = 0;
    };

    void GatherLamps();
    /// The span of normalized positions on the target that the box may fill; none where it reaches behind the eye.
    std::optional<std::pair<Vec2, Vec2>> Span(const Bounds& bounds) const;
    /// Whether the box may fill a pixel of the parts shown.
    bool Shows(const Bounds& bounds) const;
    /// Whether triangles with these corners may.
    bool Shows(const Triangles& triangles) const;
    /// Whether pixels in the span of normalized positions may be seen, the renderer's rounding allowed for.
    bool ShowsSpan(Vec2 low, Vec2 high) const;
    void DrawSky();
    void DrawLayered(List<Layered> layered);
    void DrawMesh(const DrawItem& item);
    /// Each run of one merged mesh's pieces that follow one another is drawn in one call.
    void DrawSolid(List<Solid> solid, const Frustum& frustum);
    /// Moves things of one material and kind next to one another where no pixel can tell.
    void GatherSolidRuns(List<Solid>& solid) const;
    /// A batch of scenery, but for the parts that the view cannot show.
    void DrawParts(const DrawItem& item, const Frustum& frustum);
    void Queue(GeometryRenderer& renderer);
    void Flush();
    /// How a draw's vertices come by their light: worked out by their shader, that colour captured into the
    /// geometry, or read back from it.
    enum class LightUse { Shaded, Captured, Kept };
    /// What the standard shader's light is worked out from, bar the mesh and the material.
    struct LightInputs {
        Vec4 ambientSky, ambientGround;
        Vec3 towardsSun;
        Vec4 sunColor;
        std::array<Vec4, gpu::kLampCount> lampPlaces{}, lampColors{};
    };

    /// `wholeAlpha`: every vertex of what is drawn has a whole alpha.
    gpu::Features FeaturesFor(const Material& material, std::span<const Mat4> poses, int layer, bool receiveShadows,
                              bool wholeAlpha) const;
    void Prepare(const Material& material, const Ref<Texture>& texture, std::span<const Mat4> poses, int layer,
                 bool receiveShadows, bool wholeAlpha, LightUse light = LightUse::Shaded);
    /// Whether the light of a still mesh's vertices, the same in every pass while the scene's light stays, may be
    /// read from its geometry; it is captured there first when it is not of the light as it is now.
    bool KeepsLight(const DrawItem& item, gpu::Geometry& geometry);
    LightInputs LightFor(const Ref<Light>& sun, int layer) const;
    void SetLight(gpu::Program& program, const LightInputs& light) const;
    void SetFog(gpu::Program& program, BlendMode blend) const;

    const Camera& camera_;
    ShadowMap& shadows_;
    gpu::Geometry& scratch_;
    const Ref<SceneLighting> lighting_ = SceneLighting::Current();
    const Mat4 viewProjection_;
    const Viewpoint viewpoint_;
    std::vector<Ref<Light>> lamps_;
    /// None: the whole target.
    std::vector<Rect> shown_;
    Vec2 targetSize_;
    Pending pending_;
};

}  // namespace engine
