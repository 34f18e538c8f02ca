/*
 * Finds battle layouts by id and keeps each in a map of `DataMgr`, so that later calls are
 * answered from memory. `GetLevelInfo` picks a source from the digits of the id: landings and
 * later chapters go through `LoadFromBundle`, the built-in chapter through `LoadFromResource`,
 * which also serves PVP and GVE layouts with their own maps. A lookup that finds nothing returns
 * an empty reference, and the next call tries again. `InitLevelData` fills the level map from one
 * combined text.
 */
#include "engine/io/Files.h"
#include "engine/scene/Assets.h"
#include "game/battle/layout/LevelInfo.h"
#include "game/core/GameDebug.h"
#include "game/data/store/DataMgr.h"
#include "game/gve/GVELevelInfo.h"
#include "game/pvp/PVPLevelInfo.h"
#include "game/resources/HUtils.h"

namespace game {
namespace {

/// The one chapter whose layouts ship with the game.
constexpr int kBuiltInChapter = 1;

/// A mission id ends in two digits of chapter and two of mission.
int ChapterOf(int levelID) { return levelID % 10000 / 100; }

/// A landing's id starts with its mode's number; its chapter's digits are its land chapter's. Every land chapter's
/// landings come in a bundle of their own, which the landing window downloads.
constexpr int kLandMode = 15;
bool IsLanding(int levelID) { return levelID / 100000 == kLandMode; }

template <class Layout>
Ref<Layout> ReadLayout(const TextAsset& asset, std::string_view name) {
    return FromJson<Ref<Layout>>(Json::Parse(asset.text, name));
}

// `LevelInfo` has its own reader for the raw text. This has to stand before the first use that
// would instantiate the general template for it.
template <>
Ref<LevelInfo> ReadLayout(const TextAsset& asset, std::string_view name) {
    return LevelInfo::Read(asset.text, name);
}

template <class Layout>
Ref<Layout> LoadFromResource(OrderedMap<int, Ref<Layout>>& cache, std::string_view folder, int levelID) {
    // Tests the value rather than the key, so an entry that holds an empty reference is loaded
    // again.
    if (!cache.GetOr(levelID)) {
        const std::string path = fmt::format("{}/{}", folder, levelID);
        if (const auto asset = Assets::Find<TextAsset>(path)) cache.Set(levelID, ReadLayout<Layout>(*asset, path));
    }
    return cache.GetOr(levelID);
}

}  // namespace

Ref<LevelInfo> DataMgr::GetLevelInfo(int levelID) {
    const int chapter = ChapterOf(levelID);
    // Has to come before the chapter test: 1500101 is a landing (1500101 / 100000 = 15), yet its
    // chapter digits give 1, which would send it to the built-in resources.
    if (IsLanding(levelID)) {
        if (!levels_.Contains(levelID)) LoadFromBundle(fmt::format("leveldata/landing{}", chapter), levelID);
        return levels_.GetOr(levelID);
    }
    if (chapter == kBuiltInChapter) return LoadFromResource(levels_, "Chapter1/leveldata/leveldata1", levelID);
    // For 10203 the chapter is 203 / 100 = 2, so the bundle is `leveldata/leveldata2`.
    if (!levels_.Contains(levelID)) LoadFromBundle(fmt::format("leveldata/leveldata{}", chapter), levelID);
    return levels_.GetOr(levelID);
}

Ref<PVPLevelInfo> DataMgr::GetPVPLevelInfo(int levelID) {
    return LoadFromResource(pvpLevels_, "PVPLevelData", levelID);
}

Ref<GVELevelInfo> DataMgr::GetGVELevelInfo(int levelID) {
    return LoadFromResource(gveLevels_, "GVELevelData", levelID);
}

void DataMgr::InitLevelData() {
    const auto asset = Assets::Find<TextAsset>("LevelData/LevelData");
    if (!asset) return;
    for (const std::string& piece : Split(asset->text, '#')) {
        // A piece that yields no layout is skipped and the rest still load. Of two layouts with
        // one ID, the first stays.
        const auto layout = FromJson<Ref<LevelInfo>>(Json::TryParse(piece));
        if (layout && !levels_.GetOr(layout->ID)) levels_.Set(layout->ID, layout);
    }
}

void DataMgr::LoadFromBundle(const std::string& bundleName, int id) {
    const std::string file = HUtils::DataPathWithPlatform() + bundleName;
    if (!Files::Exists(file)) return GameDebug::Log("LoadFromBundle: {} 文件不存在 {}", bundleName, file);

    // A reference into the map, so the opened bundle stays there for the next layout. After a
    // failed open the entry is still empty, and the next call opens the file again.
    Ref<Bundle>& bundle = levelBundles_.GetOrAdd(bundleName);
    if (!bundle) bundle = Bundle::Open(file);
    if (!bundle) return GameDebug::Log("LoadFromBundle: {} failed to load", bundleName);

    const std::string name = fmt::format("{}.json", id);
    const auto asset = bundle->Load<TextAsset>(name);
    if (!asset) {
        return GameDebug::Log("LoadFromBundle: {} 中找不到资源 {}，可能是旧版本缓存资源，需重新下载", bundleName, name);
    }
    const Ref<LevelInfo> layout = ReadLayout<LevelInfo>(*asset, name);
    // Stored under the ID inside the layout, while the caller looks up the id it asked for, so the
    // two must agree for the layout to be found.
    if (layout && !levels_.GetOr(layout->ID)) levels_.Set(layout->ID, layout);
}

}  // namespace game
