/*
 * Runs the watchdog on a single delayed call: a tip cancels the pending alarm and schedules a new
 * one, and `EndProgress` cancels the last.
 */
#include "game/app/ProgressTipTools.h"

#include "game/core/GameDebug.h"

namespace game {
namespace {

constexpr float kPatienceSeconds = 10;

}  // namespace

void ProgressTipTools::AddProgress(std::string tip) {
    if (!haveStart) return;
    currentTip = std::move(tip);
    longTimeWaitCallback(false);
    // Marks where the errors stood: with 3 kept before the first tip, `ErrorTip` stays empty until
    // there are 4.
    if (index++ == 0) errorsBefore = Errors::Kept().size();
    GameDebug::Log("ProgressTip {}", currentTip);
    disposable.Stop();
    disposable = Delay::RealSeconds(kPatienceSeconds, {this, [this] { longTimeWaitCallback(true); }});
}

void ProgressTipTools::EndProgress() {
    haveStart = false;
    disposable.Stop();
    index = 0;
}

std::string ProgressTipTools::ErrorTip() const {
    const std::vector<std::string> errors = Errors::Kept();
    return index > 0 && errors.size() > errorsBefore ? "\n" + errors.back() : "";
}

}  // namespace game
