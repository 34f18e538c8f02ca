#pragma once

#include "game/data/store/DataMgr.h"

namespace support {

/// Opens the data store on the packed content and the test's own data folder. Calling it again is a restart: every
/// table is read back from its file. To add a configuration row for one test, use `Table<Row>().WhereList().Add(row)`.
inline void OpenStore() { game::DataMgr::Instance().Init(engine::New<game::AsyncLoadProcess>()); }

}  // namespace support
