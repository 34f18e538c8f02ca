#include "game/data/store/SaveLog.h"

#include "engine/io/DatabaseLog.h"
#include "engine/io/Files.h"
#include "game/app/GameHooks.h"
#include "game/core/Prompts.h"
#include "game/data/store/DataMgr.h"

namespace game::SaveLog {

void KeepAsideIfDamaged(const std::string& saveFile) {
    const DatabaseLog log = DatabaseLog::Examine(saveFile);
    if (log.state != DatabaseLog::State::Damaged && log.state != DatabaseLog::State::Foreign) return;
    const std::string file = DatabaseLog::LogOf(saveFile);
    const std::string kept = Files::SetAside(file);
    // The frames before the damage are what the save would open on; those after it are left out, so that the next
    // start does not find them again.
    if (log.state == DatabaseLog::State::Damaged && log.readableBytes > 0) {
        Files::Write(file, Files::Read(kept).substr(0, static_cast<size_t>(log.readableBytes)), {.ownerOnly = true});
    }
    // The index describes the log that was set aside.
    Files::Remove(DatabaseLog::IndexOf(saveFile));
    if (log.state == DatabaseLog::State::Foreign) {
        engine::Log::Warning(
            "The log beside {} was not written to it: {}. It was kept as {}, and the save opens without it.", saveFile,
            log.fault, kept);
    } else {
        engine::Log::Warning(
            "The log beside {} is damaged: {}. It was kept as {}, and the save opens on what can be read.", saveFile,
            log.fault, kept);
    }
    // The texts are read later in start-up.
    GameHooks::OnAllInitComplete += {&DataMgr::Instance(), [] { Prompts().TellSaveLogDamaged(); }};
}

}  // namespace game::SaveLog
