#pragma once

#include <array>
#include <unordered_map>

#include "game/data/store/SqlData.h"

namespace engine {
class Database;
class Query;
}  // namespace engine

namespace game {

class SqlServiceBase;

/// The database that holds a table: the read-only configuration, or the player's save.
enum class Store { Config, Player };

/// A registered row class (Tables.h).
struct TableInfo {
    std::string_view name;
    Store store;
    Ref<SqlData> (*createRow)();
    List<Ref<SqlData>> (*createDefaults)();
    Ref<SqlServiceBase> (*createService)();
};

/// Maps one row class to its SQL table, in any database, by the fields that the class describes. An update writes
/// only the columns in which the row differs from what this table last wrote for its key, so that a change of one
/// value costs about as much as a statement that sets that value alone, while the file ends up holding the whole row
/// as it would have with every column written. That holds as long as every change of the table's rows in the file
/// passes through here: whoever changes them around it calls `ForgetStored`. An insert meets no such record, since no
/// key is used twice.
class SqlTable {
public:
    enum class Kind { Int, Int64, Bool, Enum, Float, Double, Text, Date };
    static constexpr size_t kKinds = 8;

    struct Column {
        std::string_view name;
        const Type* type;
        Kind kind;
        /// Where the field lies in a row, which saves describing each row anew.
        std::ptrdiff_t offset;

        void* In(SqlData& row) const { return reinterpret_cast<char*>(&row) + offset; }
    };

    explicit SqlTable(const TableInfo& info);

    const TableInfo& Info() const { return info_; }
    /// Null when the class has no such column. Case matters.
    const Column* FindColumn(std::string_view name) const;

    void Create(Database& database) const;
    /// Creates a missing table with its default rows, and adds to an older one the columns that it lacks.
    void BringUpToDate(Database& database) const;
    /// In order of key.
    List<Ref<SqlData>> ReadAll(Database& database) const;

    /// Gives the row its new key.
    void Insert(Database& database, SqlData& row) const;
    void InsertKeepingKey(Database& database, SqlData& row) const;
    /// Writes every column of the row, in effect: those that the file is not known to hold already.
    void Update(Database& database, SqlData& row);
    void Delete(Database& database, int key);
    void DeleteAll(Database& database);
    /// Forgets what the file holds, as after a rollback, so that the next update of each row writes all of it.
    void ForgetStored() { stored_.clear(); }

private:
    /// An update of more columns than this writes them all, so that few statements are kept for the table.
    static constexpr int kMostColumnsApart = 8;

    void BindValues(Query& query, SqlData& row) const;
    /// False when too many columns differ, and nothing was written.
    bool UpdateChanges(Database& database, SqlData& row, SqlData& stored);

    const TableInfo& info_;
    /// The key comes last, where an update needs it.
    List<Column> columns_;
    std::string quotedName_;
    std::string quotedColumns_;
    /// "`name` = ?" for each column, in the order of `columns_`.
    List<std::string> assignments_;
    /// A column but the key, for comparing two rows: where it lies in them, and its index.
    struct Slot {
        std::ptrdiff_t offset;
        int index;
    };
    /// By kind, so that the comparison branches little and reads little besides the rows.
    std::array<List<Slot>, kKinds> byKind_;
    std::string insertSql_;
    std::string updateSql_;

    /// For each key, the row's values as this table last wrote them to the file, once it has updated the row.
    std::unordered_map<int, Ref<SqlData>> stored_;
    /// The columns of the update being made and its statement, kept to spare allocating them for each change.
    List<int> changed_;
    std::string changesSql_;
};

}  // namespace game
