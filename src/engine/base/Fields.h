#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

#include "engine/base/Type.h"

namespace engine {

/// One field of one particular object or record.
struct Field {
    std::string_view name;
    const Type* type;
    void* value;
    /// For a reference to an entity or component: content need not bind it.
    bool optional = false;

    /// The value when it is exactly a `T`, else null.
    template <class T>
    T* As() const {
        return type->Is<T>() ? static_cast<T*>(value) : nullptr;
    }
};

/// The fields that a `Describe` lists, in order. A field is any type with a `Codec` (Type.h), an `ENUM`, a struct with
/// a `Describe`, a `Ref` or `Weak`, or a `List`, `OrderedMap` or `std::optional` of those. A referenced class must be
/// complete where it is described, so `Describe` goes in the .cpp file when the header only forward-declares it.
class Fields {
public:
    using Names = std::vector<std::string_view>;

    template <class T>
    static Fields Of(T& described) {
        Fields fields;
        described.Describe(fields);
        return fields;
    }
    /// For reading only.
    template <class T>
    static Fields Of(const T& described) {
        return Of(const_cast<T&>(described));
    }

    /// Adds a field under a name of its own. The name must outlive the list.
    template <class T>
    void Add(std::string_view name, T& value) {
        Append({name, &TypeOf<T>(), &value});
    }

    int Count() const { return static_cast<int>(fields_.size()); }
    const Field& operator[](int index) const { return fields_.at(static_cast<size_t>(index)); }
    /// The field of exactly that name, or null.
    const Field* Find(std::string_view name) const;
    auto begin() const { return fields_.begin(); }
    auto end() const { return fields_.end(); }

    // The two halves of FIELDS.
    static Names ParseNames(std::string_view declaration);
    template <class... Ts>
    void AddAll(const Names& names, Ts&... values) {
        // Each class of a hierarchy adds its own, so growing by just enough would copy the list once per class.
        const size_t needed = fields_.size() + sizeof...(values);
        if (needed > fields_.capacity()) fields_.reserve(std::max(needed, 2 * fields_.capacity()));
        size_t next = 0;
        (Add(names[next++], values), ...);
    }
    /// Marks the fields from `first` on.
    void MakeOptional(int first);

private:
    void Append(const Field& field);

    std::vector<Field> fields_;
};

/// Sets each of `to` from the field of the same name in `from`: a record that takes the columns of a row lists the
/// fields that it shares with the row, and copies them in one call. Throws for a field that `from` lacks or holds as
/// another type, since a rename on either side would otherwise go unnoticed.
void CopyFields(const Fields& from, const Fields& to);

}  // namespace engine

/// Inside `Describe(Fields& fields)`: lists members under their own names, less a trailing underscore.
#define FIELDS(...)                                                            \
    do {                                                                       \
        static const auto kNames = ::engine::Fields::ParseNames(#__VA_ARGS__); \
        fields.AddAll(kNames, __VA_ARGS__);                                    \
    } while (false)

/// FIELDS for references to entities and components that a prefab may leave unbound without saying so.
#define OPTIONAL_FIELDS(...)                      \
    do {                                          \
        const int firstOptional = fields.Count(); \
        FIELDS(__VA_ARGS__);                      \
        fields.MakeOptional(firstOptional);       \
    } while (false)
