#pragma once

#include "game/core/Singleton.h"
#include "game/net/board/LeaderSystem.h"
#include "game/net/season/SeasonSystem.h"

namespace game {

/// The client of the game server's GVE service, which keeps the board of souls. Unlike PVP's, the calendar of its
/// seasons comes from the server. Nothing here shows anything to the player.
class GVEServer : public Singleton<GVEServer> {
public:
    /// The server's season; empty until it has answered.
    Ref<SeasonInfo> gveseasonInfo;
    BoardSize board;
    BoardSize lastSeasonBoard;
    List<LeaderInfo> leaderInfo;
    /// What the player held before settling the season reset their souls.
    std::optional<int> soulsAtSeasonEnd;

    Chain<> RequestLeaderInfoSuc;
    Chain<> RequestLeaderInfoFail;
    Chain<> OnInitServerSuccess;

    /// Asks for the season as soon as the server's time is known.
    void Init();
    /// Prepares for the GVE screens.
    void InitServer();
    /// As the GVE lobby refreshes: prepares for the GVE screens the first time, and raises GVENewSeasonStart when the
    /// player's season is over.
    void StartRun();
    /// Moves the player into the server's season, whose souls start from none.
    void UpdatePlayerGveSeason();
    void RequestLeaderInfo(Completion<bool> callback);

    /// The player's season; 0 before they have one.
    static int StoredSeasonId();
    TimeSpan GetLeftTime() const;

private:
    void OnServerTime();
    void RequestFirstLogin();
    void ReadDailyEntry(const Json& data);
    void StoreSeason() const;
    bool HasSeasonEnded() const;
    Routine RunLoop();
    Routine WatchSeason();
    void RequestNewSeasonEnter();
    void ReadSeasonEntry(const Json& data);
    void OnSeasonSettled();
    void OnGVECupChanged();
    void TakeBoard(const Json& data, bool isRanked);

    RoutineHandle watcher;
    bool runLoopEnded = true;
    bool screensPrepared = false;
    bool enteringSeason = false;
    int enterSeasonFailedNum = 0;
};

}  // namespace game
