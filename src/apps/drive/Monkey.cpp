// Random play, to shake out the errors that no script thought of.

#include "apps/drive/Driver.h"
#include "apps/drive/Script.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/controls/PointerEvent.h"

namespace drive {

using namespace engine;

namespace {

constexpr float kLongestHold = 1.5f;
constexpr float kLongestPause = 0.5f;
constexpr Key kKeys[] = {Key::Escape, Key::Space, Key::Return, Key::Backspace};
constexpr const char* kTexts[] = {
    "Robin", "42", "-1", " ", "<b>{0}'\"%s", "弓箭手", "a very long text for a small field"};

auto Pick(RandomStream& random, const auto& items) {
    return items[random.Range(0, static_cast<int>(std::size(items)))];
}

Vec2 AnyPoint(RandomStream& random) { return Vec2{random.Fraction(), random.Fraction()} * Screen::Size(); }

/// A point on something that answers to a press, if there is any such thing.
Vec2 ControlPoint(RandomStream& random) {
    List<Ref<Widget>> controls =
        VisibleWidgets().Where([](const Ref<Widget>& each) { return each->Get<IPressHandler>(); });
    while (!controls.IsEmpty()) {
        if (const auto point = ReachablePoint(controls.TakeAt(random.Range(0, controls.Count())))) return *point;
    }
    return AnyPoint(random);
}

void TapControl(Driver& driver) { driver.HoldAt(ControlPoint(driver.random), 0); }
void TapAnywhere(Driver& driver) { driver.HoldAt(AnyPoint(driver.random), 0); }

void HoldControl(Driver& driver) {
    const Vec2 point = ControlPoint(driver.random);
    driver.HoldAt(point, driver.random.Range(0.0f, kLongestHold));
}

void DragAnywhere(Driver& driver) {
    const Vec2 from = AnyPoint(driver.random);
    driver.DragFrom(from, (AnyPoint(driver.random) - from) / 2.0f);
}

void UseKeyboard(Driver& driver) {
    Input::IsTyping() ? driver.Type(Pick(driver.random, kTexts)) : driver.PressKey(Pick(driver.random, kKeys));
}

/// An action is as likely as it is frequent here.
constexpr void (*kActions[])(Driver&) = {TapControl,  TapControl,  TapControl,   TapControl,   TapControl,
                                         HoldControl, TapAnywhere, DragAnywhere, DragAnywhere, UseKeyboard};

void Monkey(Driver& driver, Arguments& arguments) {
    const int count = ParseInt(arguments.Word());
    try {
        for (int done = 0; done < count && !Errors::Any(); ++done) {
            Pick(driver.random, kActions)(driver);
            driver.Wait(driver.random.Range(0.0f, kLongestPause));
        }
    } catch (const Error&) {
        // Finding the way out of the game is no fault.
        if (!FrameLoop::IsQuitRequested()) throw;
    }
}

}  // namespace

DRIVE_COMMAND("monkey", "COUNT", Monkey);

}  // namespace drive
