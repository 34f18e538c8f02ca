#pragma once

#include "game/core/AsyncLoadProcess.h"
#include "game/core/Singleton.h"

namespace game {

/// The special offers.
class SpeacialSystem : public Singleton<SpeacialSystem> {
public:
    // TODO(shop): the whole class.
    void Init(const Ref<AsyncLoadProcess>& process) { process->SetComplete(); }
    bool HaveFreePurchase() const { return false; }
    static float GetDisCount(float min, float max) { return min; }
};

}  // namespace game
