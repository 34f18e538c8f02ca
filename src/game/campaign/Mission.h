#pragma once

#include "game/data/enums/CampaignEnums.h"
#include "game/progression/weapons/WeaponProperty.h"

namespace game {

class Chapter;
class GameResult;
class PlayMode;
struct LevelInfo;
struct MissionData;
struct PlayerProgressData;
enum class TaskID : int;
enum class WeaponType : int;

/// One playable level: its rewards, what it asks of the weapon (the inherited stats, 0 for nothing), and how far the
/// player has come with it. Every change of that progress is stored at once.
class Mission : public Object, public IWeaponProperty {
public:
    /// CampaignTables.h explains the fields that are copied from it.
    const Ref<MissionData> missionData;
    /// Its place in its mode, from 1.
    const int index;
    const int missionID;
    const int chapterID;
    const ModeType modeType;
    const BattleHard battleHard;
    const bool isLandDailyChallenge;
    const int gold;
    const int exp;
    const int skillCardPacks;
    const int energyCost;
    const int recommandWeapon;
    const float k3;
    /// A first entry of `None` allows every type.
    List<WeaponType> needWeapon;

    Weak<Chapter> chapter;
    Weak<PlayMode> mode;
    MissionStation station = MissionStation::Locked;
    /// The star objectives of the best win.
    List<TaskID> completeTaskIDs;
    /// Of the last win.
    Ref<GameResult> gameResult;

    Mission(const Ref<MissionData>& data, int index);

    /// Takes the stored progress, and finds its chapter and mode.
    void InitMission(const List<Ref<PlayerProgressData>>& playerData);

    /// Empty while the layout is not on the device.
    Ref<LevelInfo> LevelData();
    /// A replay pays only a share.
    int64_t GoldFor(bool firstWin) const;
    int64_t SkipGold() const;
    bool IsUnlocked() const { return station != MissionStation::Locked; }
    bool IsComplete() const { return station == MissionStation::Complete; }
    /// Whether its mode starts over after the last mission.
    bool IsBranchline() const;
    /// The missions that this one unlocks.
    List<Ref<Mission>> SearchAllChapter() const;

    /// Builds the reward of a win with these star objectives met, and completes the mission.
    Ref<GameResult> GetResult(const List<TaskID>& successedTasks);
    void SetGameResult(const Ref<GameResult>& result) { gameResult = result; }
    virtual void Complete(const List<TaskID>& successedTasks);
    void UnlockMission();
    /// Sets the station and stores it, with no further effect.
    void StoreStation(MissionStation newStation);

    /// Completes the mission without a battle, its events or its stars.
    void SkipMission();
    /// The same, and pays its gold.
    void AdsSkipMission();
    /// Completes every mission of this kind in the current chapter.
    void AdsSkipMissionNoMoney();

    // For the developer tools
    void ConsoleCompleteMission();
    void ConsoleUnLockMission();

protected:
    virtual void OnFirstCompleteMission();
    virtual void OnCompleteCompletedMission();

private:
    bool CountsAsFirstCompletion() const;
    bool IsDailyChallengeRun() const;
    void HandleLastMissionComplete();
    Ref<PlayerProgressData> StoredProgress() const;
    std::string GetCompleteTaskIDsSavedStr() const;

    List<std::string> previousMissions;
    Ref<LevelInfo> levelData;
};

/// A mission that keeps its best set of stars.
class MainMission : public Mission {
public:
    using Mission::Mission;
    void Complete(const List<TaskID>& successedTasks) override;
};

/// A weapon try-out. It is never stored as complete and unlocks nothing.
class DailyMission : public Mission {
public:
    using Mission::Mission;

private:
    void OnFirstCompleteMission() override;
    void OnCompleteCompletedMission() override;
};

/// A fight against a governed chapter's rebels; its progress is that of the `GovernInfo`.
class RebellionMission : public Mission {
public:
    using Mission::Mission;
    void Complete(const List<TaskID>& successedTasks) override;
};

}  // namespace game
