/*
 * Keeps a table of an enum's names and numbers, built from the text of its declaration, and looks
 * up either from the other. Values in a declaration go through the same Parse as outside text, so
 * they may refer to members already in the table. Members can be added later, provided they do not
 * clash with those present.
 */
#include "engine/base/Enum.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include <fmt/core.h>

#include "engine/base/Error.h"
#include "engine/base/Names.h"

namespace engine {
namespace {

// The whole text must be a number that fits an int: "0x1F" gives 31, while "12a" and an empty text
// give nothing.
std::optional<int> ParseNumber(std::string_view text) {
    const bool isHex = text.starts_with("0x");
    if (isHex) text.remove_prefix(2);
    int value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value, isHex ? 16 : 10);
    return error == std::errc() && end == text.end() ? std::optional(value) : std::nullopt;
}

// Taking unsigned char matters, because std::tolower is undefined for negative values other than
// EOF.
bool SameLetter(unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); }

}  // namespace

EnumInfo::EnumInfo(std::string_view name, std::string_view declaration) : name_(name) {
    for (const std::string_view member : detail::SplitDeclaration(declaration)) {
        const size_t equals = member.find('=');
        if (equals == std::string_view::npos) {
            // Counts on from the previous member, as C++ does: "A, B = 4, C" gives 0, 4 and 5.
            members_.push_back({member, members_.empty() ? 0 : members_.back().value + 1});
        } else {
            members_.push_back({detail::TrimSpaces(member.substr(0, equals)), Evaluate(member.substr(equals + 1))});
        }
    }
}

void EnumInfo::Add(std::string_view declaration) {
    for (const std::string_view member : detail::SplitDeclaration(declaration)) {
        const size_t equals = member.find('=');
        if (equals == std::string_view::npos) {
            throw Error(fmt::format("{} gains \"{}\" without its number", name_, member));
        }
        const std::string_view name = detail::TrimSpaces(member.substr(0, equals));
        const int value = Evaluate(member.substr(equals + 1));
        const auto byName = std::ranges::find(members_, name, &Member::name);
        const auto byValue = std::ranges::find(members_, value, &Member::value);
        // Both searches reached the same member, so this is a repeat and does no harm. A name or
        // number found otherwise is a clash and throws below.
        if (byName != members_.end() && byName == byValue) continue;
        if (byName != members_.end())
            throw Error(fmt::format("{} already has \"{}\", as {}", name_, name, byName->value));
        if (byValue != members_.end()) {
            throw Error(fmt::format("{} already gives {} to \"{}\", not \"{}\"", name_, value, byValue->name, name));
        }
        members_.push_back({name, value});
    }
}

// Handles a number, a member's name, or one shift of these: "1 << 3" gives 8. A second shift would
// be left in the right half, which Parse then refuses.
int EnumInfo::Evaluate(std::string_view expression) const {
    const size_t shift = expression.find("<<");
    if (shift == std::string_view::npos) return Parse(expression);
    return Parse(expression.substr(0, shift)) << Parse(expression.substr(shift + 2));
}

bool EnumInfo::IsNamed(int value) const { return std::ranges::find(members_, value, &Member::value) != members_.end(); }

// A number without a name is printed as digits, which TryParse can read back. Where names share a
// number, the first one wins.
std::string EnumInfo::NameOf(int value) const {
    const auto member = std::ranges::find(members_, value, &Member::value);
    return member == members_.end() ? std::to_string(value) : std::string(member->name);
}

std::optional<int> EnumInfo::TryParse(std::string_view text) const {
    text = detail::TrimSpaces(text);
    // An exact match goes first, so names that differ just in case stay distinct. Numbers are
    // tried last, after both searches by name.
    auto member = std::ranges::find(members_, text, &Member::name);
    if (member == members_.end()) {
        member = std::ranges::find_if(
            members_, [&](const Member& each) { return std::ranges::equal(each.name, text, SameLetter); });
    }
    return member == members_.end() ? ParseNumber(text) : member->value;
}

int EnumInfo::Parse(std::string_view text) const {
    if (const std::optional<int> value = TryParse(text)) return *value;
    throw Error(fmt::format("{} has no member \"{}\"", name_, text));
}

}  // namespace engine
