#pragma once

#include "game/campaign/Mission.h"

/// What the menus ask about the beach landings. A "land chapter" is a `Chapter::landChapterID`.
namespace game::LandQueries {

/// Empty for an unknown land chapter.
List<Ref<Mission>> GetMissionsByChapterIdAndHard(int landChapter, BattleHard battleHard);
/// The first landing until one has been won, then any of the chapter with that index.
Ref<Mission> RandomMissionForLandMode(int chapter);
/// Draws an open mission for the daily challenge, and marks the coming run as that challenge.
Ref<Mission> RandomLandMissionByHardAndChapter(int landChapter, BattleHard battleHard);
bool IsUnlock(int chapterID, BattleHard hard);

// Red dots

/// True once for each of the two unlocks that the hub announces.
bool IsShowSubPageRedDot(bool isFirst);
void SetSubPageRedDot(bool isFirst);
bool IsFirstUnlockHardRedDot();
void SetFirstUnlockHardRedDot();
/// True from `ArmChapterRedDot` until `SetChapterRedDot`. All three take a land chapter's number, which is what the
/// landing window reads and marks.
bool IsShowChapterRedDot(int landChapter);
void ArmChapterRedDot(int landChapter);
void SetChapterRedDot(int landChapter);

}  // namespace game::LandQueries
