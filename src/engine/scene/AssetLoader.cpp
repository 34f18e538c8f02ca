#include "engine/scene/AssetLoader.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <unordered_map>
#include <unordered_set>

#include <fmt/format.h>

#include "engine/base/Classes.h"
#include "engine/base/Serialization.h"
#include "engine/io/Paths.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"

namespace engine::detail {
namespace {

using Entry = AssetArchive::Entry;
using ObjectsByName = std::unordered_map<std::string, Ref<Object>>;

/// A loaded asset or prefab, with what the table needs to know to let it go.
struct Slot {
    Ref<Object> object;
    /// The round of `ReleaseUnusedAssets` in which a load last asked for it.
    int lastUse = 0;
    bool building = false;
    /// Referred to while it was being made: what refers to it may be part of it, so it never goes.
    bool pinned = false;
    /// For a prefab: how many owners its root and each of the root's components had once it was made, all of them
    /// within the prefab. More means that something outside holds it.
    std::vector<std::pair<const Object*, int>> ownOwners;
    /// The keys of the assets and prefabs that it referred to as it was made, strongly or weakly: it keeps them.
    std::vector<std::string> uses;
};

// The tables here are never destroyed, so that a run may end with prefabs still loaded.

std::unordered_map<std::string, Slot>& Loaded() {
    static auto* loaded = new std::unordered_map<std::string, Slot>;
    return *loaded;
}

int releaseRound = 0;
/// Those being made, the innermost last.
std::vector<Slot*> building;

/// By signature rather than by archive, so that opening a bundle again does not make its assets again.
std::string KeyOf(const AssetArchive& archive, const Entry& entry) {
    return archive.Contents().signature + entry.className + '\t' + entry.path;
}

void GiveBackFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

const Entity* RootOf(const Slot& slot) { return slot.object.As<Entity>().Get(); }

void NoteOwnOwners(Slot& slot) {
    slot.ownOwners.clear();
    const Entity* root = RootOf(slot);
    if (!root) return;
    slot.ownOwners.emplace_back(root, Lifetime::Owners(root));
    for (const Ref<Component>& component : root->Components()) {
        slot.ownOwners.emplace_back(component.Get(), Lifetime::Owners(component.Get()));
    }
}

bool IsHeldOnlyByTheTable(const Slot& slot) {
    const Entity* root = RootOf(slot);
    if (!root) return Lifetime::Owners(slot.object.Identity()) == 1;
    if (root->Components().Count() + 1 != static_cast<int>(slot.ownOwners.size())) return false;
    return std::all_of(slot.ownOwners.begin(), slot.ownOwners.end(),
                       [](const auto& own) { return Lifetime::Owners(own.first) == own.second; });
}

bool IsOfKind(const ReferenceType& kind, const std::string& className) {
    static auto* samples = new ObjectsByName;
    Ref<Object>& sample = (*samples)[className];
    if (!sample) sample = Classes::Create<Asset>(className);
    return sample && kind.Accepts(*sample);
}

Ref<Object> PartOfKind(const ReferenceType& kind, const Ref<Entity>& root) {
    if (kind.Accepts(*root)) return root;
    return root->Components().Find([&](const Ref<Component>& component) { return kind.Accepts(*component); });
}

template <class Base>
Ref<Base> Create(const std::string& className) {
    const Ref<Base> created = Classes::Create<Base>(className);
    if (!created) throw Error(fmt::format("there is no class {}", className));
    return created;
}

}  // namespace

Archives& MountedArchives() {
    static Archives archives = [] {
        Archives builtIn;
        Guard("mounting the content",
              [&] { builtIn.Add(AssetArchive::Open(Paths::Install(AssetArchive::kBuiltInFile))); });
        return builtIn;
    }();
    return archives;
}

Archives& OpenArchives() {
    static Archives archives;
    return archives;
}

/// A packed reference is the number of a part of the same tree, or the path of an asset or prefab.
class AssetLoader::Reader : public JsonReader {
public:
    explicit Reader(const AssetLoader& loader) : loader_(loader) {}

    List<Ref<Object>> parts;

private:
    Ref<Object> Resolve(const ReferenceType& kind, const Json& json) override {
        if (json.IsNumber()) return parts[json.AsInt()];
        const std::string& path = json.AsString();
        if (Ref<Object> own = loader_.Find(kind, path)) return own;
        for (Archives& (*archives)() : {&OpenArchives, &MountedArchives}) {
            for (const auto& archive : archives()) {
                if (Ref<Object> found = AssetLoader(archive).Find(kind, path)) return found;
            }
        }
        throw Error(fmt::format("there is no {} \"{}\"", TypeName(kind.Target()), path));
    }

