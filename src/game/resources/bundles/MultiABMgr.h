#pragma once

#include "engine/scene/Assets.h"
#include "game/Prelude.h"

namespace game {

/// What one bundle needs, and what needs it.
struct ABRelation {
    List<std::string> dependencies;
    List<std::string> references;
};

/// Opens a bundle together with all that it depends on, each of them once.
class MultiABMgr : public Object {
public:
    /// By bundle path.
    OrderedMap<std::string, ABRelation> dicABRelation;

    /// Empty when the bundle is missing or damaged.
    Ref<Bundle> LoadAssetBundle(const std::string& abPath);
    /// Closes them all. What was loaded from them stays.
    void Dispose();

private:
    OrderedMap<std::string, Ref<Bundle>> openBundles;
};

}  // namespace game
