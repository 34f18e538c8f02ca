#pragma once

#include "game/Prelude.h"

namespace game {

struct ResourceData;

/// Loads assets by the names that rows of `ResourceData` give them: built in, or else from the row's bundle with the
/// bundles that it depends on. The game's own loads go by path, through `ResMgr`.
class ResourceTable : public Object {
public:
    /// Of two rows with one name, the first counts.
    void ResInit(const List<Ref<ResourceData>>& rows);
    Ref<ResourceData> GetAssetInfoByAssetName(const std::string& assetName) const;
    Ref<ResourceData> GetAssetInfoByAssetPath(const std::string& assetPath) const;

    /// Calls back inside the call for a cached asset, and not at all for one that cannot be found.
    void LoadAsset(const std::string& assetName, Completion<Ref<Object>> onAssetComplete, bool cache);
    Ref<Object> GetAsset(const std::string& assetName) const { return assetDic.GetOr(assetName); }
    void RmoveAsset(const std::string& assetName) { assetDic.Remove(assetName); }

private:
    Routine Fetch(Ref<ResourceData> row, Completion<Ref<Object>> onAssetComplete, bool cache);

    OrderedMap<std::string, Ref<ResourceData>> resourceDatas;
    OrderedMap<std::string, Ref<Object>> assetDic;
};

}  // namespace game
