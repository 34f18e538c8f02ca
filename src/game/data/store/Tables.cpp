/*
 * Keeps the registered tables in one map, which Register fills at startup and In and Named search.
 */
#include "game/data/store/Tables.h"

namespace game::Tables {
namespace {

// Built on first use, so that registrations from other files work in whatever order they start.
std::map<std::string_view, TableInfo>& Registry() {
    static std::map<std::string_view, TableInfo> tables;
    return tables;
}

}  // namespace

List<const TableInfo*> In(Store store) {
    List<const TableInfo*> tables;
    for (const auto& [name, table] : Registry()) {
        if (table.store == store) tables.Add(&table);
    }
    return tables;
}

const TableInfo* Named(std::string_view name) {
    const auto found = Registry().find(name);
    return found == Registry().end() ? nullptr : &found->second;
}

const TableInfo* Register(TableInfo table) {
    const auto [entry, isNew] = Registry().emplace(table.name, table);
    if (!isNew) throw Error(fmt::format("The table {} is registered twice", table.name));
    // Map entries do not move, so the pointer stays good as later tables register.
    return &entry->second;
}

}  // namespace game::Tables
