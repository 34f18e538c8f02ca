/*
 * Turns an asset name into a loaded object by way of its `ResourceData` row. `ResInit` has to fill
 * the rows first; `LoadAsset` then answers from `assetDic` or starts `Fetch`, which tries the
 * built-in assets and after them the row's bundle through `LoadBundled`.
 */
#include "game/resources/bundles/ResourceTable.h"

#include "game/core/GameDebug.h"
#include "game/data/tables/CampaignTables.h"
#include "game/resources/bundles/MultiABMgr.h"

namespace game {
namespace {

/// A prefab or any other asset, from `Assets::Find` or a bundle.
Ref<Object> EitherOf(const Ref<Entity>& prefab, const Ref<Asset>& asset) {
    return prefab ? Ref<Object>(prefab) : Ref<Object>(asset);
}

Ref<Object> LoadBundled(const ResourceData& row) {
    // A row needs both a chapter and a path to be looked for in a bundle.
    if (row.chapter.empty() || row.abPath.empty()) return nullptr;
    // A fresh manager for each load keeps `Dispose` from closing bundles that another load has
    // opened.
    const Ref<MultiABMgr> bundles = New<MultiABMgr>();
    const Ref<Bundle> bundle = bundles->LoadAssetBundle(row.abPath);
    if (!bundle) return nullptr;
    // Loaded before `Dispose`, while the bundle is still open. An entity wins over another asset
    // of the same name; with neither, the result is empty.
    const Ref<Object> asset = EitherOf(bundle->Load<Entity>(row.assetName), bundle->Load<Asset>(row.assetName));
    bundles->Dispose();
    return asset;
}

}  // namespace

void ResourceTable::ResInit(const List<Ref<ResourceData>>& rows) {
    for (const Ref<ResourceData>& row : rows) {
        if (!resourceDatas.Contains(row->assetName)) resourceDatas.Set(row->assetName, row);
    }
}

Ref<ResourceData> ResourceTable::GetAssetInfoByAssetName(const std::string& assetName) const {
    return resourceDatas.GetOr(assetName);
}

Ref<ResourceData> ResourceTable::GetAssetInfoByAssetPath(const std::string& assetPath) const {
    // Searches row by row, as the map is keyed by asset name; the first row with the path is
    // returned.
    return resourceDatas.Values().Find([&](const Ref<ResourceData>& row) { return row->abPath == assetPath; });
}

void ResourceTable::LoadAsset(const std::string& assetName, Completion<Ref<Object>> onAssetComplete, bool cache) {
    const Ref<ResourceData> row = GetAssetInfoByAssetName(assetName);
    // The row is looked up before the cache, so a name without a row is an error in either case.
    if (!row) return GameDebug::LogError("找不到资源路径，请检查数据库！！！{}", assetName);
    if (const Ref<Object> cached = GetAsset(assetName)) return onAssetComplete(cached);
    StartRoutine(Fetch(row, std::move(onAssetComplete), cache));
}

Routine ResourceTable::Fetch(Ref<ResourceData> row, Completion<Ref<Object>> onAssetComplete, bool cache) {
    // Because of this wait, an asset that is not cached arrives after `LoadAsset` has returned.
    co_await NextFrame();
    const Ref<Object> builtIn = EitherOf(Assets::Find<Entity>(row->abPath), Assets::Find<Asset>(row->abPath));
    // Built-in assets are handed over without entering `assetDic`, even with `cache` set, so
    // `GetAsset` does not find them.
    if (builtIn) co_return onAssetComplete(builtIn);

    const Ref<Object> asset = LoadBundled(*row);
    if (!asset) co_return GameDebug::LogError("ERROR:{}", row->abPath);
    if (cache) assetDic.Set(row->assetName, asset);
    onAssetComplete(asset);
}

}  // namespace game
