/*
 * Builds reward lines, grants them and says how they look. A line carries the good it pays, and
 * granting mostly means calling that good, so the line must be built with it; card packs are the
 * exception and go to the skill manager by count alone. Picture and caption are chosen from the
 * same line.
 */
#include "game/events/RewardLine.h"

#include "game/core/language/LanguageController.h"
#include "game/core/util/Formatting.h"
#include "game/data/profile/Player.h"
#include "game/progression/weapons/WeaponInfo.h"
#include "game/progression/weapons/WeaponSystem.h"
#include "game/skills/SkillManager.h"

namespace game {

RewardLine RewardLines::Amount(RewardType type, int64_t count) {
    const Player& player = *Player::player;
    switch (type) {
        case RewardType::Coin: return {type, count, player.gold};
        case RewardType::Diamond: return {type, count, player.diamond};
        case RewardType::PVPGold: return {type, count, player.pvpGold};
        case RewardType::Vigor: return {type, count, player.energyValue};
        // Other types get no good. That is enough for card packs, but Grant would have nothing to
        // call for the rest.
        default: return {type, count};
    }
}

RewardLine RewardLines::OfWeapon(int id) { return {RewardType::Weapon, 1, WeaponSystem::Instance().GetWeapon(id)}; }

bool RewardLines::Grant(const RewardLine& line) {
    // The cast is empty for goods other than weapons, so only weapons are tested for ownership.
    if (const Ref<WeaponInfo> weapon = line.info.As<WeaponInfo>(); weapon && weapon->IsOwned()) return false;
    if (line.type == RewardType::skillCard) {
        // The count is narrowed to int here, so it must fit one.
        SkillManager::AddCardPack(static_cast<int>(line.count));
    } else {
        line.info->GetObjDirect(line.count);
    }
    return true;
}

void RewardLines::GrantWithTip(const RewardLine& line) {
    // A weapon already owned is not granted and therefore queues no tip either.
    if (Grant(line)) RewardTipController::AddReward(line);
}

std::string RewardLines::IconOf(const RewardLine& line) {
    switch (line.type) {
        case RewardType::Coin: return "icon/gold";
        case RewardType::Diamond: return "icon/diamond";
        case RewardType::PVPGold: return "icon/pvp-coin";
        case RewardType::Vigor: return "icon/stamina";
        case RewardType::skillCard: return "icon/card";
        // Weapons and head frames take their picture from the good itself, which must be set for
        // them.
        case RewardType::Weapon: return "UI/Gift/weapon/" + line.info.As<WeaponInfo>()->name;
        case RewardType::HeadFrame: return "UI/Jibie/" + line.info->Icon();
        case RewardType::CheckPassScore: return "icon/ticket";
        case RewardType::talent: return "icon/medal";
        case RewardType::CurrencyIntegral: return "holiday/points";
        case RewardType::ThanksGiving: return "holiday/leaves";
        default: return "icon/gift";
    }
}

std::string RewardLines::CaptionOf(const RewardLine& line) {
    if (line.type == RewardType::Weapon) return Tr(line.info.As<WeaponInfo>()->name);
    // A head frame has a fixed caption in place of its count.
    return line.type == RewardType::HeadFrame ? Tr("information18") : Util::SpiteDot(line.count);
}

}  // namespace game
