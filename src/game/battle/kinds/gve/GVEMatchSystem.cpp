/*
 * Draws the computer defenders of a defence battle into gveMatchInfos. For each one MatchAI first
 * draws an equipment row and a damage value, uses both to choose a weapon, and then uses the
 * weapon's type and the damage to choose an AI row. Magicka, skill level, head image and name are
 * filled in from there. The steps share currentDifData, headImages and a growing list of excluded
 * roles, so their order matters. Equipment and AI rows are drawn by weight through
 * RandomPercentData.
 */
#include "game/battle/kinds/gve/GVEMatchSystem.h"

#include "engine/render/Sprite.h"
#include "game/core/GameDebug.h"
#include "game/core/time/TimeUtil.h"
#include "game/core/util/Formatting.h"
#include "game/core/util/Parsing.h"
#include "game/data/store/DataMgr.h"
#include "game/data/tables/MagickaTables.h"
#include "game/data/tables/RoleTables.h"
#include "game/data/tables/WeaponTables.h"
#include "game/devtools/GVETest.h"
#include "game/gve/GVEController.h"
#include "game/gve/magicka/MagickaInfo.h"
#include "game/gve/magicka/MagickaSystem.h"
#include "game/gve/magicka/PlayerMagicka.h"
#include "game/net/PVPServer.h"
#include "game/net/season/SeasonSystem.h"
#include "game/progression/CultivateSystem.h"
#include "game/progression/equipment/EquipmentSystem.h"
#include "game/progression/equipment/RoleSuitInfo.h"
#include "game/progression/roles/MagickaRoleSystem.h"
#include "game/progression/weapons/WeaponInfo.h"
#include "game/progression/weapons/WeaponSystem.h"

