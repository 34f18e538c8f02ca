/*
 * Sends each message under one mutex either to the installed sink or, from the threshold up, to
 * standard error.
 */
#include "engine/base/Log.h"

#include <cstdio>
#include <mutex>

namespace engine::Log {
namespace {

std::mutex mutex;
Level threshold = Level::Warning;
std::function<void(Level, std::string_view)> redirection;

}  // namespace

void Write(Level level, std::string_view message) {
    // Indexed by the value of `Level`, so the order must match the enum.
    static constexpr const char* kLabels[] = {"info", "warning", "error"};
    const std::lock_guard lock(mutex);
    if (redirection) {
        // Runs with the mutex held, so a sink must not call back into this namespace.
        redirection(level, message);
    } else if (level >= threshold) {
        std::fputs(fmt::format("{}: {}\n", kLabels[static_cast<int>(level)], message).c_str(), stderr);
    }
}

void SetThreshold(Level level) {
    const std::lock_guard lock(mutex);
    threshold = level;
}

void Redirect(std::function<void(Level, std::string_view)> sink) {
    const std::lock_guard lock(mutex);
    redirection = std::move(sink);
}

}  // namespace engine::Log
