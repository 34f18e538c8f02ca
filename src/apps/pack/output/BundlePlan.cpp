/*
 * Sorts packed assets into bundles by rules that are nested as category, bundle name and patterns.
 * The patterns must all be applied before Homes is built, because it copies the plan's state at
 * that moment; the dependencies and the choice of built-in assets then rest on it. A pattern that
 * fails is reported and the others still apply.
 */
#include "apps/pack/output/BundlePlan.h"

#include <algorithm>
#include <regex>

#include <fmt/format.h>

#include "apps/pack/source/Pattern.h"
#include "apps/pack/source/Scope.h"
#include "engine/scene/AssetArchive.h"

namespace pack {
namespace {

using engine::AssetArchive;

// Expands the rule's key with `name` set to the starred text: the key "weapon/$name" and the text
// "longbow" give "weapon/longbow".
std::string BundleFile(const Yaml& rule, std::string_view starred) {
    Scope nothing;
    Scope scope(&nothing);
    scope.Define("name", Yaml(std::string(starred), rule.Where()));
    std::string file = AssetArchive::Key(scope.ExpandText(rule.Key(), rule.KeyPlace()));
    // Demands a folder, and a word character at the start of each later part. "longbow" and
    // "weapon/../longbow" both fail, which matters because the name becomes a path on disk.
    static const std::regex kFolderAndName(R"([\w-]+(/\w[\w .-]*)+)");
    if (!std::regex_match(file, kFolderAndName)) {
        throw ContentError(rule.KeyPlace(), fmt::format("a bundle is named folder/file, not \"{}\"", file));
    }
    return file;
}

void ApplyPattern(BundlePlan& plan, const std::string& category, const Yaml& rule, const Yaml& pattern,
                  const std::vector<PackedAsset>& assets) {
    bool matched = false;
    for (const PackedAsset& asset : assets) {
        std::string_view starred;
        if (!Matches(pattern.Text(), asset.path, &starred)) continue;
        matched = true;
        std::string file = BundleFile(rule, starred);
        plan.categories[category].insert(file);
        AssetList& bundle = plan.bundles[file].assets;
        // Several patterns of a rule may match one asset, yet its bundle lists it once. Different
        // bundles may each hold it.
        if (!std::ranges::count(bundle, &asset)) bundle.push_back(&asset);
    }
    // A pattern without a star names one asset, so a miss is an error. One with a star may match
    // nothing.
    if (!matched && !pattern.Contains('*')) pattern.Fail(fmt::format("unknown asset \"{}\"", pattern.Text()));
}

/// The bundles that hold each bundled asset, by path and class.
class Homes {
public:
    explicit Homes(const BundlePlan& plan) {
        for (const auto& [file, bundle] : plan.bundles) {
            for (const PackedAsset* asset : bundle.assets) files_[Name(*asset)].insert(file);
        }
    }

    /// Null for an asset that is built in.
    const std::set<std::string>* Of(const auto& asset) const {
        auto files = files_.find(Name(asset));
        return files != files_.end() ? &files->second : nullptr;
    }

private:
    // The class is part of the name, since assets of different classes may share a path. Takes
    // assets and references alike.
    static std::string Name(const auto& asset) { return asset.className + ":" + AssetArchive::Key(asset.path); }

    std::map<std::string, std::set<std::string>> files_;
};

void FindDependencies(BundlePlan& plan, const Homes& homes) {
    for (auto& [file, bundle] : plan.bundles) {
        for (const PackedAsset* asset : bundle.assets) {
            for (const PackedAsset::Reference& reference : asset->references) {
                const std::set<std::string>* files = homes.Of(reference);
                // A copy in the same bundle needs no dependency. Otherwise the first file in
                // sorted order serves, and only direct references are followed.
                if (files && !files->contains(file)) bundle.dependencies.insert(*files->begin());
            }
        }
    }
}

void RefuseDownloadedReferences(const PackedAsset& builtIn, const Homes& homes, Problems& problems) {
    for (const PackedAsset::Reference& reference : builtIn.references) {
        if (const std::set<std::string>* files = homes.Of(reference)) {
            problems.Add(reference.place,
                         fmt::format("\"{}\" is in the bundle {}, so a built-in asset cannot refer to it",
                                     reference.path, *files->begin()),
                         builtIn.path);
        }
    }
}

}  // namespace

BundlePlan BundlePlan::Make(const Yaml& rules, const std::vector<PackedAsset>& assets, Problems& problems) {
    BundlePlan plan;
    for (const Yaml& category : rules.Members()) {
        // Keeps a category that has no rules, so that the manifest still lists it.
        plan.categories.try_emplace(category.Key());
        for (const Yaml& rule : category.Members()) {
            for (const Yaml& pattern : rule.OneOrMany()) {
                problems.Try(pattern.Where(), [&] { ApplyPattern(plan, category.Key(), rule, pattern, assets); });
            }
        }
    }

    Homes homes(plan);
    FindDependencies(plan, homes);
    for (const PackedAsset& asset : assets) {
        if (homes.Of(asset)) continue;
        plan.builtIn.push_back(&asset);
        RefuseDownloadedReferences(asset, homes, problems);
    }
    return plan;
}

}  // namespace pack
