/*
 * Loads the gallery and popup assets and checks them as a player would meet them: texts fit,
 * controls are large enough to touch, and a press reaches them until a popup lies on top. Sizes
 * are read after a few frames have run, so that the layout has followed the screen.
 */
#include "engine/scene/Assets.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Control.h"
#include "engine/ui/controls/PointerDispatch.h"
#include "support/Frames.h"
#include "support/Widgets.h"

namespace engine {
namespace {

constexpr float kSmallestTouchTarget = 96;

TEST(Kit, GalleryFitsItsTextsAndFingersOnEveryShapeOfScreen) {
    const auto canvas = support::MakeCanvas();
    for (const Ref<Entity>& page : Assets::LoadAll<Entity>("Kit/Gallery")) Instantiate(page, canvas);
    // Without any pages the loops below would pass without checking anything.
    ASSERT_FALSE(canvas->Children().IsEmpty());

    for (const auto& [width, height] : {std::pair(1024, 768), std::pair(2160, 1080), std::pair(2520, 1080)}) {
        Screen::SetSize(width, height);
        support::RunFrames(2);
        for (const Ref<Label>& label : canvas->GetAllInChildren<Label>()) {
            EXPECT_FALSE(label->Overflows()) << label->entity->Path() << " at " << width;
        }
        for (const Ref<Control>& control : canvas->GetAllInChildren<Control>()) {
            // Controls that take no presses may be smaller than a finger.
            if (!control->TakesPresses()) continue;
            const Vec2 size = control->GetWidget()->Size();
            EXPECT_GE(Min(size.x, size.y), kSmallestTouchTarget - 0.01f) << control->entity->Path();
        }
    }
}

TEST(Kit, ControlsCanBeReachedUntilAPopupCoversThem) {
    const auto canvas = support::MakeCanvas();
    Screen::SetSize(1600, 1200);
    const auto page = Instantiate(Assets::Load<Entity>("Kit/Gallery/Controls"), canvas);
    support::RunFrames(2);
    const auto controls =
        page->GetAllInChildren<Control>().Where([](const auto& each) { return each->TakesPresses(); });
    const auto isReached = [](const Ref<Control>& control) {
        // Asks for the target at the control's centre, so a child or neighbour that catches the
        // press there counts as a failure.
        return PointerDispatch::PressTargetAt(control->GetWidget()->ScreenRect().Center()) == control->entity;
    };
    for (const Ref<Control>& control : controls) EXPECT_TRUE(isReached(control)) << control->entity->Path();

    Instantiate(Assets::Load<Entity>("Kit/Popup"), canvas);
    for (const Ref<Control>& control : controls) EXPECT_FALSE(isReached(control)) << control->entity->Path();
}

}  // namespace
}  // namespace engine
