#pragma once

#include "game/campaign/ChapterController.h"
#include "game/core/language/LanguageController.h"
#include "game/core/time/TimerMgr.h"
#include "game/data/profile/Player.h"
#include "game/progression/CultivateSystem.h"
#include "game/pvp/RankSystem.h"
#include "support/Store.h"

namespace support {

/// Runs the start-up steps of the profile and of what it asks, without windows. Calling it again is a restart.
inline game::Player& StartProfile() {
    using namespace game;
    const Ref<AsyncLoadProcess> process = New<AsyncLoadProcess>();
    OpenStore();
    TimerMgr::Instance().Init(process);
    LanguageController::Instance().Init(process);
    CultivateSystem::Instance().Init(process);
    ChapterController::Instance().Init(process);
    Player::Init(process);
    RankSystem::Instance().Init(process);
    return *Player::player;
}

}  // namespace support
