#pragma once

#include "game/core/AsyncLoadProcess.h"
#include "game/core/Singleton.h"

namespace game {

/// Offers and in-app purchases.
class PurchaseSystem : public Singleton<PurchaseSystem> {
public:
    // TODO(shop): the whole class.
    void Init(const Ref<AsyncLoadProcess>& process) { process->SetComplete(); }
    bool IsBuyIap(int iapID) const { return false; }
};

}  // namespace game
