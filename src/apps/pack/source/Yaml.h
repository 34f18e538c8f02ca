#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "apps/pack/source/Place.h"
#include "engine/base/Type.h"

namespace pack {

/// A YAML value that remembers where it was written. Asking it for what it is not throws a ContentError at that place.
class Yaml {
public:
    Yaml() = default;
    /// A scalar. One that is `quoted` is a text even when it looks like a number.
    Yaml(std::string text, Place place, bool quoted = false);
    static Yaml Null(Place place);
    static Yaml List(Place place = {});
    static Yaml Map(Place place = {});
    /// Refuses a key that occurs twice in one map.
    static Yaml Parse(std::string_view text, std::string_view file);
    static Yaml FromJson(const engine::Json& json, Place place);

    bool IsNull() const { return kind_ == Kind::Null; }
    bool IsScalar() const { return kind_ == Kind::Plain || kind_ == Kind::Quoted; }
    bool IsQuoted() const { return kind_ == Kind::Quoted; }
    bool IsList() const { return kind_ == Kind::List; }
    bool IsMap() const { return kind_ == Kind::Map; }

    Place Where() const { return place_; }
    /// For a member of a map: its key, and where that is written.
    const std::string& Key() const { return key_; }
    Place KeyPlace() const { return keyPlace_; }
    [[noreturn]] void Fail(const std::string& message) const;

    const std::string& Text() const;
    double Double() const;
    float Float() const { return static_cast<float>(Double()); }
    int Int() const;
    bool Bool() const;
    /// A list of exactly `count` numbers.
    std::vector<float> Floats(size_t count) const;
    /// Unquoted scalars become numbers and truth values where they look like them.
    engine::Json ToJson() const;
    /// Any reflectable value without references: `As<Vec3>()`, `As<Color>()`, an enumeration, a described struct.
    template <class T>
    T As() const {
        T value{};
        Read(engine::TypeOf<T>(), &value);
        return value;
    }
    template <class T>
    T Get(std::string_view key, T fallback) const {
        if (const Yaml* member = Find(key)) member->Read(engine::TypeOf<T>(), &fallback);
        return fallback;
    }

    /// The items of a list or the members of a map, in order; none for null.
    std::span<const Yaml> Items() const;
    /// Items, refusing a list.
    std::span<const Yaml> Members() const;
    /// The items of a list, or else this value alone.
    std::span<const Yaml> OneOrMany() const;
    size_t Size() const { return items_.size(); }
    /// Whether the character occurs in any text or key within.
    bool Contains(char character) const;
    /// Null when this is no map or lacks the key.
    const Yaml* Find(std::string_view key) const;
    const Yaml& operator[](std::string_view key) const;
    std::string Text(std::string_view key, std::string fallback) const;
    float Float(std::string_view key, float fallback) const;
    int Int(std::string_view key, int fallback) const;
    bool Bool(std::string_view key, bool fallback) const;
    /// Refuses anything but a map (or null) of these keys.
    void AllowKeys(std::initializer_list<std::string_view> keys) const;

    void Add(Yaml item);
    void Set(std::string key, Yaml value, Place keyPlace = {});
    /// Like Set, but a map is merged into the map that is there, and anything else moves to the end.
    void Merge(const std::string& key, const Yaml& value, Place keyPlace = {});
    Yaml Without(std::string_view key) const;
    Yaml WithText(std::string text) const;
    /// A copy whose errors name another place.
    Yaml At(Place place) const;

    /// Hands every part to a reader or writer of the cache.
    void Transfer(auto& io) { io(kind_, place_, keyPlace_, key_, text_, items_); }

private:
    enum class Kind : char { Null, Plain, Quoted, List, Map };
    Yaml(Kind kind, Place place) : kind_(kind), place_(place) {}
    void Read(const engine::Type& type, void* value) const;
    [[noreturn]] void Expected(std::string_view what) const;

    Kind kind_ = Kind::Null;
    Place place_;
    Place keyPlace_;
    std::string key_;
    std::string text_;
    std::vector<Yaml> items_;
};

}  // namespace pack
