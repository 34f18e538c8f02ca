#pragma once

#include <functional>
#include <memory>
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

/// Where the described fields of one class lie in its objects, so that copying many objects of it need not describe
/// each of them: effects are copied by the hundred in a volley, and a particle system alone has some forty fields.
class FieldLayout {
public:
    /// Learnt from an object and a new one of its class, each `size` bytes. Null unless every field of each lies
    /// inside the object, at the same place and of the same type in both, which is the case for fields that are
    /// members.
    static std::shared_ptr<const FieldLayout> Learn(Object& from, Object& to, size_t size);

    /// What CopyFields(from, to, remap) does, for two objects of the class that it was learnt from.
    void Copy(Object& from, Object& to, const Remap& remap) const;

    bool operator==(const FieldLayout& other) const = default;

private:
    struct Place {
        /// From the object's address as an `Object`.
        ptrdiff_t offset = 0;
        const Type* type = nullptr;
        /// Whether the field may hold a reference, so that the copy must be made independent of the source.
        bool detaches = false;

        bool operator==(const Place& other) const = default;
    };

    std::vector<Place> places_;
};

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
