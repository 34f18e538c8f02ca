#pragma once

#include "game/Prelude.h"

/// Comparisons with a tolerance, and list operations beyond those of `List` (`Find`, `Where`, `SortBy`).
namespace game::Util {

inline bool UtilEquals(float value, float to) { return Abs(value - to) < 0.000001f; }
inline bool Less(float value, float to) { return value < to && !UtilEquals(value, to); }
inline bool Greater(float value, float to) { return value > to && !UtilEquals(value, to); }
/// The ends may come in either order.
template <Arithmetic T>
T Clamp(T value, std::type_identity_t<T> from, std::type_identity_t<T> to) {
    return engine::Clamp(value, Min(from, to), Max(from, to));
}
/// The nearer end; `to` in a tie.
inline float Spite(float value, float from, float to) { return Abs(value - from) < Abs(value - to) ? from : to; }

/// For a list of references; true of an empty list too.
template <class T>
bool IsAllNull(const List<T>& list) {
    return list.All([](const T& item) { return !item; });
}

/// Any element but the last, unless that is the only one; the game's odds are tuned to this. Throws for an empty list.
template <class T>
T Random(const List<T>& list) {
    return list[engine::Random::Range(0, Max(list.Count() - 1, 0))];
}
/// The same among the elements that pass; a default value when none does.
template <class T>
T Random(const List<T>& list, auto test) {
    const List<T> matches = list.Where(test);
    return matches.IsEmpty() ? T{} : Random(matches);
}

/// The neighbours of an element. Without `loop` an end is its own neighbour. A stranger counts as one past the last.
template <class T>
T GetNext(const List<T>& list, const auto& value, bool loop) {
    const auto next = std::find(list.begin(), list.end(), value) - list.begin() + 1;
    return list[loop ? next % Max(list.Count(), 1) : Min(next, list.Count() - 1)];
}
template <class T>
T GetPrevious(const List<T>& list, const auto& value, bool loop) {
    const auto previous = std::find(list.begin(), list.end(), value) - list.begin() - 1;
    if (previous >= 0) return list[previous];
    return loop ? list.Last() : list.First();
}

/// Removes the last equal element, if any.
template <class T>
void RemoveBack(List<T>& list, const auto& value) {
    const auto found = std::find(list.rbegin(), list.rend(), value);
    if (found != list.rend()) list.erase(std::next(found).base());
}

/// Moves the first equal element, if any, so that it ends up at `index`.
template <class T>
void Move(List<T>& list, const auto& value, int index) {
    const int from = list.IndexOf(value);
    if (from < 0) return;
    if (!list.HasIndex(index)) engine::detail::ThrowOutOfRange(index, list.size());
    list.Insert(index, list.TakeAt(from));
}

}  // namespace game::Util

namespace game::Tools {

/// True with that chance.
inline bool RandomValue(float chance) { return chance == 1 || (chance != 0 && chance >= Random::Value()); }

template <class T>
struct ListChanges {
    List<T> added;
    List<T> kept;
    List<T> removed;
};

template <class T>
ListChanges<T> CompareList(const List<T>& current, const List<T>& next) {
    ListChanges<T> changes{.added = next};
    for (const T& item : current) {
        (next.Contains(item) ? changes.kept : changes.removed).Add(item);
        changes.added.Remove(item);
    }
    return changes;
}

/// Rotates to the right, or to the left for a negative `offect`.
template <class T>
List<T> OffectArray(List<T> items, int offect) {
    const int count = items.Count();
    if (count > 0) std::rotate(items.begin(), items.end() - (offect % count + count) % count, items.end());
    return items;
}

}  // namespace game::Tools
