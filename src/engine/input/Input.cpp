/*
 * Queues what the devices report and applies it at the start of a frame. The reporting methods
 * append closures to `waiting`; BeginFrame, which runs in Phase::Poll, clears what was new in the
 * last frame, and Deliver then runs closures from the front until one answers false. That one
 * stays in front with all that follow it, so reports keep their order and the rest wait for a
 * later delivery.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <map>

namespace engine {
namespace {

struct KeyState {
    bool held = false;
    bool changed = false;
};

/// Applies a report to the state, or answers false when it has to wait for the next frame.
using Report = std::function<bool()>;

std::deque<Report> waiting;
std::vector<Pointer> pointers;
int primaryId = kMousePointer;
Vec2 wheel{0};
std::map<Key, KeyState> keys;
std::vector<Keystroke> keystrokes;
bool isTyping = false;
Gyroscope gyroscope;

// The address points into the vector and holds only until a pointer is added or erased, which is
// why Press looks its pointer up again.
Pointer* FindPointer(int id) {
    auto found = std::ranges::find(pointers, id, &Pointer::id);
    return found == pointers.end() ? nullptr : &*found;
}

bool ChangedThisFrame(const Pointer& pointer) { return pointer.wentDown || pointer.wentUp; }

/// A press or release pins its pointer for the frame, so that it counts where it happened.
bool Move(int id, Vec2 position) {
    Pointer* pointer = FindPointer(id);
    if (!pointer) {
        // Only the mouse exists without being pressed; motion of an unknown finger is dropped and
        // counts as delivered.
        if (id == kMousePointer) pointers.push_back({.id = id, .position = position});
        return true;
    }
    if (ChangedThisFrame(*pointer)) return false;
    pointer->delta += position - pointer->position;
    pointer->position = position;
    return true;
}

bool Press(int id, Vec2 position) {
    // A new pointer starts where it is pressed, so the Move below adds no delta. For a press,
    // release and press queued together, the first shows in one frame, the release in the next and
    // the second press in the third.
    if (!FindPointer(id)) pointers.push_back({.id = id, .position = position});
    if (!Move(id, position)) return false;
    // This must run before `held` is set below, or the pointer would count itself and never become
    // primary.
    if (std::ranges::none_of(pointers, &Pointer::held)) primaryId = id;
    Pointer& pointer = *FindPointer(id);
    pointer.wentDown = !pointer.held;
    pointer.held = true;
    return true;
}

bool Release(int id, bool cancelled) {
    Pointer* pointer = FindPointer(id);
    if (!pointer || !pointer->held) return true;
    // ReleasePointer has passed this check in Move already; CancelPointer and ReleaseEverything
    // meet it here first.
    if (ChangedThisFrame(*pointer)) return false;
    pointer->held = false;
    pointer->wentUp = true;
    pointer->cancelled = cancelled;
    return true;
}

bool SetKey(Key key, bool held) {
    KeyState& state = keys[key];
    const bool isModifier = key == Key::Shift || key == Key::Control || key == Key::Alt;
    // While typing, a press of an ordinary key leaves only a keystroke. Releases are not held
    // back, so a key that was down before typing began can still come up.
    const bool goesToText = held && isTyping && !isModifier;
    if (state.held != held && !goesToText) {
        if (state.changed) return false;
        state = {.held = held, .changed = true};
    }
    // Recorded only after the early return above, so a press that has to wait does not leave its
    // keystroke twice.
    if (held) keystrokes.emplace_back(key);
    return true;
}

bool ReleaseEverything() {
    // The &= lets every release be tried even after one answers false. The whole report then runs
    // again in the next frame, where those already released are done at once.
    bool done = true;
    for (const Pointer& pointer : pointers) done &= Release(pointer.id, true);
    for (const auto& [key, state] : keys) done &= SetKey(key, false);
    return done;
}

}  // namespace

const std::vector<Pointer>& Input::Pointers() { return pointers; }

Pointer Input::PrimaryPointer() {
    for (int id : {primaryId, kMousePointer}) {
        if (const Pointer* pointer = FindPointer(id)) return *pointer;
    }
    return {};
}

Vec2 Input::Wheel() { return wheel; }
bool Input::KeyHeld(Key key) { return keys[key].held; }
bool Input::KeyWentDown(Key key) { return keys[key].held && keys[key].changed; }
bool Input::KeyWentUp(Key key) { return !keys[key].held && keys[key].changed; }
const std::vector<Keystroke>& Input::Keystrokes() { return keystrokes; }
bool Input::IsTyping() { return isTyping; }
void Input::SetTyping(bool typing) { isTyping = typing; }
Gyroscope& Input::DeviceGyroscope() { return gyroscope; }

void Input::MovePointer(int id, Vec2 position) {
    waiting.emplace_back([=] { return Move(id, position); });
}

void Input::PressPointer(int id, Vec2 position) {
    waiting.emplace_back([=] { return Press(id, position); });
}

void Input::ReleasePointer(int id, Vec2 position) {
    // The move comes first so that the release counts at its final position; if the move has to
    // wait, the release waits with it.
    waiting.emplace_back([=] { return Move(id, position) && Release(id, false); });
}

void Input::CancelPointer(int id) {
    waiting.emplace_back([=] { return Release(id, true); });
}

void Input::TurnWheel(Vec2 notches) {
    waiting.emplace_back([=] {
        wheel += notches;
        return true;
    });
}

void Input::PressKey(Key key) {
    waiting.emplace_back([=] { return SetKey(key, true); });
}

void Input::ReleaseKey(Key key) {
    waiting.emplace_back([=] { return SetKey(key, false); });
}

void Input::Type(std::string text) {
    waiting.emplace_back([text = std::move(text)] {
        keystrokes.emplace_back(text);
        return true;
    });
}

void Input::ReleaseAll() { waiting.emplace_back(ReleaseEverything); }

void Input::ReportGyroscope(bool present) {
    waiting.emplace_back([=] {
        gyroscope.present_ = present;
        // Losing the gyroscope switches it off, but gaining one does not switch it on.
        gyroscope.enabled_ = gyroscope.enabled_ && present;
        return true;
    });
}

void Input::ReportTilt(Vec3 rotationRate, Quat attitude) {
    waiting.emplace_back([=] {
        gyroscope.rotationRate_ = rotationRate;
        gyroscope.attitude_ = attitude;
        return true;
    });
}

namespace {

/// What the devices reported ends with the run, so that a run that follows in the same process (a test's next one)
/// starts with no finger on the screen and no key held.
void ForgetWithTheRun() {
    static bool isPending = false;
    // Registers one shutdown handler per run; the handler resets the flag so that the next run
    // registers its own.
    if (std::exchange(isPending, true)) return;
    FrameLoop::AtShutdown([] {
        isPending = false;
        waiting.clear();
        pointers.clear();
        primaryId = kMousePointer;
        wheel = Vec2(0);
        keys.clear();
        keystrokes.clear();
        isTyping = false;
    });
}

}  // namespace

void Input::BeginFrame() {
    ForgetWithTheRun();
    // A lifted finger stays listed for the frame in which it went up and goes here. The mouse
    // stays, since its position still matters.
    std::erase_if(pointers, [](const Pointer& pointer) { return !pointer.held && pointer.id != kMousePointer; });
    // Fields left out of the initialiser return to their defaults, which clears the delta and the
    // flags for going down, going up and being cancelled.
    for (Pointer& pointer : pointers) pointer = {.id = pointer.id, .position = pointer.position, .held = pointer.held};
    for (auto& [key, state] : keys) state.changed = false;
    wheel = Vec2(0);
    keystrokes.clear();
    Deliver();
}

void Input::Deliver() {
    while (!waiting.empty() && waiting.front()()) waiting.pop_front();
}

FRAME_SYSTEM(Phase::Poll, Input::BeginFrame);

}  // namespace engine
