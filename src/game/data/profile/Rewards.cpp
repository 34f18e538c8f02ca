/*
 * Turns a reward type and its numbers into a grant and decides how the player gets to see it.
 * Grant pays out at once in every case; kinds with a window of their own also return a function
 * that shows it, while the others add a tip. GetReward then opens that window or hands it to the
 * caller, so a window that is never shown costs the player nothing. Gold amounts scale with the
 * nearest chapter, and rank rewards are looked up by season.
 */
#include "game/data/profile/Rewards.h"

#include "game/campaign/Chapter.h"
#include "game/campaign/ChapterController.h"
#include "game/core/GameDebug.h"
#include "game/core/Prompts.h"
#include "game/core/util/Parsing.h"
#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"
#include "game/data/tables/RankTables.h"
#include "game/data/tables/ShopTables.h"
#include "game/progression/CultivateSystem.h"
#include "game/progression/equipment/EquipmentSystem.h"
#include "game/progression/equipment/RoleSuitInfo.h"
#include "game/progression/weapons/WeaponInfo.h"
#include "game/progression/weapons/WeaponSystem.h"
#include "game/pvp/seals/SealInfo.h"
#include "game/pvp/seals/SealSystem.h"
#include "game/shop/RewardTipController.h"

namespace game {
namespace {

using TipType = RewardTipController::RewardType;

/// Shows what a reward brought, now or once the current window is free.
using RewardWindow = std::function<void(bool now)>;

void GrantWithTip(const Ref<IGoodObject>& good, int64_t count, TipType tip) {
    good->GetObjDirect(count);
    RewardTipController::AddReward({tip, count, good});
}

void GrantWeapon(int id) {
    const Ref<WeaponInfo> weapon = WeaponSystem::Instance().GetWeapon(id);
    // A weapon that is already owned brings neither a grant nor a tip.
    if (!weapon->IsOwned()) GrantWithTip(weapon, 1, TipType::Weapon);
}

void GrantRoleGold(int roleID, int count) {
    // This RoleGold only serves the tip; the amount itself is credited by the next call.
    RewardTipController::AddReward({TipType::talent, count, New<RoleGold>(count, roleID)});
    EquipmentSystem::Instance().GetRolePVPGold(roleID, count);
}

RewardWindow OpenChest(int id) {
    const Ref<ChestData> chest = Table<ChestData>().WithID(id);
    // The seals are drawn here and kept by the window, so it shows the same ones however late it
    // runs.
    const List<Ref<SealInfo>> seals = CultivateSystem::Instance().sealSystem->GetChestSeals(chest, true);
    return [seals, chest](bool now) { Prompts().ShowSeals(seals, chest, now); };
}

RewardWindow GrantSeals(int id, int count) {
    SealSystem& seals = *CultivateSystem::Instance().sealSystem;
    // Expects the pair as one text: id 5 and count 3 become "5_3".
    seals.GetChestSealsSpecifiedQuantity(Format("{0}_{1}", id, count));
    const Ref<SealInfo> seal = seals.GetSealInfo(id);
    return [seal, count](bool now) { Prompts().ShowSealReceived(seal, count, now); };
}

RewardWindow GrantRole(int id) {
    EquipmentSystem::Instance().GetRoleSuitInfo(id)->BuyRoleSuit();
    return [id](bool now) { Prompts().ShowSuitReceived(id, now); };
}

// An empty result means that there is no window to show. For the currencies `num` is ignored, for
// a talent `id` is the role and `num` the amount, and a chest, weapon, role or head frame uses
// `id` alone.
std::optional<RewardWindow> Grant(CheakPassRewardType type, int id, int num) {
    const Player& player = *Player::player;
    switch (type) {
        case CheakPassRewardType::diamond: GrantWithTip(player.diamond, id, TipType::Diamond); break;
        case CheakPassRewardType::pvpGold: GrantWithTip(player.pvpGold, id, TipType::PVPGold); break;
        case CheakPassRewardType::gold: GrantWithTip(player.gold, Util::GetGoldNum(id), TipType::Coin); break;
        case CheakPassRewardType::headFrame: GrantWithTip(New<HeadFrame>(id), 1, TipType::HeadFrame); break;
        case CheakPassRewardType::weapon: GrantWeapon(id); break;
        case CheakPassRewardType::talent: GrantRoleGold(id, num); break;
        case CheakPassRewardType::chest: return OpenChest(id);
        case CheakPassRewardType::seal: return GrantSeals(id, num);
        case CheakPassRewardType::pvpRole: return GrantRole(id);
        case CheakPassRewardType::none: break;
    }
    return std::nullopt;
}

}  // namespace

void Util::GetReward(CheakPassRewardType type, int id, bool immediatelyShowSealChest, Completion<>& ShowAction,
                     bool ShowRewardTip, int num) {
    GameDebug::Log("type:{} id:{} num:{}", ToString(type), id, num);
    if (type == CheakPassRewardType::none) return;

    if (const std::optional<RewardWindow> window = Grant(type, id, num)) {
        // A seal's window is handed over even when an immediate one is asked for.
        if (immediatelyShowSealChest && type != CheakPassRewardType::seal) {
            (*window)(true);
        } else {
            // ShowAction is assigned only here, so for a reward without a window, or one opened at
            // once, the caller's value stays as it was.
            ShowAction = [later = *window] { later(false); };
        }
    }
    if (ShowRewardTip) RewardTipController::ShowRewardTip();
}

void Util::GetReward(CheakPassRewardType type, std::string_view id_num, bool immediatelyShowSealChest,
                     Completion<>& ShowAction, bool ShowRewardTip) {
    const List<std::string> parts = Split(id_num, '_');
    // "12_5" gives id 12 and count 5; a plain "12" counts as one.
    const int num = parts.Count() > 1 ? ToInt(parts[1]) : 1;
    GetReward(type, ToInt(parts[0]), immediatelyShowSealChest, ShowAction, ShowRewardTip, num);
}

int64_t Util::GetGoldNum(int num) {
    // With the nearest chapter at index 4, a base of 100 becomes 100 * 2^3 = 800; at index 1 it
    // stays 100. The factor is cast before the multiplication, so the product is worked out in 64
    // bits.
    return num * static_cast<int64_t>(std::exp2(ChapterController::Instance().GetNearestChapter()->index - 1));
}

List<Ref<RankListData>> Util::GetRankList(int seasonid) {
    SqlService<RankListData>& table = Table<RankListData>();
    const auto rowsOf = [&](int season) {
        return table.WhereList([season](const RankListData& row) { return row.season == season; });
    };
    const List<Ref<RankListData>> rows = rowsOf(seasonid);
    // If season 9 has no rows and the table's last row belongs to season 7, the rows of season 7
    // are returned. The length test keeps Last() from being called on an empty table, which yields
    // an empty list.
    return rows.IsEmpty() && table.GetTableLength() > 0 ? rowsOf(table.WhereList().Last()->season) : rows;
}

}  // namespace game
