#pragma once

#include <string>
#include <vector>

#include "apps/pack/link/Catalog.h"
#include "apps/pack/link/Samples.h"
#include "apps/pack/output/PackedAsset.h"
#include "apps/pack/prefabs/Node.h"

namespace pack {

/// What the compilers of all assets share.
struct LinkContext {
    /// The expanded form of a tree.
    std::function<Node&(const TreeSource&)> expanded;
    const Catalog& catalog;
    Samples& samples;
    Problems& problems;
};

/// Checks the written fields of one asset against their types and turns them into the JSON that the game reads.
/// Records every problem and carries on.
class FieldCompiler {
public:
    FieldCompiler(LinkContext& context, PackedAsset& asset) : context_(context), asset_(asset) {}
    virtual ~FieldCompiler() = default;

    /// `owner` names the class in errors.
    engine::Json CompileFields(const engine::Fields& fields, const Yaml& written, std::string_view owner);

protected:
    /// A reference to an entity or component. Outside a tree it can only be the path of a prefab.
    virtual engine::Json CompileSceneReference(const engine::ReferenceType& type, const Yaml& written);
    /// A list of them, written as one pattern.
    virtual engine::Json CompileSceneReferences(const engine::ReferenceType& type, const Yaml& written);
    /// The value of a field that is not written; null to leave it alone.
    virtual engine::Json CompileOmitted(const engine::Field& field, std::string_view owner, Place place) { return {}; }

    /// The position of the first part of the node that is of the type: 0 for the entity, then its components; or -1.
    int FindPart(const Node& node, const engine::ReferenceType& type);
    bool Try(Place place, const std::function<void()>& work);

    LinkContext& context_;

private:
    engine::Json Compile(const engine::Type& type, void* value, const Yaml& written);
    engine::Json CompileCoded(const engine::CodedType& type, void* value, const Yaml& written);
    engine::Json CompileSequence(const engine::SequenceType& type, void* value, const Yaml& written);
    engine::Json CompileMap(const engine::MapType& type, void* value, const Yaml& written);
    engine::Json CompileOwned(const engine::ReferenceType& type, const Yaml& written);
    engine::Json CompileAssetReference(const engine::ReferenceType& type, const Yaml& written);

    PackedAsset& asset_;
};

/// The type as a reference to an entity or component, or null when it is something else.
const engine::ReferenceType* AsSceneReference(const engine::Type& type);
/// A type's name without its namespace.
std::string ShortName(const std::type_info& type);

}  // namespace pack
