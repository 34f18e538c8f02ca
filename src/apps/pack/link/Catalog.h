#pragma once

#include <functional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "apps/pack/Products.h"
#include "apps/pack/source/Problems.h"

namespace pack {

/// Every name that content can refer to. It points into the products, which must outlive it.
class Catalog {
public:
    struct Item {
        std::string className;
        Place place;
        const TreeSource* tree = nullptr;
    };

    /// Refuses a name that `own` defines twice. Its names hide those of the library.
    Catalog(const Products& own, const Products& library, Problems& problems);

    /// What is at a path, one item for each kind.
    std::span<const Item> At(std::string_view path) const;
    /// The tree that `extends` means by a path, abstract or not.
    const TreeSource* Tree(std::string_view path) const;
    bool Has(const Symbol& symbol) const;

private:
    using Items = std::unordered_map<std::string, std::vector<Item>>;

    void AddAll(const Products& products, Problems& problems);
    void Add(Items& items, const std::string& path, const Item& item, Problems& problems);

    Items items_;
    std::set<std::pair<std::string, std::string>> offered_;
};

}  // namespace pack
