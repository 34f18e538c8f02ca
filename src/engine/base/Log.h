#pragma once

#include <functional>
#include <string_view>

#include <fmt/core.h>

/// Messages for developers, on standard error. Safe from any thread. Faults that should fail a test go to `Errors`.
namespace engine::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view message);
/// Messages below this level are dropped; the default is `Warning`.
void SetThreshold(Level level);
/// Sends every message, whatever its level, to `sink` instead. An empty sink restores standard error.
void Redirect(std::function<void(Level, std::string_view)> sink);

template <class... Values>
void Info(fmt::format_string<const Values&...> pattern, const Values&... values) {
    Write(Level::Info, fmt::format(pattern, values...));
}

template <class... Values>
void Warning(fmt::format_string<const Values&...> pattern, const Values&... values) {
    Write(Level::Warning, fmt::format(pattern, values...));
}

template <class... Values>
void Error(fmt::format_string<const Values&...> pattern, const Values&... values) {
    Write(Level::Error, fmt::format(pattern, values...));
}

}  // namespace engine::Log
