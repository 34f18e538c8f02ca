/*
 * Drives buttons, toggles, sliders, input fields and scroll views with simulated pointers, keys,
 * wheel turns and frames, then checks the values, callbacks and visuals that result. Panels get
 * explicit rectangles, so the expected numbers follow from the pointer coordinates. Steps build on
 * what earlier ones leave behind, such as a held pointer or a running click count, so their order
 * matters.
 */
#include "engine/input/Clipboard.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "support/Controls.h"

namespace {

using namespace engine;
using namespace support;

TEST(Controls, AButtonShowsItsStateAndClicksOnlyWhenUsable) {
    const auto window = AddPanel(MakeCanvas(), {0, 0, 500, 500});
    const auto button = AddPanel(window, {0, 0, 200, 200})->AddComponent<Button>();
    const auto icon = AddPanel(button->entity, {0, 0, 100, 100})->Get<Image>();
    int clicks = 0;
    button->onClicked.Add([&] { ++clicks; });

    Press({50, 50}, kMousePointer);
    EXPECT_EQ(icon->tint, button->pressedTint);
    // This point is off the 100-wide icon but still on the 200-wide button, so the release counts
    // as a click and the mouse is left hovering.
    Release({150, 50}, kMousePointer);
    EXPECT_EQ(icon->tint, button->hoverTint);
    EXPECT_EQ(clicks, 1);

    button->SetInteractable(false);
    EXPECT_EQ(icon->tint, button->disabledTint);
    Tap({50, 50});
    // The button's own flag goes back on first, so that the next tap is stopped by the window's
    // group alone.
    button->SetInteractable(true);
    window->AddComponent<CanvasGroup>()->interactable = false;
    Tap({50, 50});
    EXPECT_EQ(clicks, 1);
}

TEST(Controls, AButtonStaysPressedUntilItsLastPointerLiftsOrItIsHidden) {
    const auto button = AddPanel(MakeCanvas(), {0, 0, 200, 200})->AddComponent<Button>();
    Press({50, 50}, 0);
    Press({60, 50}, 1);
    Release({50, 50}, 0);
    EXPECT_TRUE(button->IsPressed());
    // Hiding must drop the press by itself, since pointer 1 lifts while the button is inactive.
    button->entity->SetActive(false);
    Release({60, 50}, 1);
    button->entity->SetActive(true);
    EXPECT_FALSE(button->IsPressed());
}

TEST(Controls, ARadioGroupKeepsOneToggleOn) {
    const auto group = MakeCanvas()->AddComponent<RadioGroup>();
    List<std::string> log;
    for (float x : {0, 100}) {
        const auto toggle = AddPanel(group->entity, {x, 0, 100, 100})->AddComponent<Toggle>();
        toggle->checkmark = AddWidget(toggle->entity);
        toggle->onValueChanged.Add([&log, x](bool on) { log.Add(fmt::format("{}:{}", x, on)); });
    }
    // The second tap switches toggles, and the old one reports off before the new one reports on.
    // The third hits the toggle that is already on and must log nothing.
    for (float x : {50, 150, 150}) Tap({x, 50});
    EXPECT_EQ(Join(log, " "), "0:true 0:false 100:true");

    group->Toggles()[0]->SetOnQuietly(true);
    EXPECT_EQ(log.Count(), 3);
    EXPECT_EQ(group->Chosen(), group->Toggles()[0]);
    EXPECT_FALSE(group->Toggles()[1]->checkmark->IsActive());
}

TEST(Controls, ASliderFollowsThePointerAndABarLetsItPass) {
    const auto row = AddPanel(MakeCanvas(), {0, 0, 1000, 200})->AddComponent<Button>();
    const auto slider = AddComponent<Slider>(AddPanel(row->entity, {0, 0, 1000, 100}), R"({"maxValue": 10})");
    slider->fill = AddWidget(slider->entity, R"({"anchor": "stretch"})");
    slider->handle = AddWidget(slider->entity, R"({"size": 80})");
    int clicks = 0;
    row->onClicked.Add([&] { ++clicks; });

    Tap({250, 50});
    EXPECT_FLOAT_EQ(slider->Value(), 2.5f);
    EXPECT_FLOAT_EQ(slider->fill->Width(), 250);
    // The handle is 80 wide and sits round 250, so 280 grabs it 30 off its centre without moving
    // the value. The drag keeps that offset: 530 - 30 = 500 of 1000, which gives 5.
    Press({280, 50});
    EXPECT_FLOAT_EQ(slider->Value(), 2.5f);
    Move({530, 900});
    EXPECT_FLOAT_EQ(slider->Value(), 5);
    Release({2000, 50});
    EXPECT_EQ(slider->Value(), 10);

    // NaN must settle at 0. Without a handle the slider ignores the tap, which goes through to the
    // row; that is the row's one click, so the earlier presses on the slider never reached it.
    slider->SetValue(std::nanf(""));
    slider->handle = nullptr;
    Tap({250, 50});
    EXPECT_EQ(slider->Value(), 0);
    EXPECT_EQ(clicks, 1);
}

TEST(Controls, AnInputFieldEditsByCharacterUpToItsLimit) {
    const auto field = AddComponent<InputField>(AddPanel(MakeCanvas(), {0, 0, 400, 100}), R"({"characterLimit": 6})");
    field->textLabel = AddWidget(field->entity, R"({"anchor": "stretch"})")->AddComponent<Label>();
    field->placeholder = AddWidget(field->entity);
    List<std::string> results;
    field->onEndEdit.Add([&](const std::string& text) { results.Add(text); });

    Tap({50, 50});
    Input::Type("aЖ弓");
    for (Key key : {Key::Left, Key::Backspace}) TapKey(key);
    EXPECT_EQ(field->textLabel->GetText(), "a弓");
    EXPECT_FALSE(field->placeholder->IsActive());

    // Two of the six characters are taken, so the newline is dropped and 1234 fits at the caret,
    // between the two. The limit counts characters: the result is eight bytes long.
    Clipboard::SetText("1\n23456");
    Input::PressKey(Key::Control);
    TapKey(Key::V);
    Tap({900, 50});
    Input::Type("ignored");
    RunFrames();
    EXPECT_EQ(results, List<std::string>{"a1234弓"});
    EXPECT_FALSE(Input::IsTyping());

    Tap({50, 50});
    field->entity->Destroy();
    RunFrames();
    EXPECT_FALSE(Input::IsTyping());
}

/// A view 400 high over content 2400 high.
class Scrolling : public testing::Test {
protected:
    // The view is declared further down, but its member initializer runs before this body, so it
    // can be used here.
    Scrolling() {
        view->content = AddWidget(view->entity, R"({"anchor": "stretch-top", "size": 2400})");
        RunFrames();
    }
    float Offset() const { return view->content->AnchoredPosition().y; }
    // Leaves the pointer down for the caller to release. Step 0 moves 20 units just to start the
    // drag, and the distance counts from there: Pull(200) goes from 220 to 420 and scrolls by 200,
    // not 220.
    void Pull(float distance) {
        Press({100, 200});
        for (int step = 0; step <= 5; ++step) Move({100, 200 + Sign(distance) * 20 + distance * step / 5});
    }

