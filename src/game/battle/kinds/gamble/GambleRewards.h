#pragma once

#include "game/Prelude.h"

namespace game {

/// What one target of the shooting range hides.
struct GambleRewardItem : Object {
    NESTED_ENUM(RewardType, Coin, Diamond, Weapon, PVPGold, Empty);

    int64_t count;
    RewardType rewardType;
    int weaponId;

    explicit GambleRewardItem(int64_t count = 0, RewardType rewardType = RewardType::Empty, int weaponId = -1)
        : count(count), rewardType(rewardType), weaponId(weaponId) {}
    void Describe(Fields& fields) override { FIELDS(count, rewardType, weaponId); }
};

/// The four rewards of a ring, by target.
struct RoundReward {
    List<Ref<GambleRewardItem>> rewards;

    /// Every fifth ring has a weapon in place of the empty target, and every twenty-fifth has four golden weapons.
    static RoundReward Draw(int ring);
    void Describe(Fields& fields) { FIELDS(rewards); }
};

/// What a run has won so far.
struct CurrentReward {
    int64_t gold = 0;
    int64_t diamond = 0;
    int64_t pvpGold = 0;
    List<int> weaponIds;

    /// A weapon that the player has already becomes gold, in `item` too; then its id is returned, else 0.
    int Bank(GambleRewardItem& item);
    void Describe(Fields& fields) { FIELDS(gold, diamond, pvpGold, weaponIds); }
};

}  // namespace game
