#pragma once

#include "game/core/Singleton.h"

namespace game {

class PurchaseItem;
struct PlayerGiftNumData;

/// How often each gift pack was bought, and until when a pushed one is on offer.
class PlayerGiftSystem : public Singleton<PlayerGiftSystem> {
public:
    /// Empty for a pack that was never counted.
    Ref<PlayerGiftNumData> GetData(int id) const;
    /// Stores the row as the one of that pack.
    void SaveData(int id, const Ref<PlayerGiftNumData>& row);
    /// Whether the offer may be shown.
    bool Rule(const Ref<PurchaseItem>& item) const;
    /// The pushed pack to show now, if any.
    Ref<PlayerGiftNumData> GetPushGift() const;
};

}  // namespace game
