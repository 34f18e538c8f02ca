/*
 * Carries changes between a table's cached rows and its database without knowing the row class.
 * Inserts, updates and deletes become `RowChange` values that go through `Save`, which applies
 * those of a configuration table at once and hands those of the save to `DataMgr`. `Apply` then
 * makes the change in the table. `Load` marks the rows it replaces as stale, and the write paths
 * skip such rows.
 */
#include "game/data/store/SqlService.h"

#include "engine/io/Database.h"
#include "game/core/GameDebug.h"
#include "game/data/store/DataMgr.h"

namespace game {

std::string_view SqlServiceBase::DbName() const {
    return table_.Info().store == Store::Config ? DataMgr::m_configName : DataMgr::m_playerName;
}

void SqlServiceBase::Load() {
    Database& database = Connection();
    // The file may have been replaced or written by others since this table last wrote it.
    table_.ForgetStored();
    if (table_.Info().store == Store::Player) table_.BringUpToDate(database);
    // Read before the old cache is taken, so a read that throws leaves the cached rows in place
    // and not stale.
    const Rows rows = table_.ReadAll(database);
    // Callers may still hold these rows. The mark keeps their later updates and deletes from
    // reaching the rows just read.
    for (const Ref<SqlData>& row : TakeCache()) row->stale_ = true;
    for (const Ref<SqlData>& row : rows) AddToCache(row);
}

// Judges by the cache, so it belongs after `Load`: a table not yet read would count as empty and
// get its defaults again.
void SqlServiceBase::SeedIfEmpty() {
    if (GetTableLength() == 0) InsertRows(table_.Info().createDefaults());
}

void SqlServiceBase::DeleteAll() {
    TakeCache();
    Save({this, RowChange::Kind::DeleteAll});
}

void SqlServiceBase::InsertRows(const Rows& rows) {
    const Rows fresh = rows.Where([](const Ref<SqlData>& row) { return !row->IsStale(); });
    if (fresh.IsEmpty()) return;
    GameDebug::Log("DbName = {}", DbName());
    for (const Ref<SqlData>& row : fresh) AddToCache(row);
    DataMgr::Instance().Transaction([&] {
        for (const Ref<SqlData>& row : fresh) Save({this, RowChange::Kind::Insert, row});
    });
}

// The change refers to the row itself, so `Apply` writes the values that the row holds when it
// runs.
void SqlServiceBase::WriteRow(SqlData& row) {
    if (!row.IsStale()) Save({this, RowChange::Kind::Update, &row});
}

void SqlServiceBase::DeleteRow(const SqlData& row) {
    if (!row.IsStale()) Save({this, RowChange::Kind::Delete, nullptr, row.ID});
}

void SqlServiceBase::Save(RowChange change) {
    if (table_.Info().store == Store::Config) return Apply(Connection(), change);
    // Reaching the database first keeps the message of a closed save.
    Connection();
    DataMgr::Instance().Save(std::move(change));
}

void SqlServiceBase::Apply(Database& database, RowChange& change) {
    using Kind = RowChange::Kind;
    switch (change.kind) {
        case Kind::Insert:
            // Tested again here, since the row may have become stale after the change was handed
            // over.
            if (change.row->IsStale()) return;
            if (change.keyed) return table_.InsertKeepingKey(database, *change.row);
            table_.Insert(database, *change.row);
            // Set only once the insert has succeeded. If a row that received ID 12 must be
            // inserted again, it goes back as 12 and not under a new key.
            change.keyed = true;
            return;
        case Kind::Update:
            if (!change.row->IsStale()) table_.Update(database, *change.row);
            return;
        case Kind::Delete: return table_.Delete(database, change.key);
        case Kind::DeleteAll: return table_.DeleteAll(database);
    }
}

bool SqlServiceBase::BeginUpdate(const Ref<SqlData>& row) const {
    GameDebug::Log("写入数据库");
    if (!row) GameDebug::Log("更新表出错");
    return static_cast<bool>(row);
}

void SqlServiceBase::UpdateColumn(const Ref<SqlData>& row, const ColumnValue& value) {
    if (BeginUpdate(row) && Assign(*row, value)) WriteRow(*row);
}

// Assigns everything before the transaction opens, so a value of the wrong type throws before any
// row is written. Unknown names are passed over, and the rows are written all the same.
void SqlServiceBase::UpdateColumns(const Rows& rows, const List<ColumnValue>& values) {
    for (const Ref<SqlData>& row : rows) {
        for (const ColumnValue& value : values) Assign(*row, value);
    }
    DataMgr::Instance().Transaction([&] {
        for (const Ref<SqlData>& row : rows) WriteRow(*row);
    });
}

bool SqlServiceBase::Assign(SqlData& row, const ColumnValue& value) const {
    const SqlTable::Column* column = table_.FindColumn(value.column);
    if (!column) return false;
    // The value is copied through untyped pointers, so only this test ensures that both sides have
    // one type. Nothing is converted: an int for a float column throws.
    if (column->type->info != value.type->info) {
        throw Error(fmt::format("{}.{} holds {}, not {}", tableName(), column->name, TypeName(column->type->info),
                                TypeName(value.type->info)));
    }
    column->type->Assign(column->In(row), value.value.get());
    return true;
}

// Throws for a closed database, so callers can use the reference without a test.
Database& SqlServiceBase::Connection() const {
    Database* database = DataMgr::Instance().GetSqlConnection(DbName());
    if (!database) throw Error(fmt::format("Cannot reach the table {}: {} is closed", tableName(), DbName()));
    return *database;
}

}  // namespace game
