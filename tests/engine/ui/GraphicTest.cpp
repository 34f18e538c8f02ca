/*
 * Checks what images and canvases produce: which graphics a point hits, which triangles a picture
 * is built from, and what the overlay collects for drawing. Small bitmaps made in code give
 * sprites with known clear and solid parts, and helpers measure the resulting meshes by area, by
 * coverage of a point or by sampled alpha. Some geometry depends on how large the image was last
 * drawn, so those tests collect an overlay before they read the mesh.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Raycast.h"
#include "support/Frames.h"
#include "support/Widgets.h"

namespace engine {
namespace {

using support::AddWidget;
using support::MakeCanvas;

// The middle of the 2160 by 1080 screen, where a widget lands when no position is given.
constexpr Vec2 kCenter{1080, 540};

Ref<Image> AddImage(const Ref<Entity>& parent, std::string_view fields = "{}") {
    return AddWidget(parent, fields)->AddComponent<Image>();
}

// Joins the names in the order of the hits, so that one string checks both which graphics were hit
// and which came first. No hit gives an empty string.
std::string HitNames(Vec2 point) {
    std::string names;
    for (const Ref<Graphic>& graphic : RaycastGraphics(point)) names += graphic->entity->Name();
    return names;
}

// Sums half the length of the cross product of two edges per triangle. Winding does not matter,
// and overlapping triangles count twice.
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

/// 40 by 40, solid but for a clear disc of radius 12 in the middle.
Ref<Sprite> RingSprite() {
    Bitmap pixels = Bitmap::Blank(40, 40, 1);
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 40; ++x) {
            if (Distance(Vec2(x, y) + 0.5f, Vec2(20)) > 12) pixels.pixels[pixels.Offset(x, y)] = 255;
        }
    }
    return New<Sprite>(New<Texture>(pixels));
}

/// The alpha that bilinear filtering reads at a point of a one-channel bitmap, clamped at its edges.
float SampledAlpha(const Bitmap& pixels, Vec2 uv) {
    // Taking off half a texel puts whole numbers on texel centres. With 40 texels, a uv of 0.5
    // becomes 19.5, an even mix of texels 19 and 20.
    const Vec2 at = uv * Vec2(pixels.width, pixels.height) - 0.5f;
    const Vec2 low = glm::floor(at);
    const Vec2 share = at - low;
    const auto texel = [&](int x, int y) {
        return float(pixels.pixels[pixels.Offset(Clamp(x, 0, pixels.width - 1), Clamp(y, 0, pixels.height - 1))]);
    };
    const int x = int(low.x);
    const int y = int(low.y);
    return Lerp(Lerp(texel(x, y), texel(x + 1, y), share.x), Lerp(texel(x, y + 1), texel(x + 1, y + 1), share.x),
                share.y);
}

/// How many of the mesh's triangles hold the point.
int Covers(const Triangles& mesh, Vec2 point) {
    int count = 0;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](size_t n) { return Vec2(mesh.vertices[mesh.indices[i + n]].position); };
        // The sign tells on which side of the edge a to b the point lies. It is inside when the
        // three signs agree, whichever way the triangle winds. Zero passes too, so a point on a
        // shared edge counts for both triangles.
        const auto side = [&](Vec2 a, Vec2 b) { return (b.x - a.x) * (point.y - a.y) - (b.y - a.y) * (point.x - a.x); };
        const float sides[] = {side(corner(0), corner(1)), side(corner(1), corner(2)), side(corner(2), corner(0))};
        const bool inside = std::ranges::all_of(sides, [](float s) { return s >= 0; }) ||
                            std::ranges::all_of(sides, [](float s) { return s <= 0; });
        count += inside;
    }
    return count;
}

/// 40 by 40 with a clear rim of 4 texels round a solid middle, to be sliced at 8.
Ref<Sprite> FrameSprite() {
    Bitmap pixels = Bitmap::Blank(40, 40, 1);
    for (int y = 4; y < 36; ++y) {
        for (int x = 4; x < 36; ++x) pixels.pixels[pixels.Offset(x, y)] = 255;
    }
    const auto sprite = New<Sprite>(New<Texture>(pixels));
    // Leaves a middle cell of 24 by 24 texels that is solid throughout, while the clear rim stays
    // within the border cells.
    sprite->border = Vec4(8);
    return sprite;
}

class LeftHalfOnly : public Component, public IRaycastFilter {
    bool IsRaycastLocationValid(Vec2 screenPoint) override { return screenPoint.x < kCenter.x; }
};

TEST(Raycast, HitsComeTopmostFirstBySortingOrderThenHierarchy) {
    const auto canvas = MakeCanvas();
    const auto a = AddImage(canvas, R"({"name": "a"})");
    const auto b = AddImage(a->entity, R"({"name": "b"})");
    const auto c = AddImage(canvas, R"({"name": "c"})");
    // A fully transparent image must still be hit.
    c->color.a = 0;
    EXPECT_EQ(HitNames(kCenter), "cba");

    const auto nested = b->entity->AddComponent<Canvas>();
    nested->sortingOrder = 1;
    EXPECT_EQ(HitNames(kCenter), "cba");
    // The sorting order of 1 takes effect from here on; until then b keeps its place in the
    // hierarchy, below c.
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
    // 150 left of the centre is inside the 400-wide image but outside its 100-wide parent, so the
    // mask on the parent decides whether it is hit.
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
    // Lies wholly outside the mask, which reaches 50 from the centre, and the next image sits on a
    // disabled canvas. That leaves two images of four vertices each, hence the 8 below.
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
    // Two units to the side are enough to bare a strip at one edge of the screen.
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
        // A quarter comes last on purpose: the check after this loop reads the geometry it leaves
        // behind. Going from 0 back up to 0.25 also shows that an empty fill can grow again.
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
        // Vertices 0 and 2 are opposite corners of the first corner piece, so their difference is
        // its size. Its uv ends at 8/40 and 8/20 of the sprite.
        return Vec2(image->Geometry().vertices[2].position - image->Geometry().vertices[0].position);
    };
    EXPECT_EQ(cornerSize(), Vec2(8, 8));
    EXPECT_EQ(image->Geometry().vertices[2].uv, Vec2(0.2f, 0.4f));
    // Two borders of 8 need 16 units but have 8, so the corners are halved, in width as well to
    // keep their shape.
    image->GetWidget()->SetHeight(8);
    EXPECT_EQ(cornerSize(), Vec2(4, 4));

    // Fewer of the sprite's pixels to a unit draw the border wider, until it fills the rectangle; more, narrower.
    image->GetWidget()->SetHeight(100);
    // The border is 8 divided by the multiplier: 16 at 0.5 and 4 at 2. At 0.04 it would be 200,
    // but two borders must share a height of 100, so it stops at 50.
    for (const auto [multiplier, corner] : {std::pair{0.5f, 16.f}, {0.04f, 50.f}, {2.f, 4.f}}) {
        image->SetPixelsPerUnitMultiplier(multiplier);
        EXPECT_EQ(cornerSize(), Vec2(corner)) << multiplier;
    }
    // The multiplier is still 2, so the left and right borders take 4 each.
    EXPECT_EQ(image->PreferredWidth(), 8);
}

TEST(Image, LeavesOutOnlyTheClearMiddleOfABlendedSpriteAndCoversTheRestOnce) {
    const auto image = AddImage(MakeCanvas(), R"({"anchor": "stretch"})");
    image->SetSprite(RingSprite());
    const Bitmap& pixels = image->GetSprite()->texture->Pixels();
    const Rect screen = image->GetWidget()->LocalRect();
    const float whole = screen.width * screen.height;
    // Drawn, it knows that it is not shrunk.
    Overlay::Collect();
    const float drawn = AreaOf(image->Geometry());
    // The disc is 28% of the sprite; most of it goes.
    EXPECT_LT(drawn, whole * 0.8f);
    // Points off the pixel centres, so that none lies on a seam between pieces.
    for (float x = 0.3f; x < screen.width; x += 7) {
        for (float y = 0.7f; y < screen.height; y += 7) {
            const Vec2 point = screen.Min() + Vec2(x, y);
            // A point covered twice would be blended twice. A point left uncovered is allowed only
            // where filtering would have read an alpha of exactly 0, so nothing visible may be
            // lost, not even the soft edge of the disc.
            const int covers = Covers(image->Geometry(), point);
            ASSERT_LE(covers, 1) << point.x << ", " << point.y;
            if (covers == 0)
                ASSERT_EQ(SampledAlpha(pixels, Vec2(x, y) / screen.Size()), 0) << point.x << ", " << point.y;
        }
    }

    image->blend = BlendMode::Opaque;
    EXPECT_FLOAT_EQ(AreaOf(image->Geometry()), whole);
    image->blend = BlendMode::Additive;
    image->material = New<Material>();
    EXPECT_FLOAT_EQ(AreaOf(image->Geometry()), whole);
}

TEST(Image, LeavesOutTheClearMiddleOnlyWhereTheFullSizePictureAloneIsRead) {
    const auto image = AddImage(MakeCanvas(), R"({"size": [34, 34]})");
    image->SetSprite(RingSprite());
    // Shrunk by up to the square root of two, less a margin, an upright picture still reads its largest level.
    for (const auto [size, degrees, leftOut] :
         {std::tuple{34.f, 0.f, true}, {29.2f, 0.f, true}, {28.f, 0.f, false}, {34.f, 10.f, false}}) {
        image->GetWidget()->SetSizeDelta(Vec2(size));
        image->entity->SetLocalEuler({0, 0, degrees});
        // The mesh depends on the size and rotation last drawn, so each case must be collected
        // before its area is read. For the 40-texel sprite the limit is 40 / 1.414 = 28.3: 29.2 is
        // above it, 28 is below.
        Overlay::Collect();
        EXPECT_EQ(AreaOf(image->Geometry()) < size * size * 0.8f, leftOut) << size << ", " << degrees;
    }
}

TEST(Canvas, LeavesOutWhatASolidMiddleHidesOfTheLargeRectanglesBehindIt) {
    const auto canvas = MakeCanvas();
    const auto dim = AddImage(canvas, R"({"anchor": "stretch"})");
    dim->color = Color(0, 0, 0, 0.5f);
    const auto frame = AddImage(canvas, R"({"size": [1000, 600]})");
    frame->SetSprite(FrameSprite());
    const float screen = 2160 * 1080;
    // The middle cell, 984 by 584 for 24 texels, less a texel and then a whole pixel all round.
    const float hidden = 900 * 532;
    const auto dimArea = [] {
        const Overlay overlay = Overlay::Collect();
        Triangles first;
        // The dimming image is the first run, which ends where the second begins; with a single
        // run it takes all the indices. The triangles are copied out with indices of their own, as
        // AreaOf expects a whole mesh.
        const size_t end = overlay.Runs().size() > 1 ? overlay.Runs()[1].firstIndex : overlay.Geometry().indices.size();
        for (size_t i = 0; i < end; ++i) {
            first.indices.push_back(uint32_t(first.vertices.size()));
            first.vertices.push_back(overlay.Geometry().vertices[overlay.Geometry().indices[i]]);
        }
        return AreaOf(first);
    };
    // A texel of the middle cell is 41 wide and 24.33 high. Across, 984 - 82 leaves 902, and a
    // pixel off each side gives 900. Upwards, 535.33 reaches from 272.33 to 807.67, which is 534
    // in whole pixels, then 532.
    EXPECT_NEAR(dimArea(), screen - hidden, 1);
    float uncovered = 0;
    for (const Rect& piece : Overlay::Collect().Uncovered()) uncovered += piece.width * piece.height;
    EXPECT_NEAR(uncovered, screen - hidden, 1);

    frame->color.a = 0.99f;
    EXPECT_FLOAT_EQ(dimArea(), screen);
    frame->color.a = 1;
    frame->blend = BlendMode::Additive;
    EXPECT_FLOAT_EQ(dimArea(), screen);
    frame->blend = BlendMode::Alpha;
    // One texel of the middle just short of full alpha is enough to stop the frame from hiding
    // anything, even when the texture changes after it was drawn.
    frame->GetSprite()->texture->Paste({1, 1, 1, {254}}, 20, 20);
    EXPECT_FLOAT_EQ(dimArea(), screen);
}

TEST(Image, KeepsAspectTakesNativeSizeAndLetsPointersThroughClearPixels) {
    const auto image = AddImage(MakeCanvas(), R"({"name": "tab", "anchor": "stretch", "margin": [980, 440]})");
    image->SetSprite(HalfSolidSprite());
    image->SetPreserveAspect(true);
    // The margins leave 200 by 200 of the screen, and a sprite twice as wide as high fits into
    // that as 200 by 100.
    EXPECT_FLOAT_EQ(AreaOf(image->Geometry()), 200 * 100);

    image->alphaHitThreshold = 0.1f;
    EXPECT_EQ(HitNames(kCenter + Vec2(-30, 0)), "tab");
    EXPECT_EQ(HitNames(kCenter + Vec2(30, 0)), "");
    // 80 above the centre is still inside the widget, which reaches 100, but outside the picture,
    // which reaches 50.
    EXPECT_EQ(HitNames(kCenter + Vec2(-30, 80)), "");

    image->SetNativeSize();
    EXPECT_EQ(image->GetWidget()->Size(), Vec2(40, 20));
}

}  // namespace
}  // namespace engine
