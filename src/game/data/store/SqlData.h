#pragma once

#include "game/Prelude.h"

namespace game {

/// A row of a database table. A subclass lists its columns in `Describe`, or with `SQL_COLUMNS`: int, int64_t, float,
/// double, bool, std::string, DateTime or an ENUM, which is stored as its number. It may have a `static List<Ref<Row>>
/// DefineDefault()` that gives the rows of a new table. Tables.h registers it.
struct SqlData : Object {
    /// The key. Inserting a row replaces it with one above the largest that the table has ever used.
    int ID = 0;

    void Describe(Fields& fields) override { FIELDS(ID); }

    /// True for a row that was read before an archive replaced the save. It is never written again.
    bool IsStale() const { return stale_; }

private:
    friend class SqlServiceBase;

    bool stale_ = false;
};

}  // namespace game

/// Defines `Row::Describe` for a row whose columns are all members under their own names: the key, then these.
#define SQL_COLUMNS(Row, ...)              \
    void Row::Describe(Fields& fields) {   \
        ::game::SqlData::Describe(fields); \
        FIELDS(__VA_ARGS__);               \
    }                                      \
    static_assert(true)
