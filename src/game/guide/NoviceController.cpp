/*
 * Keeps a passed node as a prefixed key in LocalFileMgr: Play records it, IsPass asks whether it
 * exists.
 */
#include "game/guide/NoviceController.h"

#include "game/data/store/LocalFileMgr.h"

namespace game {

void NoviceController::Play(std::string_view id) const { LocalFileMgr::Record(GetNewHandRecordKey(id)); }

bool NoviceController::IsPass(std::string_view id) const { return LocalFileMgr::ContainKey(GetNewHandRecordKey(id)); }

}  // namespace game
