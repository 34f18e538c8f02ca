#pragma once

#include "game/core/Singleton.h"

namespace game {

/// The start-up watchdog. Each stage says what it is about to do; ten seconds without news raise the alarm.
class ProgressTipTools : public Singleton<ProgressTipTools> {
public:
    /// False at every tip, true when the wait for the next has grown too long.
    Callback<bool> longTimeWaitCallback;

    void StartTip() { haveStart = true; }
    /// Ignored while the watchdog is not running.
    void AddProgress(std::string tip);
    void EndProgress();

    const std::string& CurrentTip() const { return currentTip; }
    /// The last error reported since the first tip, on a line of its own.
    std::string ErrorTip() const;

private:
    bool haveStart = false;
    std::string currentTip;
    int index = 0;
    size_t errorsBefore = 0;
    RoutineHandle disposable;
};

}  // namespace game
