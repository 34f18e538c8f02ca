#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Callback.h"
#include "engine/base/Type.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Scene.h"

namespace engine {

class AssetArchive;

/// An asset that is a piece of text, such as a JSON document.
class TextAsset : public Asset {
public:
    std::string text;

    bool ReadBytes(std::string_view bytes) override;
};

/// A load that finishes on a later frame, whatever the time scale. Await it, or give it a callback.
class AssetRequest : public Operation {
public:
    static Ref<AssetRequest> Start(std::function<Ref<Object>()> load);

    bool IsDone() override { return !load_; }
    /// Empty until it is done, and when it found nothing.
    template <class T>
    Ref<T> Result() const {
        return result_.As<T>();
    }
    /// Calls back when it is done, or now if it is.
    void Then(Completion<> callback);

private:
    void Finish();

    std::function<Ref<Object>()> load_;
    Ref<Object> result_;
    Chain<> callbacks_;
};

namespace detail {

enum class IfMissing { Report, Ignore };

template <class T>
const ReferenceType& KindOf() {
    return static_cast<const ReferenceType&>(TypeOf<Ref<T>>());
}

Ref<Object> LoadAsset(const ReferenceType& kind, std::string_view path, IfMissing ifMissing);
Ref<AssetRequest> RequestAsset(const ReferenceType& kind, std::string path, IfMissing ifMissing);
List<Ref<Object>> LoadAssetFolder(const ReferenceType& kind, std::string_view folder);

}  // namespace detail

/// The content that ships with the game, found by path (ignoring case) and kind. `T` is an asset class, `Entity` for a
/// prefab, or a component or interface of a prefab's root. Whatever has been loaded is shared and stays.
namespace Assets {

/// For an asset that should be there: its absence is reported as an error, and gives an empty result.
template <class T>
Ref<T> Load(std::string_view path) {
    return detail::LoadAsset(detail::KindOf<T>(), path, detail::IfMissing::Report).template As<T>();
}
template <class T>
Ref<AssetRequest> LoadAsync(std::string path) {
    return detail::RequestAsset(detail::KindOf<T>(), std::move(path), detail::IfMissing::Report);
}

/// For an asset that may well be elsewhere.
template <class T>
Ref<T> Find(std::string_view path) {
    return detail::LoadAsset(detail::KindOf<T>(), path, detail::IfMissing::Ignore).template As<T>();
}
template <class T>
Ref<AssetRequest> FindAsync(std::string path) {
    return detail::RequestAsset(detail::KindOf<T>(), std::move(path), detail::IfMissing::Ignore);
}

/// All of a kind in a folder and below, ordered by path.
template <class T>
List<Ref<T>> LoadAll(std::string_view folder) {
    List<Ref<T>> all;
    for (const Ref<Object>& each : detail::LoadAssetFolder(detail::KindOf<T>(), folder)) all.Add(each.As<T>());
    return all;
}

/// Loads a scene beside those already loaded, from an open bundle if one has it. It does not become the active one.
/// A missing scene is reported as an error, and gives an empty result.
Ref<Scene> LoadScene(std::string_view name);
Ref<AssetRequest> LoadSceneAsync(std::string name);
Ref<AssetRequest> UnloadSceneAsync(const Ref<Scene>& scene);
bool HasScene(std::string_view name);

/// Lays an archive over what ships with the game, which is mounted by itself from Paths::Install() on first use.
void Mount(std::shared_ptr<AssetArchive> archive);

/// Lets go of the loaded assets and prefabs that nothing but the table holds and that no load has asked for in the last
/// two rounds (the times between calls), so that content used once does not stay for good; the next load of one makes
/// it afresh. A prefab
/// goes only when nothing holds its root or the root's components; one that was referred to while it was being made
/// (prefabs that refer to each other) stays. Call it at a quiet moment, such as once a scene has changed. Returns how
/// many went.
int ReleaseUnused();

}  // namespace Assets

/// A file of downloaded assets. It stays open until it is closed; what was loaded from it outlives that.
class Bundle : public Object {
public:
    explicit Bundle(std::shared_ptr<AssetArchive> archive) : archive_(std::move(archive)) {}

    /// Empty, with a warning that names the file and cause, when it is missing or damaged.
    static Ref<Bundle> Open(const std::string& file);
    static Ref<AssetRequest> OpenAsync(std::string file);
    /// From then on it tests false and has no assets.
    void Close();

    /// In lower case, in the bundle's own order: "assets/hotres/weapon/longbow/prefab/prefab.prefab".
    List<std::string> Names() const;
    /// The bundles that must be open while this one's assets are loaded.
    List<std::string> Dependencies() const;

    /// By one of `Names`, or by its last part with or without the extension, ignoring case. Empty when there is none.
    template <class T>
    Ref<T> Load(std::string_view name) const {
        return Load(detail::KindOf<T>(), name).template As<T>();
    }
    template <class T>
    Ref<AssetRequest> LoadAsync(std::string name) const {
        return LoadAsync(detail::KindOf<T>(), std::move(name));
    }

private:
    Ref<Object> Load(const ReferenceType& kind, std::string_view name) const;
    Ref<AssetRequest> LoadAsync(const ReferenceType& kind, std::string name) const;

    std::shared_ptr<AssetArchive> archive_;
};

}  // namespace engine
