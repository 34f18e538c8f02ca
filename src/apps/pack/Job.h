#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "apps/pack/Products.h"
#include "apps/pack/source/Problems.h"
#include "apps/pack/source/Scope.h"

namespace pack {

class Sources;

/// One run of an importer: what it reads, which the cache then watches, and what it makes.
/// Files are named by their path below content/.
class Job {
public:
    /// The digest of each file or listing that was read.
    using Inputs = std::map<std::string, std::string>;

    Job(Sources& sources, std::vector<std::string> files, Problems& problems);

    const std::string& File() const { return files_.front(); }
    /// More than one only for an importer that takes its whole folder.
    const std::vector<std::string>& Files() const { return files_; }

    const std::string& Read(const std::string& file);
    /// As it is written, with `$` expressions untouched.
    Yaml ReadYaml(const std::string& file);
    /// The files below a folder, sorted.
    std::vector<std::string> FilesIn(const std::string& folder);
    /// What content/constants defines: `job.Constants().Expand(yaml)`.
    const Scope& Constants();
    Place PlaceIn(const std::string& file, int line = 1) const;

    using Visitor = std::function<void(const std::string& path, const Yaml& definition)>;
    /// Visits each top-level entry of the job's YAML files with constants, its own `$name: value` keys and `repeat`
    /// worked out. An error in one is recorded and the next is visited.
    void ForEachDefinition(const Visitor& visit);
    /// The same for a format that gives `$` a meaning of its own.
    void ForEachRawDefinition(const Visitor& visit);

    /// An asset of a reflected class. The fields are checked later, references to other assets included, so this needs
    /// no Objects. `data` reaches the asset's ReadBytes.
    void AddAsset(std::string path, std::string className, Yaml fields, std::string data = {});
    void AddAsset(std::string path, std::string className, Place place, const engine::Json& fields,
                  std::string data = {});
    /// An asset that is nothing but bytes.
    void AddBytes(std::string path, std::string className, Place place, std::string data);
    /// A prefab or scene in the form of docs/content.md, which others can extend.
    void AddTree(TreeSource tree);
    void AddRecord(RecordSource record);
    /// Items for list fields of an asset that another file defines, from a definition under `+<path>`.
    void AddToAsset(std::string path, Yaml lists);
    void AddAlias(Alias alias);
    /// A file at this path below Paths::Install().
    void AddFile(std::string path, std::string bytes);

    /// Makes a name of some kind exist for Require. Assets exist under their class, and text keys as Symbol::kTextKey.
    void Offer(std::string kind, std::string name, Place place);
    /// An error unless some job offers the name: `Require("Sprite", path, place)`, `Require("Prefab", ...)`.
    void Require(std::string kind, std::string name, Place place);
    void RequireText(std::string key, Place place);

    void Report(Place place, const std::string& message);
    /// Records what `work` throws and carries on. True when it threw nothing.
    bool Try(Place place, const std::function<void()>& work);

    const Inputs& InputsRead() const { return inputs_; }
    Products TakeProducts() { return std::move(products_); }

private:
    Sources& sources_;
    std::vector<std::string> files_;
    Problems& problems_;
    Inputs inputs_;
    Products products_;
};

}  // namespace pack
