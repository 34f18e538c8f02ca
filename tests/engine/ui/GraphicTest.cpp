#include "engine/ui/Image.h"
#include "engine/ui/Raycast.h"
#include "support/Frames.h"
#include "support/Widgets.h"

namespace engine {
namespace {

using support::AddWidget;
using support::MakeCanvas;

constexpr Vec2 kCenter{1080, 540};

Ref<Image> AddImage(const Ref<Entity>& parent, std::string_view fields = "{}") {
    return AddWidget(parent, fields)->AddComponent<Image>();
}

std::string HitNames(Vec2 point) {
    std::string names;
    for (const Ref<Graphic>& graphic : RaycastGraphics(point)) names += graphic->entity->Name();
    return names;
}

float AreaOf(const Triangles& mesh) {
    float area = 0;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](size_t n) { return mesh.vertices[mesh.indices[i + n]].position; };
        area += Length(Cross(corner(1) - corner(0), corner(2) - corner(0))) / 2;
    }
    return area;
}

/// 40 by 20 with a solid left half and a clear right half.
Ref<Sprite> HalfSolidSprite() {
    Bitmap pixels = Bitmap::Blank(40, 20, 1);
    pixels.Paste({20, 20, 1, std::vector<uint8_t>(400, 255)}, 0, 0);
    return New<Sprite>(New<Texture>(pixels));
}

class LeftHalfOnly : public Component, public IRaycastFilter {
    bool IsRaycastLocationValid(Vec2 screenPoint) override { return screenPoint.x < kCenter.x; }
};

TEST(Raycast, HitsComeTopmostFirstBySortingOrderThenHierarchy) {
    const auto canvas = MakeCanvas();
    const auto a = AddImage(canvas, R"({"name": "a"})");
    const auto b = AddImage(a->entity, R"({"name": "b"})");
    const auto c = AddImage(canvas, R"({"name": "c"})");
    c->color.a = 0;
    EXPECT_EQ(HitNames(kCenter), "cba");

    const auto nested = b->entity->AddComponent<Canvas>();
    nested->sortingOrder = 1;
    EXPECT_EQ(HitNames(kCenter), "cba");
    nested->overrideSorting = true;
    EXPECT_EQ(HitNames(kCenter), "bca");
    nested->receivesPointers = false;
    EXPECT_EQ(HitNames(kCenter), "ca");
    c->raycastTarget = false;
    EXPECT_EQ(HitNames(kCenter), "a");
}

TEST(Raycast, MasksGroupsAndFiltersActOnEverythingBelowThem) {
    const auto window = AddWidget(MakeCanvas());
    AddImage(window, R"({"name": "wide", "size": 400})");
    const Vec2 outside = kCenter + Vec2(-150, 0);
    EXPECT_EQ(HitNames(outside), "wide");
    window->AddComponent<Mask>();
    EXPECT_EQ(HitNames(outside), "");

    window->AddComponent<LeftHalfOnly>();
    EXPECT_EQ(HitNames(kCenter + Vec2(10, 0)), "");
    EXPECT_EQ(HitNames(kCenter - Vec2(10, 0)), "wide");
    window->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    EXPECT_EQ(HitNames(kCenter - Vec2(10, 0)), "");
}

TEST(Canvas, DrawsNeighboursInOneRunWithTheirGroupsAlphaAndSkipsWhatCannotBeSeen) {
    const auto window = AddWidget(MakeCanvas());
    window->AddComponent<CanvasGroup>()->alpha = 0.5f;
    window->AddComponent<Mask>();
    const auto first = AddImage(window);
    AddImage(window);
    AddImage(window, R"({"at": [300, 0]})");
    AddImage(window)->entity->AddComponent<Canvas>()->SetEnabled(false);

    const Overlay overlay = Overlay::Collect();
    ASSERT_EQ(overlay.Runs().size(), 1u);
    EXPECT_EQ(overlay.Runs()[0].style.clip, window->ScreenRect());
    ASSERT_EQ(overlay.Geometry().vertices.size(), 8u);
    EXPECT_EQ(overlay.Geometry().vertices[0].color.a, 128);

    first->color = Color::kRed;
    EXPECT_EQ(Overlay::Collect().Geometry().vertices[0].color.g, 0);
}

