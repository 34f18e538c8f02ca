#pragma once

#include <set>

#include "apps/pack/output/PackedAsset.h"
#include "engine/scene/AssetArchive.h"

namespace pack {

/// The index and bodies of an archive of some assets.
struct ArchivePlan {
    ArchivePlan(const AssetList& assets, const std::set<std::string>& dependencies);

    engine::AssetArchive::Index index;
    std::vector<std::shared_ptr<const std::string>> bodies;
};

}  // namespace pack
