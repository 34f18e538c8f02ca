#pragma once

#include <fmt/core.h>

#include "game/Prelude.h"

/// The game's developer log, silent in normal play. Nothing reads it back; a fault that should fail a test goes to
/// `Errors::Report` instead.
namespace game::GameDebug {

inline bool activeLog = false;

inline void ActiveLog(bool value) {
    activeLog = value;
    engine::Log::SetThreshold(value ? engine::Log::Level::Info : engine::Log::Level::Warning);
}

/// `Log("loaded {} rows", count)`; the line is only built while the log is on.
template <class... Values>
void Log(fmt::format_string<const Values&...> pattern, const Values&... values) {
    if (activeLog) engine::Log::Info<Values...>(pattern, values...);
}

template <class... Values>
void LogError(fmt::format_string<const Values&...> pattern, const Values&... values) {
    if (activeLog) engine::Log::Error<Values...>(pattern, values...);
}

}  // namespace game::GameDebug
