#pragma once

#include "engine/scene/Assets.h"
#include "game/core/Singleton.h"

namespace engine {
class AnimatorController;
class AudioClip;
class Shader;
}  // namespace engine

namespace game {

class AnimatorObject;

/// Finds an asset wherever it lives: among those built in, or in a downloaded bundle. `T` is an asset class, `Entity`
/// for a prefab, or a component of a prefab's root; the result is the shared original, to be instantiated.
///
/// Nothing here throws. A miss gives an empty result, and a load with a callback also reports it as an error unless
/// the asset only waits to be downloaded. Callbacks capture whatever else they need.
class ResMgr : public Singleton<ResMgr> {
public:
    template <class T>
    using Loaded = Completion<Ref<T>>;

    /// The opponents' view templates of the battle being fought, by model name; emptied as a battle is left.
    OrderedMap<std::string, Ref<Entity>> aiTransformCache;

    /// The general loader: the built-in asset, else the first one of the bundle `BundleKey(path)`. Calls back on a
    /// later frame.
    template <class T = Entity>
    void PreloadPrefab(std::string path, std::type_identity_t<Loaded<T>> callBack) {
        StartRoutine(FetchPrefab(Kind::Of<T>(), std::move(path), Untyped(callBack)));
    }
    /// The same at once.
    template <class T = Entity>
    Ref<T> PreloadPrefabImmediately(const std::string& path) {
        return PrefabNow(Kind::Of<T>(), path).template As<T>();
    }
    /// One of the pictures of a folder or bundle. `assetsName` has its extension: "Gold.png".
    template <class T>
    void PreloadObject(std::string bundlePath, std::string assetsName, std::type_identity_t<Loaded<T>> callBack) {
        StartRoutine(FetchObject(Kind::Of<T>(), std::move(bundlePath), std::move(assetsName), Untyped(callBack)));
    }

    /// "Weapon/<name>/<assetPath>", from the weapon's bundle if that is there, else built in.
    template <class T = Entity>
    void LoadWeapon(std::string name, std::string assetPath, std::type_identity_t<Loaded<T>> callBack) {
        StartRoutine(FetchWeapon(Kind::Of<T>(), std::move(name), std::move(assetPath), false, Untyped(callBack)));
    }
    /// As `LoadWeapon`, but a built-in weapon arrives inside the call.
    template <class T = Entity>
    void LoadWeaponImmediately(std::string name, std::string assetPath, std::type_identity_t<Loaded<T>> callBack) {
        StartRoutine(FetchWeapon(Kind::Of<T>(), std::move(name), std::move(assetPath), true, Untyped(callBack)));
    }
    /// Never calls back while the weapon's bundle has not been downloaded.
    template <class T = Entity>
    void LoadPVPNPCWeapon(std::string name, std::type_identity_t<Loaded<T>> onLoadWeaponComplete) {
        StartRoutine(FetchNpcWeapon(Kind::Of<T>(), std::move(name), Untyped(onLoadWeaponComplete)));
    }

    /// "Helmet_Knight_01" lies in the folder and bundle "helmet_knight".
    void LoadEquipment(std::string name, Loaded<Entity> callBack);
    void PreloadEquipmentBundle(const std::string& bundleName);
    /// Closes the equipment bundles, once no load waits for one.
    Routine ClearEquipmentAssetBundle();

    /// Keeps a bundle open for `PreloadPrefab`.
    void PreloadBundle(std::string_view bundleName);
    Ref<Bundle> PreloadBundleImmediately(std::string_view bundlePath);
    void UnloadPreloadAB(std::string_view bundlePath);
    void UnloadPreloadAB();

    // These may well find nothing, and do not report it.
    template <class T = AnimatorObject>
    Ref<T> LoadTimeLine(const std::string& cgName) {
        return TimeLineNow(Kind::Of<T>(), cgName).template As<T>();
    }
    Ref<AnimatorController> LoadABAnimator(std::string_view animatorName);
    Ref<AudioClip> LoadAudio(const std::string& audioName);
    Ref<Shader> LoadShader(std::string_view path);

    /// The bundle file of a resource path: "PVP/PVPRole/Archer" gives "pvprole/archer".
    static std::string BundleKey(std::string_view path);

private:
    /// The class that a caller asks for, so that the loaders need not be templates.
    struct Kind {
        Ref<Object> (*builtIn)(std::string_view path);
        Ref<Object> (*bundled)(const Bundle& bundle, std::string_view name);

        template <class T>
        static Kind Of() {
            return {[](std::string_view path) -> Ref<Object> { return Assets::Find<T>(path).Identity(); },
                    [](const Bundle& bundle, std::string_view name) -> Ref<Object> {
                        return bundle.Load<T>(name).Identity();
                    }};
        }
        Ref<AssetRequest> RequestBuiltIn(std::string path) const;
        Ref<Object> From(const Ref<Bundle>& bundle, std::string_view name) const;
        Ref<Object> FirstOf(const Ref<Bundle>& bundle) const;
        Ref<Object> FirstOfFile(const std::string& key) const;
    };
    using Deliver = std::function<void(const Ref<Object>&)>;

    /// Bundles that stay open, by key. An entry is empty while its file is being opened.
    class BundleCache {
    public:
        /// The folder of the bundles, which their keys leave out.
        explicit BundleCache(std::string folder) : folder_(std::move(folder)) {}

        bool Holds(const std::string& key) const { return bundles_.Contains(key); }
        bool CanOpen(const std::string& key) const;
        /// Ends when the bundle is open or has failed to; never opens a file twice.
        Routine Open(std::string key);
        Ref<Bundle> OpenNow(const std::string& key);
        Ref<Bundle> Find(const std::string& key) const { return bundles_.GetOr(key); }
        void Close(const std::string& key);
        void CloseAll();

    private:
        std::string folder_;
        OrderedMap<std::string, Ref<Bundle>> bundles_;
    };

    template <class T>
    static Deliver Untyped(Completion<Ref<T>> callBack) {
        return [callBack](const Ref<Object>& asset) { callBack(asset.As<T>()); };
    }

    Routine FetchPrefab(Kind kind, std::string path, Deliver deliver);
    Routine FetchObject(Kind kind, std::string bundlePath, std::string assetsName, Deliver deliver);
    Routine FetchWeapon(Kind kind, std::string name, std::string assetPath, bool immediately, Deliver deliver);
    Routine FetchNpcWeapon(Kind kind, std::string name, Deliver deliver);
    Routine FetchEquipment(std::string name, Deliver deliver);
    Ref<Object> PrefabNow(Kind kind, const std::string& path);
    Ref<Object> TimeLineNow(Kind kind, const std::string& cgName);

    BundleCache weaponAB{"weapon/"};
    BundleCache aiWeaponAB{"pvpaiweapon/"};
    BundleCache EquipmentAB{"pvpequipment/"};
    BundleCache preloadAB{""};
    int useEuqipmentNum = 0;
};

}  // namespace game
