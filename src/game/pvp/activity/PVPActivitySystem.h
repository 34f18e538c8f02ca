#pragma once

#include "game/core/Singleton.h"
#include "game/pvp/activity/PVPActivityInfo.h"

namespace game {

struct PVPActivityTimeData;

/// Works out from the server's time which PVP activity runs and which comes next: the four take turns, each for the
/// first `PVPActivityTimeData` row's cycle of days. It keeps one record per activity, clears the coming one's points
/// and claims, and when the running period ends checks again and raises Event_Activity.
class PVPActivitySystem : public Singleton<PVPActivitySystem> {
public:
    using Infos = List<Ref<PVPActivityInfo>>;

    /// In table order.
    OrderedMap<PVPActivityEnum, Ref<PVPActivityInfo>> AllActivity;
    /// The end of each running activity's period.
    OrderedMap<PVPActivityEnum, DateTime> RuningActivity;
    /// The start of each coming activity's period.
    OrderedMap<PVPActivityEnum, DateTime> WaitingRunActivity;
    /// Unset is the least date.
    DateTime ActivityEndTime, ActivityWaitStartTime, ActivityStartTime;
    bool InitPVPAcitveSystemComplete = false;
    Ref<PVPActivityTimeData> m_timedata;
    /// The stored flag of something new about the activities: 1 until the list is opened.
    static constexpr char PVPActivityRed[] = "PVPActivityRed";

    /// As the lobby refreshes; the first call of a run builds the records and starts the watch.
    void StartRun();
    void InitPVPAcitveSystemData();
    /// Waits for the server's time, then works out the periods and watches for the running one's end.
    void CheckRuningActivity();
    void Reset();
    void GetCurrentStartTimeAndEndTime();
    void AddRunActivity(PVPActivityEnum type, DateTime end) { RuningActivity.Set(type, end); }
    void AddWaitingActivity(PVPActivityEnum type, DateTime start);

    /// From now; an unset time counts as a moment ahead.
    TimeSpan GetLeftTime() const { return Until(ActivityEndTime); }
    TimeSpan GetStartLeftTime() const { return Until(ActivityStartTime); }
    TimeSpan GetWaitLeftTime() const { return Until(ActivityWaitStartTime); }

    /// Nothing (not even an empty list) while the player has not opened the activities.
    std::optional<Infos> GetRuningActivity() const;
    Ref<PVPActivityInfo> GetActivityInfo(PVPActivityEnum type) const { return AllActivity.GetOr(type); }
    bool CheckWaiting(PVPActivityEnum type) const { return WaitingRunActivity.Contains(type); }
    Infos GetAllActivity() const { return AllActivity.Values(); }

    bool ActivityRed() const;
    /// Whether every reached milestone that gives something has both rewards claimed.
    bool CheckGetAllCanRecieveReward(const PVPActivityInfo& info) const;
    /// The last reached milestone's place; -1 when none is reached.
    int GetActivityInfoIndex(const PVPActivityInfo& info) const;
    /// After a long absence: every stored total is 0, while the records keep theirs.
    void ClearAllInteral();
    /// Records the claim of one reward (1 or 2) of a milestone.
    static void RecordClaim(const PVPRewardData& reward, int index);

    // The check by each activity's own windows, which the rotation has replaced.
    void CheckRuning(PVPActivityInfo& info);
    void CheckWaitRuning(PVPActivityInfo& info);

private:
    static DateTime Now();
    static TimeSpan Until(DateTime time);
    void ResetAsWaiting(PVPActivityInfo& info);
    Routine Check();
    Routine Run();

    RoutineHandle check, run;
};

}  // namespace game
