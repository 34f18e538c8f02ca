#pragma once

#include <functional>
#include <string>

#include "engine/base/Error.h"
#include "engine/base/Fields.h"
#include "engine/base/Json.h"

namespace engine {

/// A value that does not fit its field.
class FieldError : public Error {
public:
    FieldError(List<std::string> path, const std::string& problem);

    /// Member names and list indices from the outermost field inwards.
    List<std::string> path;
    std::string problem;
};

/// Fills reflected values from JSON. Members that the JSON leaves out keep their values. An enumeration reads a name
/// or a number; an owned record may name a registered subclass in the member "class". Throws `FieldError`.
class JsonReader {
public:
    /// Whether a member without a field is an error rather than ignored.
    bool strict = false;

    virtual ~JsonReader() = default;

    void Read(const Type& type, void* value, const Json& json);
    void ReadFields(const Fields& fields, const Json& json);

protected:
    /// Finds the asset, entity or component that non-null `json` names. Plain JSON has none, so this throws.
    virtual Ref<Object> Resolve(const ReferenceType& type, const Json& json);

private:
    void ReadPart(std::string_view step, const Type& type, void* value, const Json& json);
    void ReadSequence(const SequenceType& type, void* value, const Json& json);
    Ref<Object> ReadOwned(const ReferenceType& type, const Json& json);
};

/// Enumerations are written as numbers; references to assets and to the scene as null.
Json WriteJson(const Type& type, const void* value);
Json WriteJson(const Fields& fields);

/// Gives the replacement for an entity or component that a copied field refers to.
using Remap = std::function<Ref<Object>(const Ref<Object>&)>;

/// Copies the described fields between two objects of one class. Owned records are copied too, assets are shared.
void CopyFields(Object& from, Object& to, const Remap& remap = {});

/// Any reflectable value, record or object as JSON.
template <class T>
Json ToJson(const T& value) {
    if constexpr (std::is_base_of_v<Object, T>) {
        return WriteJson(Fields::Of(const_cast<T&>(value)));
    } else {
        return WriteJson(TypeOf<T>(), &value);
    }
}

/// Any reflectable value from JSON; for an object ask for its `Ref`.
template <class T>
T FromJson(const Json& json) {
    T value{};
    JsonReader().Read(TypeOf<T>(), &value, json);
    return value;
}

/// A new object of exactly class `T` with the same described fields.
template <class T>
Ref<T> Clone(const Ref<T>& source) {
    const Ref<T> copy = New<T>();
    CopyFields(*source, *copy);
    return copy;
}

}  // namespace engine
