/*
 * Assembles the opponents of a match and queues each record twice, once for the battle and once
 * for the preparation screen. For every slot BuildRecords takes a difficulty profile from
 * PVPAIMatch, and the profile's weak flag then steers both the weapon and the outfit. These two
 * look up their settings row through ResolveAIEquipWeaponEngData, from the player's rank and cups.
 * Nearly every lookup has a fallback that is logged, so gaps in the tables lead to plainer
 * opponents rather than to missing ones.
 */
#include "game/pvp/PVPMatchSystem.h"

#include "engine/render/Sprite.h"
#include "game/battle/BattleController.h"
#include "game/battle/kinds/pvp/BattlePVPController.h"
#include "game/battle/kinds/pvp/fighters/PVPBattleRoleInfo.h"
#include "game/core/GameDebug.h"
#include "game/core/time/TimeUtil.h"
#include "game/core/util/Parsing.h"
#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"
#include "game/data/tables/PVPOpponentTables.h"
#include "game/data/tables/RoleTables.h"
#include "game/net/season/SeasonSystem.h"
#include "game/progression/CultivateSystem.h"
#include "game/progression/equipment/EquipmentSystem.h"
#include "game/progression/weapons/WeaponInfo.h"
#include "game/progression/weapons/WeaponSystem.h"
#include "game/pvp/PVPAIMatch.h"
#include "game/pvp/RankSystem.h"
#include "game/pvp/seals/SealSystem.h"
#include "game/resources/download/DownloadMgr.h"

