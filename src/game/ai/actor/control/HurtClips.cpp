#include "game/ai/actor/control/HurtClips.h"

#include "game/ai/actor/AIInfo.h"
#include "game/data/enums/CombatEnums.h"

namespace game {
namespace {

using enum HitMaterial;

/// The clips to draw from for each part; those under `Body` serve every part that is not listed.
using ClipsByPart = OrderedMap<HitMaterial, List<std::string>>;

const ClipsByPart kMeleeZombie = {
    {ArmL, {"Zombie_Melee_RunHurt_Leftarm", "Zombie_Melee_WalkHurt_Leftarm"}},
    {ArmR, {"Zombie_Melee_RunHurt_Rightarm", "Zombie_Melee_WalkHurt_Rightarm"}},
    {LegL, {"Zombie_Melee_RunHurt_Leftleg"}},
    {LegR, {"Zombie_Melee_RunHurt_Rightleg"}},
    {Body, {"Zombie_Melee_WalkHurt_Chest", "Zombie_Melee_WalkHurt_Chest2"}},
};

const ClipsByPart kRangedZombie = {
    {ArmL, {"Zombie_Remote_WalkHurt_Leftarm"}},
    {ArmR, {"Zombie_Remote_WalkHurt_Rightarm"}},
    {LegL, {"Zombie_Remote_WalkHurt_Leftleg"}},
    {LegR, {"Zombie_Remote_WalkHurt_Rightleg"}},
    {Body, {"Zombie_Remote_Hurt1"}},
};

const ClipsByPart kArmoredZombie = {
    {Head, {"Zombie_Armor_headhurt_1", "Zombie_Armor_headhurt_2"}},
    {Body, {"Zombie_Armor_hurt_1", "Zombie_Armor_hurt_2"}},
};

const OrderedMap<AISubType, std::string> kSingleClips = {
    {AISubType::AiSangDuo, "Aisangduo_hurt"},
    {AISubType::Zombie_Raider, "Zombie_Raider_WalkHurt_Chest"},
    {AISubType::MercLeader, "MercLeader_hurt"},
    {AISubType::Boss_Revival_1, "BossRevival_hurt1"},
    {AISubType::Boss_Revival_2, "BossRevival2_hurt"},
    {AISubType::Agent, "Agent_hurt1"},
    {AISubType::BigGuy, "BigGuy_hurt"},
    {AISubType::Maunder, "Maunder_hit_chest"},
    {AISubType::Bore, "Boruo_walkhurt"},
    {AISubType::YeCha, "YaCha_hurt"},
};

const OrderedMap<std::string, std::string> kExoskeletonClipsByWeapon = {
    {"AK47", "ExoskeletonSoldier_hurt"},
    {"GuiZhongWuQi", "ExoskeletonSoldier_hurt2"},
};

std::string Draw(const ClipsByPart& clips, HitMaterial part) {
    return Random::Pick(clips[clips.Contains(part) ? part : Body]);
}

std::optional<std::string> Listed(const std::string* clip) { return clip ? std::optional(*clip) : std::nullopt; }

}  // namespace

std::optional<std::string> SpecialHurtClip(const AIInfo& info, HitMaterial part) {
    switch (info.subType) {
        case AISubType::Zombie_BeachLanding:
        case AISubType::Zombie_Buffer:
        case AISubType::Zombie_Screecher: return Draw(info.isMeleeAttacker ? kMeleeZombie : kRangedZombie, part);
        case AISubType::Zombie_Armor: return Draw(kArmoredZombie, part);
        case AISubType::ExoskeletonSoldier: return Listed(kExoskeletonClipsByWeapon.Find(info.weaponPrefabName));
        default: return Listed(kSingleClips.Find(info.subType));
    }
}

std::string HumanHurtClip(HitMaterial part) {
    static const OrderedMap<HitMaterial, std::string> kClips = {
        {ArmL, "Hit_Arm"},   {ArmR, "Hit_Arm"}, {Arm, "Hit_Arm"},  {Head, "Hit_Head"}, {Armor, "Hit_Chest"},
        {Body, "Hit_Chest"}, {LegL, "Hit_Leg"}, {LegR, "Hit_Leg"}, {Leg, "Hit_Leg"},
    };
    return kClips.GetOr(part) + "_Man";
}

}  // namespace game