    Ref<ScrollView> view = AddPanel(MakeCanvas(), {0, 0, 400, 400})->AddComponent<ScrollView>();
};

TEST_F(Scrolling, ContentFollowsTheFingerThenGlidesUntilItIsCaught) {
    Vec2 reported;
    view->onValueChanged.Add([&](Vec2 position) { reported = position; });
    Pull(200);
    EXPECT_FLOAT_EQ(Offset(), 200);
    EXPECT_FLOAT_EQ(reported.y, 0.9f);

    Release({100, 420});
    RunFrames(5);
    const float caughtAt = Offset();
    EXPECT_GT(caughtAt, 300);
    Press({100, 200});
    RunFrames(5);
    EXPECT_EQ(Offset(), caughtAt);
}

TEST_F(Scrolling, PastItsEndItResistsAndSpringsBackAlsoWhileTheGameIsPaused) {
    Time::SetScale(0);
    Pull(-150);
    EXPECT_LT(Offset(), -30);
    EXPECT_GT(Offset(), -100);
    Release({100, 30});
    RunSeconds(2);
    EXPECT_EQ(Offset(), 0);
    EXPECT_EQ(view->velocity, Vec2(0));
}

TEST_F(Scrolling, WheelScrollbarAndCodeAgreeOnThePosition) {
    const auto bar = AddPanel(view->entity, {380, 0, 20, 400})->AddComponent<Scrollbar>();
    bar->handle = AddWidget(bar->entity, R"({"anchor": "stretch"})");
    // The bar was added after the view came up and is never handed to it; the view is switched off
    // and on before the two are expected to agree.
    view->SetEnabled(false);
    view->SetEnabled(true);

    Input::TurnWheel({0, -100});
    Move({100, 100}, kMousePointer);
    EXPECT_FLOAT_EQ(Offset(), 2000);
    EXPECT_NEAR(bar->handle->Height(), 400 / 6.0f, 0.01f);
    Tap({390, 200});
    EXPECT_NEAR(Offset(), 1000, 0.01f);
    view->SetVerticalPosition(1);
    RunFrames();
    EXPECT_EQ(bar->Value(), 1);

    // Measured from the bottom of the content, the panel spans 1000 to 1100, so its lower edge is
    // 1400 below the top. An offset of 1400 - 400 = 1000 just brings it into view.
    view->Reveal(AddPanel(view->content, {0, 1000, 100, 100}));
    EXPECT_FLOAT_EQ(Offset(), 1000);
    view->content->SetHeight(100);
    RunSeconds(2);
    EXPECT_EQ(Offset(), 0);
    EXPECT_FALSE(bar->handle->IsActive());
}

TEST_F(Scrolling, ARowInsideAListLeavesVerticalDragsToTheList) {
    const auto row = AddComponent<ScrollView>(AddPanel(view->content, {0, 2000, 400, 400}),
                                              R"({"horizontal": true, "vertical": false})");
    row->content = AddPanel(row->entity, {0, 0, 2000, 400});
    Press({300, 200});
    Move({200, 210});
    EXPECT_TRUE(row->IsDragging());
    Release({200, 210});
    Pull(100);
    EXPECT_FLOAT_EQ(Offset(), 100);
}

}  // namespace
