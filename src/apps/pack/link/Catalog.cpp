/*
 * Indexes every product by the key of its path, so that the linker can ask what a name refers to.
 * AddAll gathers one set of products on its own, finding clashes within it, and then puts the
 * result in front of what is already indexed. Lookups therefore meet the newest item first.
 */
#include "apps/pack/link/Catalog.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/scene/AssetArchive.h"

namespace pack {
namespace {

using engine::AssetArchive;

// Stands in for the class of an abstract tree, so Has does not find it as a prefab, while Tree
// still does.
constexpr const char* kAbstract = "template";

}  // namespace

Catalog::Catalog(const Products& own, const Products& library, Problems& problems) {
    // A library that was itself laid over another lists the names that they share twice.
    Problems ignored;
    // The library has to go in first, because each later call puts its items in front.
    AddAll(library, ignored);
    AddAll(own, problems);
}

void Catalog::AddAll(const Products& products, Problems& problems) {
    // Kept apart from items_, so a name that both sets define is hidden, not reported as a
    // duplicate.
    Items added;
    for (const AssetSource& asset : products.assets) {
        Add(added, asset.path, {asset.className, asset.fields.Where()}, problems);
    }
    for (const RecordSource& record : products.records) {
        Add(added, record.path, {"TextAsset", record.fields.Where()}, problems);
    }
    for (const TreeSource& tree : products.trees) {
        Add(added, tree.path, {tree.IsAbstract() ? kAbstract : tree.ClassName(), tree.definition.Where(), &tree},
            problems);
    }
    // Follows the other products, because an alias looks up its target in `added`. It can name
    // another alias only if that one is listed earlier.
    for (const Alias& alias : products.aliases) {
        std::string key = AssetArchive::Key(alias.target);
        // A copy, because an alias whose path has the same key as its target would grow the very
        // vector being read.
        std::vector<Item> targets = added.contains(key) ? added[key] : std::vector<Item>();
        if (targets.empty()) problems.Add(alias.place, fmt::format("unknown asset \"{}\"", alias.target));
        for (const Item& target : targets)
            Add(added, alias.path, {target.className, alias.place, target.tree}, problems);
    }
    // Whatever came last hides what came before.
    for (const auto& [key, items] : added) items_[key].insert(items_[key].begin(), items.rbegin(), items.rend());
    for (const Symbol& symbol : products.offered) offered_.emplace(symbol.kind, symbol.name);
}

void Catalog::Add(Items& items, const std::string& path, const Item& item, Problems& problems) {
    if (path.empty() || path.find_first_of("\t\n") != std::string::npos) {
        problems.Add(item.place, fmt::format("\"{}\" cannot be the path of an asset", path));
    }
    std::vector<Item>& others = items[AssetArchive::Key(path)];
    for (const Item& other : others) {
        // Different classes may share a path, but two trees may not, even if one is abstract,
        // since `extends` names a tree by path alone.
        if (other.className != item.className && !(other.tree && item.tree)) continue;
        problems.Add(item.place, fmt::format("\"{}\" is defined at {} already", path, other.place.ToString()));
    }
    others.push_back(item);
}

// The span points into the catalog and is empty for an unknown path.
std::span<const Catalog::Item> Catalog::At(std::string_view path) const {
    auto items = items_.find(AssetArchive::Key(path));
    return items != items_.end() ? items->second : std::span<const Item>();
}

const TreeSource* Catalog::Tree(std::string_view path) const {
    for (const Item& item : At(path)) {
        if (item.tree) return item.tree;
    }
    return nullptr;
}

bool Catalog::Has(const Symbol& symbol) const {
    // Offered names must match exactly, while paths are compared by their archive key.
    return offered_.contains({symbol.kind, symbol.name}) ||
           std::ranges::count(At(symbol.name), symbol.kind, &Item::className) > 0;
}

}  // namespace pack
