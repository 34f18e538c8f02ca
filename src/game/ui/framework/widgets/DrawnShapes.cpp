/*
 * Builds the meshes of a soft ring, an elliptical band and a rectangle with a hole. Each is a
 * closed run of quads between an inner and an outer outline, in the widget's local space. Changes
 * to the ring through its setters mark the mesh dirty, so that it is built again.
 */
#include "game/ui/framework/widgets/DrawnShapes.h"

namespace game {
namespace {

/// The point of the unit circle at that share of a turn, clockwise from the top.
Vec2 Around(int step, int steps) {
    // Sine gives x and cosine y, so step 0 is the top, (0, 1), and step 25 of 100 is the right,
    // (1, 0).
    const float angle = 2 * kPi * static_cast<float>(step) / static_cast<float>(steps);
    return {std::sin(angle), std::cos(angle)};
}

Vertex At(Vec2 point, Color color, Vec2 uv = {}) { return {.position = {point, 0}, .uv = uv, .color = color}; }

}  // namespace

REGISTER_CLASS(UIRing);
REGISTER_CLASS(UIDrawCircle);
REGISTER_CLASS(UIHoleMask);

void UIRing::Describe(Fields& fields) {
    Graphic::Describe(fields);
    FIELDS(radius, thickness, feather, segments);
}

void UIRing::OnEnable() {
    Graphic::OnEnable();
    SetRadius(radius);
}

void UIRing::SetRadius(float r) {
    radius = Max(r, 0);
    // The feather lies outside the radius and has to fit too: radius 100 and feather 2 make the
    // widget 204 wide.
    GetWidget()->SetSize(Vec2(2 * (radius + feather)));
    SetMeshDirty();
}

void UIRing::SetThickness(float t) {
    thickness = Max(t, 0);
    SetMeshDirty();
}

void UIRing::FillMesh(Triangles& mesh) {
    const Vec2 centre = GetWidget()->LocalRect().Center();
    const Color clear{color.r, color.g, color.b, 0};
    const float inner = Max(radius - thickness, 0);
    // The defaults put the edges at 102, 100, 80 and 78, which makes a fading band, a solid one
    // and another fading one. A thickness beyond the radius stops at the centre and gives a disc.
    const std::pair<float, Color> edges[] = {
        {radius + feather, clear}, {radius, color}, {inner, color}, {Max(inner - feather, 0), clear}};
    for (int segment = 0; segment < segments; ++segment) {
        const auto corner = [&](int edge, int step) {
            return At(centre + Around(segment + step, segments) * edges[edge].first, edges[edge].second);
        };
        for (int band = 0; band < 3; ++band)
            mesh.AddQuad(corner(band + 1, 0), corner(band, 0), corner(band, 1), corner(band + 1, 1));
    }
}

void UIDrawCircle::Describe(Fields& fields) {
    Image::Describe(fields);
    FIELDS(fill);
}

void UIDrawCircle::FillMesh(Triangles& mesh) {
    constexpr int kSteps = 100;
    const Rect rect = GetWidget()->LocalRect();
    const auto corner = [&](int step, bool isOuter) {
        // In a 200x100 rectangle with `fill` 10, the outer half-axes are 100 and 50 and the inner
        // ones 90 and 40. The picture's u runs round the band and its v from the inner edge to the
        // outer.
        const Vec2 reach = rect.Size() / 2.0f - (isOuter ? 0 : fill);
        return At(rect.Center() + reach * Around(step, kSteps), color, {static_cast<float>(step) / kSteps, isOuter});
    };
    for (int step = 0; step < kSteps; ++step)
        mesh.AddQuad(corner(step, false), corner(step, true), corner(step + 1, true), corner(step + 1, false));
}

void UIHoleMask::Describe(Fields& fields) {
    Image::Describe(fields);
    FIELDS(mask_x, mask_y, mask_w, mask_h);
}

bool UIHoleMask::HitTest(Vec2 localPoint) const {
    // The hole's own border counts as part of the hole. These coordinates share the local space of
    // the mesh below, so the visible hole and the open one agree.
    return localPoint.x < mask_x || localPoint.x > mask_x + mask_w || localPoint.y < mask_y ||
           localPoint.y > mask_y + mask_h;
}

void UIHoleMask::FillMesh(Triangles& mesh) {
    constexpr Vec2 kCorners[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    const Rect outer = GetWidget()->LocalRect();
    const Rect hole{mask_x, mask_y, mask_w, mask_h};
    const auto corner = [&](const Rect& rect, int index) {
        // The remainder brings the fourth side back to corner 0 and closes the frame.
        const Vec2 uv = kCorners[index % 4];
        return At(Vec2(rect.x, rect.y) + rect.Size() * uv, color, uv);
    };
    for (int side = 0; side < 4; ++side)
        mesh.AddQuad(corner(hole, side), corner(outer, side), corner(outer, side + 1), corner(hole, side + 1));
}

}  // namespace game