    const AssetLoader& loader_;
};

Ref<Object> AssetLoader::Find(const ReferenceType& kind, std::string_view path) const {
    for (const Entry* entry : archive_->At(path)) {
        if (Ref<Object> found = Load(kind, *entry)) return found;
    }
    return nullptr;
}

Ref<Object> AssetLoader::Load(const ReferenceType& kind, const Entry& entry) const {
    if (entry.className != AssetArchive::kPrefab) return IsOfKind(kind, entry.className) ? Shared(entry) : nullptr;
    return kind.How() != Referenced::Asset ? PartOfKind(kind, Shared(entry).As<Entity>()) : nullptr;
}

Ref<Entity> AssetLoader::BuildScene(const Entry& entry) const {
    Ref<Object> root;
    Build(entry, root);
    return root.As<Entity>();
}

Ref<Object> AssetLoader::Shared(const Entry& entry) const {
    std::string key = KeyOf(*archive_, entry);
    Slot& slot = Loaded()[key];
    if (!building.empty()) building.back()->uses.push_back(std::move(key));
    slot.lastUse = releaseRound;
    if (slot.building) slot.pinned = true;
    if (!slot.object) {
        struct Making {
            Slot& slot;
            explicit Making(Slot& made) : slot(made) {
                slot.building = true;
                slot.uses.clear();
                building.push_back(&slot);
            }
            ~Making() {
                building.pop_back();
                slot.building = false;
            }
        } making(slot);
        Build(entry, slot.object);
        NoteOwnOwners(slot);
    }
    return slot.object;
}

int ReleaseUnusedAssets() {
    List<Ref<Object>> going;
    auto& loaded = Loaded();
    std::unordered_set<std::string> used;
    for (const auto& [key, slot] : loaded) used.insert(slot.uses.begin(), slot.uses.end());
    for (auto each = loaded.begin(); each != loaded.end();) {
        const Slot& slot = each->second;
        const bool goes = !slot.object || (!slot.building && !slot.pinned && slot.lastUse < releaseRound - 1 &&
                                           !used.contains(each->first) && IsHeldOnlyByTheTable(slot));
        if (!goes) {
            ++each;
            continue;
        }
        if (slot.object) going.Add(slot.object);
        each = loaded.erase(each);
    }
    ++releaseRound;
    // A prefab's parts hold one another; destroying the tree is what lets them go.
    for (const Ref<Object>& object : going) {
        if (const Ref<Entity> root = object.As<Entity>()) root->DestroyNow();
    }
    // What went is freed between this frame and the next; then the heap's free pages go back to the system, which the
    // allocator would otherwise keep for good.
    Delay::Frames(1, [] { GiveBackFreedMemory(); });
    return going.Count();
}

void AssetLoader::Build(const Entry& entry, Ref<Object>& made) const {
    try {
        const std::string body = archive_->Read(entry);
        const std::string_view fieldText = body.c_str();
        const Json fields = fieldText.empty() ? Json::Object() : Json::Parse(fieldText);
        if (entry.className == AssetArchive::kPrefab || entry.className == AssetArchive::kScene) {
            BuildTree(entry, fields, made);
        } else {
            BuildAsset(entry, fields, std::string_view(body).substr(std::min(body.size(), fieldText.size() + 1)), made);
        }
    } catch (const std::exception& error) {
        made = nullptr;
        throw Error(fmt::format("{} \"{}\": {}", entry.className, entry.path, error.what()));
    }
}

void AssetLoader::BuildAsset(const Entry& entry, const Json& fields, std::string_view bytes, Ref<Object>& made) const {
    const Ref<Asset> asset = Create<Asset>(entry.className);
    asset->path = entry.path;
    made = asset;
    Reader reader(*this);
    reader.ReadFields(Fields::Of(*asset), fields);
    if (!bytes.empty() && !asset->ReadBytes(bytes)) reader.ReadFields(Fields::Of(*asset), Json::Parse(bytes));
    asset->OnLoaded();
}

// The parts are listed parents first: an entity names its "parent", and a component its "entity".
void AssetLoader::BuildTree(const Entry& entry, const Json& parts, Ref<Object>& made) const {
    Reader reader(*this);
    const auto entityAt = [&](const Json& number) { return reader.parts[number.AsInt()].As<Entity>(); };
    try {
        for (const Json& part : parts.Items()) {
            if (!part.Has("entity")) {
                reader.parts.Add(Create<Entity>(part["class"].AsString()));
                continue;
            }
            const Ref<Component> component = Create<Component>(part["class"].AsString());
            if (part.Has("enabled")) component->SetEnabled(part["enabled"].AsBool());
            entityAt(part["entity"])->AddComponent(component);
            reader.parts.Add(component);
        }
        made = reader.parts.First();
        entityAt(0)->SetName(entry.path.substr(entry.path.rfind('/') + 1));
        for (int number = 0; number < parts.Count(); ++number) {
            reader.ReadFields(Fields::Of(*reader.parts[number]), parts[number]["fields"]);
            if (const Json* parent = parts[number].Find("parent")) {
                entityAt(number)->SetParent(entityAt(*parent), Keep::LocalPose);
            }
        }
    } catch (...) {
        for (const Ref<Object>& part : reader.parts) {
            if (const Ref<Entity> entity = part.As<Entity>()) entity->DestroyNow();
        }
        throw;
    }
}

}  // namespace engine::detail