namespace game {
namespace {

constexpr std::string_view kPortraits = "UI/Jibie/";
/// The slots of a camp match that fight against the player's camp.
constexpr int kCampBSlots = 4;
/// How far below the player's ladder level a weak opponent is matched.
constexpr int kWeakLevelGap = 5;

// Without a PVP battle running this is false, and the match counts as a single one.
bool IsCampMatch() {
    const Ref<BattlePVPController> match = Battle<BattlePVPController>();
    return match && match->isCampMode;
}

// Opponents are only given bows whose files are already on the device.
bool IsReadyCompositeBow(const Ref<WeaponInfo>& weapon) {
    return weapon->type == WeaponType::CompositeArch && !DownloadMgr::WeaponNeedDownload(weapon);
}

// The copy shares the table data but has its own level and parts, so setting an opponent's level
// leaves the weapon in the player's list as it was.
Ref<WeaponInfo> FreshCopy(const Ref<WeaponInfo>& weapon, int level) {
    const auto copy = New<WeaponInfo>(weapon->weaponData);
    copy->level = level;
    copy->InitPartData(level);
    return copy;
}

/// The id whose band holds the draw; the later of overlapping bands. The piece after the last "|" is never read.
int DrawListedWeapon(std::string_view weaponIDS, float draw, List<int>& listed) {
    // For "7_0_0.4|9_0.4_1|x" the piece "x" is dropped; a draw of 0.5 chooses 9, and both 7 and 9
    // end up in listed.
    List<std::string> entries = Split(weaponIDS, '|');
    if (!entries.IsEmpty()) entries.RemoveAt(entries.Count() - 1);
    int chosen = 0;
    for (const std::string& entry : entries) {
        const List<std::string> parts = Split(entry, '_');
        // An entry without an id and both bounds is skipped and not listed either.
        if (parts.Count() < 3) continue;
        const int id = Util::ToInt(parts[0]);
        // Each id is listed whether or not its band holds the draw, because the caller later
        // leaves all of them out of its free pick.
        listed.Add(id);
        if (Util::ToFloat(parts[1]) <= draw && draw < Util::ToFloat(parts[2])) chosen = id;
    }
    return chosen;
}

}  // namespace

// Building the records

void PVPMatchSystem::InitNpcInfo() { IsCampMatch() ? InitCampNpcInfo() : InitSingleNpcInfo(); }

void PVPMatchSystem::ClearNpcQueues() {
    NPCInfos.Clear();
    NPCInfos4UI.Clear();
}

void PVPMatchSystem::InitHeadImage() {
    headImages.Clear();
    const Ref<SeasonInfo> season = SeasonSystem::Instance().currentSeasonInfo;
    // Outside a season the number is 0, which rules out portraits tied to a later one.
    const int seasonID = season ? season->id : 0;
    const int cup = Player::player->data->cup;
    for (const Ref<PortraitData>& row : Table<PortraitData>().WhereList()) {
        if (row->season <= seasonID && row->cup <= cup && row->isRandom) {
            headImages.Add(Assets::Load<Sprite>(std::string(kPortraits) + row->icon));
        }
    }
}

Ref<Sprite> PVPMatchSystem::RandomHead() const {
    // The eligible portraits were loaded by InitHeadImage, which therefore has to run before this.
    if (!headImages.IsEmpty()) return Random::Pick(headImages);
    const List<Ref<PortraitData>>& all = Table<PortraitData>().WhereList();
    if (all.IsEmpty()) return nullptr;
    GameDebug::Log("PVP匹配：没有可用头像，随机使用一个");
    return Assets::Load<Sprite>(std::string(kPortraits) + Random::Pick(all)->icon);
}

void PVPMatchSystem::BuildRecords(bool camp) {
    // Old records are dropped first, so building twice does not leave fourteen in a queue.
    ClearNpcQueues();
    InitHeadImage();
    for (int slot = 0; slot < totalCount; ++slot) {
        const Ref<PVPAIInfo> profile = GetPvpAIInfoSafe();
        const Ref<Sprite> head = RandomHead();
        Ref<WeaponInfo> weapon = RandomWeapon(profile->isWeak);
        if (!weapon) weapon = GetFallbackPvpAiWeapon();
        List<Ref<SealInfo>> seals;
        bool passive = false;
        int rote = 1;
        Ref<AITalentData> talent;
        const Outfit suit = RandomEquipment(profile->isWeak, seals, passive, rote, talent);
        const auto record = New<PVPAIBattleRoleInfo>(profile, head, weapon, seals, suit, passive, rote,
                                                     PVPBattleRoleInfo::PVPCamp::None, talent);
        // The player fights in camp A.
        if (camp) record->pvpCamp = slot < kCampBSlots ? PVPBattleRoleInfo::PVPCamp::B : PVPBattleRoleInfo::PVPCamp::A;
        // Both queues hold the same object: taking a record from one leaves it in the other, but a
        // change to the record shows in both.
        NPCInfos.Add(record);
        NPCInfos4UI.Add(record);
    }
}

// Each call uses up one profile. When the chosen row lists fewer difficulties than there are
// slots, the queue runs dry midway and a new draw serves the remaining slots, so one match can mix
// several rows.
Ref<PVPAIInfo> PVPMatchSystem::GetPvpAIInfoSafe() {
    if (const Ref<PVPAIInfo> info = PVPAIMatch::GetPvpAIInfo()) return info;
    GameDebug::Log("PVP匹配：AI难度队列为空，重新初始化");
    IsCampMatch() ? PVPAIMatch::InitPVPCampAIInfos() : PVPAIMatch::InitPVPAIInfos();
    if (const Ref<PVPAIInfo> info = PVPAIMatch::GetPvpAIInfo()) return info;
    // The result is never empty, which BuildRecords relies on when it reads the weak flag.
    return New<PVPAIInfo>(1, false);
}

// What an opponent carries

Ref<AIEquipWeaponEngData> PVPMatchSystem::ResolveAIEquipWeaponEngData(bool isWeak) {
    const int cup = Player::player->data->cup;
    const int rankID = RankSystem::Instance().CurrentRankID();
    const auto& table = Table<AIEquipWeaponEngData>();
    // Both cup bounds are inclusive; where bands overlap or touch, the first row found is used.
    Ref<AIEquipWeaponEngData> row = table.Where([&](const AIEquipWeaponEngData& each) {
        return each.rank == rankID && each.minCup <= cup && cup <= each.maxCup;
    });
    if (!row) {
        row = table.Where([&](const AIEquipWeaponEngData& each) { return each.rank == rankID; });
        if (row) GameDebug::Log("PVP匹配：杯数{}无装备配置，使用段位{}默认行 ID={}", cup, rankID, row->ID);
    }
    // The weak row is reached through the weakID of the row found above. When that id leads
    // nowhere, the normal row stays in use.
    if (isWeak && row) {
        if (const Ref<AIEquipWeaponEngData> weak = table.WithID(row->weakID)) {
            row = weak;
        } else {
            GameDebug::Log("PVP匹配：弱AI配置 weakID={} 不存在，沿用当前行", row->weakID);
        }
    }
    // This comes after the weak step, so the table's first row is used as it stands, for weak
    // opponents too.
    if (!row) {
        row = table.Where();
        if (row) GameDebug::Log("PVP匹配：段位{}无装备配置，使用表内首行 ID={}", rankID, row->ID);
    }
    return row;
}

Ref<WeaponInfo> PVPMatchSystem::RandomWeapon(bool isWeak) {
    const Ref<AIEquipWeaponEngData> row = ResolveAIEquipWeaponEngData(isWeak);
    if (!row || row->weaponIDS.empty()) {
        GameDebug::Log("PVP匹配：RandomWeapon 配置缺失，使用兜底武器");
        return GetFallbackPvpAiWeapon();
    }
    List<int> listed;
    int id = DrawListedWeapon(row->weaponIDS, Random::Value(), listed);
    const WeaponSystem& weapons = WeaponSystem::Instance();
    // An id of 0 means that no band held the draw. With bands that end at 0.7, a draw of 0.8 lands
    // here and any other suitable bow may be picked.
    if (id == 0) {
        const auto candidates = weapons.weaponList.Where([&](const Ref<WeaponInfo>& weapon) {
            // Listed weapons are left out so that their chance stays the one their band gives
            // them.
            return !listed.Contains(weapon->weaponID) && !weapon->isNotPVPRandomWeapon && IsReadyCompositeBow(weapon);
        });
        if (!candidates.IsEmpty()) id = Random::Pick(candidates)->weaponID;
    }
    if (id == 0) {
        GameDebug::Log("PVP匹配：没有随机到正确的武器，使用兜底武器");
        return GetFallbackPvpAiWeapon();
    }
    const Ref<WeaponInfo> weapon = weapons.GetWeapon(id);
    if (!weapon) {
        GameDebug::Log("Pvp对战：随机到的武器id：{} 不存在，使用兜底武器", id);
        return GetFallbackPvpAiWeapon();
    }
    // The drawn level is capped by the weapon's levelBreak: a draw of 30 with a cap of 20 gives
    // 20.
    const int level = std::min(Random::Range(row->weaponMinLevel, row->weaponMaxLevel + 1), weapon->levelBreak);
    return FreshCopy(weapon, level);
}

Ref<WeaponInfo> PVPMatchSystem::GetFallbackPvpAiWeapon() {
    const WeaponSystem& weapons = WeaponSystem::Instance();
    // The fixed weapon has precedence; otherwise the first composite bow that needs no download
    // serves.
    Ref<WeaponInfo> weapon = weapons.GetWeapon(FallbackPvpAiWeaponId);
    if (!weapon) weapon = weapons.weaponList.Find(IsReadyCompositeBow);
    if (!weapon) {
        GameDebug::Log("PVP匹配：无法获取兜底AI武器");
        return nullptr;
    }
    // A weapon stored at level 0 is handed out at level 1.
    return FreshCopy(weapon, std::max(weapon->level, 1));
}

PVPMatchSystem::Outfit PVPMatchSystem::RandomEquipment(bool isWeak, List<Ref<SealInfo>>& sealInfos,
                                                       bool& isUnlockPassiveSkill, int& rote,
                                                       Ref<AITalentData>& aiTalentData) {
    // The output parameters are reset before the first early return, so a caller never keeps
    // values from a previous opponent.
    sealInfos.Clear();
    isUnlockPassiveSkill = false;
    rote = 1;
    aiTalentData = nullptr;
    const Ref<AIEquipWeaponEngData> row = ResolveAIEquipWeaponEngData(isWeak);
    if (!row) {
        GameDebug::Log("PVP匹配：RandomEquipment 无 AIEquipWeaponEngData，使用空装备");
        return {};
    }
    const int cup = Player::player->data->cup;
    // Unlock times are compared with the server's time, so changing the device's clock does not
    // open a suit early.
    const DateTime now = TimeUtil::GetServerTimeNow();
    const List<Ref<CustomEquementData>> candidates = Table<CustomEquementData>().WhereList(
        [&](const CustomEquementData& each) { return each.cup <= cup && cup <= each.maxCup && each.unlockTime < now; });
    Ref<CustomEquementData> look = RandomWeight(candidates);
    // The weighted draw can come back empty although there are candidates, for example when all
    // their weights are 0.
    if (!look && !candidates.IsEmpty()) look = candidates.First();
    if (!look) {
        GameDebug::Log("PVP匹配：无可用 CustomEquementData，使用空装备");
        return {};
    }
    // The seals and the suit below are derived from the same look and the same settings row, so
    // that they match in strength.
    sealInfos = CultivateSystem::Instance().sealSystem->GetSuitSeal(*look, row->levelMatch, row->sealLevelReduce);
    isUnlockPassiveSkill = look->isUnlockPassiveSkills;
    rote = look->rote;
    aiTalentData = RandomAITalent(row->AITalent);
    return EquipmentSystem::Instance().GetSuitInfo(*look, *row);
}

// Each row covers a stretch as long as its percent. Weights 1 and 3 give 0 to 1 and 1 to 4, so a
// draw of 2.5 picks the second; the weights need not add up to 100.
Ref<CustomEquementData> PVPMatchSystem::RandomWeight(const List<Ref<CustomEquementData>>& rows) {
    float total = 0;
    for (const auto& row : rows) total += row->percent;
    const float draw = Random::Range(0.0f, total);
    float before = 0;
    for (const auto& row : rows) {
        if (before <= draw && draw < before + row->percent) return row;
        before += row->percent;
    }
    // Reached for an empty list, or when the draw equals the total and so lies past the last
    // stretch.
    return nullptr;
}

// The text holds two level bounds joined by an underscore. With fewer than two pieces, or no row
// for the drawn level, the opponent has no talent.
Ref<AITalentData> PVPMatchSystem::RandomAITalent(std::string_view aiTalent) {
    const List<std::string> bounds = Split(aiTalent, '_');
    if (bounds.Count() < 2) return nullptr;
    const int level = Random::Range(Util::ToInt(bounds[0]), Util::ToInt(bounds[1]));
    return Table<AITalentData>().Where([level](const AITalentData& row) { return row.level == level; });
}

int PVPMatchSystem::GetMatchLevel(bool isWeak) {
    const RankSystem& ladder = RankSystem::Instance();
    if (!isWeak) return ladder.CurrentRankID();
    // The step down is taken on rankLevel and stops at 1: level 8 becomes 3, level 4 becomes 1.
    // The entry found there is then turned back into an ID.
    const int level = std::max(ladder.CurrentRankInfo()->rankLevel - kWeakLevelGap, 1);
    const Ref<RankInfo> entry = ladder.GetRankInfoByRankLevel(level);
    return entry ? entry->ID : ladder.CurrentRankID();
}

}  // namespace game
