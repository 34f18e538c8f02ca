#pragma once

#include "game/campaign/Mission.h"

/// The rules of the beach landings' map: which land chapters are open, where their content comes from, what a mission
/// pays and costs, and how a landing starts. A "land chapter" is a `Chapter::landChapterID`, numbered from 1; the
/// landing window shows what these decide.
namespace game::LandChapters {

/// The missions of each difficulty in a land chapter.
inline constexpr int kMissionsPerDifficulty = 8;
/// The highest download index of a land chapter's content.
inline constexpr int kMaxDownloadIndex = 4;

/// Whether the land chapter has normal missions and the first of them is open.
bool IsOpen(int landChapter);
/// The highest open land chapter up to `limit`; 1 when none is open.
int HighestOpen(int limit);
/// The land chapter, kept within 1 and `limit`, or the nearest open one below it; 1 when none is open.
int NearestOpen(int landChapter, int limit);
/// Whether the hub announces the land chapter as open: the second once its gate mission is won, any other once the
/// player's furthest chapter has come far enough.
bool IsAnnounced(int landChapter);
/// Whether the first hard landing of the first land chapter is open; false, with an error, when there is none.
bool IsFirstHardMissionUnlocked();

/// The download index of the chapter content that the land chapter plays on.
int DownloadIndex(int landChapter);
/// Whether the land chapter's content is still missing from the device.
bool NeedsDownload(int landChapter);
/// Whether the land chapter's content is queued or downloading.
bool IsDownloadUnderWay(int landChapter);
/// Queues the land chapter's content.
void StartDownload(int landChapter);
/// The mission's layout once its land chapter's content is present; empty before.
Ref<LevelInfo> LevelDataIfDownloaded(const Ref<Mission>& mission, int landChapter);

/// A mission's place among the missions of its difficulty, from 1.
int PositionOf(const Mission& mission);
/// The mission at `position` of the list (the one after the mission at that place, from 1) when it is open.
Ref<Mission> NextUnlockedMission(const List<Ref<Mission>>& list, int position);
/// What a mission of the difficulty pays in gold at the player's furthest chapter.
int64_t MissionGold(BattleHard hard);
/// The stamina that the mission costs, or the daily challenge's.
int EnergyCost(const Mission& mission, bool isDailyChallenge);

/// How far starting a landing came.
enum class Start { Ready, NoMission, Unpaid };

/// Starts a landing of that difficulty: the daily challenge draws its mission from the highest open land chapter
/// before any stamina is paid, then the stamina is paid and the land mode is made ready with the mission's
/// difficulty and whether its reward is already taken. `mission` is the one chosen, and on `Ready` the one to play.
Start PrepareLanding(Ref<Mission>& mission, BattleHard hard, bool isDailyChallenge, bool isRewardTaken, int limit);
/// Enters the prepared landing, behind the loading screen that the caller raised.
void EnterLanding(const Ref<Mission>& mission);

}  // namespace game::LandChapters
