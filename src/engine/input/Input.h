#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/input/Key.h"

namespace engine {

/// Fingers are numbered from 0. Ids below this one belong to keys that stand in for a finger.
inline constexpr int kMousePointer = -1;

/// The mouse, a finger or a bound key, as it is in this frame. Positions are screen pixels from the bottom left.
struct Pointer {
    int id = kMousePointer;
    Vec2 position{0};
    /// The movement since the last frame.
    Vec2 delta{0};
    bool held = false;
    bool wentDown = false;
    bool wentUp = false;
    /// It went up because the system took it away, so the release is no click.
    bool cancelled = false;
};

/// One step of typing: a press or repeat of a key, or the text that keys produced.
using Keystroke = std::variant<Key, std::string>;

/// The device's gyroscope, as the window, a script or a test reports it. A desktop has none and reports no tilt, so
/// that its rate stays zero and its attitude upright. Readings show only while it is switched on.
class Gyroscope {
public:
    bool IsPresent() const { return present_; }
    bool IsEnabled() const { return enabled_; }
    /// Does nothing on a device without one.
    void SetEnabled(bool enabled) { enabled_ = enabled && present_; }
    /// The seconds between readings that the game asks for.
    float UpdateInterval() const { return updateInterval_; }
    void SetUpdateInterval(float seconds) { updateInterval_ = seconds; }
    /// Radians a second about each axis.
    Vec3 RotationRate() const { return enabled_ ? rotationRate_ : Vec3(0); }
    /// The device's orientation in space.
    Quat Attitude() const { return enabled_ ? attitude_ : Quat(); }

private:
    friend class Input;

    bool present_ = false;
    bool enabled_ = false;
    float updateInterval_ = 0;
    Vec3 rotationRate_{0};
    Quat attitude_;
};

/// The state of pointers and keys in this frame. Nothing goes both down and up in one frame: however quick a click
/// is, its release waits for the next one.
class Input {
public:
    /// The mouse once it has been seen, and every finger that is down or was lifted in this frame.
    static const std::vector<Pointer>& Pointers();
    /// The pointer that last went down while no other was held; the mouse when that one is gone.
    static Pointer PrimaryPointer();
    /// Notches that the wheel turned; up and right are positive.
    static Vec2 Wheel();

    static bool KeyHeld(Key key);
    static bool KeyWentDown(Key key);
    static bool KeyWentUp(Key key);
    static const std::vector<Keystroke>& Keystrokes();
    /// While a text is being edited, keys other than modifiers are only keystrokes, and a phone shows its keyboard.
    static bool IsTyping();
    static void SetTyping(bool typing);
    /// The device's gyroscope.
    static Gyroscope& DeviceGyroscope();

    // The window, scripts and tests all report through these. What they report shows from the next frame.

    static void MovePointer(int id, Vec2 position);
    static void PressPointer(int id, Vec2 position);
    static void ReleasePointer(int id, Vec2 position);
    static void CancelPointer(int id);
    static void TurnWheel(Vec2 notches);
    /// Pressing a held key again repeats it for typing only.
    static void PressKey(Key key);
    static void ReleaseKey(Key key);
    static void Type(std::string text);
    /// Cancels every pointer and releases every key, for when their real releases will not be reported.
    static void ReleaseAll();
    /// A device that has a gyroscope, or loses it; then what it reads.
    static void ReportGyroscope(bool present);
    static void ReportTilt(Vec3 rotationRate, Quat attitude);

    /// Forgets what was new in the last frame, then delivers.
    static void BeginFrame();
    /// Lets this frame see the waiting reports, in order, up to the first that would undo one it has seen.
    static void Deliver();
};

}  // namespace engine
