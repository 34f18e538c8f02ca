/*
 * Packs a source folder into an installation and redoes only what has changed. After a comparison
 * of stamps, files are grouped into tasks, whose products come from the cache or from an importer;
 * additions are then merged, assets linked and bundles planned. Errors gather in problems_ instead
 * of ending the run, and the output is written only if there are none. A stripped record of the
 * products is also stored as a library, over which other content can be packed.
 */
#include "apps/pack/Packer.h"

#include <algorithm>
#include <ranges>
#include <set>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "apps/pack/Cache.h"
#include "apps/pack/Importer.h"
#include "apps/pack/Parallel.h"
#include "apps/pack/Stamps.h"
#include "apps/pack/link/Linker.h"
#include "apps/pack/output/Installation.h"
#include "apps/pack/source/Sources.h"
#include "engine/scene/AssetArchive.h"

namespace pack {
namespace {

using engine::AssetArchive;

constexpr const char* kBundleRules = "bundles.yaml";
constexpr const char* kResultsFolder = "/results";
constexpr const char* kLibraryKey = "library";

// One run of an importer. The list of files is never empty, and Import relies on the first.
// `imported` stays false when the cache supplied the products.
struct Task {
    const Importers::Entry* entry;
    std::string codeStamp;
    std::vector<std::string> files;
    Products products;
    bool imported = false;
};

class Packer {
public:
    explicit Packer(const Options& options)
        : sources_(options.source, problems_),
          cache_(options.cache + kResultsFolder),
          installation_(options.output, options.cache + "/ledger"),
          libraryCache_(options.library) {}

    Report Run() {
        std::string stamp = Fingerprint(ProgramStamp() + sources_.DigestOfAll());
        // The stamp covers the program and the sources, so if it matches, the run reports no
        // problems and no imports.
        if (installation_.IsCurrent(stamp)) return {};

        Products products = ImportAll();
        Products library = ReadLibrary();
        // Must come before Link, which would otherwise see the lists without the added items.
        GatherAdditions(products, library);
        // A source that cannot be read leaves out what others build on.
        problems_.BeginStage();
        std::vector<PackedAsset> assets = Link(products, library, sources_.Constants(), cache_, problems_);
        BundlePlan plan;
        problems_.Try(sources_.PlaceIn(kBundleRules), [&] {
            Yaml rules = sources_.Has(kBundleRules) ? sources_.ReadYaml(kBundleRules) : Yaml();
            plan = BundlePlan::Make(rules, assets, problems_);
        });
        // A failed run leaves the installation and the stored library as they were. Tasks that
        // succeeded are already in the cache, so the next run need not import them again.
        if (!problems_.Any()) {
            installation_.Write(plan, products.files, stamp);
            // Comes after the installation has used products.files, as it moves the products away,
            // and before DropUnused, as storing the library is what marks its entry as used.
            WriteLibrary(std::move(library), std::move(products));
            cache_.DropUnused();
        }
        return {problems_.Lines(), imported_};
    }

private:
    /// Appends the items that other files add to an asset's lists, in the order of the files. Content laid over a
    /// library adds to a copy of the library's asset, which then hides it.
    void GatherAdditions(Products& products, const Products& library) {
        auto keyOf = [](const AssetSource& each) { return AssetArchive::Key(each.path); };
        for (const Addition& addition : products.additions) {
            // One Try for each addition, so a bad one is recorded and the others are still merged.
            problems_.Try(addition.lists.KeyPlace(), [&] {
                const std::string key = AssetArchive::Key(addition.path);
                auto asset = std::ranges::find(products.assets, key, keyOf);
                if (asset == products.assets.end()) {
                    // The library's latest, as one laid over another lists both.
                    auto original = std::ranges::find(library.assets | std::views::reverse, key, keyOf);
                    // A library asset that had gathered nothing was stored without its fields, so
                    // a copy of it would be incomplete; it is refused like an unknown one.
                    if (original == library.assets.rend() || !gatheredInLibrary_.contains(key)) {
                        addition.lists.Fail("adds to " + addition.path + ", which is no asset");
                    }
                    products.assets.push_back(*original);
                    // Adding may move the vector's items, so the iterator is taken afresh. A
                    // second addition to this path finds the copy above.
                    asset = products.assets.end() - 1;
                }
                gathered_.insert(key);
                for (const Yaml& items : addition.lists.Members()) {
                    const Yaml* own = asset->fields.Find(items.Key());
                    if (own && !own->IsList()) items.Fail(addition.path + "'s " + items.Key() + " is no list");
                    // Begins with the asset's own items: [a, b] with [c] added gives [a, b, c]. A
                    // field that the asset lacks starts as an empty list.
                    Yaml all = own ? *own : Yaml::List(items.Where());
                    for (const Yaml& item : items.Items()) all.Add(item);
                    asset->fields.Set(items.Key(), all, own ? own->KeyPlace() : items.KeyPlace());
                }
            });
        }
        products.additions.clear();
    }

