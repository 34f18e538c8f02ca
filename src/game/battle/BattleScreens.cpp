#include "game/battle/BattleScreens.h"

namespace game {
namespace {

Ref<IBattleScreens> installed;

}  // namespace

IBattleScreens& BattleScreens() {
    static IBattleScreens none;
    return installed ? *installed : none;
}

void InstallBattleScreens(const Ref<IBattleScreens>& answer) {
    if (!installed) engine::FrameLoop::AtShutdown([] { installed = nullptr; });
    installed = answer;
}

}  // namespace game
