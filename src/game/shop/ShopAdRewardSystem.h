#pragma once

#include "game/core/AsyncLoadProcess.h"
#include "game/core/Singleton.h"

namespace game {

/// The shop's rewards for watching ads.
class ShopAdRewardSystem : public Singleton<ShopAdRewardSystem> {
public:
    // TODO(shop): the whole class.
    void Init(const Ref<AsyncLoadProcess>& process) { process->SetComplete(); }
    void SetPlayerShopAdRewardDataOnNewChapter() {}
};

}  // namespace game
