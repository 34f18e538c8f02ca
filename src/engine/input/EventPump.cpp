/*
 * Turns SDL events into reports to Input and into quit and focus calls on FrameLoop. WaitUntil
 * takes events from SDL while a frame is being waited for and parks them in taken_; Pump handles
 * those first and then polls for the rest, so events keep their order of arrival. Handle
 * dispatches by event type, and positions are converted from SDL's top-left origin to screen
 * pixels from the bottom left.
 */
#include "engine/input/EventPump.h"

#include <thread>

#include <SDL.h>

#include "engine/input/Input.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

Key KeyOf(SDL_Keycode code) {
    struct Run {
        SDL_Keycode first;
        Key key;
        int count = 1;
    };
    // Each entry maps a run of consecutive SDL keycodes onto equally consecutive Key values, so
    // the letters, the digits and F1 to F12 must stay contiguous and in order in the Key enum.
    static constexpr Run kRuns[] = {
        {SDLK_a, Key::A, 26},       {SDLK_0, Key::Digit0, 10},
        {SDLK_F1, Key::F1, 12},     {SDLK_SPACE, Key::Space},
        {SDLK_ESCAPE, Key::Escape}, {SDLK_AC_BACK, Key::Escape},
        {SDLK_RETURN, Key::Return}, {SDLK_KP_ENTER, Key::Return},
        {SDLK_TAB, Key::Tab},       {SDLK_BACKSPACE, Key::Backspace},
        {SDLK_DELETE, Key::Delete}, {SDLK_LEFT, Key::Left},
        {SDLK_RIGHT, Key::Right},   {SDLK_UP, Key::Up},
        {SDLK_DOWN, Key::Down},     {SDLK_HOME, Key::Home},
        {SDLK_END, Key::End},       {SDLK_LSHIFT, Key::Shift},
        {SDLK_RSHIFT, Key::Shift},  {SDLK_LCTRL, Key::Control},
        {SDLK_RCTRL, Key::Control}, {SDLK_LALT, Key::Alt},
        {SDLK_RALT, Key::Alt},
    };
    for (const Run& run : kRuns) {
        const int offset = code - run.first;
        // SDLK_c lies 2 past SDLK_a, which gives Key::A + 2, or Key::C. A code before the run has
        // a negative offset and falls through to the next entry.
        if (offset >= 0 && offset < run.count) return static_cast<Key>(static_cast<int>(run.key) + offset);
    }
    return Key::None;
}

/// From shares of the window, measured from its top left.
Vec2 ToScreen(Vec2 shares) { return Vec2(shares.x, 1 - shares.y) * Screen::Size(); }

/// The mouse reports in window units, which are not pixels on a dense display.
Vec2 MouseToScreen(Uint32 windowId, int x, int y) {
    // The screen's size stands in when the id no longer names a window, so mouse units then count
    // as pixels.
    int width = Screen::Width();
    int height = Screen::Height();
    if (SDL_Window* window = SDL_GetWindowFromID(windowId)) SDL_GetWindowSize(window, &width, &height);
    // The half moves the point to the centre of its unit: in a window 100 units high, y = 0
    // becomes a share of 0.005, which ToScreen flips to 0.995 of the screen's height.
    return ToScreen((Vec2(x, y) + 0.5f) / Vec2(width, height));
}

// SDL echoes touches as mouse events; those are dropped, since the fingers are reported themselves.

void HandleMouseMotion(const SDL_MouseMotionEvent& motion) {
    if (motion.which == SDL_TOUCH_MOUSEID) return;
    Input::MovePointer(kMousePointer, MouseToScreen(motion.windowID, motion.x, motion.y));
}

void HandleMouseButton(const SDL_MouseButtonEvent& button) {
    if (button.which == SDL_TOUCH_MOUSEID || button.button != SDL_BUTTON_LEFT) return;
    const auto report = button.state == SDL_PRESSED ? Input::PressPointer : Input::ReleasePointer;
    report(kMousePointer, MouseToScreen(button.windowID, button.x, button.y));
}

void HandleKey(const SDL_KeyboardEvent& event) {
    const Key key = KeyOf(event.keysym.sym);
    // Automatic repeats are of use only as keystrokes, so they are dropped unless a text is being
    // edited.
    if (key == Key::None || (event.repeat && !Input::IsTyping())) return;
    const auto report = event.state == SDL_PRESSED ? Input::PressKey : Input::ReleaseKey;
    report(key);
}

