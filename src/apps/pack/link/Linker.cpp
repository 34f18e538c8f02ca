/*
 * Turns assets, records and trees into packed assets with compiled bodies. Run keeps a fixed
 * order: trees are expanded in parallel, sources are compiled one by one through Add, aliases copy
 * what is there by then, and the scene steps come last, building trees as live entities and adding
 * what they make. The compilers reach expanded trees, the catalog and the class samples through
 * context_. Problems are gathered in problems_ rather than ending the run, but the scene steps run
 * only while there are none.
 */
#include "apps/pack/link/Linker.h"

#include <algorithm>

#include <fmt/format.h>

#include "apps/pack/Parallel.h"
#include "apps/pack/SceneStep.h"
#include "apps/pack/link/TreeCompiler.h"
#include "apps/pack/output/ArchivePlan.h"
#include "apps/pack/prefabs/Expander.h"
#include "engine/scene/Asset.h"
#include "engine/scene/AssetLoader.h"

namespace pack {
namespace {

using namespace engine;

// The zero byte is written even when there are no fields, so it marks where the raw bytes begin:
// no fields and the data "abc" give a body of four bytes.
std::shared_ptr<const std::string> Body(const Json& fields, const std::string& bytes = "") {
    return std::make_shared<std::string>((fields.Count() > 0 ? fields.Dump() : "") + '\0' + bytes);
}

// Compares exact class names, so a component whose class merely derives from className does not
// count.
bool HasComponent(Node& root, const std::string& className) {
    return std::ranges::any_of(root.ByDistance(), [&](const Node* node) {
        return std::ranges::count(node->components, className, &Node::Component::ClassName) > 0;
    });
}

// Gives each component that triggers the step its own product path, before the tree is compiled,
// so that the path is compiled like a written field. The count runs through the whole tree: the
// second "Bake" of the tree "Levels/One" gets "Derived/Levels/One/Bake2". Reordering nodes
// therefore renames products.
void NameProducts(const SceneStep& step, const std::string& treePath, Node& root) {
    if (step.PathField().empty()) return;
    int count = 0;
    for (Node* node : root.ByDistance()) {
        for (Node::Component& component : node->components) {
            if (component.ClassName() != step.Trigger()) continue;
            std::string path = fmt::format("Derived/{}/{}{}", treePath, step.Trigger(), ++count);
            component.fields.Set(step.PathField(), Yaml(path, component.place));
        }
    }
}

// Must stay where it was constructed, as context_ holds a lambda that captures this. Serves a
// single Run, which moves the assets out.
class Linker {
public:
    Linker(const Products& products, const Products& library, const Scope& constants, Problems& problems)
        : products_(products),
          constants_(constants),
          problems_(problems),
          catalog_(products, library, problems),
          context_{[this](const TreeSource& tree) -> Node& { return Expanded(tree); }, catalog_, samples_, problems} {}

    std::vector<PackedAsset> Run(Cache& cache) {
        ExpandTrees();
        for (const AssetSource& asset : products_.assets) AddAsset(asset);
        for (const RecordSource& record : products_.records) AddRecord(record);
        for (const TreeSource* tree : concrete_) AddTree(*tree);
        AddAliases();
        for (const Symbol& symbol : products_.needed) {
            if (!catalog_.Has(symbol))
                problems_.Add(symbol.place, fmt::format("unknown {} \"{}\"", symbol.kind, symbol.name));
        }
        // The steps load the compiled trees, and an asset that failed to compile may have no bytes
        // to load.
        if (!problems_.Any()) RunSceneSteps(cache);
        // Several assets may share a path, so the class name settles their order and the result
        // does not depend on the order of the sources.
        std::ranges::sort(assets_, {}, [](const PackedAsset& each) { return std::tie(each.path, each.className); });
        return std::move(assets_);
    }

private:
    // Runs on several threads at once, so it returns the root and leaves storing it to the caller.
    std::unique_ptr<Node> Expand(const TreeSource& tree) const {
        std::unique_ptr<Node> root =
            ExpandTree(tree, [this](std::string_view path) { return catalog_.Tree(path); }, constants_, problems_);
        for (const auto& step : SceneStep::All()) NameProducts(*step, tree.path, *root);
        return root;
    }

    void ExpandTrees() {
        for (const TreeSource& tree : products_.trees) {
            if (tree.IsAbstract()) continue;
            concrete_.push_back(&tree);
            // Makes the slot now, so that the threads below only assign to separate entries and
            // never change the map's structure.
            expanded_[&tree];
        }
        ForEachInParallel(concrete_.size(), [&](size_t i) { expanded_.at(concrete_[i]) = Expand(*concrete_[i]); });
    }

    // Trees that ExpandTrees passed over, such as abstract ones, are expanded here on first use.
    // That may insert into the map, so this must not be called while the parallel expansion runs.
    Node& Expanded(const TreeSource& tree) {
        std::unique_ptr<Node>& root = expanded_[&tree];
        if (!root) root = Expand(tree);
        return *root;
    }

