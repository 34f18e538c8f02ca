// The importers that only hand on what is written; the linker does the checking.

#include "apps/pack/Importer.h"
#include "apps/pack/source/Repetition.h"

namespace pack {
namespace {

/// Begins the path of a definition that adds items to the lists of an asset defined elsewhere: the rows that a window's
/// layout brings to the table of all windows, `+UI/UIConfigData: {configData: [...]}`.
constexpr char kAddition = '+';

class TreeImporter : public Importer {
public:
    explicit TreeImporter(TreeSource::Kind kind, std::string rootClass = "")
        : kind_(kind), rootClass_(std::move(rootClass)) {}

    void Import(Job& job) const override {
        job.ForEachRawDefinition([&](const std::string& path, const Yaml& definition) {
            if (path.starts_with(kAddition)) return job.AddToAsset(path.substr(1), job.Constants().Expand(definition));
            if (!definition.Find("repeat")) return job.AddTree({path, definition, kind_, rootClass_});
            ForEachCopy(definition, job.Constants(), [&](const Scope& copy) {
                job.AddTree({copy.ExpandText(path, definition.Where()), definition, kind_, rootClass_, copy.Own()});
            });
        });
    }

private:
    TreeSource::Kind kind_;
    std::string rootClass_;
};

class AssetImporter : public Importer {
public:
    void Import(Job& job) const override {
        job.ForEachDefinition([&](const std::string& path, const Yaml& definition) {
            job.AddAsset(path, definition["class"].Text(), definition.Without("class"));
        });
    }
};

/// A document is one record, or an array of those under `rows`.
RecordSource RecordOf(const std::string& path, const Yaml& definition, const std::string& recordName) {
    const Yaml* rows = definition.Find("rows");
    return {path, recordName, rows && rows->IsList() ? *rows : definition.Without("record")};
}

class RecordImporter : public Importer {
public:
    void Import(Job& job) const override {
        job.ForEachDefinition([&](const std::string& path, const Yaml& definition) {
            job.AddRecord(RecordOf(path, definition, definition["record"].Text()));
        });
    }
};

/// A document that names no record is taken as it is.
class JsonImporter : public Importer {
public:
    void Import(Job& job) const override {
        job.ForEachDefinition([&](const std::string& path, const Yaml& definition) {
            if (definition.Find("record"))
                return job.AddRecord(RecordOf(path, definition, definition["record"].Text()));
            job.AddBytes(path, "TextAsset", definition.Where(), definition.ToJson().Dump());
        });
    }
};

class AliasImporter : public Importer {
public:
    void Import(Job& job) const override {
        job.ForEachDefinition([&](const std::string& target, const Yaml& names) {
            for (const Yaml& name : names.OneOrMany()) job.AddAlias({name.Text(), target, name.Where()});
        });
    }
};

class SettingsImporter : public Importer {
public:
    bool Accepts(const std::string&) const override { return true; }

    void Import(Job& job) const override {
        const std::string& text = job.Read(job.File());
        // Refuses a damaged file now rather than at start-up.
        engine::Json::Parse(text);
        job.AddFile(job.File(), text);
    }
};

}  // namespace

REGISTER_IMPORTER(TreeImporter, "prefabs", TreeSource::Kind::Prefab);
REGISTER_IMPORTER(TreeImporter, "effects", TreeSource::Kind::Prefab);
REGISTER_IMPORTER(TreeImporter, "ui", TreeSource::Kind::Prefab, "Widget");
REGISTER_IMPORTER(TreeImporter, "scenes", TreeSource::Kind::Scene);
REGISTER_IMPORTER(AssetImporter, "assets");
REGISTER_IMPORTER(RecordImporter, "guides");
REGISTER_IMPORTER(JsonImporter, "json");
REGISTER_IMPORTER(AliasImporter, "aliases");
REGISTER_IMPORTER(SettingsImporter, "settings.json");

}  // namespace pack
