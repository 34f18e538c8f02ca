#pragma once

#include "game/data/enums/RewardEnums.h"

namespace game {

struct RankListData;

ENUM(PropertyType, Diamond = 1, Gold, Vigor, Weapon, NoAd, SkillCard, SkillPage, Week, Month);

/// One reward of a redeemed code.
struct RedeemReward {
    PropertyType property{};
    int id = 0;
    int count = 0;
    /// Of skill cards only.
    int quaily = 0;
};

namespace Util {

/// Grants a reward and queues its tip. For the currencies `id` is the amount.
///
/// Chests, seals and roles have a window of their own. `ShowAction` receives the action that queues it, for the caller
/// to run when its own window has closed; with `immediatelyShowSealChest` a chest's or a role's opens at once instead.
void GetReward(CheakPassRewardType type, int id, bool immediatelyShowSealChest, Completion<>& ShowAction,
               bool ShowRewardTip, int num = 1);
/// The same for a value written "id" or "id_count".
void GetReward(CheakPassRewardType type, std::string_view id_num, bool immediatelyShowSealChest,
               Completion<>& ShowAction, bool ShowRewardTip);

/// A base amount of gold, doubled for each chapter that the player has reached beyond the first.
int64_t GetGoldNum(int num);
/// The rank rewards of a season, or of the table's last season when it has none.
List<Ref<RankListData>> GetRankList(int seasonid);

}  // namespace Util
}  // namespace game
