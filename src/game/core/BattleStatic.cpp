#include "game/core/BattleStatic.h"

#include <algorithm>
#include <vector>

namespace game {
namespace {

/// Made on first use, since the values join it while statics are being initialised, and never destroyed, since they
/// may leave it while statics are being destroyed.
std::vector<detail::ScopedStatic*>& Joined() {
    static auto* joined = new std::vector<detail::ScopedStatic*>;
    return *joined;
}

bool watchingRun = false;

void ResetUpTo(Lasts longest) {
    for (detail::ScopedStatic* value : Joined()) {
        if (value->Span() <= longest) value->Reset();
    }
}

}  // namespace

namespace detail {

ScopedStatic::ScopedStatic(Lasts lasts) : lasts_(lasts) { Joined().push_back(this); }

ScopedStatic::~ScopedStatic() {
    if (joined_) std::erase(Joined(), this);
}

}  // namespace detail

namespace BattleScope {

void EndAttempt() {
    WatchRun();
    ResetUpTo(Lasts::Attempt);
}

void EndBattle() {
    WatchRun();
    ResetUpTo(Lasts::Battle);
}

void EndRun() { ResetUpTo(Lasts::Run); }

void WatchRun() {
    if (std::exchange(watchingRun, true)) return;
    FrameLoop::AtShutdown([] {
        watchingRun = false;
        EndRun();
    });
}

}  // namespace BattleScope

}  // namespace game
