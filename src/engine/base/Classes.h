#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/base/List.h"
#include "engine/base/Ref.h"

/// Classes that data chooses by name. Two classes may share a name when they are asked for through different bases.
namespace engine::Classes {

struct Entry {
    std::string_view name;
    const std::type_info* type;
    Ref<Object> (*create)();
    /// Throws a null pointer to the class, which is how `DerivesFrom` learns its bases without making one.
    void (*throwPointer)();
    /// Of an object of the class, in bytes.
    size_t size = 0;

    template <class Base>
    bool DerivesFrom() const {
        try {
            throwPointer();
        } catch (Base*) {
            return true;
        } catch (...) {
        }
        return false;
    }
};

bool Register(const Entry& entry);
/// The classes of that name; usually one.
const List<const Entry*>& Named(std::string_view name);
/// Null when the class is not registered.
const Entry* Of(const std::type_info& type);
/// The registered name of the object's class, or its name in source.
std::string NameOf(const Object& object);

/// The class of that name below `Base`, or null.
template <class Base>
const Entry* Find(std::string_view name) {
    return Named(name).Find([](const Entry* entry) { return entry->DerivesFrom<Base>(); });
}

/// A new object of the class of that name below `Base`; empty when there is none.
template <class Base>
Ref<Base> Create(std::string_view name) {
    const List<const Entry*>& entries = Named(name);
    const Entry* entry = entries.Count() == 1 ? entries.First() : Find<Base>(name);
    return entry ? entry->create().template As<Base>() : nullptr;
}

template <class T>
bool Register(std::string_view name) {
    return Register({name, &typeid(T), []() -> Ref<Object> { return New<T>(); }, [] { throw static_cast<T*>(nullptr); },
                     sizeof(T)});
}

}  // namespace engine::Classes

#define ENGINE_JOIN_EXPANDED(a, b) a##b
#define ENGINE_JOIN(a, b) ENGINE_JOIN_EXPANDED(a, b)
/// Evaluates a registration call before `main`.
#define AT_STARTUP(...) [[maybe_unused]] static const bool ENGINE_JOIN(registered, __COUNTER__) = (__VA_ARGS__)

/// Makes a class creatable by name and clonable. Goes in its .cpp file, inside its namespace.
#define REGISTER_CLASS(Class) REGISTER_CLASS_AS(Class, #Class)
#define REGISTER_CLASS_AS(Class, name) AT_STARTUP(::engine::Classes::Register<Class>(name))
