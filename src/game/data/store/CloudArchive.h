#pragma once

#include "game/data/store/SqlTable.h"

namespace game {

/// The player's save as one text: a JSON section `{"Table":[rows]}` for each archived table, joined by "*".
class CloudArchive {
public:
    /// The text of what the database holds now.
    static std::string Export(Database& database);
    /// The text of each table's section, in order.
    static List<std::string_view> Sections(std::string_view text);

    /// Reads a whole text. Throws when any of it is malformed or none of it is a save; a section may be missing.
    explicit CloudArchive(std::string_view text);

    /// Null when the archive has no section for the table.
    const List<Ref<SqlData>>* RowsOf(std::string_view table) const;
    /// Fills an empty database with every player table. Archived rows get fresh keys, other tables their default rows.
    void Restore(Database& database) const;

private:
    void ReadSection(const Json& section);

    std::map<std::string_view, List<Ref<SqlData>>> tables_;
};

}  // namespace game
