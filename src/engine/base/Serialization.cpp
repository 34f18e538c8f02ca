/*
 * Reads, writes and copies objects through the fields they describe. Each operation switches on
 * the kind of a `Type` and recurses into elements, records and owned objects, with the value
 * itself passed as an untyped pointer. Reading adds the path of the field to any error on its way
 * out. Copying assigns a field first and then detaches it, so that owned objects are duplicated
 * and scene references redirected. `FieldLayout` does the same copy from remembered offsets,
 * without describing the objects again.
 */
#include "engine/base/Serialization.h"

#include <fmt/format.h>

#include "engine/base/Classes.h"

namespace engine {
namespace {

// Names the class of an owned object in its JSON. Strict reading lets it pass though it is no
// field.
constexpr std::string_view kClassMember = "class";

// The cast is unchecked: look at `type.kind` before choosing `Shape`.
template <class Shape>
const Shape& As(const Type& type) {
    return static_cast<const Shape&>(type);
}

Fields FieldsOf(const Type& record, void* value) {
    Fields fields;
    As<RecordType>(record).Describe(value, fields);
    return fields;
}

Ref<Object> CreateNamed(const ReferenceType& type, const std::string& name) {
    // Several classes may share a name, so each is tried by making an object; one that does not
    // fit is released at the end of its turn.
    for (const Classes::Entry* entry : Classes::Named(name)) {
        if (Ref<Object> object = entry->create(); type.Accepts(*object)) return object;
    }
    throw Error(fmt::format("no class \"{}\" derives from {}", name, TypeName(type.Target())));
}

// Gives null for an empty reference, a destroyed object or a reference that does not own its
// target.
Json WriteOwned(const ReferenceType& type, const Ref<Object>& object) {
    if (!object || type.How() != Referenced::Owned) return {};
    Object& record = *object;
    Json json = WriteJson(Fields::Of(record));
    // The class is named only where it differs from the declared one, which `ReadOwned` makes by
    // default.
    if (typeid(record) != type.Target()) json.Set(kClassMember, Classes::NameOf(record));
    return json;
}

Ref<Object> CopyOwned(const ReferenceType& type, Object& source, const Remap& remap) {
    const Classes::Entry* entry = Classes::Of(typeid(source));
    // An unregistered class can be copied only if it is exactly the declared one, since
    // `type.Create()` makes no other.
    if (!entry && typeid(source) != type.Target()) throw Error(TypeName(typeid(source)) + " lacks its REGISTER_CLASS");
    const Ref<Object> copy = entry ? entry->create() : type.Create();
    // `CopyFields` detaches in turn, so objects owned further down are copied as well.
    CopyFields(source, *copy, remap);
    return copy;
}

/// Makes a freshly assigned value independent of its source.
void Detach(const Type& type, void* value, const Remap& remap) {
    const auto detachElements = [&](const auto& container) {
        for (int index = 0; index < container.Count(value); ++index)
            Detach(container.Element(), container.At(value, index), remap);
    };
    switch (type.kind) {
        case Type::Kind::Coded:
        case Type::Kind::Enum: return;
        case Type::Kind::Sequence: return detachElements(As<SequenceType>(type));
        case Type::Kind::Map: return detachElements(As<MapType>(type));
        case Type::Kind::Record:
            for (const Field& field : FieldsOf(type, value)) Detach(*field.type, field.value, remap);
            return;
        case Type::Kind::Reference: break;
    }
    const auto& reference = As<ReferenceType>(type);
    const Ref<Object> target = reference.Get(value);
    // An empty reference, or one to a destroyed object, stays as it was assigned.
    if (!target) return;
    if (reference.How() == Referenced::Owned) reference.Set(value, CopyOwned(reference, *target, remap));
    // Without a `remap`, a scene reference keeps pointing at the source's target.
    if (reference.How() == Referenced::Scene && remap) reference.Set(value, remap(target));
}

/// Whether Detach may change a value of that type: only references, and what holds them, are made independent.
bool MayDetach(const Type& type, void* value) {
    // Goes by the element's type alone: a container that is empty now may hold references at a
    // later copy, and `FieldLayout` keeps the answer.
    const auto holds = [](const Type& element) {
        return element.kind != Type::Kind::Coded && element.kind != Type::Kind::Enum;
    };
    switch (type.kind) {
        case Type::Kind::Coded:
        case Type::Kind::Enum: return false;
        case Type::Kind::Sequence: return holds(As<SequenceType>(type).Element());
        case Type::Kind::Map: return holds(As<MapType>(type).Element());
        case Type::Kind::Record:
            for (const Field& field : FieldsOf(type, value)) {
                if (MayDetach(*field.type, field.value)) return true;
            }
            return false;
        case Type::Kind::Reference: break;
    }
    return true;
}

}  // namespace

// The base class is built first, so the message is joined from `path` before the parameter is
// moved into the member.
FieldError::FieldError(List<std::string> path, const std::string& problem)
    : Error(fmt::format("{}: {}", fmt::join(path, "."), problem)), path(std::move(path)), problem(problem) {}

void JsonReader::Read(const Type& type, void* value, const Json& json) {
    switch (type.kind) {
        case Type::Kind::Coded: return As<CodedType>(type).Read(value, json);
        case Type::Kind::Enum: {
            const auto& enumeration = As<EnumType>(type);
            return enumeration.Set(value, json.IsNumber() ? json.AsInt() : enumeration.Info().Parse(json.ToText()));
        }
        case Type::Kind::Record:
            // Null leaves a record as it was, whereas it empties a sequence, a map or a reference.
            if (!json.IsNull()) ReadFields(FieldsOf(type, value), json);
            return;
        case Type::Kind::Sequence: return ReadSequence(As<SequenceType>(type), value, json);
        case Type::Kind::Map: {
            const auto& map = As<MapType>(type);
            // Cleared first, so that the JSON replaces the entries instead of merging with them.
            map.Clear(value);
            if (json.IsNull()) return;
            for (const auto& [key, item] : json.Members()) ReadPart(key, map.Element(), map.Insert(value, key), item);
            return;
        }
        case Type::Kind::Reference: {
            const auto& reference = As<ReferenceType>(type);
            if (json.IsNull()) return reference.Set(value, nullptr);
            return reference.Set(
                value, reference.How() == Referenced::Owned ? ReadOwned(reference, json) : Resolve(reference, json));
        }
    }
}

// Walks the JSON and not the fields, so a field that the JSON leaves out keeps its present value.
void JsonReader::ReadFields(const Fields& fields, const Json& json) {
    for (const auto& [name, value] : json.Members()) {
        if (const Field* field = fields.Find(name)) {
            ReadPart(name, *field->type, field->value, value);
        } else if (strict && name != kClassMember) {
            throw FieldError({name}, "there is no such field");
        }
    }
}

// Null never gets here, as `Read` has already turned it into an empty reference.
Ref<Object> JsonReader::Resolve(const ReferenceType& type, const Json&) {
    throw Error(fmt::format("a {} cannot be named here", TypeName(type.Target())));
}

// Builds the path from the inside out: an error at `size` in item 2 of `items` grows from `size`
// to `2.size` to `items.2.size`.
void JsonReader::ReadPart(std::string_view step, const Type& type, void* value, const Json& json) {
    try {
        Read(type, value, json);
    } catch (FieldError& inner) {
        inner.path.Insert(0, std::string(step));
        // A new error is thrown because the message is put together in the constructor.
        throw FieldError(inner.path, inner.problem);
    } catch (const Error& error) {
        throw FieldError({std::string(step)}, error.what());
    }
}

void JsonReader::ReadSequence(const SequenceType& type, void* value, const Json& json) {
    if (json.IsNull()) return type.Reset(value, 0);
    // An optional is a sequence of none or one, written without an array. Its element is read
    // directly, so no index appears in the path.
    if (type.IsOptional()) {
        type.Reset(value, 1);
        return Read(type.Element(), type.At(value, 0), json);
    }
    const int count = static_cast<int>(json.Items().size());
    type.Reset(value, count);
    for (int index = 0; index < count; ++index)
        ReadPart(std::to_string(index), type.Element(), type.At(value, index), json[index]);
}

Ref<Object> JsonReader::ReadOwned(const ReferenceType& type, const Json& json) {
    const Json* className = json.Find(kClassMember);
    // The declared class may be one that cannot be made by itself; an empty result then asks for a
    // class name.
    const Ref<Object> object = className ? CreateNamed(type, className->AsString()) : type.Create();
    if (!object) throw Error(fmt::format("name the \"class\" of this {}", TypeName(type.Target())));
    ReadFields(Fields::Of(*object), json);
    return object;
}

Json WriteJson(const Type& type, const void* constValue) {
    // Describe hands out mutable fields; nothing here writes to them.
    void* value = const_cast<void*>(constValue);
    switch (type.kind) {
        case Type::Kind::Coded: return As<CodedType>(type).Write(value);
        case Type::Kind::Enum: return As<EnumType>(type).Get(value);
        case Type::Kind::Record: return WriteJson(FieldsOf(type, value));
        case Type::Kind::Reference: return WriteOwned(As<ReferenceType>(type), As<ReferenceType>(type).Get(value));
        case Type::Kind::Sequence: {
            const auto& sequence = As<SequenceType>(type);
            Json items = Json::Array();
            for (int index = 0; index < sequence.Count(value); ++index)
                items.Add(WriteJson(sequence.Element(), sequence.At(value, index)));
            if (!sequence.IsOptional()) return items;
            // Mirrors `ReadSequence`: the bare element, or null when there is none.
            return items.Count() ? items[0] : Json();
        }
        case Type::Kind::Map: break;
    }
    const auto& map = As<MapType>(type);
    Json members = Json::Object();
    for (int index = 0; index < map.Count(value); ++index)
        members.Set(map.KeyAt(value, index), WriteJson(map.Element(), map.At(value, index)));
    return members;
}

Json WriteJson(const Fields& fields) {
    Json json = Json::Object();
    for (const Field& field : fields) json.Set(field.name, WriteJson(*field.type, field.value));
    return json;
}

// Pairs the fields by position, so both objects must describe the same fields in the same order.
void CopyFields(Object& from, Object& to, const Remap& remap) {
    const Fields sources = Fields::Of(from);
    int index = 0;
    for (const Field& field : Fields::Of(to)) {
        field.type->Assign(field.value, sources[index++].value);
        // After the assignment both objects refer to the same owned targets; this gives `to` its
        // own.
        Detach(*field.type, field.value, remap);
    }
}

// Returns a layout only if every field has the same type and the same offset in both objects and
// lies within their `size` bytes; otherwise null.
std::shared_ptr<const FieldLayout> FieldLayout::Learn(Object& from, Object& to, size_t size) {
    const Fields sources = Fields::Of(from);
    const Fields targets = Fields::Of(to);
    if (size == 0 || sources.Count() != targets.Count()) return nullptr;
    // This cast finds the start of the whole object, which `size` is measured from. Offsets count
    // from the `Object` part instead, as that is the address `Copy` receives.
    const auto* fromStart = static_cast<const std::byte*>(dynamic_cast<const void*>(&from));
    const auto* toStart = static_cast<const std::byte*>(dynamic_cast<const void*>(&to));
    const auto* fromBase = reinterpret_cast<const std::byte*>(&from);
    const auto* toBase = reinterpret_cast<const std::byte*>(&to);
    const auto inside = [size](const void* field, const std::byte* start) {
        const auto* place = static_cast<const std::byte*>(field);
        return place >= start && place < start + size;
    };
    auto layout = std::make_shared<FieldLayout>();
    layout->places_.reserve(static_cast<size_t>(targets.Count()));
    for (int index = 0; index < targets.Count(); ++index) {
        const Field& source = sources[index];
        const Field& target = targets[index];
        const ptrdiff_t offset = static_cast<const std::byte*>(target.value) - toBase;
        // A value kept outside the object, as on the heap, has no offset that would hold for
        // another object.
        if (source.type != target.type || !inside(source.value, fromStart) || !inside(target.value, toStart) ||
            static_cast<const std::byte*>(source.value) - fromBase != offset)
            return nullptr;
        layout->places_.push_back({offset, target.type, MayDetach(*target.type, target.value)});
    }
    return layout;
}

// Checks nothing, so both objects must be of the class that the layout was learned from.
void FieldLayout::Copy(Object& from, Object& to, const Remap& remap) const {
    auto* const fromBase = reinterpret_cast<std::byte*>(&from);
    auto* const toBase = reinterpret_cast<std::byte*>(&to);
    for (const Place& place : places_) {
        void* const value = toBase + place.offset;
        place.type->Assign(value, fromBase + place.offset);
        // Plain values skip the walk through `Detach`.
        if (place.detaches) Detach(*place.type, value, remap);
    }
}

}  // namespace engine
