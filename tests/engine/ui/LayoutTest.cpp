/*
 * Builds small widget trees on a canvas, lets the layout components place them and compares the
 * resulting rectangles with ones worked out by hand. Panels get their groups, elements and fitters
 * from JSON fields; a flush, a rebuild or a run of frames then applies the layout. Screen
 * coordinates start at the bottom left with y upwards, so a row that fills from the top gives its
 * first child a high y.
 */
#include "engine/ui/Label.h"
#include "engine/ui/layout/Fitters.h"
#include "engine/ui/layout/LayoutGroups.h"
#include "support/Controls.h"

namespace {

using namespace engine;
using namespace support;

Rect RectOf(const Ref<Entity>& parent, int child) { return parent->Children()[child].As<Widget>()->ScreenRect(); }

TEST(Layout, ARowPlacesItsChildren) {
    struct Case {
        const char* fields;
        float width;
        Rect first, second;
    };
    // With padding, the first child's y is 200 - 20 - 50 = 130. Expanding without width control
    // splits 600 into slots of 300 and centres each 100 wide child in its slot. With width control
    // at 600, the 300 left over after the preferred 200 + 100 goes to the flexible child, giving
    // 400. At 200 there is room for only half the way from minimum to preferred, so the widths are
    // 150 and 50.
    const Case cases[] = {
        {R"({"spacing": 10, "padding": [5, 0, 0, 20]})", 600, {5, 130, 100, 50}, {115, 130, 100, 50}},
        {R"({"alignment": "BottomRight"})", 600, {400, 0, 100, 50}, {500, 0, 100, 50}},
        {R"({"alignment": "Center", "expandWidth": true})", 600, {100, 75, 100, 50}, {400, 75, 100, 50}},
        {R"({"controlWidth": true})", 600, {0, 150, 200, 50}, {200, 150, 400, 50}},
        {R"({"controlWidth": true})", 200, {0, 150, 150, 50}, {150, 150, 50, 50}},
        {R"({"controlHeight": true, "expandHeight": true})", 600, {0, 0, 100, 200}, {100, 0, 100, 200}},
    };
    const auto canvas = MakeCanvas();
    for (const Case& each : cases) {
        SCOPED_TRACE(each.fields);
        const auto row = AddPanel(canvas, {0, 0, each.width, 200});
        AddComponent<HorizontalLayout>(row, each.fields);
        // The third child opts out of layout and must keep the rectangle it was created with.
        for (const char* element : {R"({"minWidth": 100, "preferredWidth": 200})",
                                    R"({"preferredWidth": 100, "flexibleWidth": 1})", R"({"ignoreLayout": true})"}) {
            AddComponent<LayoutElement>(AddPanel(row, {7, 7, 100, 50}), element);
        }
        Layout::Flush();
        EXPECT_EQ(RectOf(row, 0), each.first);
        EXPECT_EQ(RectOf(row, 1), each.second);
        EXPECT_EQ(RectOf(row, 2), Rect({7, 7, 100, 50}));
    }
}

TEST(Layout, AGridWrapsToItsWidthOrItsCounts) {
    struct Case {
        const char* constraint;
        float height;
        Vec2 lastFromTopLeft;
    };
    const auto canvas = MakeCanvas();
    // Cells are 100 square with gaps of 10, so a width of 320 holds three. The fifth cell is then
    // second in the second row, at (110, -110). Two fixed columns put it alone in a third row, for
    // a height of 3 * 100 + 2 * 10 = 320. Two fixed rows fill column by column, so it heads the
    // third column.
    for (const Case& each : {Case{R"("columns": 0)", 210, {110, -110}}, Case{R"("columns": 2)", 320, {0, -220}},
                             Case{R"("rows": 2)", 210, {220, 0}}}) {
        SCOPED_TRACE(each.constraint);
        const auto grid = AddPanel(canvas, {0, 0, 320, 0});
        AddComponent<GridLayout>(grid, fmt::format(R"({{"spacing": [10, 10], {}}})", each.constraint));
        AddComponent<SizeFitter>(grid, R"({"height": true})");
        for (int cell = 0; cell < 5; ++cell) AddPanel(grid, {});
        Layout::Flush();
        EXPECT_EQ(grid->Height(), each.height);
        // Adding the cell's height of 100 turns the position of its lower edge into that of its
        // upper edge.
        EXPECT_EQ(grid->Children().Last().As<Widget>()->AnchoredPosition() + Vec2(0, 100), each.lastFromTopLeft);
    }
}

TEST(Layout, NestedFittersSettleAtOnceAndFollowTextAndVisibility) {
    const auto list = AddPanel(MakeCanvas(), {0, 0, 300, 0});
    const auto card = AddPanel(list, {0, 0, 10, 0});
    for (const auto& column : {list, card}) {
        AddComponent<VerticalLayout>(column, R"({"controlWidth": true, "expandWidth": true})");
        AddComponent<SizeFitter>(column, R"({"height": true})");
    }
    const auto footer = AddPanel(list, {0, 0, 10, 40});
    const auto label = AddWidget(card)->AddComponent<Label>();
    AddComponent<SizeFitter>(label->entity, R"({"height": true})");
    RunFrames();

    label->SetText("Far too many words to fit on a single line of this card");
    // No frame runs between this and the checks: rebuilding the inner card must also resize the
    // list around it. Width has to come down to the label first, since its wrapping decides the
    // height that goes back up.
    Layout::RebuildNow(card);
    EXPECT_GT(label->LineCount(), 2);
    EXPECT_FLOAT_EQ(list->Height(), label->PreferredHeight() + 40);

    card->SetActive(false);
    RunFrames();
    EXPECT_EQ(list->Height(), 40);
    footer->DestroyNow();
    RunFrames();
    EXPECT_EQ(list->Height(), 0);
}

TEST(Layout, NothingIsLaidOutWhileNothingChanges) {
    // Arrange is called per axis, so one full layout counts as two passes.
    struct CountedLayout : VerticalLayout {
        int passes = 0;
        void Arrange(int axis) override {
            ++passes;
            VerticalLayout::Arrange(axis);
        }
    };
    const auto column = AddPanel(MakeCanvas(), {0, 0, 300, 300});
    const auto layout = column->AddComponent<CountedLayout>();
    AddComponent<SizeFitter>(column, R"({"height": true})");
    for (int row = 0; row < 20; ++row) AddPanel(column, {0, 0, 100, 100});
    // Moving the column changes no size, so the later frames must not lay it out again. The
    // fitter's own change of height must not start another round either.
    for (float frame = 0; frame < 5; ++frame) {
        column->SetAnchoredY(frame);
        RunFrames();
    }
    EXPECT_EQ(layout->passes, 2);
}

TEST(Layout, AnAspectFitterFollowsItsParent) {
    const auto parent = AddPanel(MakeCanvas(), {0, 0, 400, 400});
    const auto inside = AddComponent<AspectFitter>(AddWidget(parent), R"({"ratio": 2})")->GetWidget();
    const auto cover =
        AddComponent<AspectFitter>(AddWidget(parent), R"({"ratio": 2, "mode": "CoverParent"})")->GetWidget();
    RunFrames();
    // For a ratio of 2, a 600 by 400 parent holds 600 by 300, centred at y = 50. Covering it takes
    // 800 by 400, which overhangs by 100 on the left and right.
    parent->SetSize({600, 400});
    RunFrames();
    EXPECT_EQ(inside->ScreenRect(), Rect({0, 50, 600, 300}));
    EXPECT_EQ(cover->ScreenRect(), Rect({-100, 0, 800, 400}));
}

}  // namespace
