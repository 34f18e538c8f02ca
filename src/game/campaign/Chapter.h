#pragma once

#include "game/campaign/modes/PlayMode.h"

namespace game {

class GovernInfo;
struct ChapterData;

/// A region of the campaign, with one play mode for each kind of mission it has.
class Chapter : public Object {
public:
    const int chapterID;
    /// Its number in the campaign, from 1.
    const int index;
    /// Text keys.
    const std::string chapterName;
    const std::string ChapDescription;
    /// Damage is scaled by `k2` to the power of (weapon damage - the mission's) / `pg`.
    const int k2;
    const int pg;
    const int levelBreak;
    const bool BloodyBattleLock;
    const bool MultipleHitsBattleLock;
    const bool SneakINBattleLock;
    const bool rewardBattleLock;
    const bool PrecisionKillLock;
    const bool LandLock;
    const bool needRedDotJudgment;
    /// Its number among the beach landings.
    const int landChapterID;
    /// False for the chapter that is only announced.
    bool made = true;

    OrderedMap<ModeType, Ref<PlayMode>> modeList;
    Ref<PlayMode> currentMode;
    /// The weapons that this chapter opens.
    List<Ref<WeaponInfo>> missionWeapon;
    Ref<GovernInfo> governInfo;

    explicit Chapter(const ChapterData& chapterData);

    void InitPlayerData(const List<Ref<PlayerProgressData>>& playerData);
    void InitCurrentMission();

    /// These two give nothing for a kind of mission that the chapter lacks.
    Ref<PlayMode> GetMode(ModeType type) const { return modeList.GetOr(type); }
    Ref<PlayMode> SelectPlayMode(ModeType type);
    /// A mode has no further mission to move to.
    void OnPlayModeComplete(const Ref<PlayMode>& playMode);

    /// Its governor is beaten.
    bool IsComplete() const;
    bool IsUnLock() const { return made && MissionUnlock(ModeType::Main); }
    bool IsMade() const { return made; }
    /// Whether the first mission of that kind is open or won.
    bool MissionUnlock(ModeType type) const;
    int GetTotalStarsCount() const;
    int GetCollectStarsCount() const;
    /// No chapter counts stars of its own beyond its missions'.
    static int GetChapterTotalStarsCount() { return 0; }

    /// Whether a tax or a rebellion waits here, in an earlier chapter, or in a later one.
    bool HaveRedTip() const;
    bool HavePreRedTip() const;
    bool HaveNextRedTip() const;
    /// Whether a tax or a rebellion waits in that chapter.
    static bool ChaperNeedTip(const Ref<Chapter>& chapter);

private:
    void Construct() override;
};

}  // namespace game
