// Random play, to shake out the errors that no script thought of.

#include "apps/drive/Driver.h"
#include "apps/drive/FollowGuide.h"
#include "apps/drive/Script.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/controls/PointerEvent.h"
#include "game/ui/framework/UICommpont.h"
#include "game/ui/framework/UIController.h"
#include "game/ui/framework/UIModel.h"

namespace drive {

using namespace engine;

namespace {

constexpr float kLongestHold = 1.5f;
constexpr float kLongestPause = 0.5f;
/// Longer than any window's opening or a mission's loading.
constexpr double kLongestFreezeSeconds = 30;
/// Each a press of the back key and a tap on whatever then answers.
constexpr int kWayHomeTries = 150;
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

std::string CurrentWindow() { return ToString(game::UIController::Instance().CurrentWinName()); }

bool IsHome() {
    const game::WinName current = game::UIController::Instance().CurrentWinName();
    return current == game::WinName::SubpageUI || current == game::WinName::MainUI;
}

/// The windows that back would return to, from the top down.
std::string DescribeStack() {
    List<std::string> names;
    const auto& stack = game::UIController::Instance().winList();
    for (int entry = stack.Count() - 1; entry >= 0; --entry) names.Add(ToString(stack[entry]->winName));
    return names.IsEmpty() ? "the stack of windows is empty" : "the stack of windows holds " + Join(names, ", ");
}

std::string Describe(const game::UIController::FreezeKey& key) {
    if (const auto* text = std::get_if<std::string>(&key)) return *text;
    if (const auto* window = std::get_if<game::WinName>(&key)) return ToString(*window);
    const Ref<Object>& object = std::get<Ref<Object>>(key);
    if (const Ref<Component> component = object.As<Component>()) return component->entity->Path();
    if (const Ref<Entity> entity = object.As<Entity>()) return entity->Path();
    return "an object";
}

/// Fails once the windows have ignored every pointer and key for longer than any wait that a player is shown.
class FreezeWatch {
public:
    void Check() {
        if (!game::UIController::Instance().isFreezed()) {
            since_.reset();
            return;
        }
        if (!since_) since_ = DateTime::Now();
        if ((DateTime::Now() - *since_).TotalSeconds() > kLongestFreezeSeconds) {
            List<std::string> holders;
            for (const auto& key : game::UIController::Instance().FreezeKeys()) holders.Add(Describe(key));
            throw Error(fmt::format("input has been frozen for {} seconds on {}, by {}", kLongestFreezeSeconds,
                                    CurrentWindow(), Join(holders, ", ")));
        }
    }

private:
    std::optional<DateTime> since_;
};

/// Runs one action. Finding the way out of the game is no fault: the player then starts it again, when the run can.
/// Returns false when the game has quit for good.
bool Try(Driver& driver, const auto& action) {
    try {
        action(driver);
        return true;
    } catch (const Error&) {
        if (!FrameLoop::IsQuitRequested()) throw;
    }
    if (!driver.CanRestart()) return false;
    driver.StartAgain();
    return true;
}

/// A tutorial that holds the screen, as in a first battle, is followed; elsewhere a control is tapped.
void StepOnward(Driver& driver) {
    if (!FollowGuideStep(driver)) TapControl(driver);
    driver.Wait(kLongestPause);
}

void PressBack(Driver& driver) {
    driver.PressKey(Key::Escape);
    driver.Wait(1);
}

/// Wherever the play has got to, the back key and the controls on the screen must lead back to the hub. A battle gets
/// there through its pause window or its result.
void FindTheWayHome(Driver& driver) {
    // A scene without the game's windows has no hub to go back to.
    if (!game::UICommpont::Instance()) return;
    // While a battle loads, no window is current for a while; after that, a screen without one leaves the player stuck.
    const auto hasWindow = [] { return game::UIController::Instance().CurrentWinName() != game::WinName::None; };
    if (!Try(driver, [&](Driver& hands) { hands.WaitUntil(hasWindow, kLongestFreezeSeconds); })) return;
    if (!hasWindow()) {
        throw Error(
            fmt::format("no window has been current for {} seconds, so nothing answers the back key; {}; the "
                        "screen shows:\n{}",
                        kLongestFreezeSeconds, DescribeStack(), DescribeScreen()));
    }
    for (int tries = 0; tries < kWayHomeTries && !IsHome(); ++tries) {
        const int depth = game::UIController::Instance().WinCount();
        if (!Try(driver, PressBack)) return;
        // The controls are for where the back key leads nowhere nearer; elsewhere they mostly lead deeper in.
        const bool backHelped = game::UIController::Instance().WinCount() < depth;
        if (!IsHome() && !backHelped && !Try(driver, StepOnward)) return;
    }
    // Home is where the hub has finished opening.
    if (IsHome()) return driver.WaitForWindow(CurrentWindow());
    throw Error(fmt::format("there is no way back to the hub from {}; the screen shows:\n{}", CurrentWindow(),
                            DescribeScreen()));
}

/// COUNT random actions, and then the way back to the hub.
void Monkey(Driver& driver, Arguments& arguments) {
    const int count = arguments.Count();
    FreezeWatch freeze;
    for (int done = 0; done < count && !Errors::Any(); ++done) {
        const auto act = [action = Pick(driver.random, kActions)](Driver& hands) {
            action(hands);
            hands.Wait(hands.random.Range(0.0f, kLongestPause));
        };
        if (!Try(driver, act)) return;
        freeze.Check();
    }
    if (!Errors::Any()) FindTheWayHome(driver);
}

}  // namespace

DRIVE_COMMAND("monkey", "COUNT", Monkey);

}  // namespace drive
