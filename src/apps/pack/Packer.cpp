#include "apps/pack/Packer.h"

#include <algorithm>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "apps/pack/Cache.h"
#include "apps/pack/Importer.h"
#include "apps/pack/Parallel.h"
#include "apps/pack/Stamps.h"
#include "apps/pack/link/Linker.h"
#include "apps/pack/output/Installation.h"
#include "apps/pack/source/Sources.h"

namespace pack {
namespace {

constexpr const char* kBundleRules = "bundles.yaml";
constexpr const char* kResultsFolder = "/results";
constexpr const char* kLibraryKey = "library";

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
        if (installation_.IsCurrent(stamp)) return {};

        Products products = ImportAll();
        Products library = ReadLibrary();
        // A source that cannot be read leaves out what others build on.
        problems_.BeginStage();
        std::vector<PackedAsset> assets = Link(products, library, sources_.Constants(), cache_, problems_);
        BundlePlan plan;
        problems_.Try(sources_.PlaceIn(kBundleRules), [&] {
            Yaml rules = sources_.Has(kBundleRules) ? sources_.ReadYaml(kBundleRules) : Yaml();
            plan = BundlePlan::Make(rules, assets, problems_);
        });
        if (!problems_.Any()) {
            installation_.Write(plan, products.files, stamp);
            WriteLibrary(std::move(library), std::move(products));
            cache_.DropUnused();
        }
        return {problems_.Lines(), imported_};
    }

private:
    Products ReadLibrary() const {
        if (libraryCache_.empty()) return {};
        return Cache(libraryCache_ + kResultsFolder).Find(kLibraryKey, sources_).value_or(Products());
    }

    void WriteLibrary(Products library, Products own) {
        for (AssetSource& asset : own.assets) asset = {asset.path, asset.className};
        for (RecordSource& record : own.records) record.fields = {};
        own.files.clear();
        own.needed.clear();
        library.Append(std::move(own));
        cache_.Store(kLibraryKey, {}, library);
    }

    Products ImportAll() {
        std::vector<Task> tasks = PlanTasks();
        ForEachInParallel(tasks.size(), [&](size_t i) {
            if (!tasks[i].entry->importer->UsesObjects()) Import(tasks[i]);
        });
        Products all;
        for (Task& task : tasks) {
            if (task.entry->importer->UsesObjects()) Import(task);
            imported_ += task.imported;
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
        bool known =
            file == kBundleRules || file.starts_with(Sources::kConstantsFolder) || Importers::HasFolderOf(file);
        if (!known && file.ends_with(".yaml")) problems_.Add(sources_.PlaceIn(file), "no importer reads this folder");
    }

    void Import(Task& task) {
        Place place = sources_.PlaceIn(task.files.front());
        problems_.Try(place, [&] {
            std::string key = fmt::format("{} {} {}", task.codeStamp, place.File(), fmt::join(task.files, " "));
            if (std::optional<Products> cached = cache_.Find(key, sources_)) {
                task.products = std::move(*cached);
                return;
            }
            Problems own;
            Job job(sources_, task.files, own);
            job.Try(place, [&] { task.entry->importer->Import(job); });
            task.products = job.TakeProducts();
            task.imported = true;
            problems_.AddAll(own);
            if (!own.Any()) cache_.Store(key, job.InputsRead(), task.products);
        });
    }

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
