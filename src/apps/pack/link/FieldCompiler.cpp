/*
 * Compiles written YAML into JSON by walking the field types. CompileFields matches members to
 * fields, and Compile picks a method by the kind of type, which may lead back to CompileFields for
 * records and owned objects. The `value` passed along is scratch storage, used to describe records
 * and to test whether a value can be read; the result is the returned JSON. References found on
 * the way are added to the asset, and subclasses override how scene references and omitted fields
 * are handled.
 */
#include "apps/pack/link/FieldCompiler.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/base/TextKey.h"
#include "engine/scene/Asset.h"
#include "engine/scene/AssetArchive.h"
#include "engine/scene/Component.h"

namespace pack {
namespace {

using namespace engine;

constexpr const char* kClassKey = "class";

// Returns a reference into `fields`, not a copy, because the caller works out the field's index
// from its address.
const Field& FieldFor(const Fields& fields, const Yaml& member, std::string_view owner) {
    if (member.Key() == Node::Component::kFirstField && fields.Count() > 0) return fields[0];
    if (const Field* field = fields.Find(member.Key())) return *field;
    std::vector<std::string_view> names;
    for (const Field& field : fields) names.push_back(field.name);
    throw ContentError(member.KeyPlace(), fmt::format("{} has no field \"{}\"; it has {}", owner, member.Key(),
                                                      names.empty() ? "none" : fmt::to_string(fmt::join(names, ", "))));
}

// The JSON holds the enumerator's number, not its name.
Json CompileEnum(const EnumInfo& info, const Yaml& written) {
    if (std::optional<int> value = info.TryParse(written.Text())) return *value;
    written.Fail(fmt::format("{} has no enumerator \"{}\"", info.Name(), written.Text()));
}

}  // namespace

const ReferenceType* AsSceneReference(const Type& type) {
    if (type.kind != Type::Kind::Reference) return nullptr;
    const auto& reference = static_cast<const ReferenceType&>(type);
    return reference.How() == Referenced::Scene ? &reference : nullptr;
}

std::string ShortName(const std::type_info& type) {
    std::string name = TypeName(type);
    // Without a colon, rfind gives npos, adding 1 wraps to 0, and the whole name is kept.
    return name.substr(name.rfind(':') + 1);
}

bool FieldCompiler::Try(Place place, const std::function<void()>& work) {
    return context_.problems.Try(place, work, asset_.path);
}

Json FieldCompiler::CompileFields(const Fields& fields, const Yaml& written, std::string_view owner) {
    Json json = Json::Object();
    std::vector<bool> given(fields.Count());
    for (const Yaml& member : written.Members()) {
        // Each member is tried separately, so one bad field is recorded and the others are still
        // compiled.
        Try(member.Where(), [&] {
            const Field& field = FieldFor(fields, member, owner);
            // Marked before the value is compiled, so that a field with a bad value is not also
            // treated as omitted.
            given[&field - &fields[0]] = true;
            json.Set(field.name, Compile(*field.type, field.value, member));
        });
    }
    for (int i = 0; i < fields.Count(); ++i) {
        if (given[i]) continue;
        Json value = CompileOmitted(fields[i], owner, written.Where());
        // Null means that nothing is to be written, so the key is left out of the JSON.
        if (!value.IsNull()) json.Set(fields[i].name, std::move(value));
    }
    return json;
}

Json FieldCompiler::Compile(const Type& type, void* value, const Yaml& written) {
    switch (type.kind) {
        case Type::Kind::Coded: return CompileCoded(static_cast<const CodedType&>(type), value, written);
        case Type::Kind::Enum: return CompileEnum(static_cast<const EnumType&>(type).Info(), written);
        case Type::Kind::Sequence: return CompileSequence(static_cast<const SequenceType&>(type), value, written);
        case Type::Kind::Map: return CompileMap(static_cast<const MapType&>(type), value, written);
        case Type::Kind::Record: {
            if (written.IsNull()) return {};
            Fields fields;
            // The fields described here point into `value`, so nested members use the record's own
            // storage as scratch.
            static_cast<const RecordType&>(type).Describe(value, fields);
            return CompileFields(fields, written, ShortName(type.info));
        }
        case Type::Kind::Reference: break;
    }
    const auto& reference = static_cast<const ReferenceType&>(type);
    if (written.IsNull()) return {};
    if (reference.How() == Referenced::Owned) return CompileOwned(reference, written);
    if (reference.How() == Referenced::Asset) return CompileAssetReference(reference, written);
    return CompileSceneReference(reference, written);
}

Json FieldCompiler::CompileCoded(const CodedType& type, void* value, const Yaml& written) {
    if (type.Is<std::string>() || type.Is<TextKey>()) {
        // As it is written: 007 is not the number 7 here.
        std::string text = written.IsNull() ? "" : written.Text();
        // An empty key is allowed and means no text; any other must be known to the catalog.
        if (type.Is<TextKey>() && !text.empty() && !context_.catalog.Has({Symbol::kTextKey, text})) {
            written.Fail(fmt::format("unknown text key \"{}\"", text));
        }
        return text;
    }
    Json json = written.ToJson();
    try {
        // Read only to find out whether the type accepts the value. What is returned is the JSON
        // as written, not what was read.
        type.Read(value, json);
    } catch (const Error& error) {
        // A list item has no key, so its message goes out without a prefix.
        written.Fail(written.Key().empty() ? error.what() : fmt::format("{}: {}", written.Key(), error.what()));
    }
    return json;
}

Json FieldCompiler::CompileSequence(const SequenceType& type, void* value, const Yaml& written) {
    if (written.IsNull()) return {};
    // One element is enough, since it serves as scratch for every item in turn, and also for the
    // value of an optional.
    type.Reset(value, 1);
    // An optional is written as the bare value, without an array around it.
    if (type.IsOptional()) return Compile(type.Element(), type.At(value, 0), written);

    const ReferenceType* reference = AsSceneReference(type.Element());
    Json items = Json::Array();
    for (const Yaml& item : written.OneOrMany()) {
        Try(item.Where(), [&] {
            // Only a list of scene references treats '*' as a pattern, and one such item may add
            // several entries. In other lists it is an ordinary character.
            if (!reference || !item.Contains('*')) return items.Add(Compile(type.Element(), type.At(value, 0), item));
            Json matches = CompileSceneReferences(*reference, item);
            for (const Json& match : matches.Items()) items.Add(match);
        });
    }
    return items;
}

Json FieldCompiler::CompileMap(const MapType& type, void* value, const Yaml& written) {
    Json members = Json::Object();
    // The same storage may serve several items of a list, so entries left by an earlier item have
    // to go.
    type.Clear(value);
    for (const Yaml& member : written.Members()) {
        Try(member.KeyPlace(),
            [&] { members.Set(member.Key(), Compile(type.Element(), type.Insert(value, member.Key()), member)); });
    }
    return members;
}

Json FieldCompiler::CompileOwned(const ReferenceType& type, const Yaml& written) {
    const Yaml* className = written.Find(kClassKey);
    if (!className) {
        // Without a class, the declared type itself is created. If that yields no object, the
        // author has to name a class.
        Ref<Object> object = type.Create();
        if (!object) written.Fail(fmt::format("name the class of this {}", ShortName(type.Target())));
        return CompileFields(Fields::Of(*object), written, ShortName(type.Target()));
    }
    // Several classes can share a name, so the first whose object the reference accepts is taken.
    for (const Classes::Entry* entry : Classes::Named(className->Text())) {
        Ref<Object> object = entry->create();
        if (!type.Accepts(*object)) continue;
        // The class key is removed first, or it would be looked up as a field of the object. It is
        // put back below under the registered name.
        Json json = CompileFields(Fields::Of(*object), written.Without(kClassKey), entry->name);
        json.Set(kClassKey, entry->name);
        return json;
    }
    className->Fail(fmt::format("unknown {} class \"{}\"", ShortName(type.Target()), className->Text()));
}

Json FieldCompiler::CompileAssetReference(const ReferenceType& type, const Yaml& written) {
    // The comparison yields 0 or 1, so exactly one leading '@' is dropped: "@Icons/Key" becomes
    // "Icons/Key".
    std::string path = written.Text().substr(written.Text().starts_with('@'));
    for (const Catalog::Item& item : context_.catalog.At(path)) {
        const Samples::Sample* sample = context_.samples.Find<Asset>(item.className);
        // A path can hold items of several classes. Those without an asset sample, or whose sample
        // the reference does not accept, are passed over.
        if (!sample || !type.Accepts(*sample->object)) continue;
        // The class is recorded here because the JSON carries only the path.
        asset_.references.push_back({item.className, path, written.Where()});
        return path;
    }
    written.Fail(fmt::format("unknown {} \"{}\"", ShortName(type.Target()), path));
}

Json FieldCompiler::CompileSceneReference(const ReferenceType& type, const Yaml& written) {
    std::string path = written.Text().substr(written.Text().starts_with('@'));
    if (!context_.catalog.Has({AssetArchive::kPrefab, path})) written.Fail(fmt::format("unknown prefab \"{}\"", path));
    // The path alone is not enough: the root of the expanded tree must be, or have as a component,
    // the type that the field wants.
    if (FindPart(context_.expanded(*context_.catalog.Tree(path)), type) < 0) {
        written.Fail(fmt::format("the root of \"{}\" has no {}", path, ShortName(type.Target())));
    }
    asset_.references.push_back({AssetArchive::kPrefab, path, written.Where()});
    return path;
}

// Outside a tree there are no nodes for a pattern to match, so the base version refuses every one.
Json FieldCompiler::CompileSceneReferences(const ReferenceType&, const Yaml& written) {
    written.Fail("a pattern can only name nodes of a tree");
}

int FieldCompiler::FindPart(const Node& node, const ReferenceType& type) {
    const auto accepted = [&](const Samples::Sample* sample) { return sample && type.Accepts(*sample->object); };
    if (accepted(context_.samples.Find<Entity>(node.ClassName()))) return 0;
    for (size_t i = 0; i < node.components.size(); ++i) {
        // Shifted by one because 0 stands for the entity: with components Image and Button, a
        // reference to Button gives 2.
        if (accepted(context_.samples.Find<Component>(node.components[i].ClassName()))) return static_cast<int>(i) + 1;
    }
    return -1;
}

}  // namespace pack
