#pragma once

#include "game/app/GM.h"
#include "game/app/GameHooks.h"
#include "support/Frames.h"

namespace support {

/// Raises the game's frame hooks without the root component, for tests of managers that do not boot the game.
inline void RelayFrameHooks() {
    using namespace game;
    // The relays stay for the rest of the process, so a later test of the same process adds none of its own.
    [[maybe_unused]] static const bool relayed = [] {
        FrameLoop::On(Phase::PhysicsUpdate) += [] { GameHooks::OnGameFixUpdate.CallGuarded("OnGameFixUpdate"); };
        FrameLoop::On(Phase::Update) += [] { GameHooks::OnGameUpdate.CallGuarded("OnGameUpdate"); };
        FrameLoop::On(Phase::LateUpdate) += [] { GameHooks::OnGameLateUpdate.CallGuarded("OnGameLateUpdate"); };
        return true;
    }();
    Entity::Create("GM")->AddComponent<GM>();
}

}  // namespace support
