#include "apps/pack/Products.h"

#include <algorithm>

#include "engine/scene/AssetArchive.h"

namespace pack {
namespace {

template <class T>
void MoveAll(std::vector<T>& from, std::vector<T>& to) {
    std::ranges::move(from, std::back_inserter(to));
}

}  // namespace

bool TreeSource::IsRequiredParameter(const Yaml& member) {
    return member.Key().starts_with('$') && member.IsScalar() && member.Text() == "required";
}

bool TreeSource::IsAbstract() const {
    if (!definition.IsMap()) return false;
    const Yaml* abstract = definition.Find("abstract");
    return (abstract && abstract->IsScalar() && abstract->Text() == "true") ||
           std::ranges::any_of(definition.Items(), IsRequiredParameter);
}

std::string TreeSource::ClassName() const {
    return kind == Kind::Scene ? engine::AssetArchive::kScene : engine::AssetArchive::kPrefab;
}

void Products::Append(Products other) {
    MoveAll(other.assets, assets);
    MoveAll(other.additions, additions);
    MoveAll(other.trees, trees);
    MoveAll(other.records, records);
    MoveAll(other.aliases, aliases);
    MoveAll(other.files, files);
    MoveAll(other.offered, offered);
    MoveAll(other.needed, needed);
}

}  // namespace pack
