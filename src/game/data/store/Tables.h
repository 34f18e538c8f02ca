#pragma once

#include "game/data/store/SqlService.h"

/// Every table of the two databases. A row class joins with `CONFIG_TABLE(Row);` or `PLAYER_TABLE(Row);` in its .cpp
/// file, and its table takes the class's name.
namespace game::Tables {

/// Those of one database, by name.
List<const TableInfo*> In(Store store);
/// Null when there is none.
const TableInfo* Named(std::string_view name);

const TableInfo* Register(TableInfo table);

template <class Row>
bool Register(std::string_view name, Store store) {
    const auto createDefaults = [] {
        List<Ref<SqlData>> rows;
        if constexpr (requires { Row::DefineDefault(); }) {
            for (const Ref<Row>& row : Row::DefineDefault()) rows.Add(row);
        }
        return rows;
    };
    SqlService<Row>::info = Register({
        .name = name,
        .store = store,
        .createRow = []() -> Ref<SqlData> { return New<Row>(); },
        .createDefaults = createDefaults,
        .createService = []() -> Ref<SqlServiceBase> { return New<SqlService<Row>>(); },
    });
    return true;
}

}  // namespace game::Tables

#define CONFIG_TABLE(Row) AT_STARTUP(::game::Tables::Register<Row>(#Row, ::game::Store::Config))
#define PLAYER_TABLE(Row) AT_STARTUP(::game::Tables::Register<Row>(#Row, ::game::Store::Player))
