#pragma once

#include <memory>
#include <string>
#include <vector>

#include "apps/pack/source/Place.h"

namespace pack {

/// An asset in the form that the game reads.
struct PackedAsset {
    struct Reference {
        std::string className;
        std::string path;
        Place place;
    };

    std::string path;
    std::string className;
    Place place;
    /// Shared with its aliases.
    std::shared_ptr<const std::string> bytes;
    std::vector<Reference> references;
};

using AssetList = std::vector<const PackedAsset*>;

}  // namespace pack
