/*
 * Holds a JSON value as a kind plus the storage that this kind uses, and converts it from and to
 * text with the nlohmann library. Reading feeds parser events to `Builder`, which assembles the
 * value directly; writing first copies the value into the library's own tree. Accessors check the
 * kind through `Require`, while `Add` and `Set` turn a null into the container they need.
 */
#include "engine/base/Json.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/base/Error.h"
#include "engine/base/List.h"

namespace engine {
namespace {

using Library = nlohmann::ordered_json;

// Values are copied and freed recursively, so hostile nesting must stop well short of the stack's end.
constexpr size_t kDeepestNesting = 200;

/// Builds a value from the parser's events. The members and items of the open containers wait on two stacks, and
/// each container takes its own, at their exact count, as it closes: growing every one as it fills would move each
/// value several times.
class Builder final : public nlohmann::json_sax<Library> {
public:
    Json result;
    std::string problem;

    bool null() override { return Put({}); }
    bool boolean(bool value) override { return Put(value); }
    bool number_integer(int64_t value) override { return Put(value); }
    bool number_unsigned(uint64_t value) override {
        // The parser reports whole numbers without a minus sign here. One above the int64 range,
        // such as 9223372036854775808, becomes a real and may lose its last digits.
        return std::in_range<int64_t>(value) ? Put(static_cast<int64_t>(value)) : Put(static_cast<double>(value));
    }
    bool number_float(double value, const std::string&) override { return Put(value); }
    bool string(std::string& value) override { return Put(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return Open(true); }
    bool start_array(size_t) override { return Open(false); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool key(std::string& name) override {
        // The member waits with a null value until `Put` fills it in.
        members_.push_back({std::move(name), {}});
        return true;
    }
    bool parse_error(size_t, const std::string&, const nlohmann::detail::exception& error) override {
        const std::string_view what = error.what();
        // Drops the bracketed exception id that the library puts before the first space, leaving
        // the readable part with the position.
        problem = what.substr(what.find(' ') + 1);
        return false;
    }

private:
    struct Container {
        bool isObject;
        size_t first;  ///< Where its members or items begin on their stack.
    };

    bool Put(Json value) {
        if (open_.empty()) {
            result = std::move(value);
        } else if (open_.back().isObject) {
            // Nested containers have already taken their own members off the stack, so the last
            // one is the key that awaits this value.
            members_.back().value = std::move(value);
        } else {
            items_.push_back(std::move(value));
        }
        return true;
    }

    bool Open(bool isObject) {
        open_.push_back({isObject, isObject ? members_.size() : items_.size()});
        // Level 201 sets the problem, and the false returned below stops the parser.
        if (open_.size() > kDeepestNesting) problem = "nested too deeply";
        return problem.empty();
    }

    bool Close() {
        const Container closing = open_.back();
        // Popped before `Put` runs, so that the finished container goes to its parent. In
        // `[1,[2,3]]` the inner array starts at index 1: it takes 2 and 3, leaves 1, and is then
        // pushed as the second item of the outer one.
        open_.pop_back();
        if (closing.isObject) {
            Json object = Json::Object();
            std::vector<Json::Member>& members = object.Members();
            members.reserve(members_.size() - closing.first);
            std::move(members_.begin() + closing.first, members_.end(), std::back_inserter(members));
            members_.resize(closing.first);
            return Put(std::move(object));
        }
        std::vector<Json> items;
        items.reserve(items_.size() - closing.first);
        std::move(items_.begin() + closing.first, items_.end(), std::back_inserter(items));
        items_.resize(closing.first);
        return Put(Json::Array(std::move(items)));
    }

    std::vector<Container> open_;
    std::vector<Json::Member> members_;
    std::vector<Json> items_;
};

Library ToLibrary(const Json& json) {
    switch (json.GetKind()) {
        case Json::Kind::Null: return nullptr;
        case Json::Kind::Bool: return json.AsBool();
        case Json::Kind::Integer: return json.AsInt64();
        case Json::Kind::Real: return json.AsDouble();
        case Json::Kind::String: return json.AsString();
        case Json::Kind::Array: {
            Library array = Library::array();
            for (const Json& item : json.Items()) array.push_back(ToLibrary(item));
            return array;
        }
        case Json::Kind::Object: break;
    }
    Library::object_t members;
    members.reserve(json.Members().size());
    // Appends directly, without the search for an equal key that the ordered map's own insertion
    // makes for each member.
    for (const auto& [key, value] : json.Members()) members.emplace_back(key, ToLibrary(value));
    return members;
}

double Widen(float value) {
    char digits[32];
    double widened = value;
    // Goes through the shortest text of the float: 0.1f gives "0.1" and so the double 0.1, where a
    // plain cast would give 0.10000000149011612.
    std::from_chars(digits, std::to_chars(digits, std::end(digits), value).ptr, widened);
    return widened;
}

const char* KindName(Json::Kind kind) {
    // Indexed by `Kind`, so the order must match that enumeration.
    static constexpr const char* kNames[] = {"nothing", "true or false", "a whole number", "a number",
                                             "a text",  "a list",        "an object"};
    return kNames[static_cast<int>(kind)];
}

}  // namespace

Json::Json() = default;
Json::Json(std::nullptr_t) {}
// A bool shares `integer_` with whole numbers; only the kind tells them apart.
Json::Json(bool value) : kind_(Kind::Bool), integer_(value) {}
Json::Json(int value) : Json(int64_t{value}) {}
Json::Json(int64_t value) : kind_(Kind::Integer), integer_(value) {}
Json::Json(float value) : Json(Widen(value)) {}
Json::Json(double value) : kind_(Kind::Real), real_(value) {}
// Without this overload a literal would choose the bool constructor, because pointer to bool is a
// built-in conversion and is preferred.
Json::Json(const char* value) : Json(std::string(value)) {}
Json::Json(std::string_view value) : Json(std::string(value)) {}
Json::Json(std::string value) : kind_(Kind::String), text_(std::move(value)) {}
Json::Json(const Json&) = default;
// A moved-from array or object keeps its kind but is left empty.
Json::Json(Json&&) noexcept = default;
Json::~Json() = default;

// By value, so that a value may be replaced by one of its own parts.
Json& Json::operator=(Json other) noexcept {
    kind_ = other.kind_;
    integer_ = other.integer_;
    real_ = other.real_;
    // The swaps leave the old contents in `other`, which frees them when it is destroyed.
    text_.swap(other.text_);
    items_.swap(other.items_);
    members_.swap(other.members_);
    return *this;
}

Json Json::Array(std::vector<Json> items) {
    Json array;
    array.kind_ = Kind::Array;
    array.items_ = std::move(items);
    return array;
}

Json Json::Object() { return Object({}); }

Json Json::Object(std::initializer_list<Member> members) {
    Json object;
    object.kind_ = Kind::Object;
    object.members_ = members;
    return object;
}

Json Json::Parse(std::string_view text, std::string_view source) {
    Builder builder;
    // Fails for malformed text, for text left over after the value and for nesting beyond the
    // limit; `problem` holds the reason.
    if (!Library::sax_parse(text, &builder)) throw Error(fmt::format("{}: {}", source, builder.problem));
    return std::move(builder.result);
}

Json Json::TryParse(std::string_view text) {
    Builder builder;
    // The text `null` also gives a null value, so the result alone can't tell it from a failure.
    return Library::sax_parse(text, &builder) ? std::move(builder.result) : Json();
}

std::string Json::Dump(int indent) const {
    // Bytes that are not valid UTF-8 are written as the replacement character, where the library's
    // default is to throw. Other non-ASCII text is written unescaped.
    return ToLibrary(*this).dump(indent, ' ', false, Library::error_handler_t::replace);
}

void Json::Require(Kind kind) const {
    if (kind_ != kind) throw Error(fmt::format("expected {} but found {}", KindName(kind), KindName(kind_)));
}

bool Json::AsBool() const {
    Require(Kind::Bool);
    return integer_ != 0;
}

int Json::AsInt() const {
    const int64_t value = AsInt64();
    if (!std::in_range<int>(value)) throw Error(fmt::format("{} is too large", value));
    return static_cast<int>(value);
}

int64_t Json::AsInt64() const {
    constexpr double kLimit = 0x1p63;
    // A real without a fraction counts as whole: 5.0 gives 5, while 5.5 and NaN fall through to
    // `Require` and throw. The limit is 2^63, at which the cast would overflow.
    if (kind_ == Kind::Real && std::trunc(real_) == real_ && std::abs(real_) < kLimit)
        return static_cast<int64_t>(real_);
    Require(Kind::Integer);
    return integer_;
}

double Json::AsDouble() const {
    // Beyond 2^53 in magnitude not every whole number has an exact double, so large ones may be
    // rounded.
    if (IsInteger()) return static_cast<double>(integer_);
    Require(Kind::Real);
    return real_;
}

const std::string& Json::AsString() const {
    Require(Kind::String);
    return text_;
}

// At most one of the two vectors is filled, depending on the kind, so the sum is the count of
// either.
int Json::Count() const { return static_cast<int>(items_.size() + members_.size()); }

// Casting const away is harmless here, as the other overload only checks the kind and returns a
// reference.
const std::vector<Json>& Json::Items() const { return const_cast<Json*>(this)->Items(); }

std::vector<Json>& Json::Items() {
    Require(Kind::Array);
    return items_;
}

const Json& Json::operator[](int index) const {
    // `Items` throws for anything but an array before the index is compared.
    if (index < 0 || index >= std::ssize(Items())) detail::ThrowOutOfRange(index, items_.size());
    return items_[index];
}

void Json::Add(Json item) {
    if (IsNull()) kind_ = Kind::Array;
    Items().push_back(std::move(item));
}

const std::vector<Json::Member>& Json::Members() const { return const_cast<Json*>(this)->Members(); }

std::vector<Json::Member>& Json::Members() {
    Require(Kind::Object);
    return members_;
}

const Json& Json::operator[](std::string_view key) const {
    const Json* value = Find(key);
    if (!value) throw Error(fmt::format("the member \"{}\" is missing", key));
    return *value;
}

const Json* Json::Find(std::string_view key) const { return const_cast<Json*>(this)->Find(key); }

Json* Json::Find(std::string_view key) {
    // A linear search that returns the first of equal keys. Other kinds have no members, so they
    // give null without a check. The pointer holds until members are added or removed.
    const auto found = std::ranges::find(members_, key, &Member::key);
    return found == members_.end() ? nullptr : &found->value;
}

Json& Json::Set(std::string_view key, Json value) {
    if (IsNull()) kind_ = Kind::Object;
    if (Json* existing = Find(key)) return *existing = std::move(value);
    // Reached for a new key; `Members` throws here when the value is neither null nor an object.
    // The returned reference lasts until the member list changes again.
    Members().push_back({std::string(key), std::move(value)});
    return members_.back().value;
}

void Json::Remove(std::string_view key) {
    // Copies the key, since it may be a view of a member's own key, which erasing moves or
    // overwrites. Every member of that name goes, and a missing name changes nothing.
    std::erase_if(members_, [name = std::string(key)](const Member& member) { return member.key == name; });
}

bool Json::operator==(const Json& other) const {
    // An integer and a real compare by value, so 1 equals 1.0; other differing kinds are unequal.
    if (kind_ != other.kind_) return IsNumber() && other.IsNumber() && AsDouble() == other.AsDouble();
    // Storage that the kind doesn't use holds its defaults and so compares equal. Members are
    // compared in order: the same keys and values in another order make a different object.
    return integer_ == other.integer_ && real_ == other.real_ && text_ == other.text_ && items_ == other.items_ &&
           members_ == other.members_;
}

}  // namespace engine
