#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// A JSON value. Objects keep their key order. Asking for a missing member or the wrong kind throws `Error`.
class Json {
public:
    enum class Kind { Null, Bool, Integer, Real, String, Array, Object };
    struct Member;

    Json();
    Json(std::nullptr_t);
    Json(bool value);
    Json(int value);
    Json(int64_t value);
    /// Kept as the shortest decimal that reads back to the same float.
    Json(float value);
    Json(double value);
    Json(const char* value);
    Json(std::string_view value);
    Json(std::string value);
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(Json other) noexcept;
    ~Json();

    static Json Array(std::vector<Json> items = {});
    static Json Object();
    static Json Object(std::initializer_list<Member> members);

    /// Throws an `Error` that names `source` (a file name, say) and the place of the damage.
    static Json Parse(std::string_view text, std::string_view source = "JSON");
    /// Null when the text is not JSON.
    static Json TryParse(std::string_view text);
    /// Compact text, or indented by `indent` spaces a level.
    std::string Dump(int indent = -1) const;

    Kind GetKind() const { return kind_; }
    bool IsNull() const { return kind_ == Kind::Null; }
    bool IsBool() const { return kind_ == Kind::Bool; }
    bool IsInteger() const { return kind_ == Kind::Integer; }
    bool IsNumber() const { return kind_ == Kind::Integer || kind_ == Kind::Real; }
    bool IsString() const { return kind_ == Kind::String; }
    bool IsArray() const { return kind_ == Kind::Array; }
    bool IsObject() const { return kind_ == Kind::Object; }

    bool AsBool() const;
    /// A whole number that fits.
    int AsInt() const;
    int64_t AsInt64() const;
    float AsFloat() const { return static_cast<float>(AsDouble()); }
    double AsDouble() const;
    const std::string& AsString() const;
    /// A string as it is, anything else as JSON text: 200 and "200" both give 200.
    std::string ToText() const { return IsString() ? text_ : Dump(); }

    /// The number of items or members; 0 for anything else.
    int Count() const;
    const std::vector<Json>& Items() const;
    std::vector<Json>& Items();
    const Json& operator[](int index) const;
    /// Appends to an array; null becomes one.
    void Add(Json item);

    const std::vector<Member>& Members() const;
    std::vector<Member>& Members();
    const Json& operator[](std::string_view key) const;
    /// Null when this is no object or has no such member.
    const Json* Find(std::string_view key) const;
    Json* Find(std::string_view key);
    bool Has(std::string_view key) const { return Find(key) != nullptr; }
    /// Adds or replaces a member and returns it; null becomes an object.
    Json& Set(std::string_view key, Json value);
    void Remove(std::string_view key);

    bool operator==(const Json& other) const;

private:
    void Require(Kind kind) const;

    Kind kind_ = Kind::Null;
    int64_t integer_ = 0;
    double real_ = 0;
    std::string text_;
    std::vector<Json> items_;
    std::vector<Member> members_;
};

struct Json::Member {
    std::string key;
    Json value;

    bool operator==(const Member&) const = default;
};

}  // namespace engine
