#pragma once

#include <memory>
#include <string_view>

#include "engine/base/Type.h"
#include "engine/scene/AssetArchive.h"
#include "engine/scene/Entity.h"

namespace engine::detail {

using Archives = List<std::shared_ptr<AssetArchive>>;

/// What ships with the game and what has been laid over it, the uppermost first.
Archives& MountedArchives();
/// Those of the open bundles.
Archives& OpenArchives();

/// See Assets::ReleaseUnused.
int ReleaseUnusedAssets();

/// Makes objects from the entries of one archive. Their references are sought there, then in the open bundles, then
/// among the mounted archives. Damage throws an Error that names the asset.
class AssetLoader {
public:
    explicit AssetLoader(std::shared_ptr<AssetArchive> archive) : archive_(std::move(archive)) {}

    /// The entry as that kind, made on first use; empty when it is of another kind.
    Ref<Object> Load(const ReferenceType& kind, const AssetArchive::Entry& entry) const;
    Ref<Object> Find(const ReferenceType& kind, std::string_view path) const;
    /// A new dormant tree each time.
    Ref<Entity> BuildScene(const AssetArchive::Entry& entry) const;

private:
    class Reader;

    Ref<Object> Shared(const AssetArchive::Entry& entry) const;
    /// `made` is set before the fields are read, so that assets may refer to one another in a circle.
    void Build(const AssetArchive::Entry& entry, Ref<Object>& made) const;
    void BuildAsset(const AssetArchive::Entry& entry, const Json& fields, std::string_view bytes,
                    Ref<Object>& made) const;
    void BuildTree(const AssetArchive::Entry& entry, const Json& parts, Ref<Object>& made) const;

    std::shared_ptr<AssetArchive> archive_;
};

}  // namespace engine::detail
