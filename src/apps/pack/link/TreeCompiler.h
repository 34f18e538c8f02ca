#pragma once

#include <unordered_map>

#include "apps/pack/link/FieldCompiler.h"

namespace pack {

/// Turns an expanded tree into the list of parts that the engine builds it from, binding references on the way.
class TreeCompiler : public FieldCompiler {
public:
    using FieldCompiler::FieldCompiler;

    engine::Json CompileTree(Node& root);

private:
    void Number(Node& node);
    engine::Json CompileEntity(const Node& node);
    engine::Json CompileComponent(const Node::Component& component);

    engine::Json CompileSceneReference(const engine::ReferenceType& type, const Yaml& written) override;
    engine::Json CompileSceneReferences(const engine::ReferenceType& type, const Yaml& written) override;
    engine::Json CompileOmitted(const engine::Field& field, std::string_view owner, Place place) override;

    /// The numbers of the parts that a written path means. Never empty.
    std::vector<int> Resolve(const engine::ReferenceType& type, const Yaml& written);
    std::vector<int> PartsOf(const std::vector<Node*>& nodes, const engine::ReferenceType& type);
    std::vector<Node*> NodesNamedAfter(std::string_view fieldName);

    std::vector<Node*> nodes_;
    /// The part number of each entity; its components follow it.
    std::unordered_map<const Node*, int> numbers_;
    int partCount_ = 0;
    Node* current_ = nullptr;
};

}  // namespace pack