void FollowTyping() {
    // Input::SetTyping changes only a flag; SDL follows at the next Pump, and is called only when
    // the two disagree.
    if (Input::IsTyping() == (SDL_IsTextInputActive() == SDL_TRUE)) return;
    Input::IsTyping() ? SDL_StartTextInput() : SDL_StopTextInput();
}

/// What a player waits to see answered: a press or a release, or closing the window.
bool IsPress(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_KEYDOWN:
        case SDL_KEYUP: return true;
    }
    return false;
}

}  // namespace

// Defined here because the header only declares SDL_Event, and destroying the vector of them needs
// the complete type.
EventPump::EventPump() = default;
EventPump::~EventPump() = default;

void EventPump::Pump() {
    FollowTyping();
    // Events parked by WaitUntil are older than those still queued in SDL, so they go first. The
    // exchange leaves taken_ empty, so none is handled twice.
    for (const SDL_Event& event : std::exchange(taken_, {})) Handle(event);
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
}

bool EventPump::WaitUntil(std::chrono::steady_clock::time_point until) {
    using namespace std::chrono;
    // The system waits in whole milliseconds; what is left under one is slept out.
    for (milliseconds left; (left = duration_cast<milliseconds>(until - steady_clock::now())).count() > 0;) {
        SDL_Event event;
        // Nothing came in time, or the system cannot wait.
        if (SDL_WaitEventTimeout(&event, static_cast<int>(left.count())) != 1) break;
        taken_.push_back(event);
        // Other events, such as mouse motion, are kept too but do not end the wait; the loop goes
        // on with the time that remains.
        if (IsPress(event)) return true;
    }
    // With 2.7 ms left, SDL is asked to wait 2 ms and the rest is slept here. A time already past
    // returns at once.
    std::this_thread::sleep_until(until);
    return false;
}

void EventPump::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return FrameLoop::RequestQuit();
        case SDL_APP_WILLENTERBACKGROUND: return SetInBackground(true);
        case SDL_APP_DIDENTERFOREGROUND: return SetInBackground(false);
        case SDL_WINDOWEVENT: return HandleWindow(event);
        case SDL_MOUSEMOTION: return HandleMouseMotion(event.motion);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return HandleMouseButton(event.button);
        case SDL_MOUSEWHEEL: return Input::TurnWheel({event.wheel.preciseX, event.wheel.preciseY});
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return HandleFinger(event);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return HandleKey(event.key);
        case SDL_TEXTINPUT: return Input::Type(event.text.text);
    }
}

void EventPump::HandleWindow(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED: return SetInBackground(true);
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: return SetInBackground(false);
        // Releases of keys now held may go to another window, so everything is let go, while the
        // frame loop keeps its focus.
        case SDL_WINDOWEVENT_FOCUS_LOST: return Input::ReleaseAll();
    }
}

void EventPump::HandleFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    // A touch pad moves the mouse; only a touch screen has fingers on the picture.
    const SDL_TouchDeviceType device = SDL_GetTouchDeviceType(finger.touchId);
    if (device == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || device == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE) return;

    const Vec2 position = ToScreen({finger.x, finger.y});
    if (event.type == SDL_FINGERDOWN) {
        // A known finger id keeps its pointer number. Numbers count upwards and do not return to 0
        // when fingers lift.
        const auto [entry, isNew] = fingers_.try_emplace(finger.fingerId, nextFinger_++);
        return Input::PressPointer(entry->second, position);
    }
    const auto entry = fingers_.find(finger.fingerId);
    // Motion or a lift of a finger whose press was not recorded is ignored.
    if (entry == fingers_.end()) return;
    if (event.type == SDL_FINGERMOTION) return Input::MovePointer(entry->second, position);
    Input::ReleasePointer(entry->second, position);
    fingers_.erase(entry);
}

void EventPump::SetInBackground(bool inBackground) {
    // Several events can announce the same state, such as a minimised window on its way to the
    // background; only a real change gets past this line.
    if (std::exchange(inBackground_, inBackground) == inBackground) return;
    if (inBackground) Input::ReleaseAll();
    FrameLoop::SetFocus(!inBackground);
}

}  // namespace engine
