#pragma once

#include "game/campaign/Chapter.h"
#include "game/core/AsyncLoadProcess.h"
#include "game/core/Singleton.h"

namespace game {

/// The campaign: its fourteen chapters, which of them is shown and played, and the news of what gets completed.
/// The daily challenge's rules are in daily/DailyChallenge.h, the questions about beach landings in modes/land/.
class ChapterController : public Singleton<ChapterController> {
public:
    static constexpr int kChapterCount = 14;
    static constexpr int kFirstChapter = 101;
    /// The campaign never advances into this one.
    static constexpr int kFirstClosedChapter = 105;

    /// In order of their index.
    List<Ref<Chapter>> chapters;
    Ref<Chapter> currentChapter;
    /// Whether level select last entered the daily mode as the daily mission, rather than as the weapon try-out.
    bool isDaily = false;

    /// A first completion, with the missions that it unlocks.
    Chain<Ref<Mission>, List<Ref<Mission>>> onMissionComplete;
    Chain<Ref<Chapter>, Ref<PlayMode>, Ref<Mission>> onSelectMission;
    Chain<Ref<Chapter>> onSelectChapter;
    Chain<Ref<PlayMode>> onSelectPlayMode;
    Chain<Ref<Chapter>> onChapterComplete;

    void Init(const Ref<AsyncLoadProcess>& process);

    // Look-ups. What is not there comes back empty.

    /// The furthest chapter that the player has opened.
    Ref<Chapter> GetNearestChapter() const;
    Ref<Chapter> GetChapter(int id) const;
    Ref<Chapter> GetChapterByIndex(int index) const;
    Ref<Chapter> GetChapterByArrayIndex(int index) const {
        return chapters.HasIndex(index) ? chapters[index] : nullptr;
    }
    Ref<Chapter> GetNextChapter(const Ref<Chapter>& chapter) const;
    /// The current chapter's neighbours; at an end, the current chapter itself.
    Ref<Chapter> GetNextChapter() const;
    Ref<Chapter> GetPreviousChapter() const;
    /// Despite their names: whether the current chapter has one after it, and one before it.
    bool IsLatestChapter() const { return currentChapter != chapters.Last(); }
    bool IsFristChapter() const { return currentChapter != chapters.First(); }
    /// The player never moves on to the next chapter by choosing it.
    static bool CanSelectNextChapter() { return false; }
    int GetPassChapterNum() const;

    Ref<Mission> CurrentMission() const { return currentChapter->currentMode->CurrentMission(); }
    List<Ref<Mission>> AllMissions() const;
    Ref<Mission> FindMission(int missionID) const;
    bool IsMissionComplete(int missionID) const;
    List<Ref<Mission>> GetMissionByChapterId(int index, ModeType modeType) const;
    static Ref<LevelInfo> GetLevelData(int levelID);

    // Selection

    void SelectChapter(int chapterId, bool DontDispatch = false);
    void SelectNextChapter();
    void SelectPreviousChapter();
    void SelectMode(ModeType type);
    void SelectNextMission(bool autoNextChapter);
    void SelectPreviousMission(bool autoPreviousChapter);
    /// Leaves a locked chapter for the furthest open one.
    void ResetCurrentChapter();

    // Called by missions and chapters

    void OnMissionComplete(const Ref<Mission>& mission, const List<Ref<Mission>>& next);
    void OnChapterComplete();

private:
    void AnnounceMission() const;
    void AnnounceMove(Ref<Mission> reached, const Ref<Chapter>& fallback);
    void RaiseSelectionEvents() const;
};

}  // namespace game
