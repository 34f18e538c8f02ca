#include <cstdio>
#include <filesystem>

#include "apps/pack/Importer.h"
#include "apps/pack/tables/Sheet.h"
#include "engine/io/Crypto.h"
#include "engine/io/Database.h"
#include "engine/io/Encoding.h"
#include "engine/io/Files.h"
#include "game/data/store/DataMgr.h"
#include "game/data/store/Tables.h"

namespace pack {
namespace {

using namespace engine;
using Sheets = std::map<std::string_view, Sheet>;

Sheets ReadSheets(Job& job) {
    Sheets sheets;
    for (const game::TableInfo* table : game::Tables::In(game::Store::Config)) sheets.emplace(table->name, *table);
    for (const std::string& file : job.Files()) {
        const std::string name = std::filesystem::path(file).stem();
        if (const auto sheet = sheets.find(name); sheet != sheets.end()) {
            job.Try(job.PlaceIn(file), [&] { sheet->second.Read(job, file); });
        } else {
            job.Report(job.PlaceIn(file), fmt::format("there is no configuration table \"{}\"", name));
        }
    }
    return sheets;
}

void CheckReferences(Job& job, const Sheets& sheets) {
    std::map<std::pair<std::string, std::string>, std::set<std::string>> valuesByColumn;
    const auto hasRow = [&](const Reference& reference, const std::string& value) {
        const auto [values, isNew] = valuesByColumn.try_emplace({reference.target, reference.column});
        if (isNew) values->second = sheets.at(reference.target).ValuesOf(reference.column);
        return values->second.contains(value);
    };
    for (const auto& [table, sheet] : sheets) {
        for (const auto& [reference, name, place] : sheet.Uses()) {
            if (reference.kind == Reference::Kind::Text) {
                job.RequireText(name, place);
            } else if (reference.kind == Reference::Kind::Asset) {
                job.Require(reference.target, name, place);
            } else if (!hasRow(reference, name)) {
                job.Report(place, fmt::format("no row of {} has the {} {}", reference.target, reference.column, name));
            }
        }
    }
}

struct ScratchFile {
    const std::string path = std::filesystem::temp_directory_path() / ("bowshot-" + Hex::Lower(Crypto::RandomBytes(8)));

    ~ScratchFile() { std::remove(path.c_str()); }
};

/// The bytes of a new database after `fill` has run on it.
template <class Key>
std::string BuildDatabase(const Key& key, const std::function<void(Database&)>& fill) {
    const ScratchFile scratch;
    {
        Database database(scratch.path, key, Database::Mode::Build);
        database.Transaction([&] { fill(database); });
    }
    return Files::Read(scratch.path);
}

/// Builds the configuration database from a CSV file for each table, and the save that a new player starts from.
class TableImporter : public Importer {
public:
    bool Accepts(const std::string& file) const override { return file.ends_with(".csv"); }
    bool TakesWholeFolder() const override { return true; }
    bool UsesObjects() const override { return true; }

    void Import(Job& job) const override {
        const Sheets sheets = ReadSheets(job);
        CheckReferences(job, sheets);

        const auto fillConfig = [&](Database& database) {
            for (const auto& [name, sheet] : sheets) sheet.WriteTo(database);
        };
        // The game adds the default rows at its first start, since some of them depend on the device or the date.
        const auto fillPlayer = [](Database& database) {
            for (const game::TableInfo* table : game::Tables::In(game::Store::Player))
                game::SqlTable(*table).Create(database);
        };
        const Json settings = Json::Parse(job.Read("settings.json"), "settings.json");
        const std::string& passPhrase = settings["database"]["passPhrase"].AsString();
        // The configuration has a salt of its own, so that its key, which ships beside it, opens no player's save.
        const RawKey configKey = Database::NewKey(passPhrase);
        job.AddFile(std::string(game::DataMgr::m_configName), BuildDatabase(configKey, fillConfig));
        job.AddFile(std::string(game::DataMgr::configKeyName), configKey.text);
        job.AddFile(std::string(game::DataMgr::m_playerName), BuildDatabase(passPhrase, fillPlayer));
    }
};

}  // namespace

REGISTER_IMPORTER(TableImporter, "tables");

}  // namespace pack
