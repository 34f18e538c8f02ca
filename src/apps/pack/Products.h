#pragma once

#include <string>
#include <vector>

#include "apps/pack/source/Yaml.h"

namespace pack {

/// An asset as an importer hands it over.
struct AssetSource {
    std::string path;
    std::string className;
    Yaml fields;       ///< Checked against the class. Its place is the asset's place.
    std::string data;  ///< For the class's ReadBytes.
};

/// An entity tree as it is written (docs/content.md).
struct TreeSource {
    enum class Kind { Prefab, Scene };

    static bool IsRequiredParameter(const Yaml& member);
    /// Whether it exists only to be extended.
    bool IsAbstract() const;
    /// Its kind among the assets.
    std::string ClassName() const;

    std::string path;
    Yaml definition;
    Kind kind = Kind::Prefab;
    std::string rootClass;  ///< For a root that neither names nor inherits one.
    Yaml variables;         ///< `$item` and the like, for one copy of a repeated tree.
};

/// A JSON text asset that must fit a reflected record.
struct RecordSource {
    std::string path;
    std::string recordName;
    Yaml fields;
};

/// A name that something offers or needs: an asset by class and path, a text key, a table's row.
struct Symbol {
    static constexpr const char* kTextKey = "text key";

    std::string kind;
    std::string name;
    Place place;
};

struct Alias {
    std::string path;
    std::string target;
    Place place;
};

/// A file of the installed game that is no asset.
struct PlainFile {
    std::string path;
    std::string bytes;
};

/// Lists that grow those of an asset defined in another file: each member of `lists` names a list field of the asset
/// at `path`, and its items follow the asset's own.
struct Addition {
    std::string path;
    Yaml lists;
};

/// All that importers make.
struct Products {
    void Append(Products other);

    std::vector<AssetSource> assets;
    std::vector<Addition> additions;
    std::vector<TreeSource> trees;
    std::vector<RecordSource> records;
    std::vector<Alias> aliases;
    std::vector<PlainFile> files;
    std::vector<Symbol> offered;
    std::vector<Symbol> needed;
};

}  // namespace pack