TEST(Canvas, DrawsNothingBehindAnOpaqueBackdropUnlessItFadesOrLeavesAGap) {
    const auto canvas = MakeCanvas();
    AddImage(canvas);
    const auto backdrop = AddImage(canvas, R"({"anchor": "stretch"})");
    backdrop->blend = BlendMode::Opaque;
    EXPECT_TRUE(Overlay::Collect().CoversScreen());
    EXPECT_EQ(Overlay::Collect().Geometry().vertices.size(), 4u);

    backdrop->color.a = 0.9f;
    EXPECT_FALSE(Overlay::Collect().CoversScreen());
    EXPECT_EQ(Overlay::Collect().Runs().back().style.blend, BlendMode::Alpha);
    backdrop->color.a = 1;
    backdrop->GetWidget()->SetAnchoredX(2);
    EXPECT_FALSE(Overlay::Collect().CoversScreen());
}

TEST(Image, FillsCoverTheirShareOnTheRightSide) {
    const std::pair<FillMethod, Rect> quarters[] = {
        {FillMethod::FromLeft, {-50, -50, 25, 100}},   {FillMethod::FromRight, {25, -50, 25, 100}},
        {FillMethod::FromBottom, {-50, -50, 100, 25}}, {FillMethod::FromTop, {-50, 25, 100, 25}},
        {FillMethod::Clockwise, {0, 0, 50, 50}},       {FillMethod::CounterClockwise, {-50, 0, 50, 50}}};
    const auto image = AddImage(MakeCanvas());
    for (const auto& [method, quarter] : quarters) {
        SCOPED_TRACE(ToString(method));
        image->SetFillMethod(method);
        for (float amount : {1.0f, 0.625f, 0.0f, 0.25f}) {
            image->SetFillAmount(amount);
            EXPECT_NEAR(AreaOf(image->Geometry()), amount * 10000, 1);
        }
        const Rect allowed = Rect::FromMinMax(quarter.Min() - 0.01f, quarter.Max() + 0.01f);
        for (const Vertex& vertex : image->Geometry().vertices) EXPECT_TRUE(allowed.Contains(vertex.position));
    }
}

TEST(Image, SlicedCornersKeepTheirSizeUntilTheyNoLongerFit) {
    const auto image = AddImage(MakeCanvas(), R"({"size": [300, 100]})");
    image->SetSprite(HalfSolidSprite());
    image->GetSprite()->border = Vec4(8);
    const auto cornerSize = [&] {
        return Vec2(image->Geometry().vertices[2].position - image->Geometry().vertices[0].position);
    };
    EXPECT_EQ(cornerSize(), Vec2(8, 8));
    EXPECT_EQ(image->Geometry().vertices[2].uv, Vec2(0.2f, 0.4f));
    image->GetWidget()->SetHeight(8);
    EXPECT_EQ(cornerSize(), Vec2(4, 4));
}

TEST(Image, KeepsAspectTakesNativeSizeAndLetsPointersThroughClearPixels) {
    const auto image = AddImage(MakeCanvas(), R"({"name": "tab", "anchor": "stretch", "margin": [980, 440]})");
    image->SetSprite(HalfSolidSprite());
    image->SetPreserveAspect(true);
    EXPECT_FLOAT_EQ(AreaOf(image->Geometry()), 200 * 100);

    image->alphaHitThreshold = 0.1f;
    EXPECT_EQ(HitNames(kCenter + Vec2(-30, 0)), "tab");
    EXPECT_EQ(HitNames(kCenter + Vec2(30, 0)), "");
    EXPECT_EQ(HitNames(kCenter + Vec2(-30, 80)), "");

    image->SetNativeSize();
    EXPECT_EQ(image->GetWidget()->Size(), Vec2(40, 20));
}

}  // namespace
}  // namespace engine
