/*
 * Turns requests such as tap, drag or wait into pointer and key events, with the host's frames
 * stepped between them. Every wait counts frames rather than clock time, and each frame goes
 * through `Step`, which throws after a quit. Named widgets are first resolved to a screen point by
 * `Aim`; the gestures themselves know only points.
 */
#include "apps/drive/Driver.h"

#include "engine/input/Input.h"
#include "engine/io/Files.h"
#include "engine/render/Display.h"
#include "engine/ui/controls/PointerDispatch.h"

namespace drive {

using namespace engine;

namespace {

constexpr int kFinger = 0;
constexpr int kDragFrames = 10;
constexpr float kAimLimitSeconds = 3;

int FramesIn(float seconds) { return RoundToInt(seconds / host::Host::kStepSeconds); }

std::optional<Vec2> FirstReachablePoint(const std::string& name) {
    for (const Ref<Widget>& widget : FindVisible(name)) {
        if (const std::optional<Vec2> point = ReachablePoint(widget)) return point;
    }
    return std::nullopt;
}

}  // namespace

Driver::Driver(host::Host& host, Restart restart)
    : random(host.Options().seed.value_or(0) + 1), host_(&host), restart_(std::move(restart)) {
    Step();
}

void Driver::Step() {
    if (FrameLoop::IsQuitRequested()) throw Error("the game has quit");
    host_->Step();
}

void Driver::StartAgain() {
    if (!restart_) throw Error("the game has quit, and this run cannot start it again");
    // The host is held by pointer so that it can be swapped here; the random stream runs on
    // without being seeded again.
    host_ = &restart_();
    Step();
}

void Driver::Wait(float seconds) {
    for (int frames = FramesIn(seconds); frames > 0; --frames) Step();
}

bool Driver::WaitUntil(const std::function<bool()>& condition, float limitSeconds) {
    // The condition is tested before the first frame and again after the last: a limit of two
    // frames gives three tests and two steps, and a limit of 0 tests once without stepping.
    for (int frames = FramesIn(limitSeconds); !condition(); --frames) {
        if (frames <= 0) return false;
        Step();
    }
    return true;
}

void Driver::WaitForWindow(const std::string& name) {
    if (!WaitUntil([&] { return IsWindowOpen(name); })) {
        throw Error(fmt::format("{} did not open within {} seconds", name, kWaitLimitSeconds));
    }
}

Vec2 Driver::Aim(const std::string& name) {
    std::optional<Vec2> point;
    const auto isAtRest = [&] {
        // Swaps in this frame's point and compares it with the last one, so rest takes two
        // reachable looks in a row.
        const std::optional<Vec2> before = std::exchange(point, FirstReachablePoint(name));
        return before && point && Distance(*before, *point) < PointerDispatch::DragThreshold() / 2;
    };
    // The result is ignored on purpose: a widget still moving at the limit is taken where it was
    // last reachable.
    WaitUntil(isAtRest, kAimLimitSeconds);
    if (point) return *point;

    const Ref<Widget> widget = RequireVisible(name).First();
    const Ref<Entity> cover = PointerDispatch::HitAt(widget->ScreenRect().Center());
    const bool isCovered = cover && !widget->IsWithin(cover);
    throw Error(widget->Path() + (isCovered ? " is covered by " + cover->Path() : " takes no pointers"));
}

void Driver::HoldAt(Vec2 point, float seconds) {
    Input::PressPointer(kFinger, point);
    // A tap passes 0 seconds, and still needs one frame between press and release.
    Wait(Max(seconds, host::Host::kStepSeconds));
    Input::ReleasePointer(kFinger, point);
    Step();
}

void Driver::DragFrom(Vec2 point, Vec2 by) {
    Input::PressPointer(kFinger, point);
    for (int frame = 1; frame <= kDragFrames; ++frame) {
        Step();
        // Moves by tenths of the way, so the tenth lands exactly on the release point.
        Input::MovePointer(kFinger, Lerp(point, point + by, static_cast<float>(frame) / kDragFrames));
    }
    Step();
    Input::ReleasePointer(kFinger, point + by);
    Step();
}

void Driver::PressKey(Key key, float seconds) {
    Input::PressKey(key);
    Wait(Max(seconds, host::Host::kStepSeconds));
    Input::ReleaseKey(key);
    Step();
}

void Driver::Type(const std::string& text) {
    if (!Input::IsTyping()) throw Error("no field is being edited");
    Input::Type(text);
    Step();
}

void Driver::Shot(const std::string& file) {
    if (!Display::IsOpen()) throw Error("screenshots need --render");
    Files::Write(file, Display::Capture().EncodePng());
}

}  // namespace drive
