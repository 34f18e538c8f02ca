/*
 * Builds a mode's missions from its table rows, tracks which one is current, and judges weapons
 * against what that mission asks. Construct makes the list, then InitPlayerMode loads the player's
 * progress and finds the chapter, which OnMissionComplete needs. Selection goes through Select,
 * which alone checks positions. The entry tests share Misses: the verdict for the equipped weapon
 * lists each requirement, while the quick tests for other weapons give a plain yes or no.
 */
#include "game/campaign/modes/PlayMode.h"

#include "game/campaign/ChapterController.h"
#include "game/core/util/Collections.h"
#include "game/data/enums/WeaponEnums.h"
#include "game/data/store/DataMgr.h"
#include "game/data/tables/PlayerCampaignTables.h"
#include "game/progression/CultivateSystem.h"
#include "game/progression/weapons/WeaponInfo.h"
#include "game/progression/weapons/WeaponPartInfo.h"
#include "game/progression/weapons/WeaponSystem.h"

namespace game {
namespace {

using namespace WeaponPropertyExtension;
using Stat = std::function<float(WeaponPropertyType)>;

// A limit of 0 means that the stat is not asked for, so it cannot be missed. For a reverted stat
// lower is better: with a limit of 2, a value of 3 misses. For the others a value of 1 misses.
bool Misses(WeaponPropertyType property, float limit, float value) {
    if (limit == 0) return false;
    return IsRevertPropertyType(property) ? Util::Less(limit, value) : Util::Greater(limit, value);
}

/// The quick tests leave the draw time out; only the verdict at the start button looks at it.
bool MeetsAllButDrawTime(const Stat& limit, const Stat& value) {
    return EnumValues<WeaponPropertyType>().All([&](WeaponPropertyType property) {
        return property == WeaponPropertyType::FullBowTime || !Misses(property, limit(property), value(property));
    });
}

// Reads the mission's own figures and not the virtual GetLimitProperty, so limits that a mode
// adjusts do not count here. The function holds the mission by Ref and may outlive the caller's
// reference.
Stat OwnLimits(const Ref<Mission>& mission) {
    return [mission](WeaponPropertyType property) { return GetWeaponPropertyBaseValue(*mission, property); };
}

bool IsChapterReached(const WeaponInfo& weapon) {
    return ChapterController::Instance().GetNearestChapter()->index >= weapon.unlock_chapter;
}

// The test keeps a reference to the mode, so it must not be used after the mode is gone.
auto IsPassesOf(const PlayMode& mode) {
    return [&](const ModePassData& row) { return row.chapterID == mode.chapterID && row.modeType == mode.type; };
}

}  // namespace

// CreateMission is virtual, and a call from PlayMode's own constructor would not reach a derived
// mode's override.
void PlayMode::Construct() {
    if (const Ref<ModePassData> passes = Table<ModePassData>().Where(IsPassesOf(*this)))
        levelPassTimes = passes->passTimes;
    // The exchange empties `rows`, which serve just this once. Missions are numbered from 1 but
    // list positions run from 0, so a mission's index is also the position of its successor;
    // SelectNextMission relies on that.
    for (const Ref<MissionData>& row : std::exchange(rows, {}))
        missionList.Add(CreateMission(row, missionList.Count() + 1));
}

void PlayMode::InitPlayerMode(const List<Ref<PlayerProgressData>>& playerData) {
    for (const Ref<Mission>& mission : missionList) mission->InitMission(playerData);
    chapter = ChapterController::Instance().GetChapter(chapterID);
}

Ref<Mission> PlayMode::GetLastMission() const {
    const Ref<Mission> open = missionList.Find([](const Ref<Mission>& mission) { return !mission->IsComplete(); });
    return open || missionList.IsEmpty() ? open : missionList.Last();
}

// A position outside the list returns nothing and leaves the current mission as it was.
Ref<Mission> PlayMode::Select(int position) {
    if (!missionList.HasIndex(position)) return nullptr;
    return currentMission = missionList[position];
}

// With no current mission the count stands in for the position, so the last mission is chosen.
// From the first mission the position becomes -1, which Select refuses.
Ref<Mission> PlayMode::SelectPreviousMission() {
    return Select((currentMission ? missionList.IndexOf(currentMission) : missionList.Count()) - 1);
}

int PlayMode::GetCompleteMissionCount() const {
    return missionList.CountIf([](const Ref<Mission>& mission) { return mission->IsComplete(); });
}

// Moves on to the first running mission. When none is left, the mission just finished stays
// current and the chapter learns that the mode is done.
void PlayMode::OnMissionComplete(const Ref<Mission>& mission) {
    currentMission =
        missionList.Find([](const Ref<Mission>& each) { return each->station == MissionStation::Running; });
    if (currentMission) return;
    currentMission = mission;
    chapter->OnPlayModeComplete(this);
}

// The chapter and type are written as well as the count, so that a newly inserted row is found by
// IsPassesOf at the next load.
void PlayMode::SaveModeMissionPassedTime() {
    ++levelPassTimes;
    Table<ModePassData>().Upsert(IsPassesOf(*this), [this](ModePassData& row) {
        row.chapterID = chapterID;
        row.modeType = type;
        row.passTimes = levelPassTimes;
    });
}

float PlayMode::GetLimitProperty(WeaponPropertyType property) const {
    return GetWeaponPropertyBaseValue(*CurrentMission(), property);
}

bool PlayMode::JudgeWeaponTypeHaveLimit(const Ref<Mission>& mission) {
    return !mission->needWeapon.IsEmpty() && mission->needWeapon != List<WeaponType>{WeaponType::None};
}

// A list that is empty or starts with None takes any type.
bool PlayMode::AcceptsType(const WeaponInfo& weapon) const {
    const List<WeaponType>& types = CurrentMission()->needWeapon;
    return types.IsEmpty() || types.First() == WeaponType::None || types.Contains(weapon.type);
}

// Type and chapter are strict, so missing either refuses entry; a missed stat refuses only where
// ConstraintProperty says so. The draw time is judged here like any other stat.
EnterModeResult PlayMode::CanEnterGame() const {
    const Ref<Mission> mission = CurrentMission();
    const WeaponInfo& weapon = *CultivateSystem::Instance().weaponSystem->currentWeapon;
    EnterModeResult verdict{.needWeapons = mission->needWeapon};
    const auto judge = [&](ModeResultType requirement, bool isMet, bool isStrict) {
        verdict.result.Add({requirement, isMet      ? ModeEnterType::Green
                                         : isStrict ? ModeEnterType::Red
                                                    : ModeEnterType::Yellow});
        // The tip keeps the worst outcome so far, which works because ModeEnterTip is ordered from
        // Yes to No.
        if (!isMet) verdict.tip = std::max(verdict.tip, isStrict ? ModeEnterTip::No : ModeEnterTip::Tips);
    };

    if (JudgeWeaponTypeHaveLimit(mission))
        judge(ModeResultType::Weapon, mission->needWeapon.Contains(weapon.type), true);
    if (ChecksWeaponChapter()) judge(ModeResultType::Level, IsChapterReached(weapon), true);
    for (const WeaponPropertyType property : EnumValues<WeaponPropertyType>()) {
        const float limit = GetLimitProperty(property);
        if (limit == 0) continue;
        judge(static_cast<ModeResultType>(property), !Misses(property, limit, weapon.GetWeaponProperty(property)),
              ConstraintProperty());
        // Separate from the tip: with a limit of 100 on an ordinary stat, a weapon at 80 that can
        // reach 120 misses now but leaves the flag unset, while one that tops out at 90 sets it.
        if (Misses(property, limit, GetWeaponPropertyMaxValue(weapon, property))) verdict.MaxWeaponNotSatisfy = true;
    }
    return verdict;
}

bool PlayMode::CanEnterGame(const Ref<WeaponInfo>& info) const {
    return AcceptsType(*info) && IsChapterReached(*info) &&
           MeetsAllButDrawTime(OwnLimits(CurrentMission()),
                               [&](auto property) { return info->GetWeaponProperty(property); });
}

// Swaps one part's share of each stat for the next part's: a stat of 50 with a part going from 5
// to 8 is tested as 53. Weapon type and chapter are not tested.
bool PlayMode::JudgeUpdateWeaponPartCanEnterGame(const Ref<WeaponInfo>& info,
                                                 const Ref<WeaponPartInfo>& currentPartInfo,
                                                 const Ref<WeaponPartInfo>& nextPartInfo) const {
    return MeetsAllButDrawTime(OwnLimits(CurrentMission()), [&](auto property) {
        return info->GetWeaponProperty(property) + GetWeaponPropertyBaseValue(*nextPartInfo, property) -
               GetWeaponPropertyBaseValue(*currentPartInfo, property);
    });
}

// Whether the weapon's chapter counts depends on the mode selected in the current chapter, not on
// this object's own type. Limits come from the virtual GetLimitProperty, so a mode's adjustments
// apply.
bool PlayMode::MaxCanEnterGame(const Ref<WeaponInfo>& info) const {
    const ModeType shown = ChapterController::Instance().currentChapter->currentMode->type;
    const bool chapterCounts = shown == ModeType::Main || shown == ModeType::BlackList || shown == ModeType::BossGovern;
    return AcceptsType(*info) && (!chapterCounts || IsChapterReached(*info)) &&
           MeetsAllButDrawTime([&](auto property) { return GetLimitProperty(property); },
                               [&](auto property) { return GetWeaponPropertyMaxValue(*info, property); });
}

}  // namespace game
