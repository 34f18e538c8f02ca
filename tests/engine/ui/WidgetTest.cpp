/*
 * Checks how anchors, pivots, margins and sizes turn into rectangles, and how these hold up under
 * copying, resizing, reparenting, rotation and changes of the screen. Most checks read the
 * geometry straight after a change, without running a frame. The canvas tests add how screen size
 * sets the canvas units and which canvas counts as a root.
 */
#include "support/Frames.h"
#include "support/Widgets.h"

namespace engine {
namespace {

using support::AddWidget;
using support::MakeCanvas;

TEST(Widget, AuthoredPlacementsGiveTheirRectanglesAndSurviveCopying) {
    // The canvas is 2160 by 1080, and a named anchor also sets the pivot unless one is given.
    // Margins run left, bottom, right, top: stretched, the width is 2160 - 10 - 30 = 2120 and the
    // size is ignored. Along the top edge only the horizontal margin counts, giving 2160 - 2 * 60
    // = 2040, and y is 1080 - 10 - 120 = 950. The last anchor spans 540 by 540, less 10 on each
    // side.
    const std::pair<const char*, Rect> cases[] = {
        {R"({"size": [200, 80]})", {980, 500, 200, 80}},
        {R"({"anchor": "top-left", "at": [30, -20], "size": [200, 80]})", {30, 980, 200, 80}},
        {R"({"anchor": "right", "pivot": 0.5, "size": 100})", {2110, 490, 100, 100}},
        {R"({"anchor": "stretch", "size": [200, 80], "margin": [10, 20, 30, 40]})", {10, 20, 2120, 1020}},
        {R"({"anchor": "stretch-top", "at": [0, -10], "size": 120, "margin": [60, 5]})", {60, 950, 2040, 120}},
        {R"({"anchor": [0, 0, 0.25, 0.5], "pivot": [0, 1], "margin": 10})", {10, 10, 520, 520}},
    };
    const auto canvas = MakeCanvas();
    for (const auto& [fields, expected] : cases) {
        const auto widget = AddWidget(canvas, fields);
        EXPECT_EQ(widget->ScreenRect(), expected) << fields;
        EXPECT_EQ(Instantiate(widget, canvas)->ScreenRect(), expected) << fields;
        // Writing a widget's own offsets back must change nothing, in the widget or in a copy made
        // afterwards.
        widget->SetOffsets(widget->OffsetMin(), widget->OffsetMax());
        EXPECT_EQ(Instantiate(widget, canvas)->ScreenRect(), expected) << fields;
    }
    EXPECT_THROW(AddWidget(canvas, R"({"anchor": "middle"})"), Error);
}

TEST(Widget, ResizingReachesDescendantsAtOnce) {
    const auto panel = AddWidget(MakeCanvas(), R"({"anchor": "bottom-left", "size": [400, 200]})");
    const auto inset = AddWidget(panel, R"({"anchor": "stretch", "margin": 10})");
    const auto corner = AddWidget(inset, R"({"anchor": "top-right", "size": 20})");
    int resizes = 0;
    inset->onResized.Add([&] { ++resizes; });

    // A move alone must not report a resize, so only the new width counts. The inset then spans x
    // from 110 to 690 and y from 10 to 190, which puts the corner at (670, 170).
    panel->SetAnchoredX(100);
    panel->SetWidth(600);
    EXPECT_EQ(corner->ScreenRect(), (Rect{670, 170, 20, 20}));
    EXPECT_EQ(resizes, 1);
}

TEST(Widget, MovingByWorldPositionOrToAnotherParentKeepsTheAnchoredPositionTrue) {
    const auto canvas = MakeCanvas();
    const auto panel = AddWidget(canvas, R"({"anchor": "bottom-left", "size": [400, 200]})");
    const auto bar = AddWidget(panel, R"({"anchor": "stretch-top", "size": 50})");

    // The bar's anchor point is the middle of the panel's top edge, (200, 200), so the world
    // position (250, 100) is (50, -100) from it.
    bar->SetPosition({250, 100, 0});
    EXPECT_EQ(bar->AnchoredPosition(), Vec2(50, -100));

    const Rect before = bar->ScreenRect();
    // The stretched bar keeps its rectangle under a much wider parent, so its offsets have to be
    // worked out anew. Going back must restore the old values exactly.
    bar->SetParent(canvas);
    EXPECT_EQ(bar->ScreenRect(), before);
    bar->SetParent(panel);
    EXPECT_EQ(bar->AnchoredPosition(), Vec2(50, -100));
    EXPECT_EQ(bar->SizeDelta(), Vec2(0, 50));
}

TEST(Widget, ScreenPointsFollowRotationAndMissWhatIsScaledToNothing) {
    // Turned by 90 degrees about the centre (1080, 540), the widget covers y from 340 to 740. The
    // second point would hit only the unturned shape, which reaches x = 1280.
    const auto widget = AddWidget(MakeCanvas(), R"({"size": [400, 20], "rotation": [0, 0, 90]})");
    EXPECT_TRUE(widget->ContainsScreenPoint({1080, 730}));
    EXPECT_FALSE(widget->ContainsScreenPoint({1270, 540}));
    // At zero scale even the widget's own centre is a miss.
    widget->SetLocalScale(Vec3(0));
    EXPECT_FALSE(widget->ContainsScreenPoint({1080, 540}));
}

TEST(CanvasScaler, KeepsTheDesignAreaInViewAsTheScreenChanges) {
    const auto canvas = MakeCanvas();
    // The smaller of the two scales wins. For 1920 by 1080 they are 1920 / 2160 = 0.889 and 1, so
    // the height becomes 1080 / 0.889 = 1215 units.
    const std::pair<Vec2, Vec2> cases[] = {
        {{1920, 1080}, {2160, 1215}}, {{1200, 540}, {2400, 1080}}, {{1600, 1200}, {2160, 1620}}};
    for (const auto& [screen, units] : cases) {
        Screen::SetSize(int(screen.x), int(screen.y));
        support::RunFrames();
        EXPECT_LT(Distance(canvas->Size(), units), 0.01f);
        EXPECT_LT(Distance(canvas->ScreenRect().Max(), screen), 0.01f);
    }
    // A match of 1 goes by height alone: 1200 / 1080 = 1.111, and 1600 / 1.111 = 1440. It takes
    // effect without a frame.
    canvas->Get<CanvasScaler>()->SetMatch(1);
    EXPECT_NEAR(canvas->Width(), 1440, 0.01f);
}

TEST(Canvas, RootsAreTheTopmostEnabledCanvasesAndADisabledOneStillOwnsThoseBelowIt) {
    const auto first = MakeCanvas();
    const auto inner = AddWidget(AddWidget(first));
    const auto nested = inner->AddComponent<Canvas>();
    const auto second = MakeCanvas();
    // A plus or minus marks whether a root is enabled, so a disabled canvas in the list would show
    // up.
    const auto names = [] {
        std::string names;
        for (const Ref<Canvas>& root : Canvas::Roots()) names += root->entity->Name() + (root->IsEnabled() ? "+" : "-");
        return names;
    };
    first->SetName("first");
    second->SetName("second");
    inner->SetName("inner");
    EXPECT_EQ(names(), "first+second+");
    EXPECT_EQ(Canvas::RootOf(AddWidget(inner)), first->Get<Canvas>());

    // Disabling the outer canvas does not promote the nested one: neither is listed, and the
    // widgets below still belong to the outer one.
    first->Get<Canvas>()->SetEnabled(false);
    EXPECT_EQ(names(), "second+");
    EXPECT_EQ(Canvas::RootOf(inner), first->Get<Canvas>());
    // Taken out from under the first, the nested canvas is a root of its own, in the order in which it was enabled.
    inner->SetParent(nullptr);
    EXPECT_EQ(names(), "inner+second+");
    EXPECT_EQ(Canvas::RootOf(inner), nested);
}

}  // namespace
}  // namespace engine
