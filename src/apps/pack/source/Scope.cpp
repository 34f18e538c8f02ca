/*
 * Replaces `$` expressions with values found in a chain of scopes. Expand walks a value and hands
 * its scalars to ExpandScalar, which either takes over a looked-up value whole or lets ExpandText
 * build a string. Names go through Lookup, which searches outward for the first part and then
 * steps into lists and maps. A scope only points to its outer one, which must therefore outlive
 * it.
 */
#include "apps/pack/source/Scope.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "apps/pack/source/Arithmetic.h"

namespace pack {
namespace {

bool StartsName(std::string_view text) { return !text.empty() && std::isalpha(static_cast<unsigned char>(text[0])); }

size_t WordLength(std::string_view text) {
    return std::ranges::find_if_not(text, [](unsigned char c) { return std::isalnum(c); }) - text.begin();
}

/// The length of the bracketed text at the start of `text`, brackets included.
size_t BracketLength(std::string_view text, Place place) {
    // `text` must begin with the opening bracket. For `(a(b)c)d` the depth is back at 0 after the
    // seventh character, so the result is 7.
    int depth = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        depth += (text[i] == '(') - (text[i] == ')');
        if (depth == 0) return i + 1;
    }
    throw ContentError(place, fmt::format("${} lacks its closing bracket", text));
}

bool IsDottedName(std::string_view text) {
    return StartsName(text) && std::ranges::all_of(text, [](unsigned char c) { return std::isalnum(c) || c == '.'; });
}

}  // namespace

// A newer definition goes in front and so hides an older one of the same name. Adding at the front
// of a deque leaves references to its elements valid, so values handed out earlier stay usable.
void Scope::Define(std::string name, Yaml value) { variables_.push_front({std::move(name), std::move(value)}); }

const Yaml* Scope::FindOwn(std::string_view name) const {
    auto variable = std::ranges::find(variables_, name, &Variable::name);
    if (variable == variables_.end()) return nullptr;
    // The outermost scope holds the constants, which all threads share.
    if (outer_) variable->used = true;
    return &variable->value;
}

Yaml Scope::Own() const {
    Yaml own = Yaml::Map();
    for (const Variable& variable : variables_) own.Set(variable.name, variable.value);
    return own;
}

// Stays false in the outermost scope, where FindOwn marks nothing.
bool Scope::WasUsed(std::string_view name) const {
    return std::ranges::any_of(variables_, [&](const Variable& each) { return each.name == name && each.used; });
}

const Yaml* Scope::Find(std::string_view name) const {
    const Yaml* own = FindOwn(name);
    return own || !outer_ ? own : outer_->Find(name);
}

const Yaml& Scope::Lookup(std::string_view name, Place place) const {
    size_t dot = name.find('.');
    const Yaml* value = Find(name.substr(0, dot));
    while (value && dot != std::string_view::npos) {
        size_t start = dot + 1;
        dot = name.find('.', start);
        std::string_view member = name.substr(start, dot - start);
        if (value->IsList() && !StartsName(member)) {
            // Indices count from 0, so `$sizes.1` is the second item. A negative one turns into a
            // huge size_t and ends as unknown, like one past the end.
            size_t index = Yaml(std::string(member), place).Int();
            value = index < value->Size() ? &value->Items()[index] : nullptr;
        } else {
            value = value->Find(member);
        }
    }
    if (!value) throw ContentError(place, fmt::format("unknown parameter or constant ${}", name));
    return *value;
}

std::string_view Scope::LeadingName(std::string_view text, Place place) const {
    size_t length = WordLength(text);
    // A dot belongs to the name only while there is something to look into, so "$icon.png" works.
    while (length + 1 < text.size() && text[length] == '.' && !Lookup(text.substr(0, length), place).IsScalar()) {
        // With a map `icon`, `$icon.file.png` takes in `file` and then stops if that is a scalar.
        length += 1 + WordLength(text.substr(length + 1));
    }
    return text.substr(0, length);
}

std::string Scope::ExpandText(std::string_view text, Place place) const {
    std::string result;
    for (size_t dollar = text.find('$'); dollar != std::string_view::npos; dollar = text.find('$')) {
        result += text.substr(0, dollar);
        text.remove_prefix(dollar + 1);
        if (text.starts_with('(')) {
            size_t length = BracketLength(text, place);
            std::string_view inner = text.substr(1, length - 2);
            // At(place) makes an error name the text that uses the value, not the place that
            // defined it.
            auto variable = [&](std::string_view name) { return Lookup(name, place).At(place).Double(); };
            // A bare name in brackets gives its text unchanged, so with `w` as 007, `$(w)px`
            // becomes `007px`. Anything else is computed and printed with up to nine significant
            // digits.
            result += IsDottedName(inner) ? Lookup(inner, place).At(place).Text()
                                          : fmt::format("{:.9g}", Evaluate(inner, variable, place));
            text.remove_prefix(length);
        } else if (StartsName(text)) {
            std::string_view name = LeadingName(text, place);
            result += Lookup(name, place).At(place).Text();
            text.remove_prefix(name.size());
        } else {
            // `$$` gives one dollar sign, and a dollar before a digit, as in `$5`, stays as it is.
            result += '$';
            if (text.starts_with('$')) text.remove_prefix(1);
        }
    }
    return result += text;
}

Yaml Scope::ExpandScalar(const Yaml& value) const {
    std::string_view text = value.Text();
    if (text.find('$') == std::string_view::npos) return value;
    std::string_view rest = text.substr(1);
    if (text[0] == '$' && StartsName(rest) && LeadingName(rest, value.Where()) == rest) {
        // The whole scalar is one name, so the value keeps its kind, and also the place where it
        // was defined.
        return Lookup(rest, value.Where());
    }
    return value.WithText(ExpandText(text, value.Where()));
}

Yaml Scope::Expand(const Yaml& value) const {
    if (value.IsNull()) return value;
    if (value.IsScalar()) return ExpandScalar(value);
    Yaml copy = value.IsMap() ? Yaml::Map(value.Where()) : Yaml::List(value.Where());
    for (const Yaml& item : value.Items()) {
        if (value.IsMap()) {
            // When two keys expand to the same text, the later member replaces the earlier.
            copy.Set(ExpandText(item.Key(), item.KeyPlace()), Expand(item), item.KeyPlace());
        } else {
            copy.Add(Expand(item));
        }
    }
    return copy;
}

}  // namespace pack
