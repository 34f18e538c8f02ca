#pragma once

#include "game/Prelude.h"

namespace game::SaveLog {

/// Looks at the log that a run left beside the save before the save is opened. A log that lost what it held, or that
/// was written to another save, is kept aside as `<log>.damaged` and the player is told; the save then opens on what
/// can be read, the frames before the damage or, for another save's log, the file alone. A log that a kill merely cut
/// short is left as it is, since the save opens on it as it stands.
void KeepAsideIfDamaged(const std::string& saveFile);

}  // namespace game::SaveLog
