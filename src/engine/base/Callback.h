#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/base/Error.h"
#include "engine/base/Ref.h"

namespace engine {

namespace detail {

/// The part of a callback that does not depend on its arguments: who owns it and what it is equal to.
class CallbackBase {
public:
    /// False when empty or when the owner has gone.
    explicit operator bool() const { return target_ && (!hasOwner_ || owner_); }
    /// Equal when owner and method are. A lambda equals only copies of its own callback.
    bool operator==(const CallbackBase& other) const;
    Ref<Object> Owner() const { return owner_; }

protected:
    friend class ChainBase;

    struct Target {
        virtual ~Target() = default;
        /// The bytes of the method or function pointer; all zero for a lambda.
        std::array<char, 16> method{};
    };

    /// For the typed callbacks, which call entries kept as this base.
    static const std::shared_ptr<Target>& TargetOf(const CallbackBase& callback) { return callback.target_; }
    static const Weak<Object>& OwnerOf(const CallbackBase& callback) { return callback.owner_; }

    std::shared_ptr<Target> target_;
    Weak<Object> owner_;
    Ref<Object> keptOwner_;
    bool hasOwner_ = false;
};

class ChainBase {
public:
    bool IsEmpty() const { return Count() == 0; }
    int Count() const;
    void Clear() { entries_.reset(); }

protected:
    /// A typed chain's gate, kept without its argument types; only the chain that added it calls it, as its own type.
    using AnyGate = void (*)();

    struct Entry {
        CallbackBase callback;
        AnyGate gate = nullptr;
    };

    /// Where the entries of one owner lie: a slot of a table of the entries by their owners, filled for a long list.
    struct Place {
        /// Bits of the owner's address that the table's place does not tell.
        uint32_t tag = 0;
        /// In the entries; all ones for an empty slot.
        uint32_t index = ~uint32_t{};
    };

    struct Entries {
        std::vector<Entry> list;
        /// Empty while the list is short. Otherwise open, at most half full: every entry whose owner was alive when it
        /// was added or the table last made has a slot here, until the table is next made, and a removed entry keeps
        /// its slot till then. So a removal reads the entries of its own owner alone.
        std::vector<Place> places;
    };

    void Add(const CallbackBase& callback, AnyGate gate);
    void Remove(const CallbackBase& callback);
    bool Contains(const CallbackBase& callback) const;

private:
    static void MakePlaces(Entries& entries);

protected:
    // Edited in place only while nothing else holds it; otherwise copied first, so that a call in progress keeps the
    // entries it began with.
    std::shared_ptr<const Entries> entries_;
};

}  // namespace detail

/// A function with the object it belongs to: `{this, &Door::Open}` or `{this, [this] { Open(); }}`. It observes the
/// owner and does nothing once that has gone, and nothing when empty. The function may leave out all the arguments.
/// Only a function that captures no object may go without an owner.
template <class... Arguments>
class Callback : public detail::CallbackBase {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Function>
        requires(!std::is_base_of_v<CallbackBase, Function> && std::is_invocable_v<Function&, Arguments...>)
    Callback(Function function) {
        Bind(function, function);
    }

    /// `owner` is `this`, a `Ref` or a `Weak`.
    template <class Owner, class Function>
        requires requires(const Owner& owner) { Ref(owner); }
    Callback(const Owner& owner, Function function) {
        const Ref held(owner);
        hasOwner_ = true;
        owner_ = held.Identity();
        if constexpr (std::is_member_function_pointer_v<Function>) {
            Bind(
                [self = held.Get(), function](auto&&... values) -> decltype((held.Get()->*function)(values...)) {
                    return (self->*function)(values...);
                },
                function);
        } else {
            Bind(function, function);
        }
    }

    void operator()(Arguments... arguments) const { Call(*this, arguments...); }

private:
    template <class...>
    friend class Chain;

    struct Typed : Target {
        virtual void Call(Arguments&... arguments) = 0;
    };

