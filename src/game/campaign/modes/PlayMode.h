#pragma once

#include "game/battle/BattleRules.h"
#include "game/campaign/Mission.h"

namespace game {

class BattleProcedure;
class WeaponInfo;
class WeaponPartInfo;

/// A requirement that is met, missed with a warning, or missed and refused.
ENUM(ModeEnterType, Green, Yellow, Red);
ENUM(ModeEnterTip, Yes, Tips, No);
/// The weapon's type, its chapter, or one of its stats under the number of `WeaponPropertyType`.
ENUM(ModeResultType, Weapon = -2, Level, Damage, Range, Stability, ReloadTime, FullBowTime, ArrowSpeed, MaxArrow,
     ShotInterval);

struct ModeResult {
    ModeResultType modeResultType{};
    ModeEnterType type{};

    bool operator==(const ModeResult&) const = default;
};

/// Whether the equipped weapon may enter a mission, with a verdict on each requirement.
struct EnterModeResult {
    ModeEnterTip tip = ModeEnterTip::Yes;
    List<WeaponType> needWeapons;
    List<ModeResult> result;
    /// Even fully upgraded, the weapon would miss a requirement.
    bool MaxWeaponNotSatisfy = false;
};

/// The rules of a campaign battle, whatever its mode: its closing cut-scene is the objectives', it leads to no enemy,
/// gives the skills their buttons and may be paused. A mode's row starts from this one (`CampaignRules`).
inline constexpr BattleRules kCampaignRules{
    .objectivesPlayEndCutScene = true, .enemiesShowPointers = false, .showsSkillButtons = true, .offersPause = true};

/// The campaign's row with the changes of one mode:
///
///     constexpr BattleRules kWantedRules = CampaignRules([](BattleRules& row) { row.isBossHunt = true; });
template <class Change>
constexpr BattleRules CampaignRules(Change change) {
    BattleRules row = kCampaignRules;
    change(row);
    return row;
}

/// A chapter's missions of one kind, and which of them is shown and played. The base is a plain list that the player
/// works through in order; each mode overrides where it differs.
class PlayMode : public Object {
public:
    using Rows = List<Ref<MissionData>>;

    const int chapterID;
    const ModeType type;
    Weak<Chapter> chapter;
    List<Ref<Mission>> missionList;

    PlayMode(int chapterID, ModeType type, const Rows& data) : chapterID(chapterID), type(type), rows(data) {}

    void InitPlayerMode(const List<Ref<PlayerProgressData>>& playerData);
    /// Goes to the mission that the player continues with.
    void InitMission() { currentMission = GetLastMission(); }
    /// The first mission that is not complete, else the last.
    Ref<Mission> GetLastMission() const;

    // Moving through the list. A selection that cannot move returns nothing.

    virtual Ref<Mission> CurrentMission() const { return currentMission; }
    virtual bool IsFirstMission() const { return CurrentMission()->index == 1; }
    virtual bool IsLatestMission() const { return CurrentMission()->index == missionList.Count(); }
    virtual bool CanSelectNextMission() const { return !IsLatestMission() && CurrentMission()->IsComplete(); }
    virtual bool CanSelectPreviousMission() const { return !IsFirstMission(); }
    virtual Ref<Mission> SelectNextMission() { return Select(currentMission ? currentMission->index : 0); }
    virtual Ref<Mission> SelectPreviousMission();

    // Progress

    virtual bool HaveStarTask() const { return false; }
    virtual bool IsLocked() const { return !missionList.First()->IsUnlocked(); }
    virtual bool IsComplete() const { return missionList.Last()->IsComplete(); }
    virtual int GetCompleteMissionCount() const;
    /// After a mission's first completion.
    virtual void OnMissionComplete(const Ref<Mission>& mission);
    int GetModeMissionPassedTime() const { return levelPassTimes; }
    /// Where a mode would take the course of its battle; the campaign's modes walk their nodes by their objectives.
    virtual void InitCtrl(const Ref<BattleProcedure>& procedure) {}

    // Its battles, which the campaign's controller answers from the mission's mode

    /// The mode's row of rules.
    virtual const BattleRules& Rules() const { return kCampaignRules; }
    /// An enemy's hit points at birth, from those of its row; enemies keep their own where the mode sets none.
    virtual float EnemyBirthHp(float rowHp) const { return 1; }
    /// A zombie's hit points at birth, from those of its row.
    virtual float ZombieBirthHp(float rowHp) const { return rowHp; }
    virtual BattleHard Hardness() const { return BattleHard::H1; }
    /// Whether the day's challenge is being played.
    virtual bool IsDailyChallenge() const { return false; }

    // What the current mission asks of the weapon

    /// Whether there are requirements to show, and whether they are shown as mere advice.
    virtual bool HavePropertyLimit() const { return true; }
    virtual bool IsRecommendProperty() const { return false; }
    /// Whether a missed stat refuses entry rather than warns.
    virtual bool ConstraintProperty() const { return false; }
    /// 0 when the stat is not asked for.
    virtual float GetLimitProperty(WeaponPropertyType property) const;
    static bool JudgeWeaponTypeHaveLimit(const Ref<Mission>& mission);

    /// The verdict on the equipped weapon.
    virtual EnterModeResult CanEnterGame() const;
    /// Whether a weapon qualifies as it is, with one part upgraded, or at its best.
    virtual bool CanEnterGame(const Ref<WeaponInfo>& info) const;
    bool JudgeUpdateWeaponPartCanEnterGame(const Ref<WeaponInfo>& info, const Ref<WeaponPartInfo>& currentPartInfo,
                                           const Ref<WeaponPartInfo>& nextPartInfo) const;
    bool MaxCanEnterGame(const Ref<WeaponInfo>& info) const;

protected:
    void Construct() override;
    virtual Ref<Mission> CreateMission(const Ref<MissionData>& row, int index) const {
        return New<Mission>(row, index);
    }
    /// Whether entering needs the weapon's own chapter to have been reached.
    virtual bool ChecksWeaponChapter() const { return true; }
    /// Makes the mission at that position, from 0, current.
    Ref<Mission> Select(int position);
    void SaveModeMissionPassedTime();

    Ref<Mission> currentMission;

private:
    bool AcceptsType(const WeaponInfo& weapon) const;

    Rows rows;
    int levelPassTimes = 0;
};

}  // namespace game
