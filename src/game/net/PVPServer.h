#pragma once

#include "game/core/AsyncLoadProcess.h"
#include "game/core/Singleton.h"
#include "game/net/board/LeaderSystem.h"

namespace game {

ENUM(PVPVersionResult, Waiting, NetError, VersionLimit, Success);

/// The client of the game server's PVP service. Matches are fought on the device; the server keeps the season's board,
/// supplies opponents' names and says what is released. Nothing here shows anything to the player.
class PVPServer : public Singleton<PVPServer> {
public:
    BoardSize board;
    BoardSize lastSeasonBoard;
    /// The running season's list, as last fetched.
    List<LeaderInfo> leaderInfo;
    /// Maps that the server has closed; roles and (shape, attribute) families of seals that it has released.
    List<std::string> limitMapList;
    List<int> RoleList;
    List<std::pair<int, int>> SealList;
    PVPVersionResult requestVersionResult = PVPVersionResult::Waiting;

    Chain<> onCupChagedCallback;
    /// With whether names arrived.
    Chain<bool> RequestAINameCallBack;
    Callback<PVPVersionResult> RequestPVPVersionCallBack;

    /// Each time the PVP lobby opens.
    void Init(const Ref<AsyncLoadProcess>& process);
    /// Asks whether this version of the game may play.
    void JudgePVPVersion();
    /// Settles the player's season, and works out the cups that they carry into the next.
    void RequestNewSeasonEnter(Completion<> success, Completion<> failure);

    static void ModifyNickName(const std::string& name);
    static void ModifyHead(int head);

    /// The callbacks get whether the list arrived.
    void RequestLeaderInfo(Completion<bool> callback);
    void RequestHistoryLeaderInfo(int season, Completion<bool> callback);
    /// Nothing for a season that was never fetched.
    std::optional<List<LeaderInfo>> GetHistoryRankList(int season) const;

    /// Does nothing, and tells nobody, while there are names enough for a match.
    void RequestAIName();
    /// Uses up the oldest name; empty when there is none.
    std::string GetAIName() { return aiNames.IsEmpty() ? "" : aiNames.TakeAt(0); }
    /// The names at hand.
    int AINameCount() const { return aiNames.Count(); }

private:
    struct HistoryRank {
        int seasonIndex = 0;
        List<LeaderInfo> LeaderInfoList;

        void Describe(Fields& fields) { FIELDS(seasonIndex, LeaderInfoList); }
    };

    void LoadHistory();
    void RequestFirstLogin();
    void GetSealAndRole();
    void OnCupChanged();
    void ReadSeasonEntry(const Json& data);
    void StoreHistory(const Json& data);
    PVPVersionResult ReadVersionGate(const Json& param);
    void ReportVersion(PVPVersionResult result);

    List<std::string> aiNames;
    /// The server's place in its list of names.
    int nameGroupIndex = -1;
    List<HistoryRank> allHistoryRank;
};

}  // namespace game
