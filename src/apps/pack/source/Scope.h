#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "apps/pack/source/Yaml.h"

namespace pack {

/// The named values that `$name`, `$name.member` and `$(arithmetic)` stand for. An inner scope hides an outer one.
class Scope {
public:
    explicit Scope(const Scope* outer = nullptr) : outer_(outer) {}

    void Define(std::string name, Yaml value);
    /// The value of a name defined in this very scope, or null.
    const Yaml* FindOwn(std::string_view name) const;
    /// The names of this very scope, as a map.
    Yaml Own() const;
    /// Whether a name of this very scope has been looked up.
    bool WasUsed(std::string_view name) const;

    /// A copy with every `$` expression replaced, in keys too. One that fills a whole scalar may yield a list or a map.
    Yaml Expand(const Yaml& value) const;
    std::string ExpandText(std::string_view text, Place place) const;
    /// The value of a dotted name.
    const Yaml& Lookup(std::string_view name, Place place) const;

private:
    struct Variable {
        std::string name;
        Yaml value;
        mutable bool used = false;
    };

    const Yaml* Find(std::string_view name) const;
    Yaml ExpandScalar(const Yaml& value) const;
    std::string_view LeadingName(std::string_view text, Place place) const;

    const Scope* outer_;
    std::deque<Variable> variables_;
};

}  // namespace pack
