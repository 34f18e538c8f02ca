/*
 * Finds assets, scenes and bundle entries by name and hands the building of them to AssetLoader.
 * Two archive lists are shared by all of it: the mounted ones, searched for assets by path, and
 * the open bundles, which scene lookups try first. New archives go to the front of their list, so
 * the latest one wins. The asynchronous calls wrap their synchronous counterparts in an
 * AssetRequest, which does the whole load in one go a frame later.
 */
#include "engine/scene/Assets.h"

#include <set>

#include <fmt/format.h>

#include "engine/base/Classes.h"
#include "engine/base/Log.h"
#include "engine/scene/AssetLoader.h"

namespace engine {

REGISTER_CLASS(TextAsset);

namespace {

using detail::AssetLoader;
using detail::MountedArchives;
using detail::OpenArchives;
using Entry = AssetArchive::Entry;

// Holds the archive beside the entry, so the archive stays alive while its entry is being built.
struct SceneSource {
    std::shared_ptr<AssetArchive> archive;
    const Entry* entry = nullptr;
};

SceneSource FindScene(std::string_view name) {
    for (detail::Archives& (*archives)() : {&OpenArchives, &MountedArchives}) {
        for (const auto& archive : archives()) {
            for (const Entry* entry : archive->At(name)) {
                if (entry->className == AssetArchive::kScene) return {archive, entry};
            }
        }
    }
    return {};
}

/// The packed root only holds the scene together, unless it has components of its own.
List<Ref<Entity>> TakeRoots(const Ref<Entity>& holder) {
    // A list of its own, since each SetParent below takes a child away from the holder. Roots A
    // and B give [A, B], or [holder, A, B] when the holder has components.
    List<Ref<Entity>> roots = holder->Children();
    for (const Ref<Entity>& root : roots) root->SetParent(nullptr, Keep::LocalPose);
    if (!holder->Components().IsEmpty()) roots.Insert(0, holder);
    return roots;
}

Ref<Object> LoadByName(const std::shared_ptr<AssetArchive>& archive, const ReferenceType& kind, std::string_view name) {
    if (!archive) return nullptr;
    const std::string key = AssetArchive::Key(name);
    for (const Entry& entry : archive->Contents().entries) {
        // Without a slash, rfind gives npos and adding 1 wraps to 0, so the whole name is the
        // file. For "ui/icon.png", the keys "ui/icon.png", "icon.png" and "icon" all match.
        const std::string_view file = std::string_view(entry.name).substr(entry.name.rfind('/') + 1);
        if (key != entry.name && key != file && key != file.substr(0, file.rfind('.'))) continue;
        Ref<Object> found;
        Guard("loading from a bundle", [&] { found = AssetLoader(archive).Load(kind, entry); });
        // An entry of another kind, or one that failed to load, does not end the search: a later
        // entry may share the short name.
        if (found) return found;
    }
    return nullptr;
}

}  // namespace

bool TextAsset::ReadBytes(std::string_view bytes) {
    text = bytes;
    return true;
}

Ref<AssetRequest> AssetRequest::Start(std::function<Ref<Object>()> load) {
    const Ref<AssetRequest> request = New<AssetRequest>();
    request->load_ = std::move(load);
    Delay::Frames(1, {request, &AssetRequest::Finish});
    return request;
}

void AssetRequest::Then(Completion<> callback) {
    if (IsDone()) return callback();
    callbacks_.Add(callback);
}

void AssetRequest::Finish() {
    Guard("loading", [this] { result_ = load_(); });
    // Clearing this is what makes IsDone true, even after a failed load. It comes before the
    // callbacks, so a Then made inside one of them calls back at once.
    load_ = nullptr;
    std::exchange(callbacks_, {}).CallGuarded("finishing a load");
}

Ref<Object> detail::LoadAsset(const ReferenceType& kind, std::string_view path, IfMissing ifMissing) {
    for (const auto& archive : MountedArchives()) {
        Ref<Object> found;
        // A failed load ends the search with an empty result: a damaged asset is neither replaced
        // by one from a lower archive nor also reported as missing.
        if (!Guard("loading an asset", [&] { found = AssetLoader(archive).Find(kind, path); }) || found) return found;
    }
    if (ifMissing == IfMissing::Report) {
        Errors::Report(fmt::format("missing asset: there is no {} \"{}\"", TypeName(kind.Target()), path));
    }
    return nullptr;
}

Ref<AssetRequest> detail::RequestAsset(const ReferenceType& kind, std::string path, IfMissing ifMissing) {
    // The path is owned by the request, but the kind is held by reference and must outlive the
    // wait.
    return AssetRequest::Start([&kind, path = std::move(path), ifMissing] { return LoadAsset(kind, path, ifMissing); });
}

List<Ref<Object>> detail::LoadAssetFolder(const ReferenceType& kind, std::string_view folder) {
    // The set sorts the paths and merges those found in several archives, so each is loaded once,
    // from the uppermost archive that has it as this kind.
    std::set<std::string> paths;
    for (const auto& archive : MountedArchives()) {
        for (const Entry* entry : archive->Below(folder)) paths.insert(AssetArchive::Key(entry->path));
    }
    List<Ref<Object>> all;
    for (const std::string& path : paths) {
        if (Ref<Object> found = LoadAsset(kind, path, IfMissing::Ignore)) all.Add(found);
    }
    return all;
}

Ref<Scene> Assets::LoadScene(std::string_view name) {
    Ref<Scene> scene;
    Guard("loading a scene", [&] {
        const SceneSource source = FindScene(name);
        // Thrown inside the guard, so the caller gets an empty scene rather than an exception.
        if (!source.entry) throw Error(fmt::format("missing asset: there is no scene \"{}\"", name));
        const Ref<Entity> holder = AssetLoader(source.archive).BuildScene(*source.entry);
        scene = Scene::Create(holder->Name());
        scene->AddAll(TakeRoots(holder));
    });
    return scene;
}

Ref<AssetRequest> Assets::LoadSceneAsync(std::string name) {
    return AssetRequest::Start([name = std::move(name)] { return LoadScene(name); });
}

Ref<AssetRequest> Assets::UnloadSceneAsync(const Ref<Scene>& scene) {
    return AssetRequest::Start([scene] {
        if (scene) scene->Unload();
        return nullptr;
    });
}

bool Assets::HasScene(std::string_view name) { return FindScene(name).entry != nullptr; }

void Assets::Mount(std::shared_ptr<AssetArchive> archive) { MountedArchives().Insert(0, std::move(archive)); }

int Assets::ReleaseUnused() { return detail::ReleaseUnusedAssets(); }

Ref<Bundle> Bundle::Open(const std::string& file) {
    try {
        // If opening throws, nothing has been inserted; otherwise the new archive is the First()
        // used below.
        OpenArchives().Insert(0, AssetArchive::Open(file));
    } catch (const Error& error) {
        Log::Warning("cannot open a bundle: {}", error.what());
        return nullptr;
    }
    return New<Bundle>(OpenArchives().First());
}

Ref<AssetRequest> Bundle::OpenAsync(std::string file) {
    return AssetRequest::Start([file = std::move(file)] { return Open(file); });
}

void Bundle::Close() {
    // Emptying the field first makes later calls to Names, Dependencies and Load come back empty.
    OpenArchives().Remove(std::exchange(archive_, nullptr));
    MarkDestroyed();
}

List<std::string> Bundle::Names() const {
    List<std::string> names;
    if (!archive_) return names;
    for (const Entry& entry : archive_->Contents().entries) names.Add(entry.name);
    return names;
}

List<std::string> Bundle::Dependencies() const {
    return archive_ ? archive_->Contents().dependencies : std::vector<std::string>();
}

Ref<Object> Bundle::Load(const ReferenceType& kind, std::string_view name) const {
    return LoadByName(archive_, kind, name);
}

Ref<AssetRequest> Bundle::LoadAsync(const ReferenceType& kind, std::string name) const {
    // Captures the archive rather than the bundle, so a request made before Close can still finish
    // its load.
    return AssetRequest::Start(
        [archive = archive_, &kind, name = std::move(name)] { return LoadByName(archive, kind, name); });
}

}  // namespace engine
