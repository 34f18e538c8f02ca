#pragma once

#include <functional>
#include <string>

#include "apps/drive/Sight.h"
#include "apps/host/Host.h"
#include "engine/input/Key.h"

namespace drive {

/// A player's hands: it acts on a run only through pointers and keys, and steps the frames that this takes. What
/// cannot be done throws. Sight.h says how widgets are named.
class Driver {
public:
    static constexpr float kWaitLimitSeconds = 60;

    /// Starts the game again on the same data, as a player does after leaving it, and gives the new run.
    using Restart = std::function<host::Host&()>;

    /// Runs the first frame, so that there is something to see. Without a `restart`, a game that has quit stays so.
    explicit Driver(host::Host& host, Restart restart = nullptr);

    /// Chance for bots, apart from the game's own.
    engine::RandomStream random;

    /// Throws once the game has quit.
    void Step();
    bool CanRestart() const { return static_cast<bool>(restart_); }
    /// After the game has quit, runs its first frame again.
    void StartAgain();
    void Wait(float seconds);
    /// Whether the condition came true in time.
    bool WaitUntil(const std::function<bool()>& condition, float limitSeconds = kWaitLimitSeconds);
    void WaitForWindow(const std::string& name);

    // Like a player, these give a widget a moment to appear, come to rest and be uncovered.

    void Tap(const std::string& name) { HoldAt(Aim(name), 0); }
    void Hold(const std::string& name, float seconds) { HoldAt(Aim(name), seconds); }
    /// By screen pixels; up is positive.
    void Drag(const std::string& name, engine::Vec2 by) { DragFrom(Aim(name), by); }
    /// The screen point at which a finger reaches the widget.
    engine::Vec2 Aim(const std::string& name);

    void HoldAt(engine::Vec2 point, float seconds);
    void DragFrom(engine::Vec2 point, engine::Vec2 by);
    void PressKey(engine::Key key, float seconds = 0);
    /// Into the field that is being edited.
    void Type(const std::string& text);
    /// Draws the present frame into a PNG file.
    void Shot(const std::string& file);

private:
    host::Host* host_;
    Restart restart_;
};

}  // namespace drive
