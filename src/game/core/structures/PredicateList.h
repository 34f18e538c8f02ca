#pragma once

#include <functional>

#include "game/Prelude.h"

namespace game {

/// Conditions that are asked in order. Each is known by a name, since functions cannot be compared.
class PredicateList {
public:
    using Predicate = std::function<bool()>;

    bool Contain(const std::string& name) const { return predicates.Contains(name); }
    /// Does nothing when the name is taken.
    void Add(const std::string& name, Predicate predicate) {
        if (!Contain(name)) predicates.Set(name, std::move(predicate));
    }
    void Remove(const std::string& name) { predicates.Remove(name); }
    /// The new condition goes last. Does nothing when the name is unknown.
    void Replace(const std::string& name, Predicate predicate) {
        if (predicates.Remove(name)) Add(name, std::move(predicate));
    }

    /// These two stop at the first answer that settles it.
    bool IsReachAnd() const { return predicates.Values().All(Holds); }
    bool IsReachOr() const { return predicates.Values().Any(Holds); }

private:
    static bool Holds(const Predicate& predicate) { return predicate(); }

    OrderedMap<std::string, Predicate> predicates;
};

}  // namespace game
