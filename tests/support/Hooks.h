#pragma once

#include "game/app/GM.h"
#include "game/app/GameHooks.h"
#include "support/Frames.h"

namespace support {

/// Whether the frame hooks are relayed in this run.
inline bool& RelaysFrameHooks() {
    static bool relays = false;
    return relays;
}

/// Raises the game's frame hooks without the root component, for tests of managers that do not boot the game.
inline void RelayFrameHooks() {
    using namespace game;
    // The relays stay for the rest of the process, so a later test of the same process adds none of its own; they
    // raise the hooks only in a run that asked for them, since in one that boots the game the root component does.
    [[maybe_unused]] static const bool relayed = [] {
        FrameLoop::On(Phase::PhysicsUpdate) += [] {
            if (RelaysFrameHooks()) GameHooks::OnGameFixUpdate.CallGuarded("OnGameFixUpdate");
        };
        FrameLoop::On(Phase::Update) += [] {
            if (RelaysFrameHooks()) GameHooks::OnGameUpdate.CallGuarded("OnGameUpdate");
        };
        FrameLoop::On(Phase::LateUpdate) += [] {
            if (RelaysFrameHooks()) GameHooks::OnGameLateUpdate.CallGuarded("OnGameLateUpdate");
        };
        return true;
    }();
    if (!std::exchange(RelaysFrameHooks(), true)) FrameLoop::AtShutdown([] { RelaysFrameHooks() = false; });
    Entity::Create("GM")->AddComponent<GM>();
}

}  // namespace support
