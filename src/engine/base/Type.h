#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/base/Enum.h"
#include "engine/base/Json.h"
#include "engine/base/List.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Ref.h"
#include "engine/base/Vector.h"

namespace engine {

/// Makes a value type reflectable as a whole. Specialise it with `static Json Write(const T&)` and
/// `static T Read(const Json&)`, which throws `Error` on bad input.
template <class T>
struct Codec;

#define DECLARE_CODEC(T)                   \
    template <>                            \
    struct Codec<T> {                      \
        static Json Write(const T& value); \
        static T Read(const Json& json);   \
    }

DECLARE_CODEC(bool);
DECLARE_CODEC(int);
DECLARE_CODEC(int64_t);
DECLARE_CODEC(float);
DECLARE_CODEC(double);
DECLARE_CODEC(std::string);
DECLARE_CODEC(Json);
// Vectors read [x, y, z], {"x": ...} or one number for every axis; a rotation also reads three Euler angles.
DECLARE_CODEC(Vec2);
DECLARE_CODEC(Vec3);
DECLARE_CODEC(Vec4);
DECLARE_CODEC(Quat);

/// The shape of a C++ type at run time. The algorithms over it (Serialization.h) are ordinary functions, so a
/// reflected class costs little to compile. Each kind has the subclass of the same name.
class Type {
public:
    enum class Kind { Coded, Enum, Record, Sequence, Map, Reference };

    const Kind kind;
    const std::type_info& info;

    template <class T>
    bool Is() const {
        return info == typeid(T);
    }
    virtual void Assign(void* to, const void* from) const = 0;

protected:
    Type(Kind kind, const std::type_info& info) : kind(kind), info(info) {}
};

/// A type with a `Codec`.
struct CodedType : Type {
    static constexpr Kind kKind = Kind::Coded;
    using Type::Type;
    virtual Json Write(const void* value) const = 0;
    virtual void Read(void* value, const Json& json) const = 0;
};

struct EnumType : Type {
    static constexpr Kind kKind = Kind::Enum;
    using Type::Type;
    virtual const EnumInfo& Info() const = 0;
    virtual int Get(const void* value) const = 0;
    virtual void Set(void* value, int number) const = 0;
};

/// A struct with a `Describe(Fields&)`, held by value.
struct RecordType : Type {
    static constexpr Kind kKind = Kind::Record;
    using Type::Type;
    virtual void Describe(void* value, Fields& fields) const = 0;
};

/// A `List`, or a `std::optional` as a sequence of at most one.
struct SequenceType : Type {
    static constexpr Kind kKind = Kind::Sequence;
    using Type::Type;
    virtual bool IsOptional() const = 0;
    virtual const Type& Element() const = 0;
    virtual int Count(const void* value) const = 0;
    virtual void* At(void* value, int index) const = 0;
    /// Replaces the contents by `count` default elements.
    virtual void Reset(void* value, int count) const = 0;
};

/// An `OrderedMap` whose keys are texts, whole numbers or enumerations.
struct MapType : Type {
    static constexpr Kind kKind = Kind::Map;
    using Type::Type;
    virtual const Type& Element() const = 0;
    virtual int Count(const void* value) const = 0;
    virtual std::string KeyAt(void* value, int index) const = 0;
    virtual void* At(void* value, int index) const = 0;
    virtual void* Insert(void* value, const std::string& key) const = 0;
    virtual void Clear(void* value) const = 0;
};

/// A `Ref` or `Weak`.
struct ReferenceType : Type {
    static constexpr Kind kKind = Kind::Reference;
    using Type::Type;
    virtual Referenced How() const = 0;
    virtual const std::type_info& Target() const = 0;
    virtual bool Accepts(Object& object) const = 0;
    virtual Ref<Object> Get(const void* value) const = 0;
    /// An object that is not accepted leaves the reference empty.
    virtual void Set(void* value, const Ref<Object>& object) const = 0;
    /// A new owned record of the target class; empty when that is abstract.
    virtual Ref<Object> Create() const = 0;
};

template <class T>
const Type& TypeOf();

namespace detail {

template <class T, class Shape>
struct TypeBase : Shape {
    TypeBase() : Shape(Shape::kKind, typeid(T)) {}
    void Assign(void* to, const void* from) const override { Of(to) = Of(from); }
    static T& Of(void* value) { return *static_cast<T*>(value); }
    static const T& Of(const void* value) { return *static_cast<const T*>(value); }
};

template <class T>
struct TypeImpl : TypeBase<T, CodedType> {
    Json Write(const void* value) const override { return Codec<T>::Write(this->Of(value)); }
    void Read(void* value, const Json& json) const override { this->Of(value) = Codec<T>::Read(json); }
};

template <NamedEnum T>
struct TypeImpl<T> : TypeBase<T, EnumType> {
    const EnumInfo& Info() const override { return InfoOf(T{}); }
    int Get(const void* value) const override { return static_cast<int>(this->Of(value)); }
    void Set(void* value, int number) const override { this->Of(value) = static_cast<T>(number); }
};

template <class T>
    requires requires(T record, Fields& fields) { record.Describe(fields); }
struct TypeImpl<T> : TypeBase<T, RecordType> {
    void Describe(void* value, Fields& fields) const override { this->Of(value).Describe(fields); }
};

template <class T>
struct TypeImpl<List<T>> : TypeBase<List<T>, SequenceType> {
    bool IsOptional() const override { return false; }
    const Type& Element() const override { return TypeOf<T>(); }
    int Count(const void* value) const override { return this->Of(value).Count(); }
    void* At(void* value, int index) const override { return &this->Of(value)[index]; }
    void Reset(void* value, int count) const override { this->Of(value) = List<T>(static_cast<size_t>(count)); }
};

template <class T>
struct TypeImpl<std::optional<T>> : TypeBase<std::optional<T>, SequenceType> {
    bool IsOptional() const override { return true; }
    const Type& Element() const override { return TypeOf<T>(); }
    int Count(const void* value) const override { return this->Of(value).has_value(); }
    void* At(void* value, int) const override { return &*this->Of(value); }
    void Reset(void* value, int count) const override { this->Of(value) = count ? std::optional(T{}) : std::nullopt; }
};

template <class Key, class T>
struct TypeImpl<OrderedMap<Key, T>> : TypeBase<OrderedMap<Key, T>, MapType> {
    const Type& Element() const override { return TypeOf<T>(); }
    int Count(const void* value) const override { return this->Of(value).Count(); }
    void* At(void* value, int index) const override { return &this->Of(value).EntryAt(index).second; }
    void Clear(void* value) const override { this->Of(value).Clear(); }

