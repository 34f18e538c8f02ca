/*
 * Loads a table's CSV file into typed rows and gathers the references that its cells make. Read
 * binds the headings to columns first, because each row is then matched to them by position. The
 * rows are kept by ID, and both WriteTo and ValuesOf work from them; the uses are left for the
 * caller to check once the other tables are read.
 */
#include "apps/pack/tables/Sheet.h"

#include "engine/base/Text.h"

namespace pack {
namespace {

using namespace engine;
using Column = game::SqlTable::Column;
using Kind = game::SqlTable::Kind;

// The field comes untyped, so T must be exactly the type that the column's kind stands for.
// Without a value the field is not touched.
template <class T>
bool Store(void* field, const std::optional<T>& value) {
    if (value) *static_cast<T*>(field) = *value;
    return value.has_value();
}

// The digits are tested first; other spellings are left to TryParseBool.
std::optional<bool> TryParseFlag(std::string_view cell) {
    return cell == "0" || cell == "1" ? cell == "1" : TryParseBool(cell);
}

bool StoreEnum(void* field, const EnumType& type, std::string_view cell) {
    const std::optional<int> number = type.Info().TryParse(cell);
    if (number) type.Set(field, *number);
    return number.has_value();
}

/// Returns what the cell should have been, or nothing when it fits its column.
std::string StoreCell(const Column& column, game::SqlData& row, const std::string& cell) {
    void* field = column.In(row);
    switch (column.kind) {
        case Kind::Int: return Store(field, TryParseInt(cell)) ? "" : "a 32-bit whole number";
        case Kind::Int64: return Store(field, TryParseInt64(cell)) ? "" : "a whole number";
        case Kind::Bool: return Store(field, TryParseFlag(cell)) ? "" : "true, false, 1 or 0";
        case Kind::Float: return Store(field, TryParseFloat(cell)) ? "" : "a number";
        case Kind::Double: return Store(field, TryParseDouble(cell)) ? "" : "a number";
        case Kind::Date: return Store(field, DateTime::TryParse(cell)) ? "" : "a date";
        case Kind::Text: *static_cast<std::string*>(field) = cell; return "";
        case Kind::Enum: {
            const auto& type = static_cast<const EnumType&>(*column.type);
            return StoreEnum(field, type, cell) ? "" : fmt::format("a member of {}", type.Info().Name());
        }
    }
}

// Gives the text form of a stored value. References and ValuesOf both go through it, so the two
// sides compare equal however the cells were written.
std::string TextOf(const Column& column, game::SqlData& row) {
    return WriteJson(*column.type, column.In(row)).ToText();
}

}  // namespace

void Sheet::Read(Job& job, const std::string& file) {
    const std::vector<CsvRow> lines = ParseCsv(job.Read(file), job.PlaceIn(file));
    if (lines.empty()) return;
    ReadHeadings(lines.front());
    for (const CsvRow& line : std::span(lines).subspan(1)) job.Try(line.place, [&] { ReadRow(line); });
}

// A heading is a column name, with a declaration after the first colon if it makes references:
// "Icon:Sprite(Icons/{})" binds Icon. Later colons belong to the declaration.
void Sheet::ReadHeadings(const CsvRow& line) {
    for (const std::string& cell : line.cells) {
        const size_t colon = cell.find(':');
        const std::string name = cell.substr(0, colon);
        const Column* column = table_.FindColumn(name);
        if (!column) throw ContentError(line.place, fmt::format("{} has no column \"{}\"", table_.Info().name, name));
        // With a column listed twice, the later cell of a row would overwrite the earlier one.
        if (std::ranges::count(headings_, column, &Heading::column) > 0) {
            throw ContentError(line.place, fmt::format("the column \"{}\" appears twice", name));
        }
        headings_.push_back({column});
        if (colon != cell.npos) headings_.back().reference = Reference::Parse(cell.substr(colon + 1), line.place);
    }
}

void Sheet::ReadRow(const CsvRow& line) {
    if (line.cells.size() != headings_.size()) {
        throw ContentError(line.place, fmt::format("{} cells for {} columns", line.cells.size(), headings_.size()));
    }
    const Ref<game::SqlData> row = table_.Info().createRow();
    // One past the highest ID so far, which is the map's last key: 1 for the first row, 8 after a
    // row with 7. It stands unless a cell stores another.
    row->ID = rows_.empty() ? 1 : rows_.rbegin()->first + 1;
    for (size_t index = 0; index < headings_.size(); ++index) {
        const auto& [column, reference] = headings_[index];
        const std::string& cell = line.cells[index];
        // An empty cell keeps the value that the new row came with, and makes no reference.
        if (cell.empty()) continue;
        if (const std::string expected = StoreCell(*column, *row, cell); !expected.empty()) {
            throw ContentError(line.place, fmt::format("{}: \"{}\" is not {}", column->name, cell, expected));
        }
        if (!reference) continue;
        // A row is found by the stored value, so an enumerator's name matches its number.
        const std::string value = reference->kind == Reference::Kind::Row ? TextOf(*column, *row) : cell;
        for (const std::string& name : reference->NamesIn(value)) uses_.push_back({*reference, name, line.place});
    }
    // Emplacing does not replace, so the row that had the ID first stays.
    if (!rows_.emplace(row->ID, row).second) throw ContentError(line.place, fmt::format("ID {} is taken", row->ID));
}

void Sheet::WriteTo(Database& database) const {
    table_.Create(database);
    // The map hands the rows over in the order of their IDs, whatever their order in the file.
    for (const auto& [id, row] : rows_) table_.InsertKeepingKey(database, *row);
}

// The column must exist, as the lookup is not checked here; Reference::Parse has made sure of it
// for the columns of row references. Equal values collapse into one.
std::set<std::string> Sheet::ValuesOf(std::string_view column) const {
    std::set<std::string> values;
    for (const auto& [id, row] : rows_) values.insert(TextOf(*table_.FindColumn(column), *row));
    return values;
}

}  // namespace pack
