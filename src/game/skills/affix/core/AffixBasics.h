#pragma once

#include <functional>
#include <string>
#include <utility>

#include "game/Prelude.h"

/// A self-contained library of affixes: named bundles of effects that game code attaches to an owner, keeps in
/// containers or slots, makes by id and saves. Nothing else in the game depends on it.
namespace game::AffixSystem::Core {

/// An argument the call cannot work with; the message names the parameter.
class ArgumentError : public Error {
public:
    explicit ArgumentError(const std::string& parameter)
        : Error("invalid argument: " + parameter), parameter_(parameter) {}
    const std::string& Parameter() const { return parameter_; }

private:
    std::string parameter_;
};

/// A call that is not allowed in the state the object is in, such as changing a list while it is being walked.
class InvalidOperationError : public Error {
public:
    explicit InvalidOperationError(const std::string& message) : Error(message) {}
};

inline constexpr const char* kListChanged = "list changed during the walk";

/// A list that counts its changes, so that a walk over it can tell when a step changed it.
template <class T>
class WatchedList {
public:
    const List<T>& Items() const { return items_; }
    int Count() const { return items_.Count(); }
    bool IsEmpty() const { return items_.IsEmpty(); }
    const T& operator[](int index) const { return items_[index]; }

    /// Edits the items; every edit counts as a change.
    template <class Edit>
    decltype(auto) Change(Edit edit) {
        ++version_;
        return edit(items_);
    }

    /// Calls `visit` for each item in order. When a visit changes the list, the walk ends with an error.
    template <class Visit>
    void Walk(Visit visit) const {
        const int version = version_;
        for (int index = 0; index < items_.Count(); ++index) {
            const T item = items_[index];
            visit(item);
            if (version_ != version) throw InvalidOperationError(kListChanged);
        }
    }

private:
    List<T> items_;
    int version_ = 0;
};

/// A sequence that is computed each time it is walked: a filter over a live list, or items made on the way.
template <class T>
class Sequence {
public:
    /// Fills in the next item; false at the end.
    using Next = std::function<bool(T&)>;

    Sequence() = default;
    explicit Sequence(std::function<Next()> start) : start_(std::move(start)) {}

    /// The items of `items` (which must outlive the walks) that pass `test`, looked at as the walk reaches them.
    template <class Test>
    static Sequence Filter(const List<T>* items, Test test, const Object* owner = nullptr) {
        // The owner of the list is kept alive for as long as the sequence.
        const Ref<Object> keep(const_cast<Object*>(owner));
        return Sequence([items, test, keep] {
            return Next([items, test, keep, index = 0](T& item) mutable {
                while (index < items->Count()) {
                    const T& candidate = (*items)[index++];
                    if (test(candidate)) {
                        item = candidate;
                        return true;
                    }
                }
                return false;
            });
        });
    }

    class Iterator {
    public:
        Iterator() = default;
        explicit Iterator(Next next) : next_(std::move(next)) { Advance(); }
        const T& operator*() const { return item_; }
        Iterator& operator++() {
            Advance();
            return *this;
        }
        bool operator==(const Iterator& other) const { return done_ == other.done_ && done_; }

    private:
        void Advance() { done_ = !next_ || !next_(item_); }
        Next next_;
        T item_{};
        bool done_ = true;
    };

    Iterator begin() const { return start_ ? Iterator(start_()) : Iterator(); }
    Iterator end() const { return Iterator(); }

    List<T> ToList() const {
        List<T> items;
        for (const T& item : *this) items.Add(item);
        return items;
    }
    int Count() const { return ToList().Count(); }

private:
    std::function<Next()> start_;
};

/// The game clock that timed modifiers run on, in seconds.
double GameNow();

}  // namespace game::AffixSystem::Core