    std::string KeyAt(void* value, int index) const override {
        const Key& key = this->Of(value).EntryAt(index).first;
        if constexpr (NamedEnum<Key>) {
            return ToString(key);
        } else {
            return Codec<Key>::Write(key).ToText();
        }
    }

    void* Insert(void* value, const std::string& key) const override {
        if constexpr (NamedEnum<Key>) {
            return &this->Of(value).GetOrAdd(ParseEnum<Key>(key));
        } else if constexpr (std::is_integral_v<Key>) {
            return &this->Of(value).GetOrAdd(Codec<Key>::Read(Json::Parse(key, "key")));
        } else {
            return &this->Of(value).GetOrAdd(key);
        }
    }
};

template <class Holder, class T>
struct ReferenceImpl : TypeBase<Holder, ReferenceType> {
    static constexpr Referenced kHow = [] {
        // An interface stands for whichever component implements it.
        if constexpr (std::is_base_of_v<Object, T>) return T::kReferenced;
        return Referenced::Scene;
    }();

    Referenced How() const override { return kHow; }
    const std::type_info& Target() const override { return typeid(T); }
    bool Accepts(Object& object) const override { return dynamic_cast<T*>(&object) != nullptr; }
    Ref<Object> Get(const void* value) const override { return Ref<T>(this->Of(value)).Identity(); }
    void Set(void* value, const Ref<Object>& object) const override { this->Of(value) = object.As<T>(); }
    Ref<Object> Create() const override {
        if constexpr (kHow == Referenced::Owned && std::is_default_constructible_v<T>) return New<T>();
        return nullptr;
    }
};

template <class T>
struct TypeImpl<Ref<T>> : ReferenceImpl<Ref<T>, T> {};
template <class T>
struct TypeImpl<Weak<T>> : ReferenceImpl<Weak<T>, T> {};

}  // namespace detail

template <class T>
const Type& TypeOf() {
    static const detail::TypeImpl<T> type;
    return type;
}

}  // namespace engine
