#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string_view>
#include <tuple>
#include <vector>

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
    /// A test of a raise's arguments that a listener may wait on: it hears only the raises that pass. A raise asks each
    /// gate once, at the first listener that waits on it, so it must depend on the arguments alone; many listeners that
    /// care about few raises then cost a raise little.
    using Gate = bool (*)(const Arguments&...);

    void Register(const Listener& listener, Gate gate = nullptr) {
        Unregister(listener);
        if (listener) {
            std::vector<Listening>& listeners = Editable();
            std::erase_if(listeners, [](const Listening& each) { return !each.listener; });
            listeners.push_back({listener, gate});
        }
        if (const auto replayed = stickyArguments; replayed && (!gate || std::apply(gate, *replayed)))
            std::apply(listener, *replayed);
    }
    /// Removes its latest registration.
    void Unregister(const Listener& listener) {
        if (!listeners_) return;
        for (size_t place = listeners_->size(); place-- > 0;) {
            if (!((*listeners_)[place].listener == listener)) continue;
            std::vector<Listening>& listeners = Editable();
            listeners.erase(listeners.begin() + static_cast<ptrdiff_t>(place));
            return;
        }
    }
    void Clear() override { listeners_.reset(); }

    void Invoke(bool sticky, const Arguments&... arguments) {
        isWait = sticky;
        isDispatch = true;
        // Only a sticky raise is ever replayed, so a plain one keeps nothing alive.
        stickyArguments = sticky ? std::optional(std::tuple<Arguments...>(arguments...)) : std::nullopt;
        // The listeners that were there when the raise began.
        const std::shared_ptr<const std::vector<Listening>> heard = listeners_;
        if (!heard) return;
        std::array<Gate, 4> asked{};
        std::array<bool, 4> opened{};
        size_t gates = 0;
        const auto opens = [&](Gate gate) {
            if (!gate) return true;
            for (size_t index = 0; index < gates; ++index) {
                if (asked[index] == gate) return opened[index];
            }
            const bool open = gate(arguments...);
            if (gates < asked.size()) {
                asked[gates] = gate;
                opened[gates++] = open;
            }
            return open;
        };
        for (const Listening& each : *heard) {
            if (opens(each.gate)) each.listener(arguments...);
        }
    }

private:
    struct Listening {
        Listener listener;
        Gate gate = nullptr;
    };

    /// Edited in place only while no raise holds them; otherwise copied first.
    std::vector<Listening>& Editable() {
        if (!listeners_ || listeners_.use_count() > 1) {
            listeners_ = listeners_ ? std::make_shared<std::vector<Listening>>(*listeners_)
                                    : std::make_shared<std::vector<Listening>>();
        }
        return const_cast<std::vector<Listening>&>(*listeners_);
    }

    std::shared_ptr<const std::vector<Listening>> listeners_;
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
