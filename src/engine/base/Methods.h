#pragma once

#include <functional>
#include <string_view>
#include <type_traits>

#include "engine/base/Serialization.h"

namespace engine {

/// The methods that content may call by name: clip events, timeline signals and layout events. Such a method takes
/// nothing or one reflectable value.
class Methods {
public:
    /// Calls the method of that name; false when the object has none.
    static bool Call(Object& object, std::string_view name, const Json& argument = {});
    static bool Has(Object& object, std::string_view name);

    template <class Self, class Class, class Result>
    void Add(std::string_view name, Self* self, Result (Class::*method)()) {
        if (name == wanted_) found_ = [=](const Json&) { (self->*method)(); };
    }

    template <class Self, class Class, class Result, class Parameter>
    void Add(std::string_view name, Self* self, Result (Class::*method)(Parameter)) {
        using Plain = std::remove_cvref_t<Parameter>;
        if (name != wanted_) return;
        found_ = [=](const Json& argument) {
            (self->*method)(argument.IsNull() ? Plain{} : FromJson<Plain>(argument));
        };
    }

private:
    Methods(Object& object, std::string_view wanted) : wanted_(wanted) { object.DescribeMethods(*this); }

    std::string_view wanted_;
    std::function<void(const Json&)> found_;
};

inline bool Methods::Call(Object& object, std::string_view name, const Json& argument) {
    const Methods methods(object, name);
    if (methods.found_) methods.found_(argument);
    return methods.found_ != nullptr;
}

inline bool Methods::Has(Object& object, std::string_view name) { return Methods(object, name).found_ != nullptr; }

}  // namespace engine

/// Inside `DescribeMethods(Methods& methods)`: lists a method under its own name.
#define METHOD(name) methods.Add(#name, this, &std::remove_pointer_t<decltype(this)>::name)
