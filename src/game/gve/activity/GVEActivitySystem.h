#pragma once

#include "game/core/Singleton.h"

namespace game {

struct MagickaMilepostRewardData;
struct MagickaMilepostTimeData;

/// The defence's repeating period, in whole days, in which the player's souls climb a ladder of milestones: it picks
/// the definition in force, works out the period's bounds, clears the souls and the claims when a new period has
/// begun, and answers which milestone a soul count stands on. Without a definition in force, or with one whose cycle is
/// not positive, there is no activity and no milestone.
class GVEActivitySystem : public Singleton<GVEActivitySystem> {
public:
    static constexpr float kWatchSeconds = 1;

    bool InitGVEAcitveSystemComplete = false;
    Ref<MagickaMilepostTimeData> m_timedata;
    std::optional<DateTime> currentStartTime;
    std::optional<DateTime> currentEndTime;

    /// Sets up once per run.
    void StartRun();
    void InitGVEAcitveSystemData();
    bool IsActive() const;
    TimeSpan GetLeftTime() const;
    /// The highest milestone reached, counted from 0 in ladder order; -1 for none.
    int GetActivityInfoIndex() const;
    Ref<MagickaMilepostRewardData> GetCurrentReward(int soul) const;
    Ref<MagickaMilepostRewardData> GetMaxRewardData() const;
    Ref<MagickaMilepostRewardData> GetMagickaMilepostRewardData(int id) const;

private:
    List<Ref<MagickaMilepostRewardData>> Ladder() const;
    void SetPlayerList() const;
    void GetCurrentStartTimeAndEndTime(DateTime now);
    void CheckPlayerSetTime(DateTime now) const;
    void Reset(DateTime now) const;
    static Routine Run(GVEActivitySystem* self);

    RoutineHandle watcher;
};

}  // namespace game
