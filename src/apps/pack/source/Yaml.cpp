/*
 * Implements a value tree in which scalars stay text until somebody asks for a number or a truth
 * value. A map is a sequence of items that carry their own keys, kept in order and searched from
 * the front. Conversions that fail go through Expected and Fail, which throw with the place of the
 * value at fault. Reading into a described type goes by way of JSON, and Read traces an error back
 * from there to the value that caused it.
 */
#include "apps/pack/source/Yaml.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/base/Serialization.h"

namespace pack {
namespace {

using engine::Json;

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    T value;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number, so `12px` and an empty text are refused, as is `1.5` for an
    // int. from_chars accepts `inf` and `nan` for a double; the last test turns them away.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

Yaml::Yaml(std::string text, Place place, bool quoted)
    : kind_(quoted ? Kind::Quoted : Kind::Plain), place_(place), text_(std::move(text)) {}

Yaml Yaml::Null(Place place) { return {Kind::Null, place}; }

Yaml Yaml::List(Place place) { return {Kind::List, place}; }

Yaml Yaml::Map(Place place) { return {Kind::Map, place}; }

Yaml Yaml::FromJson(const Json& json, Place place) {
    if (json.IsNull()) return Null(place);
    // Only a JSON string counts as quoted, so the string `5` does not become a number in ToJson.
    if (!json.IsArray() && !json.IsObject()) return {json.ToText(), place, json.IsString()};
    Yaml yaml = json.IsArray() ? List(place) : Map(place);
    if (json.IsArray()) {
        for (const Json& item : json.Items()) yaml.Add(FromJson(item, place));
    } else {
        for (const auto& [key, value] : json.Members()) yaml.Set(key, FromJson(value, place));
    }
    return yaml;
}

Json Yaml::ToJson() const {
    if (IsNull()) return {};
    if (IsQuoted()) return text_;
    if (IsScalar()) {
        if (text_ == "true" || text_ == "false") return Bool();
        // Whole numbers are tried first, because a double cannot hold every integer above 2^53
        // exactly. One too large for int64 falls through to the double.
        if (std::optional<int64_t> whole = ParseNumber<int64_t>(text_)) return *whole;
        if (std::optional<double> real = ParseNumber<double>(text_)) return *real;
        return text_;
    }
    Json json = IsList() ? Json::Array() : Json::Object();
    for (const Yaml& item : items_) {
        if (IsList()) {
            json.Add(item.ToJson());
        } else {
            json.Set(item.key_, item.ToJson());
        }
    }
    return json;
}

void Yaml::Read(const engine::Type& type, void* value) const {
    engine::JsonReader reader;
    reader.strict = true;
    try {
        reader.Read(type, value, ToJson());
    } catch (const engine::FieldError& error) {
        // The path holds keys and list indices: `size`, `1` leads to the second item of the list
        // `size`. A step that a map lacks, such as a missing field, leaves the blame on the
        // innermost value found.
        const Yaml* culprit = this;
        for (const std::string& step : error.path) {
            const Yaml* inner = culprit->IsList() ? &culprit->items_.at(std::stoul(step)) : culprit->Find(step);
            if (inner) culprit = inner;
        }
        culprit->Fail(error.what());
    } catch (const engine::Error& error) {
        Fail(key_.empty() ? error.what() : fmt::format("{}: {}", key_, error.what()));
    }
}

void Yaml::Fail(const std::string& message) const { throw ContentError(place_, message); }

void Yaml::Expected(std::string_view what) const {
    std::string found = IsScalar() ? "\"" + text_ + "\"" : IsList() ? "a list" : IsMap() ? "a map" : "nothing";
    Fail(fmt::format("{}expected {}, found {}", key_.empty() ? "" : key_ + ": ", what, found));
}

const std::string& Yaml::Text() const {
    if (!IsScalar()) Expected("a text");
    return text_;
}

double Yaml::Double() const {
    // Nulls, lists and maps have no text, so they fail here without a test of their kind. Quotes
    // do not matter: a quoted `5` is a number here, though ToJson keeps it as text.
    std::optional<double> number = ParseNumber<double>(text_);
    if (!number) Expected("a number");
    return *number;
}

int Yaml::Int() const {
    std::optional<int> number = ParseNumber<int>(text_);
    if (!number) Expected("a whole number");
    return *number;
}

bool Yaml::Bool() const {
    if (text_ != "true" && text_ != "false") Expected("true or false");
    return text_ == "true";
}

std::vector<float> Yaml::Floats(size_t count) const {
    if (!IsList() || Size() != count) Expected(fmt::format("a list of {} numbers", count));
    std::vector<float> numbers;
    for (const Yaml& item : items_) numbers.push_back(item.Float());
    return numbers;
}

std::span<const Yaml> Yaml::Items() const {
    if (IsScalar()) Expected("a list or a map");
    return items_;
}

std::span<const Yaml> Yaml::Members() const {
    if (!IsMap() && !IsNull()) Expected("a map");
    return items_;
}

// Null gives no items rather than itself. The span may point at this very object, which must then
// outlive it.
std::span<const Yaml> Yaml::OneOrMany() const { return IsList() || IsNull() ? Items() : std::span(this, 1); }

bool Yaml::Contains(char character) const {
    return text_.find(character) != std::string::npos || std::ranges::any_of(items_, [&](const Yaml& item) {
               return item.key_.find(character) != std::string::npos || item.Contains(character);
           });
}

const Yaml* Yaml::Find(std::string_view key) const {
    if (!IsMap()) return nullptr;
    // The pointer leads into `items_`, so adding to this map or removing from it may invalidate
    // the result.
    auto member = std::ranges::find(items_, key, &Yaml::key_);
    return member != items_.end() ? &*member : nullptr;
}

const Yaml& Yaml::operator[](std::string_view key) const {
    const Yaml* member = Find(key);
    if (!member) Fail(fmt::format("\"{}\" is missing", key));
    return *member;
}

std::string Yaml::Text(std::string_view key, std::string fallback) const {
    // The fallback serves only a missing key; a member of the wrong kind, null included, throws.
    return Find(key) ? Find(key)->Text() : fallback;
}

float Yaml::Float(std::string_view key, float fallback) const { return Find(key) ? Find(key)->Float() : fallback; }

int Yaml::Int(std::string_view key, int fallback) const { return Find(key) ? Find(key)->Int() : fallback; }

bool Yaml::Bool(std::string_view key, bool fallback) const { return Find(key) ? Find(key)->Bool() : fallback; }

void Yaml::AllowKeys(std::initializer_list<std::string_view> keys) const {
    for (const Yaml& member : Members()) {
        if (std::ranges::count(keys, member.key_)) continue;
        throw ContentError(member.keyPlace_,
                           fmt::format("unknown field \"{}\"; there are {}", member.key_, fmt::join(keys, ", ")));
    }
}

void Yaml::Add(Yaml item) {
    // An item taken from a map would otherwise keep its key, and its error messages would begin
    // with it.
    item.key_.clear();
    items_.push_back(std::move(item));
}

void Yaml::Set(std::string key, Yaml value, Place keyPlace) {
    value.keyPlace_ = keyPlace.File().empty() ? value.place_ : keyPlace;
    value.key_ = std::move(key);
    // A known key is replaced where it stands, so the order of the map does not change.
    auto member = std::ranges::find(items_, value.key_, &Yaml::key_);
    if (member != items_.end()) {
        *member = std::move(value);
    } else {
        items_.push_back(std::move(value));
    }
}

void Yaml::Merge(const std::string& key, const Yaml& value, Place keyPlace) {
    // Merging `a` as 3 into `{a: 1, b: 2}` gives `{b: 2, a: 3}`. `key` and `value` must not refer
    // into this map, because the old member is erased before Set reads them.
    auto member = std::ranges::find(items_, key, &Yaml::key_);
    if (member != items_.end() && member->IsMap() && value.IsMap()) {
        for (const Yaml& inner : value.items_) member->Merge(inner.key_, inner, inner.keyPlace_);
        return;
    }
    // What is said later goes last, so that it also wins over another way of saying the same.
    if (member != items_.end()) items_.erase(member);
    Set(key, value, keyPlace);
}

Yaml Yaml::Without(std::string_view key) const {
    Yaml copy = *this;
    std::erase_if(copy.items_, [&](const Yaml& member) { return member.key_ == key; });
    return copy;
}

Yaml Yaml::WithText(std::string text) const { return {std::move(text), place_, IsQuoted()}; }

Yaml Yaml::At(Place place) const {
    // Only the outer value gets the new place; the items within keep theirs.
    Yaml copy = *this;
    copy.place_ = place;
    return copy;
}

}  // namespace pack
