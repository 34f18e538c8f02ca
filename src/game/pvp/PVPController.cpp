/*
 * Keeps the PVP maps in step with the player's cups and picks the map of the next match. Init
 * builds a level for each table row, then TryToUnlockMap moves those that are due out of
 * LockPVPLevels by writing unlock rows, which are the lasting record of what is open. The queries
 * start from those rows and leave out maps on the server's closed list. The setters store their
 * choice in pvplevel, and SetCampLevel works on a choice already made there.
 */
#include "game/pvp/PVPController.h"

#include "game/core/ConstKey.h"
#include "game/core/Prompts.h"
#include "game/core/events/Events.h"
#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"
#include "game/data/store/LocalFileMgr.h"
#include "game/data/tables/PlayerCollectionTables.h"
#include "game/data/tables/RewardTables.h"
#include "game/gve/GameData.h"
#include "game/net/PVPServer.h"

namespace game {

REGISTER_CLASS(PVPLevelInfo);

namespace {

constexpr int kSoloMode = 1;
constexpr int kTeamMode = 2;
constexpr int kActivityStep = 4;

// Every other map stands for the last pair.
constexpr std::pair<int, int> kMapPairs[] = {{100002, 100004}, {100006, 100007}, {100003, 100005}};

using Unlock = PlayerUnlockPVPMapData;

}  // namespace

// ID is declared before levelInfo, so it is already set when the layout is looked up by it.
PVPLevel::PVPLevel(const Ref<PVPLevelData>& data)
    : selfData(data), ID(data->ID), levelInfo(DataMgr::Instance().GetPVPLevelInfo(ID)) {
    if (!levelInfo) return;
    for (const Ref<PointGroup>& group : levelInfo->pointGroups) {
        // The points' own Describe leaves the group out, so the link back is made here. It is weak
        // because the group already owns its points, and a strong one would keep both alive
        // forever.
        for (const Ref<PVPPointItem>& point : group->spawnPoints) point->group = group;
    }
}

void PVPController::Init(const Ref<AsyncLoadProcess>& process) {
    Table<Unlock>().WhereList().SortBy([](const Ref<Unlock>& unlock) { return unlock->mapID; });
    pvpLevels.Clear();
    for (const Ref<PVPLevelData>& row : Table<PVPLevelData>().WhereList()) pvpLevels.Add(New<PVPLevel>(row));
    // Every map starts as locked, and the call below takes out the open ones, so the list has to
    // be filled first.
    LockPVPLevels = pvpLevels;
    TryToUnlockMap();
    if (HasReachedStep(kActivityStep) && !Player::player->data->NewPVPActivityUnlock)
        Player::player->UnlockNewPVPActivity();
    process->SetComplete();
}

Ref<Rate> PVPController::RateStep(int relieve) {
    return Table<Rate>().Where([&](const Rate& step) { return step.relieve == relieve; });
}

bool PVPController::HasReachedStep(int relieve) {
    const Ref<Rate> step = RateStep(relieve);
    // The best cup count decides, not the current one, so losing cups does not close a step again.
    // A step without a row counts as not reached.
    return step && Player::player->data->maxcup >= step->relieveCup;
}

bool PVPController::CheckMapUnlockWithRelieve(int relieve) {
    return Table<Unlock>().Where([&](const Unlock& unlock) { return unlock.relieve == relieve; }) != nullptr;
}

void PVPController::TryToUnlockMap() {
    // The filter does more than test: it can write an unlock row, announce a map and dispatch an
    // event. Walking a snapshot keeps the pass independent of changes made to the list meanwhile.
    LockPVPLevels = LockPVPLevels.Snapshot().Where(
        [](const Ref<PVPLevel>& level) { return !CheckPVPlevelUnlock(level->selfData); });
}

bool PVPController::CheckPVPlevelUnlock(const Ref<PVPLevelData>& row) {
    // A map with an unlock row returns at once, so repeated passes neither announce it again nor
    // add a second row.
    if (Table<Unlock>().Where([&](const Unlock& unlock) { return unlock.mapID == row->ID; })) return true;
    // An unlock of 0 marks a map that needs no step; it gets its row without announcement or
    // event.
    const bool isEarned = row->unlock != 0;
    if (isEarned && !HasReachedStep(row->unlock)) return false;

    if (isEarned && row->mode == kSoloMode) Prompts().AnnounceArenaMap(row);
    const Ref<Unlock> unlock = New<Unlock>();
    unlock->mapID = row->ID;
    unlock->relieve = row->unlock;
    // The row goes in before the dispatch, so a listener that asks for the open maps already finds
    // this one.
    Table<Unlock>().Insert(unlock);
    if (isEarned) Events::Event_CheckPass.Dispatch();
    return true;
}

List<Ref<PVPLevel>> PVPController::GetUnlockMaps() const {
    List<Ref<PVPLevel>> maps;
    for (const Ref<Unlock>& unlock : Table<Unlock>().WhereList()) {
        const Ref<PVPLevel> level = FindLevel(unlock->mapID);
        if (level && !IsCloseMap(std::to_string(level->ID))) maps.Add(level);
    }
    return maps;
}

bool PVPController::CheckPvPMapCanEnter(int mapid) const {
    const Ref<PVPLevel> level = FindLevel(mapid);
    // The open maps never include an empty level, so an unknown id fails the first test and the
    // second never reads through it.
    return GetUnlockMaps().Contains(level) && Player::player->data->cup >= level->selfData->cup;
}

bool PVPController::IsCloseMap(const std::string& mapid) { return PVPServer::Instance().limitMapList.Contains(mapid); }

List<int> PVPController::GetOpenMapList(int mapid) {
    // Variants are closed under keys such as "100002_1", whole maps under the plain id, both in
    // the same list.
    return List<int>{0, 1, 2}.Where([&](int variant) { return !IsCloseMap(fmt::format("{}_{}", mapid, variant)); });
}

Ref<PVPLevel> PVPController::GetRandomPVPLevel() const {
    const List<std::string> selection = SplitNonEmpty(LocalFileMgr::GetString(ConstKey::PVPMapLevelSelect), '_');
    const int cups = Player::player->data->cup;
    List<Ref<PVPLevel>> candidates;
    for (const Ref<PVPLevel>& level : GetUnlockMaps()) {
        // The band includes its lower bound and excludes the upper: with cup 100 and maxCup 200, a
        // player with 200 cups is out.
        if (cups < level->selfData->cup || cups >= level->selfData->maxCup) continue;
        // Each mention in the saved selection adds one entry, so "100002_100002_100004" makes the
        // first map twice as likely as the second. Maps not mentioned add none; an empty selection
        // gives each map one.
        const auto mentions = selection.IsEmpty() ? 1 : std::ranges::count(selection, std::to_string(level->ID));
        candidates.insert(candidates.end(), static_cast<size_t>(mentions), level);
    }
    return candidates.IsEmpty() ? nullptr : Random::Pick(candidates);
}

bool PVPController::SetLevel(int id) {
    // An id of no map (a defence level, a typing error) must not send the player into a map all the same.
    if (!FindLevel(id)) {
        pvplevel = nullptr;
        return false;
    }
    // The search stops before the last pair, so a miss yields that pair and never the end of the
    // array. A new pair therefore belongs ahead of the last one.
    const auto* pair = std::find_if(kMapPairs, std::end(kMapPairs) - 1,
                                    [&](const auto& each) { return each.first == id || each.second == id; });
    // The picked map may be the partner of the requested one, so its existence is checked
    // separately by the return value.
    pvplevel = FindLevel(Random::Value() < 0.5f ? pair->first : pair->second);
    return static_cast<bool>(pvplevel);
}

void PVPController::SetCampLevel() {
    if (!pvplevel) return;
    const int map = pvplevel->selfData->map;
    // Variants of one map share its map number and differ in mode. Without a team variant the
    // choice becomes empty.
    pvplevel = pvpLevels.Find(
        [&](const Ref<PVPLevel>& level) { return level->selfData->map == map && level->selfData->mode == kTeamMode; });
}

Ref<PVPLevel> PVPController::FindLevel(int id) const {
    return pvpLevels.Find([&](const Ref<PVPLevel>& level) { return level->ID == id; });
}

Ref<TaskBase>& GameData::battleShowTask() { return PVPController::Instance().battleShowTask; }

}  // namespace game
