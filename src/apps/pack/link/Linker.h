#pragma once

#include <vector>

#include "apps/pack/Cache.h"
#include "apps/pack/output/PackedAsset.h"

namespace pack {

/// Expands the trees, checks every field and name against the classes and the rest of the content, runs the scene steps
/// and gives the assets ordered by path. Those of the library can be referred to and extended, but are not packed.
std::vector<PackedAsset> Link(const Products& products, const Products& library, const Scope& constants, Cache& cache,
                              Problems& problems);

}  // namespace pack
