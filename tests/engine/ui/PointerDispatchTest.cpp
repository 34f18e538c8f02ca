/*
 * Drives presses, moves, releases and bound keys at overlapping or neighbouring widgets and checks
 * which of them hear which events, and in what order. Listeners append to one shared log, and
 * reading the log empties it, so an expectation covers what happened since the last reading.
 */
#include "engine/ui/controls/EventTrigger.h"
#include "engine/ui/controls/KeyBinding.h"
#include "support/Controls.h"

namespace {

using namespace engine;
using namespace support;

class Pointers : public testing::Test {
protected:
    using Event = EventTrigger::Listeners EventTrigger::*;

    /// Logs the chosen events of a widget as "name:event".
    void Listen(const Ref<Widget>& widget, const std::string& name, const std::string& events) {
        // Maps words to pointers to members, so a test can name its events in one string. Events
        // that were not asked for leave no trace in the log.
        static const OrderedMap<std::string, Event> kEvents{
            {"down", &EventTrigger::onDown},   {"up", &EventTrigger::onUp},      {"click", &EventTrigger::onClick},
            {"enter", &EventTrigger::onEnter}, {"exit", &EventTrigger::onExit},  {"begin", &EventTrigger::onBeginDrag},
            {"drag", &EventTrigger::onDrag},   {"end", &EventTrigger::onEndDrag}};
        for (const std::string& event : Split(events, ' ')) {
            const auto record = [this, entry = name + ":" + event] { log.Add(entry); };
            (*widget->GetOrAdd<EventTrigger>().*kEvents[event]).Add({widget, record});
        }
    }
    std::string TakeLog() { return Join(std::exchange(log, {}), " "); }

    // The canvas must be declared before the panels, as members are initialised in this order and
    // the panels are built on it.
    Ref<Widget> canvas = MakeCanvas();
    Ref<Widget> area = AddPanel(canvas, {0, 0, 1000, 1000});
    Ref<Widget> fire = AddPanel(canvas, {1100, 0, 200, 200});
    Ref<Widget> cancel = AddPanel(canvas, {1100, 300, 200, 200});
    List<std::string> log;
};

TEST_F(Pointers, ADragBeginsPastTheThresholdAndReleaseBringsUpClickEnd) {
    Listen(area, "area", "down up click begin drag end");
    Press({100, 100});
    // Five units stay below the drag threshold, so nothing beyond the press is logged.
    Move({105, 100});
    EXPECT_EQ(TakeLog(), "area:down");
    Move({150, 100});
    // Holding still adds no further drag events. The release is over the pressed widget, so it
    // still clicks, before the drag ends.
    RunFrames(3);
    Release({150, 100});
    EXPECT_EQ(TakeLog(), "area:begin area:drag area:up area:click area:end");
}

TEST_F(Pointers, APressStaysCapturedWhileOthersHearEnterAndExit) {
    Listen(fire, "fire", "down up click");
    Listen(cancel, "cancel", "enter exit up click");
    Press({1200, 100});
    // The pointer leaves the pressed widget for the other one. The first still gets the release,
    // but no click; the second hears only enter and exit.
    Move({1200, 400});
    Release({1200, 400});
    EXPECT_EQ(TakeLog(), "fire:down cancel:enter fire:up cancel:exit");
}

TEST_F(Pointers, AnAncestorThatDragsTakesThePressOver) {
    Listen(area, "list", "begin end");
    Listen(AddPanel(area, {0, 0, 500, 500}), "row", "down up click");
    Tap({100, 100});
    EXPECT_EQ(TakeLog(), "row:down row:up row:click");
    Press({100, 100});
    // The row has no drag listeners, so the drag goes to its ancestor. The row hears its release
    // at once, before the drag begins, and gets no click.
    Move({100, 200});
    Release({100, 200});
    EXPECT_EQ(TakeLog(), "row:down row:up list:begin list:end");
}

TEST_F(Pointers, ABoundKeyHoldsItsWidgetWhileTheMouseDragsElsewhere) {
    Listen(area, "aim", "begin end");
    Listen(fire, "fire", "down up click");
    fire->AddComponent<KeyBinding>()->key = Key::Space;

    Input::PressKey(Key::Space);
    RunFrames();
    EXPECT_EQ(TakeLog(), "fire:down");
    Press({100, 100}, kMousePointer);
    Move({300, 100}, kMousePointer);
    // The key's press and the mouse's drag are separate: letting the key go clicks its widget
    // while the drag carries on.
    Input::ReleaseKey(Key::Space);
    RunFrames();
    Release({300, 100}, kMousePointer);
    EXPECT_EQ(TakeLog(), "aim:begin fire:up fire:click aim:end");

    // A panel over the whole canvas covers the bound widget, so the key reaches neither of them.
    Listen(AddPanel(canvas, {0, 0, 2160, 1080}), "popup", "down");
    TapKey(Key::Space);
    EXPECT_EQ(TakeLog(), "");
}

TEST_F(Pointers, ACancelledPressIsNoClick) {
    Listen(fire, "fire", "up click");
    Press({1200, 100});
    // Releasing all input ends the press with an up but no click, though the pointer is still over
    // the widget.
    Input::ReleaseAll();
    RunFrames();
    EXPECT_EQ(TakeLog(), "fire:up");
}

TEST_F(Pointers, HandlersMayThrowHideOrDestroyWithoutCostingOthersTheirTurn) {
    const Ref<EventTrigger> first = fire->AddComponent<EventTrigger>();
    const Ref<EventTrigger> second = fire->AddComponent<EventTrigger>();
    // The first handler hides the widget and then throws; the second trigger on the same widget
    // must still get its click.
    first->onClick.Add({fire, [this] {
                            fire->SetActive(false);
                            throw Error("jammed");
                        }});
    second->onClick.Add({fire, [this] { log.Add("second"); }});
    Tap({1200, 100});
    EXPECT_TRUE(TookError("jammed"));

    Listen(area, "area", "up click begin");
    // Destroyed by its own press, the area must log nothing from the later move and release, so
    // only the earlier click is in the log.
    area->Get<EventTrigger>()->onDown.Add({area, &Entity::DestroyNow});
    Press({100, 100});
    Release({300, 100});
    EXPECT_EQ(TakeLog(), "second");
}

}  // namespace
