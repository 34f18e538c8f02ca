#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "apps/pack/output/PackedAsset.h"
#include "apps/pack/source/Problems.h"
#include "apps/pack/source/Yaml.h"

namespace pack {

/// Which assets ship with the game and which go into downloadable bundles.
struct BundlePlan {
    struct Bundle {
        AssetList assets;
        std::set<std::string> dependencies;
    };

    /// Applies the rules of bundles.yaml. The plan points into `assets`.
    static BundlePlan Make(const Yaml& rules, const std::vector<PackedAsset>& assets, Problems& problems);

    AssetList builtIn;
    /// By file name, such as "weapon/longbow".
    std::map<std::string, Bundle> bundles;
    /// The files of each category.
    std::map<std::string, std::set<std::string>> categories;
};

}  // namespace pack