    Products ReadLibrary() {
        if (libraryCache_.empty()) return {};
        // The library was stored with no inputs, so no digest is compared. If its entry is missing
        // or damaged, the run goes on as if the library were empty.
        Products library = Cache(libraryCache_ + kResultsFolder).Find(kLibraryKey, sources_).value_or(Products());
        for (const AssetSource& asset : library.assets) {
            // Null fields mark the assets that WriteLibrary stripped.
            if (!asset.fields.IsNull()) gatheredInLibrary_.insert(AssetArchive::Key(asset.path));
        }
        return library;
    }

    /// Content laid over this one may add to the assets that gathered additions, so those keep their fields.
    void WriteLibrary(Products library, Products own) {
        for (AssetSource& asset : own.assets) {
            // Drops fields and data, leaving the path and class.
            if (!gathered_.contains(AssetArchive::Key(asset.path))) asset = {asset.path, asset.className};
        }
        for (RecordSource& record : own.records) record.fields = {};
        own.files.clear();
        own.needed.clear();
        // Own products go behind the library's, which is why GatherAdditions searches from the end
        // for the latest.
        library.Append(std::move(own));
        cache_.Store(kLibraryKey, {}, library);
    }

    Products ImportAll() {
        std::vector<Task> tasks = PlanTasks();
        // A parallel call touches only its own task. Importers that use Objects wait for the loop
        // below, which runs on the calling thread.
        ForEachInParallel(tasks.size(), [&](size_t i) {
            if (!tasks[i].entry->importer->UsesObjects()) Import(tasks[i]);
        });
        Products all;
        for (Task& task : tasks) {
            if (task.entry->importer->UsesObjects()) Import(task);
            imported_ += task.imported;
            // Appended in the order of the tasks, so the result does not depend on which thread
            // finished first.
            all.Append(std::move(task.products));
        }
        return all;
    }

    std::vector<Task> PlanTasks() {
        std::vector<Task> tasks;
        for (const std::string& file : sources_.List()) {
            const Importers::Entry* entry = Importers::For(file);
            if (!entry) {
                RefuseStrayFile(file);
                continue;
            }
            // Finds the importer's first task, so its code stamp is worked out once and copied to
            // later ones.
            auto earlier = std::ranges::find(tasks, entry, &Task::entry);
            if (earlier == tasks.end()) {
                tasks.push_back({entry, CodeStamp(*entry), {file}});
            } else if (entry->importer->TakesWholeFolder()) {
                earlier->files.push_back(file);
            } else {
                tasks.push_back({entry, earlier->codeStamp, {file}});
            }
        }
        return tasks;
    }

    /// A file in a misspelt folder would otherwise be left out in silence.
    void RefuseStrayFile(const std::string& file) {
        // A file within an importer's folder passes even if it is not accepted, since a job may
        // read it. Outside these folders only YAML files are reported.
        bool known =
            file == kBundleRules || file.starts_with(Sources::kConstantsFolder) || Importers::HasFolderOf(file);
        if (!known && file.ends_with(".yaml")) problems_.Add(sources_.PlaceIn(file), "no importer reads this folder");
    }

    void Import(Task& task) {
        Place place = sources_.PlaceIn(task.files.front());
        problems_.Try(place, [&] {
            // Includes the list of files, so a task for a whole folder gets a new key when a file
            // is added or removed.
            std::string key = fmt::format("{} {} {}", task.codeStamp, place.File(), fmt::join(task.files, " "));
            if (std::optional<Products> cached = cache_.Find(key, sources_)) {
                task.products = std::move(*cached);
                return;
            }
            // Kept apart from problems_, which other tasks may be filling at the same time: only
            // this task's errors decide whether it is stored.
            Problems own;
            Job job(sources_, task.files, own);
            job.Try(place, [&] { task.entry->importer->Import(job); });
            // Taken even after an error, so what was made before it can still be linked.
            task.products = job.TakeProducts();
            task.imported = true;
            problems_.AddAll(own);
            // A failed result is not stored, so the next run imports again and reports the same
            // errors.
            if (!own.Any()) cache_.Store(key, job.InputsRead(), task.products);
        });
    }

    std::set<std::string> gathered_, gatheredInLibrary_;
    // Declared ahead of sources_, whose constructor receives it: members are built in the order of
    // declaration.
    Problems problems_;
    Sources sources_;
    Cache cache_;
    Installation installation_;
    std::string libraryCache_;
    int imported_ = 0;
};

}  // namespace

Report Pack(const Options& options) { return Packer(options).Run(); }

}  // namespace pack
