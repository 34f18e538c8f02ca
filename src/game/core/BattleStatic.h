#pragma once

#include <type_traits>

#include "game/Prelude.h"

namespace game {

/// How long a class-wide value holds before it returns to its first value.
enum class Lasts {
    /// Until the battle restarts or ends.
    Attempt,
    /// Until the battle ends.
    Battle,
    /// Until the run ends, like the singletons.
    Run,
};

/// Where the spans end. Each returns the values of its span, and of every shorter one, to their first values.
namespace BattleScope {
void EndAttempt();
void EndBattle();
void EndRun();
/// Makes sure that the run's end is heard; the start-up driver calls it, and so does every end above.
void WatchRun();
}  // namespace BattleScope

namespace detail {

/// One class-wide value on the list of its span. A copy, such as a lambda returns, is a plain value on no list.
class ScopedStatic {
public:
    ScopedStatic& operator=(const ScopedStatic&) = delete;

    virtual void Reset() = 0;
    Lasts Span() const { return lasts_; }

protected:
    explicit ScopedStatic(Lasts lasts);
    ScopedStatic(const ScopedStatic& other) : lasts_(other.lasts_), joined_(false) {}
    ~ScopedStatic();

private:
    Lasts lasts_;
    bool joined_ = true;
};

}  // namespace detail

/// A class-wide value that returns to its first value when its span ends, declared beside the others of its class:
/// `static inline AttemptStatic<int> bombCount{0};`. It reads and assigns as the value itself; a list, a map or
/// another class is one, so its members are called as they are.
template <class T, Lasts span, bool = std::is_class_v<T>>
class Scoped;

template <class T, Lasts span>
class Scoped<T, span, false> final : detail::ScopedStatic {
public:
    explicit Scoped(T first = T()) : ScopedStatic(span), value_(first), first_(first) {}
    Scoped(const Scoped& other) = default;

    operator T&() { return value_; }
    operator const T&() const { return value_; }
    Scoped& operator=(T value) {
        value_ = value;
        return *this;
    }
    Scoped& operator=(const Scoped& other) { return *this = other.value_; }
    /// Where a conversion would not be looked for, as in a formatted text.
    T Get() const { return value_; }

    void Reset() override { value_ = first_; }

private:
    T value_;
    const T first_;
};

template <class T, Lasts span>
class Scoped<T, span, true> final : public T, detail::ScopedStatic {
public:
    explicit Scoped(T first = T()) : T(first), ScopedStatic(span), first_(std::move(first)) {}
    Scoped(const Scoped& other) = default;

    using T::operator=;
    Scoped& operator=(const Scoped& other) {
        T::operator=(other);
        return *this;
    }

    void Reset() override { static_cast<T&>(*this) = first_; }

private:
    const T first_;
};

template <class T>
using AttemptStatic = Scoped<T, Lasts::Attempt>;
template <class T>
using BattleStatic = Scoped<T, Lasts::Battle>;
template <class T>
using RunStatic = Scoped<T, Lasts::Run>;

}  // namespace game
