/*
 * Holds the installed answer and otherwise supplies one that does nothing, so callers need no null
 * check.
 */
#include "game/core/Prompts.h"

namespace game {
namespace {

Ref<IPrompts> installed;

}  // namespace

IPrompts& Prompts() {
    static IPrompts none;
    return installed ? *installed : none;
}

void InstallPrompts(const Ref<IPrompts>& answer) {
    // A replacement finds the shutdown hook already registered.
    if (!installed) engine::FrameLoop::AtShutdown([] { installed = nullptr; });
    installed = answer;
}

}  // namespace game
