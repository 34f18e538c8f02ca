#pragma once

#include "game/core/Singleton.h"
#include "game/net/season/ISeason.h"

namespace game {

struct PlayerSeasonData;
struct SeasonData;

/// One season of PVP or GVE.
class SeasonInfo : public Object {
public:
    int id;
    std::string name;
    DateTime startTime;
    /// One second after its last.
    DateTime endTime;

    explicit SeasonInfo(const SeasonData& data);
    explicit SeasonInfo(const PlayerSeasonData& data);
};

/// Follows the PVP seasons through the calendar `Table<SeasonData>()`, which the profile has extended. When the
/// player's season has run out, or was never opened, it raises NewSeasonStart; start-up answers by settling it with the
/// server.
class SeasonSystem : public Singleton<SeasonSystem> {
public:
    /// The player's season; empty until `StartRun`.
    Ref<SeasonInfo> currentSeasonInfo;
    /// The calendar's; empty until the server's time is known.
    Ref<SeasonInfo> realCurrentSeasonInfo;
    bool InitPlayerSeasonComplete = false;
    bool EnterSeasonFailed = false;
    /// The one shown on the award screen.
    int selectSeason = 0;

    void Init();
    void AddISeason(const Ref<ISeason>& season) { seasons.Add(season); }
    /// As the PVP lobby refreshes: loads the player's season and starts to watch for its end.
    void StartRun();

    /// Both give the calendar's last season when none fits.
    static Ref<SeasonData> GetSeasonData(int id);
    static Ref<SeasonData> GetSeasonData(DateTime utc);
    double GetRealSeasonRemainTime() const;
    TimeSpan GetLeftTime() const;
    std::string NewSeasonStr() const { return realCurrentSeasonInfo->name; }
    bool HaveNewSeason() const;
    /// Cups are won only while it is.
    static bool IsCurrentSeasonOpen();
    static void SetCurrentSeasonOpen(bool open);

    /// Settles the player's season with the server.
    static void SeasonEnd(Completion<> success, Completion<> failure);
    /// Tells the listeners, then opens the calendar's season for the player.
    void OnNewSeasonStart();
    void UpdateSeasonData();

private:
    void OnGetTimeSuccessCallBack();
    void UpdateRealCurrentSeasonInfo();
    void InitPlayerSeasonData();
    void StoreSeason(bool isOpen) const;
    Routine WatchCalendar();
    Routine RunLoop();

    List<Weak<ISeason>> seasons;
    RoutineHandle runLoop;
    bool isRun = false;
};

}  // namespace game
