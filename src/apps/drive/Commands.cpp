// The commands that know nothing of the game's rules.

#include "apps/drive/Driver.h"
#include "apps/drive/Script.h"
#include "apps/drive/Sight.h"
#include "engine/input/Gestures.h"
#include "engine/render/Screen.h"
#include "engine/ui/controls/ScrollView.h"

namespace drive {

using namespace engine;

namespace {

void Wait(Driver& driver, Arguments& arguments) { driver.Wait(arguments.Seconds()); }
void WaitWindow(Driver& driver, Arguments& arguments) { driver.WaitForWindow(arguments.Word()); }
void Tap(Driver& driver, Arguments& arguments) { driver.Tap(arguments.Word()); }
void Type(Driver& driver, Arguments& arguments) { driver.Type(arguments.Rest()); }
void Shot(Driver& driver, Arguments& arguments) { driver.Shot(arguments.Word()); }
void Dump(Driver&, Arguments&) { fmt::print("{}", DescribeScreen()); }

void Hold(Driver& driver, Arguments& arguments) {
    const std::string name = arguments.Word();
    driver.Hold(name, arguments.Seconds());
}

void Drag(Driver& driver, Arguments& arguments) {
    const std::string name = arguments.Word();
    driver.Drag(name, {arguments.Number(), arguments.Number()});
}

void PressKey(Driver& driver, Arguments& arguments) {
    const std::string name = arguments.Word();
    // The enumeration would read a digit as a key's number.
    const Key key = ParseEnum<Key>(TryParseInt(name) ? "Digit" + name : name);
    driver.PressKey(key, arguments.IsEmpty() ? 0 : arguments.Seconds());
}

/// A third of the list's length a drag: no button is passed over, whatever the screen's shape.
constexpr float kScrollStepShare = 1.0f / 3;
constexpr int kMostScrollDrags = 40;
constexpr float kScrollSettleSeconds = 0.5f;

bool IsInReach(const std::string& name) {
    for (const Ref<Widget>& widget : FindVisible(name))
        if (ReachablePoint(widget)) return true;
    return false;
}

/// Drags a list on a little at a time until the widget is in reach, as a player scrolls to a button that a narrower
/// screen puts further on.
void ScrollTo(Driver& driver, Arguments& arguments) {
    const std::string list = arguments.Word();
    const std::string target = arguments.Word();
    for (int drag = 0; drag < kMostScrollDrags; ++drag) {
        if (IsInReach(target)) return;
        const Ref<Widget> view = RequireVisible(list).First();
        const Ref<ScrollView> scroll = view->Get<ScrollView>();
        const bool isRow = scroll && scroll->horizontal && !scroll->vertical;
        // The finger moves against the way the list runs: up for a column, left for a row.
        const Vec2 size = view->ScreenRect().Size() * kScrollStepShare;
        driver.Drag(list, isRow ? Vec2{-size.x, 0} : Vec2{0, size.y});
        driver.Wait(kScrollSettleSeconds);
    }
    if (!IsInReach(target)) throw Error(target + " did not come into reach");
}

/// Long enough for any swipe, short enough to stay on the smallest screen.
constexpr float kSwipePixels = 120;

/// A swipe of one finger from the middle of the screen, as a quick-time event asks for.
void Gesture(Driver& driver, Arguments& arguments) {
    const std::optional<Swipe> swipe = TryParseEnum<Swipe>(arguments.Word());
    if (!swipe || *swipe == Swipe::None) throw Error("a gesture goes Right, Left, Up or Down");
    driver.DragFrom(Screen::Size() / 2.0f, Gestures::DragFor(*swipe, kSwipePixels));
}

/// As a phone sends a game to the background: it loses its focus, runs no frame while it is away, and has its focus
/// back on its return.
void Background(Driver& driver, Arguments& arguments) {
    const float seconds = arguments.Seconds();
    FrameLoop::SetFocus(false);
    WallClock::Advance(TimeSpan::FromSeconds(seconds));
    FrameLoop::SetFocus(true);
    driver.Step();
}

void ExpectWindow(Driver&, Arguments& arguments) {
    if (!IsWindowOpen(arguments.Word())) throw Error("that window is not open");
}

void ExpectVisible(Driver&, Arguments& arguments) { RequireVisible(arguments.Word()); }

void ExpectHidden(Driver&, Arguments& arguments) {
    const List<Ref<Widget>> visible = FindVisible(arguments.Word());
    if (!visible.IsEmpty()) throw Error(visible.First()->Path() + " is visible");
}

void ExpectText(Driver&, Arguments& arguments) {
    const std::string name = arguments.Word();
    if (!ShowsText(name, arguments.Rest())) throw Error(fmt::format("it shows \"{}\"", TextOf(name)));
}

/// Two widgets agree, whatever chance made them show.
void ExpectSame(Driver&, Arguments& arguments) {
    const std::string name = arguments.Word();
    const std::string other = arguments.Word();
    if (TextOf(name) != TextOf(other))
        throw Error(fmt::format("it shows \"{}\" and the other \"{}\"", TextOf(name), TextOf(other)));
}

// What chance brings (an offer, an advertisement, a tip) is met by a conditional step, which looks at the present frame
// only: a script waits first for whatever may come.

void IfWindow(Driver& driver, Arguments& arguments) {
    const bool isOpen = IsWindowOpen(arguments.Word());
    const std::string then = arguments.Rest();
    if (isOpen) RunLine(driver, then);
}

void IfVisible(Driver& driver, Arguments& arguments) {
    const bool isShown = IsVisible(arguments.Word());
    const std::string then = arguments.Rest();
    if (isShown) RunLine(driver, then);
}

}  // namespace

DRIVE_COMMAND("wait", "SECONDS", Wait);
DRIVE_COMMAND("wait-window", "NAME", WaitWindow);
DRIVE_COMMAND("tap", "NAME", Tap);
DRIVE_COMMAND("hold", "NAME SECONDS", Hold);
DRIVE_COMMAND("drag", "NAME DX DY", Drag);
DRIVE_COMMAND("scroll-to", "LIST NAME", ScrollTo);
DRIVE_COMMAND("key", "KEY [SECONDS]", PressKey);
DRIVE_COMMAND("gesture", "DIRECTION", Gesture);
DRIVE_COMMAND("background", "SECONDS", Background);
DRIVE_COMMAND("type", "TEXT", Type);
DRIVE_COMMAND("expect-window", "NAME", ExpectWindow);
DRIVE_COMMAND("expect-visible", "NAME", ExpectVisible);
DRIVE_COMMAND("expect-hidden", "NAME", ExpectHidden);
DRIVE_COMMAND("expect-text", "NAME TEXT", ExpectText);
DRIVE_COMMAND("expect-same", "NAME OTHER", ExpectSame);
DRIVE_COMMAND("dump", "", Dump);
DRIVE_COMMAND("shot", "FILE.png", Shot);
DRIVE_CONDITIONAL("if-window", "NAME COMMAND...", IfWindow);
DRIVE_CONDITIONAL("if-visible", "NAME COMMAND...", IfVisible);

}  // namespace drive
