/*
 * Opens bundles recursively from the platform's data folder and records in `dicABRelation` who
 * needs whom; `openBundles` stops repeats and cycles.
 */
#include "game/resources/bundles/MultiABMgr.h"

#include "game/resources/HUtils.h"

namespace game {

Ref<Bundle> MultiABMgr::LoadAssetBundle(const std::string& abPath) {
    if (openBundles.Contains(abPath)) return openBundles[abPath];
    const Ref<Bundle> bundle = Bundle::Open(HUtils::DataPathWithPlatform() + abPath);
    if (!bundle) return nullptr;

    // Entered before its dependencies, which may lead back to it.
    openBundles.Set(abPath, bundle);
    dicABRelation.GetOrAdd(abPath).dependencies = bundle->Dependencies();
    for (const std::string& dependency : bundle->Dependencies()) {
        // This reference is done with before the recursive call, which may itself add entries to
        // `dicABRelation`.
        List<std::string>& references = dicABRelation.GetOrAdd(dependency).references;
        if (!references.Contains(abPath)) references.Add(abPath);
        LoadAssetBundle(dependency);
    }
    return bundle;
}

void MultiABMgr::Dispose() {
    // The map is emptied, so a second call closes nothing; `dicABRelation` is kept.
    for (const auto& [path, bundle] : std::exchange(openBundles, {})) bundle->Close();
}

}  // namespace game
