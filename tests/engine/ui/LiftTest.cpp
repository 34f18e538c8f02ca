#include "engine/ui/layout/LayoutGroups.h"
#include "engine/ui/layout/Lift.h"
#include "support/Controls.h"

namespace {

using namespace engine;
using namespace support;

List<Rect> RectsOf(const Ref<Entity>& parent) {
    List<Rect> rects;
    for (const Ref<Entity>& child : parent->Children()) rects.Add(child.As<Widget>()->ScreenRect());
    return rects;
}

// A row of buttons laid out by a group, as in a window's button bar: lifting one to a layer above must move nothing.
TEST(WidgetLift, KeepsTheLiftedWidgetAndItsNeighboursInPlaceAndPutsItBack) {
    for (const char* group : {R"({"spacing": 20})", R"({"spacing": 20, "controlWidth": true, "expandWidth": true})"}) {
        SCOPED_TRACE(group);
        const auto canvas = MakeCanvas();
        const auto row = AddPanel(canvas, {100, 100, 800, 120});
        AddComponent<HorizontalLayout>(row, group);
        for (float width : {200, 300, 150}) AddPanel(row, {0, 0, width, 100});
        const auto layer = AddWidget(canvas, R"({"anchor": "stretch"})");
        Layout::Flush();
        const List<Rect> before = RectsOf(row);
        const List<Ref<Entity>> order = row->Children();

        for (int lifted : {0, 1, 2}) {
            const Ref<Widget> button = order[lifted].As<Widget>();
            {
                WidgetLift lift(button, layer);
                RunFrames();
                ASSERT_EQ(button->Parent(), layer);
                EXPECT_EQ(button->ScreenRect(), before[lifted]);
                EXPECT_EQ(RectsOf(row), before);
                EXPECT_EQ(lift.StandIn()->SiblingIndex(), lifted);
            }
            // Back where it was, when the lift ends.
            RunFrames();
            EXPECT_EQ(row->Children(), order);
            EXPECT_EQ(RectsOf(row), before);
        }
    }
}

TEST(WidgetLift, AWidgetGoneMeanwhileLeavesNoStandIn) {
    const auto canvas = MakeCanvas();
    const auto row = AddPanel(canvas, {0, 0, 800, 120});
    AddComponent<HorizontalLayout>(row, R"({"spacing": 20})");
    const auto button = AddPanel(row, {0, 0, 200, 100});
    const auto layer = AddWidget(canvas, R"({"anchor": "stretch"})");
    WidgetLift lift(button, layer);
    button->DestroyNow();
    lift.PutBack();
    EXPECT_TRUE(row->Children().IsEmpty());
    EXPECT_FALSE(lift.IsLifted());
}

}  // namespace
