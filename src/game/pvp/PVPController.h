#pragma once

#include "game/core/AsyncLoadProcess.h"
#include "game/core/Singleton.h"
#include "game/data/tables/PVPTables.h"
#include "game/pvp/PVPLevelInfo.h"

namespace game {

struct Rate;
class TaskBase;

/// A PVP map: its row with its layout.
struct PVPLevel : Object {
    const Ref<PVPLevelData> selfData;
    const int ID;
    /// Empty when the layout is missing.
    const Ref<PVPLevelInfo> levelInfo;

    explicit PVPLevel(const Ref<PVPLevelData>& data);
};

/// The PVP maps: which the player has opened, which the server has closed, and where the next match is played.
class PVPController : public Singleton<PVPController> {
public:
    List<Ref<PVPLevel>> pvpLevels;
    List<Ref<PVPLevel>> LockPVPLevels;
    /// Matches follow one another on their own, for balancing the opponents.
    bool isPVPTest = false;
    /// The map of the next match; may be empty.
    Ref<PVPLevel> pvplevel;
    /// The rank task that the next match is played for: the match shows it and returns to its list. Leaving the match
    /// drops it.
    Ref<TaskBase> battleShowTask;

    void Init(const Ref<AsyncLoadProcess>& process);

    /// The step of the cup road that opens a feature, and whether the player's best count has reached it.
    static Ref<Rate> RateStep(int relieve);
    static bool HasReachedStep(int relieve);
    /// Whether a map of that step was opened.
    static bool CheckMapUnlockWithRelieve(int relieve);
    void TryToUnlockMap();

    /// Those that the player has opened and the server has not closed.
    List<Ref<PVPLevel>> GetUnlockMaps() const;
    bool CheckPvPMapCanEnter(int mapid) const;
    static bool IsCloseMap(const std::string& mapid);
    /// Those of the variants 0, 1 and 2 that the server has not closed.
    static List<int> GetOpenMapList(int mapid);

    /// One of the maps that the player has selected and whose band holds their cups; empty when there is none.
    Ref<PVPLevel> GetRandomPVPLevel() const;
    void SetRandomLevel() { pvplevel = GetRandomPVPLevel(); }
    void SetSelectLevel(const Ref<PVPLevel>& level) { pvplevel = level; }
    /// Picks either map of the pair that the id belongs to; false when that one does not exist.
    bool SetLevel(int id);
    /// Changes to the team variant of the chosen map.
    void SetCampLevel();

private:
    Ref<PVPLevel> FindLevel(int id) const;
    static bool CheckPVPlevelUnlock(const Ref<PVPLevelData>& row);
};

}  // namespace game
