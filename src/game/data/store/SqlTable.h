#pragma once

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

/// Maps one row class to its SQL table, in any database, by the fields that the class describes.
class SqlTable {
public:
    enum class Kind { Int, Int64, Bool, Enum, Float, Double, Text, Date };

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
    void Update(Database& database, SqlData& row) const;
    void Delete(Database& database, int key) const;
    void DeleteAll(Database& database) const;

private:
    void BindValues(Query& query, SqlData& row) const;

    const TableInfo& info_;
    /// The key comes last, where an update needs it.
    List<Column> columns_;
    std::string quotedName_;
    std::string quotedColumns_;
    std::string insertSql_;
    std::string updateSql_;
};

}  // namespace game
