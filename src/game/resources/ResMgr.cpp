/*
 * Looks an asset up among those built in and in downloaded bundles, then hands it to the caller's
 * callback or returns it. Prefabs and pictures are sought built in first, weapons and equipment in
 * their bundle first. Bundles are either opened for a single load and closed again, or held open
 * in a `BundleCache`, where loads that need the same file wait for one opening. The routines may
 * pause between frames, so they look a cached bundle up again after each wait instead of keeping
 * it.
 */
#include "game/resources/ResMgr.h"

#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/io/Files.h"
#include "engine/render/Material.h"
#include "game/core/GameDebug.h"
#include "game/resources/HUtils.h"
#include "game/resources/download/DownloadMgr.h"

namespace game {
namespace {

std::string FileOf(const std::string& key) { return HUtils::DataPathWithPlatform() + key; }

/// A damaged download is not opened, but deleted, so that it is fetched again.
Ref<Bundle> OpenIfThere(const std::string& key) {
    return DownloadMgr::IsFileUsable(FileOf(key)) ? Bundle::Open(FileOf(key)) : nullptr;
}

std::string BundledPrefab(const std::string& path) { return "Assets/HotRes/" + path + ".prefab"; }

/// Passes the outcome of a load on. A miss is a fault of the content, unless a download is missing or damaged.
Ref<Object> Checked(const Ref<Object>& asset, std::string_view path, const std::string& bundleKey) {
    if (asset) return asset;
    // `bundleKey` includes the folder here, unlike the keys within a `BundleCache`. A file that is
    // present but lacks the asset is also only logged.
    if (DownloadMgr::OffersBundle(bundleKey) || Files::Exists(FileOf(bundleKey))) {
        GameDebug::LogError("热更找不到资源 {} ({})", path, bundleKey);
    } else {
        Errors::Report(fmt::format("there is no asset \"{}\", built in or to download", path));
    }
    return nullptr;
}

}  // namespace

Ref<AssetRequest> ResMgr::Kind::RequestBuiltIn(std::string path) const {
    // The request takes its own copy of the function and the path, so it does not depend on this
    // `Kind` staying alive.
    return AssetRequest::Start([find = builtIn, path = std::move(path)] { return find(path); });
}

Ref<Object> ResMgr::Kind::From(const Ref<Bundle>& bundle, std::string_view name) const {
    return bundle ? bundled(*bundle, name) : nullptr;
}

Ref<Object> ResMgr::Kind::FirstOf(const Ref<Bundle>& bundle) const {
    // A null bundle is treated as one without names, so callers may pass on a failed opening
    // unchecked.
    const List<std::string> names = bundle ? bundle->Names() : List<std::string>();
    return names.IsEmpty() ? nullptr : From(bundle, names.First());
}

Ref<Object> ResMgr::Kind::FirstOfFile(const std::string& key) const {
    const Ref<Bundle> bundle = OpenIfThere(key);
    // The asset must be taken while the bundle is still open.
    const Ref<Object> asset = FirstOf(bundle);
    if (bundle) bundle->Close();
    return asset;
}

bool ResMgr::BundleCache::CanOpen(const std::string& key) const {
    // A held key counts even while its entry is still empty, so a second load joins the opening in
    // progress.
    return Holds(key) || DownloadMgr::IsFileUsable(FileOf(folder_ + key));
}

Routine ResMgr::BundleCache::Open(std::string key) {
    if (!Holds(key) && CanOpen(key)) {
        // The empty entry reserves the key before the pause. Another `Open` during that frame
        // finds it held and goes straight to the wait below.
        bundles_.Set(key, nullptr);
        co_await NextFrame();
        // Meanwhile the entry may have been closed.
        if (Holds(key)) OpenNow(key);
    }
    // The wait ends when the bundle is there or the entry is gone, through failure or closing. A
    // key that could not be opened was never entered, so it passes at once. Callers must therefore
    // expect `Find` to give null afterwards.
    co_await Until([&] { return !Holds(key) || Find(key); });
}

Ref<Bundle> ResMgr::BundleCache::OpenNow(const std::string& key) {
    // If the bundle was opened directly while a routine paused, that routine arrives here later
    // and keeps it.
    if (!Find(key)) bundles_.Set(key, OpenIfThere(folder_ + key));
    // Removing a failed entry is what releases the routines waiting in `Open`; an empty one left
    // behind would hold them forever.
    if (!Find(key)) bundles_.Remove(key);
    return Find(key);
}

void ResMgr::BundleCache::Close(const std::string& key) {
    // For an entry still being opened there is nothing to close, but its removal makes the paused
    // `Open` give up.
    if (const Ref<Bundle> bundle = Find(key)) bundle->Close();
    bundles_.Remove(key);
}

void ResMgr::BundleCache::CloseAll() {
    for (const std::string& key : bundles_.Keys()) Close(key);
}

std::string ResMgr::BundleKey(std::string_view path) {
    std::string key(path);
    // The folder names are matched with their capitals, so they must go before the key is
    // lower-cased.
    for (std::string_view folder : {"PVP/", "GVE/", "AIGoods/"}) key = Replace(key, folder, "");
    return ToLower(key);
}

Routine ResMgr::FetchPrefab(Kind kind, std::string path, Deliver deliver) {
    const Ref<AssetRequest> builtIn = kind.RequestBuiltIn(path);
    co_await builtIn;
    if (const Ref<Object> asset = builtIn->Result<Object>()) co_return deliver(asset);

    const std::string key = BundleKey(path);
    // Without a preloaded entry the bundle is opened for this load alone and closed again before
    // the callback runs.
    if (!preloadAB.Holds(key)) co_return deliver(Checked(kind.FirstOfFile(key), path, key));
    // The entry may still be empty here, as a preload takes at least a frame.
    co_await preloadAB.Open(key);
    deliver(Checked(kind.FirstOf(preloadAB.Find(key)), path, key));
}

Ref<Object> ResMgr::PrefabNow(Kind kind, const std::string& path) {
    if (const Ref<Object> asset = kind.builtIn(path)) return asset;
    const std::string key = BundleKey(path);
    return Checked(kind.FirstOfFile(key), path, key);
}

Routine ResMgr::FetchObject(Kind kind, std::string bundlePath, std::string assetsName, Deliver deliver) {
    // Built-in paths have no extension.
    const std::string path = bundlePath + "/" + assetsName.substr(0, assetsName.rfind('.'));
    const Ref<AssetRequest> builtIn = kind.RequestBuiltIn(path);
    co_await builtIn;
    Ref<Object> asset = builtIn->Result<Object>();

    // Only the case changes: unlike `BundleKey`, this keeps folders such as "PVP/" in the key.
    const std::string key = ToLower(bundlePath);
    if (const Ref<Bundle> bundle = asset ? nullptr : OpenIfThere(key)) {
        asset = kind.From(bundle, assetsName);
        // A bundle without an asset of that name still yields its first one.
        if (!asset) asset = kind.FirstOf(bundle);
        bundle->Close();
    }
    deliver(Checked(asset, path, key));
}

Routine ResMgr::FetchWeapon(Kind kind, std::string name, std::string assetPath, bool immediately, Deliver deliver) {
    const std::string path = "Weapon/" + name + "/" + assetPath;
    // Downloads are stored in lower case, and this file system tells the cases apart.
    const std::string key = ToLower(name);
    Ref<Object> asset;
    // The bundle decides alone once it can be opened: an asset it lacks is not sought among those
    // built in.
    if (weaponAB.CanOpen(key)) {
        co_await weaponAB.Open(key);
        // The key is lower case, but the name inside the bundle keeps its capitals:
        // "Weapon/Bow/Idle" becomes "Assets/HotRes/Weapon/Bow/Idle.prefab".
        asset = kind.From(weaponAB.Find(key), BundledPrefab(path));
    } else if (immediately) {
        // Nothing is awaited on this branch, which lets the callback run inside the call.
        asset = kind.builtIn(path);
    } else {
        const Ref<AssetRequest> builtIn = kind.RequestBuiltIn(path);
        co_await builtIn;
        asset = builtIn->Result<Object>();
    }
    deliver(Checked(asset, path, "weapon/" + key));
}

Routine ResMgr::FetchNpcWeapon(Kind kind, std::string name, Deliver deliver) {
    const std::string key = ToLower(name);
    // These weapons have no built-in fallback. The routine ends here without delivering, so a
    // caller must not count on the callback to go on.
    if (!aiWeaponAB.CanOpen(key)) co_return GameDebug::LogError("热更找不到资源 pvpaiweapon/{}", key);
    co_await aiWeaponAB.Open(key);
    const std::string path = "PVP/PVPAIWeapon/" + name;
    deliver(Checked(kind.From(aiWeaponAB.Find(key), BundledPrefab(path)), path, "pvpaiweapon/" + key));
}

void ResMgr::LoadEquipment(std::string name, Loaded<Entity> callBack) {
    StartRoutine(FetchEquipment(std::move(name), Untyped(callBack)));
}

Routine ResMgr::FetchEquipment(std::string name, Deliver deliver) {
    const Kind kind = Kind::Of<Entity>();
    // For "Helmet_Knight_01" the path becomes "PVP/PVPEquipment/helmet_knight/Helmet_Knight_01":
    // the folder is lower-cased, the name is not.
    const std::string key = ToLower(name.substr(0, name.rfind('_')));
    const std::string path = "PVP/PVPEquipment/" + key + "/" + name;
    Ref<Object> asset;
    if (EquipmentAB.CanOpen(key)) {
        // Counted while waiting, so that `ClearEquipmentAssetBundle` does not close the bundle
        // under this load. No pause lies between the decrement and taking the asset, so the count
        // may drop first.
        ++useEuqipmentNum;
        co_await EquipmentAB.Open(key);
        --useEuqipmentNum;
        asset = kind.From(EquipmentAB.Find(key), BundledPrefab(path));
    } else {
        const Ref<AssetRequest> builtIn = kind.RequestBuiltIn(path);
        co_await builtIn;
        asset = builtIn->Result<Object>();
    }
    deliver(Checked(asset, path, "pvpequipment/" + key));
}

// The name serves as the key unchanged, so it must already be lower case and without the number,
// as in "helmet_knight", for `FetchEquipment` to find it.
void ResMgr::PreloadEquipmentBundle(const std::string& bundleName) { StartRoutine(EquipmentAB.Open(bundleName)); }

Routine ResMgr::ClearEquipmentAssetBundle() {
    // Preloads are not counted. One still under way loses its entry and simply ends.
    co_await Until([this] { return useEuqipmentNum == 0; });
    EquipmentAB.CloseAll();
}

// Folders are not stripped here. For `PreloadPrefab` to find the bundle of "PVP/PVPRole/Archer",
// pass "pvprole/archer", the form `BundleKey` gives.
void ResMgr::PreloadBundle(std::string_view bundleName) { StartRoutine(preloadAB.Open(ToLower(bundleName))); }

Ref<Bundle> ResMgr::PreloadBundleImmediately(std::string_view bundlePath) {
    // The cache keeps the bundle open until `UnloadPreloadAB`; the result is null if it could not
    // be opened.
    return preloadAB.OpenNow(ToLower(bundlePath));
}

void ResMgr::UnloadPreloadAB(std::string_view bundlePath) { preloadAB.Close(ToLower(bundlePath)); }

void ResMgr::UnloadPreloadAB() { preloadAB.CloseAll(); }

Ref<Object> ResMgr::TimeLineNow(Kind kind, const std::string& cgName) {
    if (const Ref<Object> asset = kind.builtIn("AnimatorPrefab/" + cgName)) return asset;
    const std::string name = ToLower(cgName);
    // The presence of the file alone picks the folder. If the one in "timeline/" yields nothing,
    // "animatorprefab/" is not tried.
    const std::string folder = Files::Exists(FileOf("timeline/" + name)) ? "timeline/" : "animatorprefab/";
    const Ref<Object> asset = kind.FirstOfFile(folder + name);
    if (!asset) GameDebug::LogError("加载timeline：{} 失败！", FileOf(folder + name));
    return asset;
}

Ref<AnimatorController> ResMgr::LoadABAnimator(std::string_view animatorName) {
    const std::string key = "animator/" + ToLower(animatorName);
    // Animators are looked for only among the downloads.
    const Ref<Object> asset = Kind::Of<AnimatorController>().FirstOfFile(key);
    if (!asset) GameDebug::LogError("加载animator：{} 失败！", FileOf(key));
    return asset.As<AnimatorController>();
}

Ref<AudioClip> ResMgr::LoadAudio(const std::string& audioName) {
    // A clip in the effects folder wins over background music of the same name, and both win over
    // a download.
    for (const char* folder : {"Audio/Effect/", "Audio/BGMain/"}) {
        if (const Ref<AudioClip> clip = Assets::Find<AudioClip>(folder + audioName)) return clip;
    }
    const std::string key = "audio/" + ToLower(audioName);
    const Ref<Object> asset = Kind::Of<AudioClip>().FirstOfFile(key);
    if (!asset) GameDebug::LogError("加载audio：{} 失败！", FileOf(key));
    return asset.As<AudioClip>();
}

Ref<Shader> ResMgr::LoadShader(std::string_view path) { return Assets::Find<Shader>(path); }

}  // namespace game
