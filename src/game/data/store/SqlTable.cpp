/*
 * Keeps the rows of one class in a SQL table and builds the statements for it from the fields that
 * the class describes. The constructor measures a sample row once; after that, fields are reached
 * through the offsets and kinds found then, with a switch on the kind for declaring, binding,
 * reading, copying and comparing. The key is the last column, so the values of an insert or update
 * are bound first and the key after them. An update compares the row with the copy kept for its
 * key, writes the differences or the whole row, and refreshes the copy once the statement has run.
 */
#include "game/data/store/SqlTable.h"

#include <bit>

#include "engine/base/DateTime.h"
#include "engine/base/Text.h"
#include "engine/io/Database.h"

namespace game {
namespace {

using Column = SqlTable::Column;
using Kind = SqlTable::Kind;

constexpr std::string_view kKey = "ID";

// Enumerations are told by the type's own kind, as each is a distinct C++ type that no Is test
// below could list. A field of another type throws while the SqlTable is being built.
Kind KindOf(const Field& field, std::string_view table) {
    const Type& type = *field.type;
    if (type.kind == Type::Kind::Enum) return Kind::Enum;
    if (type.Is<int>()) return Kind::Int;
    if (type.Is<std::string>()) return Kind::Text;
    if (type.Is<float>()) return Kind::Float;
    if (type.Is<bool>()) return Kind::Bool;
    if (type.Is<DateTime>()) return Kind::Date;
    if (type.Is<int64_t>()) return Kind::Int64;
    if (type.Is<double>()) return Kind::Double;
    throw Error(fmt::format("{}.{}: a column cannot hold {}", table, field.name, TypeName(type.info)));
}

std::string_view SqlTypeOf(const Column& column) {
    // The key's own kind is passed over. SQLite fills in a null key for an INTEGER PRIMARY KEY,
    // and AUTOINCREMENT keeps it from giving out a deleted row's key again.
    if (column.name == kKey) return "INTEGER PRIMARY KEY AUTOINCREMENT";
    // A new Kind needs a case here and in the other switches on it, and kKinds raised to match,
    // since byKind_ is indexed by kind.
    switch (column.kind) {
        case Kind::Int:
        case Kind::Int64:
        case Kind::Bool:
        case Kind::Enum: return "INTEGER";
        case Kind::Float:
        case Kind::Double: return "REAL";
        case Kind::Text:
        case Kind::Date: return "TEXT";
    }
}

std::string Declaration(const Column& column) {
    return fmt::format("{} {}", Database::Quote(column.name), SqlTypeOf(column));
}

// T must be the type that KindOf matched to the column's kind; the cast checks nothing.
template <class T>
T& ValueOf(const Column& column, SqlData& row) {
    return *static_cast<T*>(column.In(row));
}

// Works from the offset alone, so that comparing plain values needs a Slot and no look at the
// Column.
template <class T>
const T& ValueAt(std::ptrdiff_t offset, const SqlData& row) {
    return *reinterpret_cast<const T*>(reinterpret_cast<const char*>(&row) + offset);
}

const EnumType& EnumOf(const Column& column) { return static_cast<const EnumType&>(*column.type); }

/// What a comparison of two values looks at. Reals compare by their bits, so that a change of the sign of zero is
/// written too.
template <class T>
const T& Compared(const T& value) {
    return value;
}
// Preferred to the template for a float. 0.0f and -0.0f are equal as numbers but have the bits
// 0x00000000 and 0x80000000, so they count as a change, while a NaN whose bits are unchanged does
// not and is not written again at each update.
uint32_t Compared(float value) { return std::bit_cast<uint32_t>(value); }
uint64_t Compared(double value) { return std::bit_cast<uint64_t>(value); }

int EnumNumber(const Column& column, SqlData& row) { return EnumOf(column).Get(column.In(row)); }

/// Adds the columns, of those given, in which the rows differ. False as soon as more than `most` would.
template <class T, class Slot>
bool AddChanged(const List<Column>& columns, const List<Slot>& those, SqlData& row, SqlData& other, List<int>& changed,
                int most) {
    for (const Slot& slot : those) {
        if constexpr (std::is_enum_v<T>) {
            if (EnumNumber(columns[slot.index], row) == EnumNumber(columns[slot.index], other)) continue;
        } else {
            if (Compared(ValueAt<T>(slot.offset, row)) == Compared(ValueAt<T>(slot.offset, other))) continue;
        }
        // Tested before adding: with a limit of 8 the eighth difference is still taken and the
        // ninth gives up, leaving eight indices that the caller ignores.
        if (changed.Count() == most) return false;
        changed.Add(slot.index);
    }
    return true;
}

/// The same for the columns of one kind.
template <class Slot>
bool AddChanged(Kind kind, const List<Column>& columns, const List<Slot>& those, SqlData& row, SqlData& other,
                List<int>& changed, int most) {
    switch (kind) {
        case Kind::Int: return AddChanged<int>(columns, those, row, other, changed, most);
        case Kind::Int64: return AddChanged<int64_t>(columns, those, row, other, changed, most);
        case Kind::Bool: return AddChanged<bool>(columns, those, row, other, changed, most);
        // Any enumeration stands for all of them, which compare by their numbers.
        case Kind::Enum: return AddChanged<Kind>(columns, those, row, other, changed, most);
        case Kind::Float: return AddChanged<float>(columns, those, row, other, changed, most);
        case Kind::Double: return AddChanged<double>(columns, those, row, other, changed, most);
        case Kind::Text: return AddChanged<std::string>(columns, those, row, other, changed, most);
        case Kind::Date: return AddChanged<DateTime>(columns, those, row, other, changed, most);
    }
}

void Copy(const Column& column, SqlData& from, SqlData& to) {
    switch (column.kind) {
        case Kind::Int: ValueOf<int>(column, to) = ValueOf<int>(column, from); break;
        case Kind::Int64: ValueOf<int64_t>(column, to) = ValueOf<int64_t>(column, from); break;
        case Kind::Bool: ValueOf<bool>(column, to) = ValueOf<bool>(column, from); break;
        case Kind::Enum: EnumOf(column).Set(column.In(to), EnumOf(column).Get(column.In(from))); break;
        case Kind::Float: ValueOf<float>(column, to) = ValueOf<float>(column, from); break;
        case Kind::Double: ValueOf<double>(column, to) = ValueOf<double>(column, from); break;
        case Kind::Text: ValueOf<std::string>(column, to) = ValueOf<std::string>(column, from); break;
        case Kind::Date: ValueOf<DateTime>(column, to) = ValueOf<DateTime>(column, from); break;
    }
}

// Fills the query's next parameter, so calls must follow the order of the question marks in the
// statement.
void Bind(Query& query, const Column& column, SqlData& row) {
    switch (column.kind) {
        case Kind::Int: query.BindInt(ValueOf<int>(column, row)); break;
        case Kind::Int64: query.BindInt(ValueOf<int64_t>(column, row)); break;
        case Kind::Bool: query.BindInt(ValueOf<bool>(column, row)); break;
        case Kind::Enum: query.BindInt(EnumOf(column).Get(column.In(row))); break;
        case Kind::Float: query.BindReal(ValueOf<float>(column, row)); break;
        case Kind::Double: query.BindReal(ValueOf<double>(column, row)); break;
        case Kind::Text: query.BindText(ValueOf<std::string>(column, row)); break;
        case Kind::Date: query.BindText(ValueOf<DateTime>(column, row).Format()); break;
    }
}

void Read(const Query& query, int index, const Column& column, SqlData& row) {
    switch (column.kind) {
        case Kind::Int: ValueOf<int>(column, row) = static_cast<int>(query.Int(index)); break;
        case Kind::Int64: ValueOf<int64_t>(column, row) = query.Int(index); break;
        case Kind::Bool: ValueOf<bool>(column, row) = query.Int(index) != 0; break;
        case Kind::Enum: EnumOf(column).Set(column.In(row), static_cast<int>(query.Int(index))); break;
        case Kind::Float: ValueOf<float>(column, row) = static_cast<float>(query.Real(index)); break;
        case Kind::Double: ValueOf<double>(column, row) = query.Real(index); break;
        case Kind::Text: ValueOf<std::string>(column, row) = query.Text(index); break;
        case Kind::Date:
            // Text that does not parse as a date reads as DateTime::Min() and does not stop the
            // load.
            ValueOf<DateTime>(column, row) = DateTime::TryParse(query.Text(index)).value_or(DateTime::Min());
            break;
    }
}

/// None when there is no such table.
List<std::string> StoredColumns(Database& database, const std::string& quotedTable) {
    constexpr int kNameColumn = 1;
    List<std::string> names;
    Query query = database.Prepare(fmt::format("PRAGMA table_info({})", quotedTable));
    while (query.Next()) names.Add(query.Text(kNameColumn));
    return names;
}

}  // namespace

// Keeps a reference to info, which must outlive the table.
SqlTable::SqlTable(const TableInfo& info) : info_(info), quotedName_(Database::Quote(info.name)) {
    const Ref<SqlData> sample = info.createRow();
    for (const Field& field : Fields::Of(*sample)) {
        // Measured from the SqlData part, the same point that Column::In adds it to, so a field of
        // a second base such as GovernValues is reached too. The distance is the same in every row
        // of the class, so the sample is not needed afterwards.
        const auto offset = static_cast<char*>(field.value) - reinterpret_cast<char*>(sample.Get());
        columns_.Add({field.name, field.type, KindOf(field, info.name), offset});
    }
    const int keyIndex = columns_.FindIndex([](const Column& column) { return column.name == kKey; });
    if (keyIndex < 0) throw Error(fmt::format("{}::Describe must call SqlData::Describe", info.name));
    // Moves the key to the end: ID, day, type become day, type, ID. The insert then lists `day`,
    // `type`, `ID` with VALUES (?, ?, ?), and the update reads SET `day` = ?, `type` = ? WHERE ID
    // = ?, so both take the values first and the key last.
    columns_.Add(columns_.TakeAt(keyIndex));

    List<std::string> names;
    for (const Column& column : columns_) {
        names.Add(Database::Quote(column.name));
        assignments_.Add(names.Last() + " = ?");
    }
    quotedColumns_ = Join(names, ", ");
    const std::string parameters = Join(List<char>(names.size(), '?'), ", ");
    insertSql_ = fmt::format("INSERT INTO {} ({}) VALUES ({})", quotedName_, quotedColumns_, parameters);
    // Stops short of the key, which picks the row and is not compared.
    for (int index = 0; index < columns_.Count() - 1; ++index) {
        byKind_[static_cast<size_t>(columns_[index].kind)].Add({columns_[index].offset, index});
    }
    // Empty when the key is the only column, which leaves updateSql_ with nothing to set; Update
    // returns before preparing it.
    const List<std::string> values(assignments_.begin(), std::prev(assignments_.end()));
    updateSql_ = fmt::format("UPDATE {} SET {} WHERE ID = ?", quotedName_, Join(values, ", "));
}

// The pointer leads into columns_, which does not change after construction, so it holds as long
// as the table does.
const Column* SqlTable::FindColumn(std::string_view name) const {
    const auto found = std::ranges::find(columns_, name, &Column::name);
    return found == columns_.end() ? nullptr : &*found;
}

void SqlTable::Create(Database& database) const {
    List<std::string> declarations;
    for (const Column& column : columns_) {
        // Puts the key first in the file although it is last in columns_: day, type, ID are
        // declared as ID, day, type. The statements name their columns, so the two orders need not
        // agree.
        declarations.Insert(column.name == kKey ? 0 : declarations.Count(), Declaration(column));
    }
    database.Execute(fmt::format("CREATE TABLE {} ({})", quotedName_, Join(declarations, ", ")));
}

void SqlTable::BringUpToDate(Database& database) const {
    const List<std::string> stored = StoredColumns(database, quotedName_);
    if (stored.IsEmpty()) {
        // One transaction, since only a missing table gets defaults: if a failure left the table
        // without them, the next call would find it present and not add them.
        return database.Transaction([&] {
            Create(database);
            for (const Ref<SqlData>& row : info_.createDefaults()) Insert(database, *row);
        });
    }
    for (const Column& column : columns_) {
        if (stored.Contains(column.name)) continue;
        // SQL takes names that differ in case for one.
        if (stored.Any([&](const std::string& name) { return EqualsIgnoringCase(name, column.name); })) continue;
        // The declaration gives no default, so rows already there hold null in the new column,
        // which ReadAll passes over.
        database.Execute(fmt::format("ALTER TABLE {} ADD COLUMN {}", quotedName_, Declaration(column)));
    }
}

List<Ref<SqlData>> SqlTable::ReadAll(Database& database) const {
    List<Ref<SqlData>> rows;
    Query query = database.Prepare(fmt::format("SELECT {} FROM {} ORDER BY ID", quotedColumns_, quotedName_));
    while (query.Next()) {
        SqlData& row = *rows.emplace_back(info_.createRow());
        // The SELECT lists quotedColumns_, so an index in the result is also the index in
        // columns_.
        for (int index = 0; index < columns_.Count(); ++index) {
            // A column that is younger than the row keeps the class's own initial value.
            if (!query.IsNull(index)) Read(query, index, columns_[index], row);
        }
    }
    return rows;
}

void SqlTable::Insert(Database& database, SqlData& row) const {
    Query query = database.Prepare(insertSql_);
    BindValues(query, row);
    query.BindNull().Run();
    // The null key made SQLite choose one, which has to be read back before another insert
    // replaces it.
    row.ID = static_cast<int>(database.LastInsertedKey());
}

// Binds the row's own key where Insert binds null, so row.ID must be set and still free in the
// table.
void SqlTable::InsertKeepingKey(Database& database, SqlData& row) const {
    Query query = database.Prepare(insertSql_);
    BindValues(query, row);
    query.BindInt(row.ID).Run();
}

void SqlTable::Update(Database& database, SqlData& row) {
    if (columns_.Count() == 1) return;
    // Adds an empty entry for a key not seen before. If the full write below throws, the entry
    // stays empty and the next update writes the whole row again.
    Ref<SqlData>& stored = stored_[row.ID];
    if (stored && UpdateChanges(database, row, *stored)) return;
    Query query = database.Prepare(updateSql_);
    BindValues(query, row);
    query.BindInt(row.ID).Run();
    if (!stored) stored = info_.createRow();
    // Comes after the statement, so that a write that throws leaves the old copy and the change is
    // still found next time.
    for (const Column& column : columns_) Copy(column, row, *stored);
}

bool SqlTable::UpdateChanges(Database& database, SqlData& row, SqlData& stored) {
    changed_.Clear();
    for (size_t kind = 0; kind < byKind_.size(); ++kind) {
        if (!AddChanged(static_cast<Kind>(kind), columns_, byKind_[kind], row, stored, changed_, kMostColumnsApart))
            return false;
    }
    // The file holds the row already.
    if (changed_.IsEmpty()) return true;

    changesSql_.assign("UPDATE ").append(quotedName_).append(" SET ");
    for (const int index : changed_) {
        // An index occurs once, as a column is in the list of one kind, so the first alone goes
        // without a comma. The order is by kind, then by column: a changed string at 0 and int at
        // 2 give 2, 0, and the binding below follows the same order.
        if (index != changed_.First()) changesSql_.append(", ");
        changesSql_.append(assignments_[index]);
    }
    changesSql_.append(" WHERE ID = ?");
    Query query = database.Prepare(changesSql_);
    for (const int index : changed_) Bind(query, columns_[index], row);
    query.BindInt(row.ID).Run();
    // The columns not listed are equal already, so this brings the whole copy up to date.
    for (const int index : changed_) Copy(columns_[index], row, stored);
    return true;
}

void SqlTable::Delete(Database& database, int key) {
    database.Prepare(fmt::format("DELETE FROM {} WHERE ID = ?", quotedName_)).BindInt(key).Run();
    // Without this, a row put back by InsertKeepingKey would be compared with the deleted one: if
    // that held gold 5 and the new row goes from 0 to 5, the change would be missed.
    stored_.erase(key);
}

void SqlTable::DeleteAll(Database& database) {
    database.Execute(fmt::format("DELETE FROM {}", quotedName_));
    stored_.clear();
}

void SqlTable::BindValues(Query& query, SqlData& row) const {
    // Leaves the last parameter to the caller, who binds null or the row's key. There is at least
    // one column, since the constructor throws without a key.
    for (const Column& column : std::span(columns_).first(columns_.size() - 1)) Bind(query, column, row);
}

}  // namespace game
