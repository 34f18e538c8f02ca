/*
 * Keeps the player's records in three views: the slots, the bag and the owned list, filled from
 * the saved rows at construction. A grant finds or creates a record, then refiles it in both lists
 * by its counts. Chests draw a kind and a level and use that same grant, so what they return is
 * only for display. Wearing starts in the record, which notes its slot before it calls in here to
 * fill the map.
 */
#include "game/gve/magicka/MagickaSystem.h"

#include <numeric>

#include "game/core/ConstKey.h"
#include "game/core/GameDebug.h"
#include "game/core/events/Events.h"
#include "game/core/util/Parsing.h"
#include "game/data/store/DataMgr.h"
#include "game/data/store/LocalFileMgr.h"
#include "game/data/tables/PlayerCollectionTables.h"
#include "game/progression/CultivateSystem.h"

namespace game {
namespace {

constexpr int kChanceScale = 10000;
// Each pair is a kind's ID and the level granted.
constexpr std::pair<int, int> kFreeChestKindsAndLevels[] = {{2, 3}, {19, 2}, {21, 3}};

/// The index of a weight drawn by its size; -1 when all are 0.
int DrawByWeight(const List<int>& weights) {
    // Weights are taken off the draw until it drops below 0. With weights 20, 30 and 50, a draw of
    // 25 leaves 5, then -25, so index 1 wins; a weight of 0 can never win.
    int draw = Random::Range(0, std::accumulate(weights.begin(), weights.end(), 0));
    return weights.FindIndex([&](int weight) { return (draw -= weight) < 0; });
}

Ref<MagickaInfo> DrawKind(const List<Ref<MagickaInfo>>& candidates) {
    List<int> weights;
    for (const Ref<MagickaInfo>& kind : candidates) weights.Add(kind->random);
    return candidates[std::max(DrawByWeight(weights), 0)];
}

// The two texts run in parallel: levels "1_2_3" with weights "50_30_20" and a draw of 60 give
// level 2. Weights that are all 0 give level 0.
int DrawLevel(const std::string& levels, const std::string& weightTexts) {
    List<int> weights;
    for (const std::string& weight : Split(weightTexts, '_')) weights.Add(Util::ToInt(weight));
    const int index = DrawByWeight(weights);
    return index < 0 ? 0 : Util::ToInt(Split(levels, '_')[index]);
}

void KeepListed(MagickaSystem::Magickas& list, const Ref<PlayerMagicka>& pm, bool belongs) {
    // Removing first keeps a record from being listed twice when it is filed again.
    list.Remove(pm);
    if (belongs) list.Add(pm);
    list.SortBy(
        [](const Ref<PlayerMagicka>& each) { return std::tuple(each->TimeLimit(), each->info->ID, each->level); });
}

}  // namespace

MagickaSystem& MagickaSystem::Instance() { return *CultivateSystem::Instance().magickaSystem; }

void MagickaSystem::Construct() {
    AllMagickaInfo = Table<MagickaData>().WhereList();
    for (const MagickaEquipEnum slot : EnumValues<MagickaEquipEnum>()) {
        if (slot != MagickaEquipEnum::none) EquipedDir.Set(slot, nullptr);
    }
    for (const Ref<PlayerMagickaData>& row : Table<PlayerMagickaData>().WhereList()) {
        const Ref<MagickaInfo> kind = GetMagickaInfo(row->MagickaID);
        if (!kind) {
            // The row stays in the save, for a version that knows the kind.
            GameDebug::LogError("the unknown magicka {} is set aside", row->MagickaID);
            continue;
        }
        const Ref<PlayerMagicka> magicka = PlayerMagicka::Load(kind, row);
        if (magicka->IsEquiped()) EquipedDir.Set(magicka->equipCellType, magicka);
        CheckPlayerMagickaInBagAndOwned(magicka);
    }
}

Ref<MagickaInfo> MagickaSystem::GetMagickaInfo(int ID) const {
    return AllMagickaInfo.Find([&](const Ref<MagickaInfo>& kind) { return kind->ID == ID; });
}

Ref<PlayerMagicka> MagickaSystem::GetPlayerMagicka(int ID) const {
    return PlayerOwnedList.Find([&](const Ref<PlayerMagicka>& pm) { return pm->info->ID == ID; });
}

MagickaSystem::Magickas MagickaSystem::GetMagickaList() const {
    return EquipedDir.Values().Where([](const Ref<PlayerMagicka>& pm) { return static_cast<bool>(pm); });
}

bool MagickaSystem::CheckEquip(int ID) const {
    return GetMagickaList().Any([&](const Ref<PlayerMagicka>& pm) { return pm->info->ID == ID; });
}

Ref<PlayerMagicka> MagickaSystem::GetNewMagicka(const Ref<MagickaInfo>& info, int Level) {
    // A permanent kind matches at whatever level it is owned, a time-limited one only at the same
    // level: owned at 2 and granted at 3, it gets a second record.
    Ref<PlayerMagicka> owned = PlayerOwnedList.Find(
        [&](const Ref<PlayerMagicka>& pm) { return pm->info == info && (!pm->TimeLimit() || pm->level == Level); });
    if (!owned) {
        owned = PlayerMagicka::CreateSaved(info, Level);
    } else if (owned->TimeLimit()) {
        owned->AddOne();
    } else {
        owned->AddExp(Level);
    }
    if (owned->TimeLimit()) owned->getState = GetMagickaState::TimeLimit;
    CheckPlayerMagickaInBagAndOwned(owned);
    Events::Event_RefreshMagickaUI.Dispatch(false);
    return owned;
}

MagickaSystem::Magickas MagickaSystem::GetChest(const Ref<MagickaChestData>& data) {
    Magickas shown;
    for (int roll = 0; roll < data->num; ++roll) {
        // `timeRandom` is the permanent share out of 10000: at 7000, draws from 0 to 6999 give a
        // permanent kind and the rest a time-limited one.
        const bool isTimeLimited = Random::Range(0, kChanceScale) >= data->timeRandom;
        const Ref<MagickaInfo> kind = DrawKind(
            AllMagickaInfo.Where([&](const Ref<MagickaInfo>& each) { return each->timeColorType == isTimeLimited; }));
        const int level = isTimeLimited ? DrawLevel(data->limitedLevel, data->limitedLevelRandom)
                                        : DrawLevel(data->unlimitedLevel, data->unlimitedLevelRandom);
        // The copy shows the level rolled, which the record need not have: a roll of 3 leaves a
        // permanent record at 5.
        shown.Add(GetNewMagicka(kind, level)->CloneFromChest(level));
    }
    return shown;
}

MagickaSystem::Magickas MagickaSystem::GetFreeChest() {
    Magickas shown;
    for (const auto& [kind, level] : kFreeChestKindsAndLevels)
        shown.Add(GetNewMagicka(GetMagickaInfo(kind), level)->CloneFromChest(level));
    return shown;
}

int MagickaSystem::FreeChestCount() { return static_cast<int>(std::size(kFreeChestKindsAndLevels)); }

bool MagickaSystem::CheckPointFromBag(const Ref<PlayerMagicka>& pm) {
    // The key is "7lv2" for time-limited kind 7 at level 2 but "7" for a permanent one, so a level
    // gained does not make it count as new again.
    const std::string key =
        pm->TimeLimit() ? fmt::format("{}lv{}", pm->info->ID, pm->level) : std::to_string(pm->info->ID);
    return !Split(LocalFileMgr::GetString(ConstKey::BagMagickaRedPoint), '/').Contains(key);
}

void MagickaSystem::Equip(const Ref<PlayerMagicka>& pm, MagickaEquipEnum pos) {
    CheckPlayerMagickaInBagAndOwned(pm);
    // The newcomer takes the slot before the old record is taken off, so `UnEquipAction` finds
    // another record there and leaves the slot alone. That call also refreshes the UI, hence the
    // early return. Wearing a record again in its own slot must not take it off.
    const Ref<PlayerMagicka> replaced = std::exchange(EquipedDir[pos], pm);
    Events::Event_RefreshMagickaEquipEffect.Dispatch(pos);
    if (replaced && replaced != pm) return replaced->UnEquipAction(pos);
    Events::Event_RefreshMagickaUI.Dispatch(false);
}

void MagickaSystem::CheckPlayerMagickaInBagAndOwned(const Ref<PlayerMagicka>& pm) {
    KeepListed(BagList, pm, pm->bagNum() > 0);
    KeepListed(PlayerOwnedList, pm, pm->ownedNum > 0);
}

}  // namespace game