    // The asset is added even when compile reports a problem, so aliases of its path still find
    // it.
    void Add(PackedAsset asset, const std::function<void(PackedAsset&)>& compile) {
        problems_.Try(asset.place, [&] { compile(asset); }, asset.path);
        assets_.push_back(std::move(asset));
    }

    void AddAsset(const AssetSource& source) {
        Add({source.path, source.className, source.fields.Where()}, [&](PackedAsset& asset) {
            const Fields& fields = samples_.Get<Asset>(source.className, "asset class", asset.place).fields;
            asset.bytes = Body(FieldCompiler(context_, asset).CompileFields(fields, source.fields, source.className),
                               source.data);
        });
    }

    void AddRecord(const RecordSource& source) {
        Add({source.path, "TextAsset", source.fields.Where()}, [&](PackedAsset& asset) {
            const Fields& fields = samples_.Get<Object>(source.recordName, "record", asset.place).fields;
            Json records = Json::Array();
            for (const Yaml& record : source.fields.OneOrMany()) {
                records.Add(FieldCompiler(context_, asset).CompileFields(fields, record, source.recordName));
            }
            // A single map becomes one object and a list stays an array, even with one record in
            // it.
            asset.bytes = Body({}, (source.fields.IsMap() ? records[0] : records).Dump());
        });
    }

    void AddTree(const TreeSource& source) {
        Add({source.path, source.ClassName(), source.definition.Where()}, [&](PackedAsset& asset) {
            asset.bytes = Body(TreeCompiler(context_, asset).CompileTree(Expanded(source)));
        });
    }

    void AddAliases() {
        std::map<std::string, std::vector<size_t>> byPath;
        for (size_t i = 0; i < assets_.size(); ++i) byPath[AssetArchive::Key(assets_[i].path)].push_back(i);
        for (const Alias& alias : products_.aliases) {
            // Iterates over a copy because the push_back below grows the same vector when an alias
            // and its target have the same key.
            for (size_t target : std::vector(byPath[AssetArchive::Key(alias.target)])) {
                PackedAsset copy = assets_[target];
                copy.path = alias.path;
                copy.place = alias.place;
                // Entering the copy under its own path lets later aliases point to this one; an
                // alias listed before the one it targets finds nothing.
                byPath[AssetArchive::Key(alias.path)].push_back(assets_.size());
                assets_.push_back(std::move(copy));
            }
        }
    }

    void RunSceneSteps(Cache& cache) {
        std::shared_ptr<AssetArchive> archive;
        for (const auto& step : SceneStep::All()) {
            for (const TreeSource* tree : concrete_) {
                if (!HasComponent(Expanded(*tree), step->Trigger())) continue;
                // Built at most once, when the first step needs it. What the steps add later is
                // not in it, so no step sees another's products.
                if (!archive) archive = ArchiveInMemory();
                problems_.Try(tree->definition.Where(), [&] { RunStep(*step, *tree, archive, cache); }, tree->path);
            }
        }
    }

    std::shared_ptr<AssetArchive> ArchiveInMemory() const {
        AssetList all;
        for (const PackedAsset& asset : assets_) all.push_back(&asset);
        ArchivePlan plan(all, {});
        // The reader keeps its own copy of the bodies, since plan ends with this method.
        return std::make_shared<AssetArchive>(plan.index, [bodies = plan.bodies](int body) { return *bodies[body]; });
    }

    void RunStep(const SceneStep& step, const TreeSource& tree, const std::shared_ptr<AssetArchive>& archive,
                 Cache& cache) {
        std::vector<const AssetArchive::Entry*> entries = archive->At(tree.path);
        // Counts on AddTree having added an asset with this path and class, which Run does for
        // each tree in concrete_.
        auto entry = std::ranges::find(entries, tree.ClassName(), &AssetArchive::Entry::className);
        Ref<Entity> root = detail::AssetLoader(archive).BuildScene(**entry);
        // This inner Try lets a failing step still reach DestroyNow below.
        problems_.Try(tree.definition.Where(), [&] {
            for (AssetSource& made :
                 step.Run({tree.path, tree.definition.Where(), root, std::bind_front(&Cache::Remember, &cache)})) {
                // Made fields were not written by hand, so their problems are reported at the
                // tree's definition.
                made.fields = made.fields.At(tree.definition.Where());
                AddAsset(made);
            }
        });
        root->DestroyNow();
    }

    const Products& products_;
    const Scope& constants_;
    Problems& problems_;
    Catalog catalog_;
    Samples samples_;
    // Declared after catalog_ and samples_, which its initializer uses: members are initialized in
    // this order.
    LinkContext context_;
    std::vector<const TreeSource*> concrete_;
    std::map<const TreeSource*, std::unique_ptr<Node>> expanded_;
    std::vector<PackedAsset> assets_;
};

}  // namespace

std::vector<PackedAsset> Link(const Products& products, const Products& library, const Scope& constants, Cache& cache,
                              Problems& problems) {
    return Linker(products, library, constants, problems).Run(cache);
}

}  // namespace pack
