#pragma once

#include "game/core/Singleton.h"

namespace game {

struct PlayerGiftNumData;

/// The offers that are pushed to the player for a limited time.
class PlayerGiftSystem : public Singleton<PlayerGiftSystem> {
public:
    // TODO(events): the whole class.
    Ref<PlayerGiftNumData> GetPushGift() const { return nullptr; }
};

}  // namespace game
