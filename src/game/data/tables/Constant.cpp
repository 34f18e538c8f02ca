/*
 * Registers the tuning values as a configuration table and finds a row by its group.
 */
#include "game/data/tables/Constant.h"

#include "game/data/store/DataMgr.h"
#include "game/data/store/Tables.h"

namespace game {

CONFIG_TABLE(Constant);

SQL_COLUMNS(Constant, value1, value2, value3, value4, value5, value6, value7, value8, value9, value10, value11);

// The group's number is the key: Stamina is 1, so Vip, the fourth, finds row 4.
Ref<Constant> Constant::Of(ConstantGroup group) { return Table<Constant>().WithID(static_cast<int>(group)); }
}  // namespace game
