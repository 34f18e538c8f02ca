#pragma once

#include "game/core/BattleStatic.h"
#include "game/data/store/DataMgr.h"

namespace support {

/// Opens the data store on the packed content and the test's own data folder. Calling it again is a restart: every
/// table is read back from its file. To add a configuration row for one test, use `Table<Row>().WhereList().Add(row)`.
/// As in a started game, the run's class-wide values return to their first values when the test ends.
inline void OpenStore() {
    game::BattleScope::WatchRun();
    game::DataMgr::Instance().Init(engine::New<game::AsyncLoadProcess>());
}

}  // namespace support
