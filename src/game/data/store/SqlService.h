#pragma once

#include <concepts>

#include "game/data/store/SqlTable.h"

namespace game {

/// A value for the column of that name. It must have exactly the column's type.
struct ColumnValue {
    template <class T>
    ColumnValue(std::string_view name, T newValue)
        : column(name), type(&TypeOf<T>()), value(std::make_shared<T>(std::move(newValue))) {}
    ColumnValue(std::string_view name, const char* text) : ColumnValue(name, std::string(text)) {}

    std::string column;
    const Type* type;
    std::shared_ptr<const void> value;
};

class SqlServiceBase;

/// One change of one row, kept until the save holds it.
struct RowChange {
    enum class Kind { Insert, Update, Delete, DeleteAll };

    Ref<SqlServiceBase> service;
    Kind kind;
    /// None for `DeleteAll`.
    Ref<SqlData> row;
    /// The key of a deleted row.
    int key = 0;
    /// An insert that has been given its key keeps it when it is made again.
    bool keyed = false;
};

/// The half of a table service that does not depend on the row class: everything that touches the database.
class SqlServiceBase : public Object {
public:
    std::string_view tableName() const { return table_.Info().name; }
    std::string_view DbName() const;
    virtual int GetTableLength() const = 0;
    int TableListCount() const { return GetTableLength(); }

    /// Reads the whole table. Rows that were cached before become stale.
    void Load();
    /// Gives an empty table the default rows of its class.
    void SeedIfEmpty();
    void DeleteAll();

    /// Makes the change in that database.
    void Apply(Database& database, RowChange& change);
    /// After a rollback: the next update of each row writes all of it.
    void ForgetStored() { table_.ForgetStored(); }

protected:
    using Rows = List<Ref<SqlData>>;

    explicit SqlServiceBase(const TableInfo& info) : table_(info) {}

    virtual void AddToCache(const Ref<SqlData>& row) = 0;
    /// Empties the cache and returns what it held.
    virtual Rows TakeCache() = 0;

    void InsertRows(const Rows& rows);
    void WriteRow(SqlData& row);
    void DeleteRow(const SqlData& row);
    /// These take the row that a test picked, which may be none.
    bool BeginUpdate(const Ref<SqlData>& row) const;
    void UpdateColumn(const Ref<SqlData>& row, const ColumnValue& value);
    void UpdateColumns(const Rows& rows, const List<ColumnValue>& values);

private:
    /// False when there is no such column.
    bool Assign(SqlData& row, const ColumnValue& value) const;
    Database& Connection() const;
    /// The save keeps a change until it holds it whole; the configuration takes it at once.
    void Save(RowChange change);

    SqlTable table_;
};

template <class Test, class Row>
concept RowTest = std::predicate<Test&, const Row&>;

/// One table, held whole in memory. Callers get the cached rows themselves: changing one changes the cache, and
/// `Update` writes it. Every write reaches the file with the rest of its frame, or at once outside a frame unless it is
/// inside `DataMgr::Transaction`. A test is a function of `const Row&`.
template <class Row>
class SqlService final : public SqlServiceBase {
public:
    /// Set by the table's registration.
    static inline const TableInfo* info = nullptr;

    SqlService() : SqlServiceBase(*info) {}

    int GetTableLength() const override { return rows_.Count(); }

    /// The first row, or the first that passes; empty when there is none.
    Ref<Row> Where() const { return rows_.IsEmpty() ? nullptr : rows_.First(); }
    Ref<Row> Where(RowTest<Row> auto test) const { return rows_.Find(OnRef(test)); }
    Ref<Row> FirstOrDefault(RowTest<Row> auto test) const { return Where(test); }
    Ref<Row> WithID(int id) const {
        return Where([id](const Row& row) { return row.ID == id; });
    }

    /// The cache itself. Adding to it adds nothing to the file.
    List<Ref<Row>>& WhereList() { return rows_; }
    List<Ref<Row>> WhereList(RowTest<Row> auto test) const { return rows_.Where(OnRef(test)); }
    /// Up to `count` consecutive rows from the first that passes, whether or not the later ones do.
    List<Ref<Row>> WhereList(RowTest<Row> auto test, int count) const {
        const auto first = std::ranges::find_if(rows_, OnRef(test));
        return {first, std::ranges::next(first, std::max(count, 0), rows_.end())};
    }

    /// Each row receives its new ID.
    void Insert(const Ref<Row>& row) { InsertRows({row}); }
    void InsertAll(const List<Ref<Row>>& rows) { InsertRows(Untyped(rows)); }

    /// Writes every column of the row.
    void Update(const Ref<Row>& row) { WriteRow(*row); }

    /// Lets `change(Row&)` edit the first row that passes, or a new one when none does, and stores it.
    void Upsert(RowTest<Row> auto test, auto change) {
        const Ref<Row> stored = Where(test);
        const Ref<Row> row = stored ? stored : New<Row>();
        change(*row);
        stored ? Update(row) : Insert(row);
    }

    /// Sets one column of the first row, or of the first that passes, and writes that row:
    /// `Update(&PlayerData::gold, 500)`.
    template <class T, std::derived_from<SqlData> Owner>
    void Update(T Owner::* column, std::type_identity_t<T> value) {
        SetAndWrite(Where(), column, std::move(value));
    }
    template <class T, std::derived_from<SqlData> Owner>
    void Update(RowTest<Row> auto test, T Owner::* column, std::type_identity_t<T> value) {
        SetAndWrite(Where(test), column, std::move(value));
    }

    /// The same for a column that is named at run time. An unknown name changes and writes nothing.
    void Update(std::string_view column, auto value) { UpdateColumn(Where(), {column, std::move(value)}); }
    void Update(RowTest<Row> auto test, std::string_view column, auto value) {
        UpdateColumn(Where(test), {column, std::move(value)});
    }

    /// Sets columns of all rows, or of all that pass, and writes them in one transaction.
    void UpdateAll(const List<ColumnValue>& values) { UpdateColumns(Untyped(rows_), values); }
    void UpdateAll(RowTest<Row> auto test, const List<ColumnValue>& values) {
        UpdateColumns(Untyped(WhereList(test)), values);
    }

    /// Deletes the first row that passes, if any.
    void Delete(RowTest<Row> auto test) {
        if (const Ref<Row> row = Where(test)) DeleteList({row});
    }
    /// Takes a copy, since the list may be the cache itself.
    void DeleteList(List<Ref<Row>> rows) {
        for (const Ref<Row>& row : rows) {
            rows_.Remove(row);
            DeleteRow(*row);
        }
    }

private:
    static auto OnRef(auto& test) {
        return [&test](const Ref<Row>& row) -> bool { return std::invoke(test, std::as_const(*row)); };
    }
    static Rows Untyped(const List<Ref<Row>>& rows) { return Rows(rows.begin(), rows.end()); }

    void SetAndWrite(const Ref<Row>& row, auto column, auto value) {
        if (!BeginUpdate(row)) return;
        (*row).*column = std::move(value);
        WriteRow(*row);
    }

    void AddToCache(const Ref<SqlData>& row) override { rows_.Add(static_cast<Row*>(row.Get())); }
    Rows TakeCache() override { return Untyped(std::exchange(rows_, {})); }

    List<Ref<Row>> rows_;
};

}  // namespace game
