/*
 * Flattens an expanded tree into an array of entity and component parts that refer to each other
 * by number. Number first gives each part its place, so that references can point forward as well
 * as back; then the parts are compiled in the same order. While a node is compiled, current_ marks
 * where written paths and omitted reference fields start their search. A part that fails is
 * reported through Try and left out, so positions match the numbers only when all parts compile.
 */
#include "apps/pack/link/TreeCompiler.h"

#include <fmt/format.h>

#include "apps/pack/source/Pattern.h"
#include "engine/scene/Component.h"

namespace pack {
namespace {

using namespace engine;

constexpr const char* kEnabledKey = "enabled";

// "m_speed" and "_speed" both become "speed".
std::string_view WithoutPrefix(std::string_view name) {
    return name.substr(name.starts_with("m_") ? 2 : name.starts_with('_') ? 1 : 0);
}

bool SameName(std::string_view a, std::string_view b) { return Matches(WithoutPrefix(a), WithoutPrefix(b)); }

// Null for an optional list, so CompileOmitted leaves such a list empty without a search or a
// problem.
const ReferenceType* AsSceneReferenceList(const Type& type) {
    if (type.kind != Type::Kind::Sequence) return nullptr;
    const auto& sequence = static_cast<const SequenceType&>(type);
    return sequence.IsOptional() ? nullptr : AsSceneReference(sequence.Element());
}

Json ToArray(const std::vector<int>& numbers) { return Json::Array({numbers.begin(), numbers.end()}); }

}  // namespace

// Call once per object, as nodes_ and partCount_ are not reset.
Json TreeCompiler::CompileTree(Node& root) {
    Number(root);
    Json parts = Json::Array();
    for (Node* node : nodes_) {
        current_ = node;
        Try(node->place, [&] { parts.Add(CompileEntity(*node)); });
        for (const Node::Component& component : node->components) {
            Try(component.place, [&] { parts.Add(CompileComponent(component)); });
        }
    }
    return parts;
}

// Numbers depth first. A root with two components takes 0 to 2, and its first child then gets 3.
// CompileTree must add the parts in this same order.
void TreeCompiler::Number(Node& node) {
    nodes_.push_back(&node);
    numbers_[&node] = partCount_;
    partCount_ += 1 + static_cast<int>(node.components.size());
    for (Node& child : node.children) Number(child);
}

Json TreeCompiler::CompileEntity(const Node& node) {
    const std::string& className = node.ClassName();
    const Samples::Sample& sample = context_.samples.Get<Entity>(className, "node class", node.ClassPlace());
    Json part = Json::Object({{"class", className}});
    if (node.parent) part.Set("parent", numbers_.at(node.parent));
    // Set returns the stored object, so the name added below ends up inside the part.
    Json& fields = part.Set("fields", CompileFields(sample.fields, node.fields, className));
    // A root without a name takes the one by which it is loaded, which may be an alias.
    if (!node.name.empty()) fields.Set("name", node.name);
    return part;
}

Json TreeCompiler::CompileComponent(const Node::Component& component) {
    std::string className = component.ClassName();
    const Samples::Sample& sample = context_.samples.Get<Component>(className, "component", component.place);
    Json part = Json::Object({{"class", className}, {"entity", numbers_.at(current_)}});
    // "enabled" is lifted out to the part itself, unless the class describes a field of that name,
    // which then gets the value.
    const Yaml* enabled = sample.fields.Find(kEnabledKey) ? nullptr : component.fields.Find(kEnabledKey);
    if (enabled) part.Set(kEnabledKey, enabled->Bool());
    part.Set("fields", enabled ? CompileFields(sample.fields, component.fields.Without(kEnabledKey), className)
                               : CompileFields(sample.fields, component.fields, className));
    return part;
}

Json TreeCompiler::CompileSceneReference(const ReferenceType& type, const Yaml& written) {
    if (written.Text().starts_with('@')) return FieldCompiler::CompileSceneReference(type, written);
    // Resolve throws rather than return nothing, so there is a front.
    return Resolve(type, written).front();
}

Json TreeCompiler::CompileSceneReferences(const ReferenceType& type, const Yaml& written) {
    return ToArray(Resolve(type, written));
}

// Looks from the current node outwards: its own subtree first, then that of each ancestor, until a
// path leads to a node with a fitting part. A node that fits the path but lacks the part does not
// end the search; it only changes the error message. Paths that begin with "." or "/" are followed
// from the current node alone.
std::vector<int> TreeCompiler::Resolve(const ReferenceType& type, const Yaml& written) {
    const std::string& path = written.Text();
    bool anchored = path.starts_with('.') || path.starts_with('/');
    bool nodeExists = false;
    for (Node* around = current_; around; around = anchored ? nullptr : around->parent) {
        for (Node* start : anchored ? std::vector{around} : around->ByDistance()) {
            std::vector<Node*> nodes = start->Follow(path);
            nodeExists |= !nodes.empty();
            if (std::vector<int> parts = PartsOf(nodes, type); !parts.empty()) return parts;
        }
    }
    throw ContentError(written.Where(),
                       nodeExists ? fmt::format("the node \"{}\" has no {}", path, ShortName(type.Target()))
                                  : fmt::format("there is no node \"{}\"", path),
                       true);
}

// Binds a reference that was not written by the field's name. Types other than records and scene
// references give null.
Json TreeCompiler::CompileOmitted(const Field& field, std::string_view owner, Place place) {
    if (field.type->kind == Type::Kind::Record) {
        Fields inner;
        static_cast<const RecordType&>(*field.type).Describe(field.value, inner);
        if (field.optional) inner.MakeOptional(0);
        // An empty map leaves every inner field unwritten, so references inside the record are
        // bound by name too.
        Json bound = CompileFields(inner, Yaml::Map(place), owner);
        return bound.Count() > 0 ? bound : Json();
    }
    const ReferenceType* single = AsSceneReference(*field.type);
    const ReferenceType* type = single ? single : AsSceneReferenceList(*field.type);
    if (!type) return {};

    std::vector<Node*> candidates = NodesNamedAfter(field.name);
    // As a last resort a field named after its type, such as "m_Body" for a Body, may mean the
    // current node.
    if (single && SameName(field.name, ShortName(type->Target()))) candidates.push_back(current_);
    for (Node* candidate : candidates) {
        std::vector<int> parts = PartsOf(candidate->Follow(single ? "." : "*"), *type);
        if (!parts.empty()) return single ? Json(parts.front()) : ToArray(parts);
    }
    if (!field.optional) {
        // Thrown and caught on the spot, so the remaining fields are still checked.
        Try(place, [&] {
            throw ContentError(
                place,
                fmt::format("{}.{} is unbound: no descendant \"{}\" has {} {}; name one, or write ~", owner, field.name,
                            WithoutPrefix(field.name), single ? "a" : "children with a", ShortName(type->Target())),
                true);
        });
    }
    return {};
}

// FindPart counts from the entity, so part 1 of a node numbered 3 is part 4 of the tree. Nodes
// without a fitting part are skipped, and each node gives at most one.
std::vector<int> TreeCompiler::PartsOf(const std::vector<Node*>& nodes, const ReferenceType& type) {
    std::vector<int> parts;
    for (const Node* node : nodes) {
        if (int part = FindPart(*node, type); part >= 0) parts.push_back(numbers_.at(node) + part);
    }
    return parts;
}

std::vector<Node*> TreeCompiler::NodesNamedAfter(std::string_view fieldName) {
    std::vector<Node*> nodes = current_->ByDistance();
    std::erase_if(nodes, [&](const Node* node) { return !SameName(fieldName, node->name); });
    // The node itself counts only after its descendants.
    if (!nodes.empty() && nodes.front() == current_) std::ranges::rotate(nodes, nodes.begin() + 1);
    return nodes;
}

}  // namespace pack
