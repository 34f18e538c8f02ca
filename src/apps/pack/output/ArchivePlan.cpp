/*
 * Lays out an archive as an index with one entry per asset and a list of bodies. An entry holds
 * its body's position in that list, and the signature comes last, from the finished index and the
 * hashes of the bodies.
 */
#include "apps/pack/output/ArchivePlan.h"

#include <map>

#include <fmt/format.h>

#include "apps/pack/source/Sources.h"

namespace pack {
namespace {

using engine::AssetArchive;

constexpr const char* kBundledNamePrefix = "Assets/HotRes/";

/// The game asks a bundle for its assets by file name.
std::string NameInBundle(const PackedAsset& asset) {
    static const std::map<std::string, std::string> kExtensions = {
        {AssetArchive::kPrefab, ".prefab"},
        {AssetArchive::kScene, ".scene"},
        {"TextAsset", ".json"},
        {"Sprite", ".png"},
        {"Texture", ".png"},
    };
    auto extension = kExtensions.find(asset.className);
    return AssetArchive::Key(kBundledNamePrefix + asset.path +
                             (extension != kExtensions.end() ? extension->second : ".asset"));
}

}  // namespace

ArchivePlan::ArchivePlan(const AssetList& assets, const std::set<std::string>& dependencies) {
    index.dependencies = {dependencies.begin(), dependencies.end()};
    // Keyed by address, not by content. An asset A, an asset B and an alias of A get the numbers
    // 0, 1 and 0, with two bodies stored.
    std::map<const std::string*, int> numbers;
    for (const PackedAsset* asset : assets) {
        auto [number, added] = numbers.emplace(asset->bytes.get(), static_cast<int>(bodies.size()));
        if (added) bodies.push_back(asset->bytes);
        index.entries.push_back({asset->className, asset->path, NameInBundle(*asset), number->second});
    }
    // Taken before the signature is set, so that the signature does not depend on itself.
    std::string everything = index.ToText();
    for (const auto& body : bodies) everything += fmt::format("{:x} ", std::hash<std::string>()(*body));
    index.signature = Fingerprint(everything);
}

}  // namespace pack