namespace game {

void GVEMatchSystem::MatchAI() {
    gveMatchInfos.Clear();
    currentDifData = GVEController::CurrentSelectGVEDifData();
    if (!currentDifData) return;
    // Starts with the role of the player's equipped suit and grows after each draw, so a defender
    // shares its role neither with the player nor with an earlier defender.
    List<int> ignoreRoleIds;
    if (const Ref<MagickaRoleSystem> roles = CultivateSystem::Instance().magickaRoleSystem) {
        if (const Ref<RoleSuitInfo> suit = roles->GetCurrentEquipInfo()) ignoreRoleIds.Add(suit->roleID);
    }
    const int count = GVETest::Instance().isOnTest ? kDefenders + 1 : kDefenders;
    for (int index = 0; index < count; ++index) {
        const auto info = New<GVEMatchDefenderInfo>();
        const Ref<MagickaAIEquipmentData> equipment = GetMagickaAIEquipmentData(info);
        // A failed draw ends the whole loop: defenders already added stay, and the remaining ones
        // are not tried.
        if (!equipment) return;
        info->weaponInfo = GetWeapon(equipment, info->damage);
        if (!info->weaponInfo) return;
        const Ref<MagickaAIData> row = GetMagickaAIData(info->weaponInfo->type, info->damage, ignoreRoleIds);
        if (!row) return;
        // Refills headImages for this defender's damage, so it has to run before GetMathchSprite
        // picks from them.
        InitHeadImage(info->damage);
        ignoreRoleIds.Add(row->role);
        info->aiID = row->ID;
        info->isHit = row->isHit;
        info->isHitHead = row->isHitHead;
        info->shootSpeed = static_cast<float>(row->shootSpeed);
        info->role = row->role;
        info->playerMagickas = GetMagickaDataArray(row, equipment);
        info->skillLevel = Random::Range(equipment->minSkillLevel, equipment->maxSkillLevel);
        info->icon = GetMathchSprite();
        if (const Ref<EquipmentSystem> suits = CultivateSystem::Instance().equipmentSystem) {
            if (const Ref<RoleSuitInfo> suit = suits->GetRoleSuitInfo(row->role)) info->equipDir = suit->GetEquipdir();
        }
        // The cut counts bytes, not characters. A name from DefaultName has 5 + 8 = 13 bytes and
        // passes whole.
        info->name = Util::CutStringByte(GetName(equipment->isRandomName), kNameBytes);
        GameDebug::Log("截取15位后的名字：{0}", info->name);
        gveMatchInfos.Add(info);
    }
}

// Needs currentDifData to be set, which MatchAI checks before the loop. Besides returning the row
// it writes info->damage, on which the weapon, AI row and head image depend; when no row is found,
// the damage is left as it was.
Ref<MagickaAIEquipmentData> GVEMatchSystem::GetMagickaAIEquipmentData(const Ref<GVEMatchDefenderInfo>& info) {
    const Ref<WeaponInfo> shown = WeaponSystem::Instance().currShowWeapon ? WeaponSystem::Instance().currShowWeapon
                                                                          : WeaponSystem::Instance().currentWeapon;
    const float w = shown ? shown->GetDamage() : 0;
    const MagickaDifData& dif = *currentDifData;
    Ref<MagickaAIEquipmentData> row;
    int damage = 0;
    // When the damage w of the player's weapon lies within the selected difficulty, rows are
    // matched on w. Otherwise w plays no further part, and the choice is among this difficulty's
    // rows flagged isNextDif.
    if (static_cast<float>(dif.damage) <= w && w <= static_cast<float>(dif.maxDamage)) {
        row = RandomPercentData(Table<MagickaAIEquipmentData>().WhereList([w](const MagickaAIEquipmentData& each) {
            return static_cast<float>(each.damageMinLimit) <= w && w <= static_cast<float>(each.damageMaxLimit);
        }));
        if (!row) return nullptr;
        if (Random::Range(0.0f, 1.0f) < row->nextDifProbability) {
            damage = Random::Range(dif.damage, row->nextDifMaxDamage);
        } else {
            // With w = 1000, minDamage 0.1 and maxDamage 0.2 the draw runs from 900 to 1200. Row
            // limits of 950 and 1100 then turn a draw of 930 into 950.
            const float drawn = Random::Range(w * (1 - row->minDamage), w * (1 + row->maxDamage));
            damage = Clamp(static_cast<int>(drawn), row->damageMinLimit, row->damageMaxLimit);
        }
    } else {
        row = RandomPercentData(Table<MagickaAIEquipmentData>().WhereList(
            [&](const MagickaAIEquipmentData& each) { return each.dif == dif.dif && each.isNextDif; }));
        if (!row) return nullptr;
        damage = Random::Range(row->damageMinLimit, row->damageMaxLimit);
    }
    info->damage = damage;
    return row;
}

Ref<WeaponInfo> GVEMatchSystem::GetWeapon(const Ref<MagickaAIEquipmentData>& data, int damage) {
    // Rolled once for the whole search: the candidates are either all member weapons or all
    // others, with no fallback to the other kind.
    const bool member = Random::Range(0.0f, 1.0f) < data->vipProbability;
    List<Ref<WeaponData>> candidates;
    for (const Ref<WeaponInfo>& weapon : WeaponSystem::Instance().weaponList) {
        const Ref<WeaponData> row = weapon->weaponData;
        if (!row || (row->member == 1) != member || row->type != data->weaponType || row->isNotGVERandomWeapon)
            continue;
        if (row->damage <= static_cast<float>(damage) && static_cast<float>(damage) <= row->breachMaxDamage)
            candidates.Add(row);
    }
    if (candidates.Count() == 0) return nullptr;
    // Only candidates with the highest unlock_chapter are kept: chapters 3, 5 and 5 leave the two
    // of chapter 5.
    int newest = 0;
    for (const Ref<WeaponData>& row : candidates) newest = Max(newest, row->unlock_chapter);
    const List<Ref<WeaponData>> kept =
        candidates.Where([newest](const Ref<WeaponData>& row) { return row->unlock_chapter == newest; });
    // The last of two or more is never drawn.
    const Ref<WeaponData> pick = kept[Random::Range(0, Max(kept.Count() - 1, 1))];
    // The weapon carries the drawn damage instead of the row's own, with the row's max_ values for
    // reload, shot interval, arrows and stability.
    return New<WeaponInfo>(static_cast<float>(damage), pick->max_reloadTime, pick->max_shotInterval, pick->max_maxArrow,
                           pick->weaponID, pick->name, pick->type, pick->max_stability);
}

Ref<MagickaAIData> GVEMatchSystem::GetMagickaAIData(WeaponType weaponType, int damage, const List<int>& ignoreRoleIds) {
    GameDebug::Log("匹配守护者AI");
    GameDebug::Log("武器类型{0}", ToString(weaponType));
    GameDebug::Log("武器伤害{0}", damage);
    for (const int role : ignoreRoleIds) GameDebug::Log("匹配守护者忽略AI {0}", role);
    const DateTime now = TimeUtil::GetServerTimeNow();
    return RandomPercentData(Table<MagickaAIData>().WhereList([&](const MagickaAIData& row) {
        // Both damage limits are inclusive. A row becomes eligible only after its timeLimit has
        // passed, and an empty result ends the loop in MatchAI.
        return row.weaponType == weaponType && row.damageMinLimit <= damage && damage <= row.damageMaxLimit &&
               !ignoreRoleIds.Contains(row.role) && row.timeLimit < now;
    }));
}

List<Ref<PlayerMagicka>> GVEMatchSystem::GetMagickaDataArray(const Ref<MagickaAIData>& data,
                                                             const Ref<MagickaAIEquipmentData>& info) {
    List<Ref<PlayerMagicka>> magickas;
    for (const std::string& id : Split(data->magicka, '_')) {
        const int magickaID = Util::ToInt(id);
        const Ref<MagickaInfo> kind = MagickaSystem::Instance().AllMagickaInfo.Find(
            [magickaID](const Ref<MagickaInfo>& each) { return each->ID == magickaID; });
        // An id without a matching MagickaInfo is dropped, so the result can be shorter than the
        // row's list of ids.
        if (!kind) continue;
        const bool timed = kind->timeColorType;
        // Kinds with timeColorType set draw their level from bounds of their own in the equipment
        // row.
        const int level = timed ? Random::Range(info->minMagickaTimeLevel, info->maxMagickaTimeLevel)
                                : Random::Range(info->minMagickaLevel, info->maxMagickaLevel);
        magickas.Add(New<PlayerMagicka>(kind, level));
    }
    return magickas;
}

void GVEMatchSystem::InitHeadImage(int damage) {
    headImages.Clear();
    const Ref<SeasonInfo> season = SeasonSystem::Instance().realCurrentSeasonInfo;
    // Without a current season, only portraits of season 1 or earlier qualify.
    const int seasonID = season ? season->id : 1;
    for (const Ref<PortraitData>& row : Table<PortraitData>().WhereList()) {
        if (row->season > seasonID || !row->isRandom || row->damage > damage) continue;
        // A portrait whose sprite is not found is left out, so headImages can end up empty even
        // when rows match.
        if (const Ref<Sprite> image = Assets::Find<Sprite>("UI/jibie/" + row->icon)) headImages.Add(image);
    }
}

Ref<Sprite> GVEMatchSystem::GetMathchSprite() const {
    // The upper bound is exclusive, so Count() itself is never used as an index. With no images
    // the defender gets a null icon.
    return headImages.Count() > 0 ? headImages[Random::Range(0, headImages.Count())] : nullptr;
}

std::string GVEMatchSystem::GetName(float randomPercent) {
    // At randomPercent 0 no draw can fall below it, so the name then comes from the server.
    if (randomPercent > Random::Range(0.0f, 1.0f)) return DefaultName();
    GameDebug::Log("请求NPC名字：");
    return PVPServer::Instance().GetAIName();
}

std::string GVEMatchSystem::DefaultName() {
    std::string name = "Valdu";
    for (int digit = 0; digit < 8; ++digit) name += static_cast<char>('0' + Random::Range(0, 9));
    return name;
}

}  // namespace game