    template <class Function>
    struct Bound final : Typed {
        Function function;
        explicit Bound(Function bound) : function(std::move(bound)) {}
        void Call(Arguments&... arguments) override {
            if constexpr (std::is_invocable_v<Function&, Arguments&...>) {
                Run(arguments...);
            } else {
                Run();
            }
        }
        void Run(auto&... values) {
            // A routine that is only called never runs; start it inside a lambda instead.
            static_assert(!requires { typename decltype(function(values...))::promise_type; });
            function(values...);
        }
    };

    template <class Function, class Identity>
    void Bind(const Function& function, const Identity& identity) {
        target_ = std::shared_ptr<Target>(static_cast<Target*>(new Bound<Function>(function)));
        if constexpr (std::is_member_function_pointer_v<Identity> || std::is_pointer_v<Identity>) {
            std::memcpy(target_->method.data(), &identity, sizeof identity);
        }
    }

    static void Call(const CallbackBase& untyped, Arguments&... arguments) {
        if (!untyped) return;
        // The function and its owner survive the call even if the callback is reassigned from inside it.
        const std::shared_ptr<Target> target = TargetOf(untyped);
        const Ref<Object> pinned = OwnerOf(untyped);
        static_cast<Typed&>(*target).Call(arguments...);
    }
};

/// A callback for pending work (a timer, a load, a request): it keeps its owner alive until it is dropped.
template <class... Arguments>
class Completion : public Callback<Arguments...> {
public:
    Completion() = default;

    template <class Function>
        requires std::is_constructible_v<Callback<Arguments...>, Function>
    Completion(Function function) : Callback<Arguments...>(std::move(function)) {
        this->keptOwner_ = this->owner_;
    }

    template <class Owner, class Function>
        requires std::is_constructible_v<Callback<Arguments...>, const Owner&, Function>
    Completion(const Owner& owner, Function function) : Callback<Arguments...>(owner, std::move(function)) {
        this->keptOwner_ = Ref(owner).Identity();
    }
};

/// Callbacks in order of adding, duplicates allowed. A call reaches the entries that were there when it began, each
/// with the same arguments.
template <class... Arguments>
class Chain : public detail::ChainBase {
public:
    using Entry = Callback<Arguments...>;
    /// A test of a call's arguments that an entry may wait behind: the entry hears only the calls that pass it, in its
    /// place among the others. A call asks each gate once, at the first entry behind it, so a gate must depend on the
    /// arguments alone; then many entries that care about few calls cost a call little.
    using Gate = bool (*)(const Arguments&...);

    void Add(const Entry& callback, Gate gate = nullptr) { ChainBase::Add(callback, reinterpret_cast<AnyGate>(gate)); }
    /// Removes the last equal entry, if any, whatever its gate.
    void Remove(const Entry& callback) { ChainBase::Remove(callback); }
    bool Contains(const Entry& callback) const { return ChainBase::Contains(callback); }
    void operator+=(const Entry& callback) { Add(callback); }
    void operator-=(const Entry& callback) { Remove(callback); }

    void operator()(Arguments... arguments) const {
        Each(arguments..., [&](const detail::CallbackBase& entry) { Entry::Call(entry, arguments...); });
    }

    /// Calls each entry as a boundary of its own, so that an error in one does not cost the others their turn.
    void CallGuarded(std::string_view during, Arguments... arguments) const {
        Each(arguments...,
             [&](const detail::CallbackBase& entry) { Guard(during, [&] { Entry::Call(entry, arguments...); }); });
    }

private:
    template <class Call>
    void Each(const Arguments&... arguments, const Call& call) const {
        const auto snapshot = entries_;
        if (!snapshot) return;
        // The answers of the first few gates of this call; a further gate is asked at each of its entries.
        std::array<AnyGate, 4> asked{};
        std::array<bool, 4> opened{};
        size_t gates = 0;
        const auto opens = [&](AnyGate gate) {
            if (!gate) return true;
            for (size_t index = 0; index < gates; ++index) {
                if (asked[index] == gate) return opened[index];
            }
            const bool open = reinterpret_cast<Gate>(gate)(arguments...);
            if (gates < asked.size()) {
                asked[gates] = gate;
                opened[gates++] = open;
            }
            return open;
        };
        for (const auto& [callback, gate] : snapshot->list) {
            if (opens(gate)) call(callback);
        }
    }
};

}  // namespace engine
