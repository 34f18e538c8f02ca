/*
 * Turns a graphic into triangles in the overlay. The mesh is cached in the widget's space and
 * rebuilt when one of its inputs changes, while pose, tint and inherited alpha are applied to a
 * copy at each submission. Before submitting, drawing skips what is off screen or clipped away and
 * tells the overlay which area the graphic hides.
 */
#include "engine/ui/Graphic.h"

#include "engine/render/Screen.h"

namespace engine {
namespace {

VertexColor Multiply(VertexColor color, VertexColor factor) {
    for (auto channel : {&VertexColor::r, &VertexColor::g, &VertexColor::b, &VertexColor::a}) {
        // The product is computed as int, so it cannot overflow a byte: 200 by 128 gives 25600 /
        // 255, cut to 100.
        color.*channel = uint8_t(color.*channel * factor.*channel / 255);
    }
    return color;
}

/// The upright rectangle around a rectangle of the given pose.
Rect ScreenBounds(const Rect& local, const Mat4& pose) {
    const Vec2 center = pose * Vec4(local.Center(), 0, 1);
    // The first two columns are where the pose sends the x and y axes. A 100 x 50 rectangle turned
    // by 90 degrees reaches 25 across and 50 up from its centre.
    const Vec2 reach = (glm::abs(Vec2(pose[0])) * local.width + glm::abs(Vec2(pose[1])) * local.height) / 2.0f;
    return Rect::FromMinMax(center - reach, center + reach);
}

// Half turns and mirroring pass too, since they keep the edges along the axes.
bool IsUpright(const Mat4& pose) { return pose[0].y == 0 && pose[1].x == 0; }

/// Less than half a pixel short still reaches the middle of every pixel.
bool IsWholeScreen(const Rect& shown) { return Distance(shown.Size(), Screen::Size()) < 0.5f; }

Rect BoundsOf(const Triangles& mesh) {
    // Otherwise the infinite starting values would become the bounds.
    if (mesh.vertices.empty()) return {};
    Vec2 min(kInfinity);
    Vec2 max(-kInfinity);
    for (const Vertex& vertex : mesh.vertices) {
        min = glm::min(min, Vec2(vertex.position));
        max = glm::max(max, Vec2(vertex.position));
    }
    return Rect::FromMinMax(min, max);
}

}  // namespace

void DrawState::Submit(Overlay& overlay, OverlayStyle style, const Triangles& mesh, const Mat4& pose,
                       Color tint) const {
    style.clip = clip;
    Triangles& batch = overlay.With(style);
    // Graphics of equal style share a batch, so indices shift by what it already holds: after 8
    // vertices, index 2 becomes 10.
    const auto first = uint32_t(batch.vertices.size());
    const VertexColor factor = tint.WithAlpha(tint.a * alpha);
    for (const Vertex& vertex : mesh.vertices) {
        batch.vertices.push_back({pose * Vec4(vertex.position, 1), vertex.uv, Multiply(vertex.color, factor)});
    }
    for (uint32_t index : mesh.indices) batch.indices.push_back(first + index);
}

void Graphic::Describe(Fields& fields) { FIELDS(color, material, blend, raycastTarget); }

const Triangles& Graphic::Geometry() {
    const Rect rect = GetWidget()->LocalRect();
    // How it is blended decides whether a clear middle may be left out.
    if (meshDirty_ || rect != meshRect_ || color != meshColor_ || blend != meshBlend_ || material != meshMaterial_) {
        meshDirty_ = false;
        meshRect_ = rect;
        meshColor_ = color;
        meshBlend_ = blend;
        meshMaterial_ = material;
        // FillMesh overrides count on an empty mesh.
        mesh_.Clear();
        FillMesh(mesh_);
        meshBounds_ = BoundsOf(mesh_);
    }
    return mesh_;
}

void Graphic::Draw(Overlay& overlay, const DrawState& state) { DrawAt(entity->LocalToWorld(), overlay, state); }

void Graphic::DrawAt(const Mat4& pose, Overlay& overlay, const DrawState& state) {
    // Tested before Geometry, so an invisible graphic does not rebuild its mesh.
    if (color.a * tint.a <= 0) return;
    const Triangles& mesh = Geometry();
    Rect shown = ScreenBounds(meshBounds_, pose).Intersection(Rect::FromMinMax(Vec2(0), Screen::Size()));
    if (state.clip) shown = shown.Intersection(*state.clip);
    if (shown.IsEmpty()) return;

    const bool isFading = color.a * tint.a * state.alpha < 1;
    // An opaque graphic under a half-transparent group would otherwise still be drawn solid.
    const BlendMode mode = blend == BlendMode::Opaque && isFading ? BlendMode::Alpha : blend;
    // The bounds of a turned picture can fill the screen while its corners leave gaps, hence the
    // upright test.
    if (mode == BlendMode::Opaque && IsUpright(pose) && IsWholeScreen(shown)) overlay.CoverScreen();
    // Additive blending lets what lies behind show through, and a custom material may draw
    // anything, so neither counts as covering.
    if (mode != BlendMode::Additive && !isFading && !material && IsUpright(pose)) {
        if (const std::optional<Rect> opaque = OpaqueRect()) {
            // A pixel short on each side keeps the rounding of the edges out of it.
            const Rect covered = ScreenBounds(*opaque, pose).Intersection(shown);
            // Edges at 10.3 and 50.7 become 12 and 49.
            overlay.Cover(Rect::FromMinMax(glm::ceil(covered.Min()) + 1.0f, glm::floor(covered.Max()) - 1.0f));
        }
    }
    state.Submit(overlay, {MainTexture(), material, mode}, mesh, pose, tint);
}

Tween Graphic::TweenColor(Color to, float seconds) { return Tween::Field(this, color, to, seconds); }
Tween Graphic::TweenAlpha(float to, float seconds) { return Tween::Field(this, color.a, to, seconds); }

void Graphic::FillMesh(Triangles& mesh) { AddRect(mesh, GetWidget()->LocalRect(), color); }

void Graphic::SetLayoutDirty() {
    // Without an entity there is no widget to report yet.
    if (entity) Widget::onLayoutChanged(GetWidget());
}

void Graphic::AddRect(Triangles& mesh, const Rect& rect, VertexColor color, const Rect& uv) {
    // AddQuad gets the centre and half extents: a 40 x 20 rectangle passes 20 along x and 10 along
    // y.
    mesh.AddQuad(Vec3(rect.Center(), 0), {rect.width / 2, 0, 0}, {0, rect.height / 2, 0}, color, uv);
}

}  // namespace engine
