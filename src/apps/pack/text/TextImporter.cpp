/*
 * Merges CSV files, whose headings name languages, into one JSON table. Import hands the same
 * table and key map to ImportFile for each file, which checks the heading and turns each row into
 * a record through TableRow. The table is written as a single asset after the last file.
 */
#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "apps/pack/Importer.h"
#include "apps/pack/source/Csv.h"

namespace pack {
namespace {

using engine::Json;

constexpr const char* kTablePath = "Config/LanguageInfo";
constexpr const char* kFallbackLanguage = "English";
// Serves twice: a heading may name no other language, and each record gets a field for every one
// of these.
constexpr std::array kLanguages = {"Chinese", "English",   "Russian", "Japanese", "Portuguese", "French",
                                   "Korean",  "Spanish",   "Turkish", "Italian",  "Germany",    "TraditionalChinese",
                                   "Hindi",   "Indonesian"};

/// Gathers the texts of all areas into the one table that the game reads.
class TextImporter : public Importer {
public:
    bool Accepts(const std::string& file) const override { return file.ends_with(".csv"); }
    bool TakesWholeFolder() const override { return true; }

    void Import(Job& job) const override {
        Json table = Json::Array();
        // Shared by all the files, so a key defined in two of them is noticed. The place is where
        // the key was first seen.
        std::map<std::string, Place> keys;
        for (const std::string& file : job.Files()) {
            job.Try(job.PlaceIn(file), [&] { ImportFile(job, file, table, keys); });
        }
        job.AddBytes(kTablePath, "TextAsset", job.PlaceIn(job.File()), RowsByLine(table));
    }

private:
    /// One row to a line, so that the game can parse the rows apart, on several threads; a dumped row has no line
    /// break of its own.
    static std::string RowsByLine(const Json& table) {
        std::string text = "[\n";
        for (const Json& row : table.Items()) {
            // The opening bracket and its line break are two characters, so a longer text already
            // holds a row and needs a comma before the next.
            if (text.size() > 2) text += ",\n";
            text += row.Dump();
        }
        return text + "\n]";
    }

    static void ImportFile(Job& job, const std::string& file, Json& table, std::map<std::string, Place>& keys) {
        std::vector<CsvRow> rows = ParseCsv(job.Read(file), job.PlaceIn(file));
        if (rows.empty()) return;
        const CsvRow& heading = rows.front();
        CheckHeading(heading);
        for (const CsvRow& row : std::span(rows).subspan(1)) {
            const std::string& key = row.cells.front();
            // Comes before the row is checked, so a row that fails below has still offered its
            // key.
            job.Offer(Symbol::kTextKey, key, row.place);
            // The first place is kept, so a third definition is also reported against the first.
            if (auto [first, added] = keys.emplace(key, row.place); !added) {
                job.Report(row.place,
                           fmt::format("the text key \"{}\" is defined at {} already", key, first->second.ToString()));
            }
            job.Try(row.place, [&] { table.Add(TableRow(heading, row)); });
        }
    }

    // The languages may come in any order and some may be missing. A file without an English
    // column passes here, but then its rows fail in TableRow for want of a fallback.
    static void CheckHeading(const CsvRow& heading) {
        if (heading.cells.front() != "key") throw ContentError(heading.place, "the first column must be \"key\"");
        for (const std::string& column : std::span(heading.cells).subspan(1)) {
            if (!std::ranges::count(kLanguages, column)) {
                throw ContentError(heading.place, fmt::format("unknown language \"{}\"", column));
            }
        }
    }

    static Json TableRow(const CsvRow& heading, const CsvRow& row) {
        const std::string& key = row.cells.front();
        // The game strips white space from a key before it looks it up.
        if (key.empty() || key.find_first_of(" \t\r\n") != std::string::npos) {
            throw ContentError(row.place, fmt::format("\"{}\" cannot be a text key", key));
        }
        // Fewer cells are fine and count as empty. The lookup below relies on a row never being
        // longer than the heading.
        if (row.cells.size() > heading.cells.size()) {
            throw ContentError(row.place, "more cells than columns; quote a text that has a comma");
        }
        // A language that the heading lacks gets the heading's size as its index, which is past
        // the end of any row let through above. With the headings key, English and French, a row
        // of two cells gives empty text for French (index 2) and for Hindi (index 3).
        auto cell = [&](std::string_view language) {
            size_t column = std::ranges::find(heading.cells, language) - heading.cells.begin();
            return column < row.cells.size() ? row.cells[column] : "";
        };
        std::string fallback = cell(kFallbackLanguage);
        if (fallback.empty()) throw ContentError(row.place, fmt::format("\"{}\" has no English text", key));

        // An empty or missing text takes the English one, so the game finds a text for each listed
        // language: "Play" with no French text is stored as "Play" under French too.
        Json record = Json::Object();
        record.Set("ID", key);
        for (const char* language : kLanguages)
            record.Set(language, cell(language).empty() ? fallback : cell(language));
        return record;
    }
};

}  // namespace

REGISTER_IMPORTER(TextImporter, "text");

}  // namespace pack
