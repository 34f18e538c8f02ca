#pragma once

#include <optional>
#include <string_view>
#include <tuple>

#include "game/Prelude.h"

namespace game {

/// What every event has, whatever its arguments.
class GameEventBase {
public:
    /// Whether the last raise was sticky.
    bool isWait = false;
    /// Whether the event was ever raised.
    bool isDispatch = false;

    virtual ~GameEventBase() = default;
    /// Drops the listeners; a sticky event stays sticky.
    virtual void Clear() = 0;
};

/// The listeners of one event, each at most once, in order of their latest registration.
template <class... Arguments>
class GameEvent final : public GameEventBase {
public:
    using Listener = Callback<Arguments...>;
    /// A test of a raise's arguments that a listener may wait on: it hears only the raises that pass (see
    /// `Chain::Gate`, asked once a raise).
    using Gate = typename Chain<Arguments...>::Gate;

    void Register(const Listener& listener, Gate gate = nullptr) {
        m_Action -= listener;
        m_Action.Add(listener, gate);
        if (const auto replayed = stickyArguments; replayed && (!gate || std::apply(gate, *replayed)))
            std::apply(listener, *replayed);
    }
    /// Removes its latest registration.
    void Unregister(const Listener& listener) { m_Action -= listener; }
    void Clear() override { m_Action.Clear(); }

    void Invoke(bool sticky, const Arguments&... arguments) {
        isWait = sticky;
        isDispatch = true;
        // Only a sticky raise is ever replayed, so a plain one keeps nothing alive.
        stickyArguments = sticky ? std::optional(std::tuple<Arguments...>(arguments...)) : std::nullopt;
        m_Action(arguments...);
    }

private:
    Chain<Arguments...> m_Action;
    std::optional<std::tuple<Arguments...>> stickyArguments;
};

/// The registry of events by name. The first use of a name fixes its argument types for the run.
class EventCenter {
public:
    /// Null when the name is in use with other argument types.
    template <class... Arguments>
    static GameEvent<Arguments...>* GetEvent(std::string_view ID) {
        using Wanted = GameEvent<Arguments...>;
        return dynamic_cast<Wanted*>(&FindOrAdd(ID, []() -> GameEventBase* { return new Wanted; }));
    }

    static void Clear(std::string_view ID);
    static void LogMismatch(std::string_view ID);

private:
    static GameEventBase& FindOrAdd(std::string_view ID, GameEventBase* (*create)());
};

/// An event's name with its argument types. Events.h declares those that code knows; for a name that comes from content
/// make one on the spot: `Event<std::string>{name}.Dispatch(text)`. Under a name that is in use with other types,
/// nothing is registered and nobody is called.
template <class... Arguments>
struct Event {
    std::string_view ID;

    /// A listener drops out by itself when its owner has gone. On a sticky event it is called at once.
    void Register(const Callback<Arguments...>& listener) const {
        if (auto* event = EventCenter::GetEvent<Arguments...>(ID)) event->Register(listener);
    }
    /// The same, for a listener that hears only the raises that pass `gate` (see `GameEvent::Gate`).
    void Register(const Callback<Arguments...>& listener, typename GameEvent<Arguments...>::Gate gate) const {
        if (auto* event = EventCenter::GetEvent<Arguments...>(ID)) event->Register(listener, gate);
    }
    void Unregister(const Callback<Arguments...>& listener) const {
        if (auto* event = EventCenter::GetEvent<Arguments...>(ID)) event->Unregister(listener);
    }
    void Clear() const { EventCenter::Clear(ID); }

    /// Calls the listeners that are registered now.
    void Dispatch(const Arguments&... arguments) const { Raise(false, arguments...); }
    /// The same, and later listeners are called with these arguments as they register, until the next plain raise.
    void WaitDispatch(const Arguments&... arguments) const { Raise(true, arguments...); }

private:
    void Raise(bool sticky, const Arguments&... arguments) const {
        auto* event = EventCenter::GetEvent<Arguments...>(ID);
        if (!event) return EventCenter::LogMismatch(ID);
        event->Invoke(sticky, arguments...);
    }
};

}  // namespace game
