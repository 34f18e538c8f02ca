#pragma once

#include <functional>
#include <memory>

#include "apps/pack/Products.h"
#include "apps/pack/prefabs/Node.h"
#include "apps/pack/source/Problems.h"
#include "apps/pack/source/Scope.h"

namespace pack {

using TreeLookup = std::function<const TreeSource*(std::string_view path)>;

/// Works out `extends`, parameters, slots, overrides and repetition. Knows nothing of classes; runs on any thread.
std::unique_ptr<Node> ExpandTree(const TreeSource& tree, const TreeLookup& trees, const Scope& constants,
                                 Problems& problems);

}  // namespace pack
