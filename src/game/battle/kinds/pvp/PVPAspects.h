#pragma once

#include "game/battle/kinds/pvp/PVPBattleCtrl.h"

namespace game {

class AIBase;
class IRole;
class ActivityBase;
class IPVPTask;
struct PointGroup;
struct PVPPointItem;
enum class NPCIconType : int;

/// The seven computer opponents of a match: added by the opponents' start-up step, started as the fight begins,
/// frozen by a pause, and let go at the result and at the exit.
class BattlePVPAIController : public PVPBattleCtrl {
public:
    /// In the order the start-up step added them.
    List<Ref<AIBase>> curAIList;
    /// Every role added to the match, the player's too.
    List<Weak<IRole>> allRole;
    /// The opponents' view template has been asked for, so that it is asked for once.
    bool waitingRolePrefab = false;

    void AddAI(const Ref<AIBase>& ai);
    /// Those that pass, in order; `callBack` hears each of them.
    List<Ref<AIBase>> GetAiList(const std::function<bool(const Ref<AIBase>&)>& condition = {},
                                const std::function<void(const Ref<AIBase>&)>& callBack = {}) const;
    /// Starts the behaviour of every opponent whose tree is not running yet.
    void StartFight();
    /// Lets every opponent go, last first. Their records stay readable by whoever holds them.
    void ClearAI();
    void FreezeAllAI();
    void UnFreezeAllAI();
    void FreezeAllAIOnLastArrow();
    void UnFreezeAllAIOnLastArrow();
    void FreezeAllAIPuppet();
    void ShowIcon(const Ref<AIBase>& ai, NPCIconType type);
    void RemoveIcon(const Ref<AIBase>& ai);
    void RemoveAllIcon();
    /// Flashes every live opponent outside the player's camp and marks it as seen.
    void ShowAllIcon();
    /// Every opponent's view has loaded.
    bool ALLNPCComplete() const;

    void OnRestart(const Level& level) override { ClearAI(); }
    void OnNextEvent() override { StartFight(); }
    void OnTaskResult(bool) override { ClearAI(); }
    void OnPause() override { FreezeAllAI(); }
    void OnContinue() override { UnFreezeAllAI(); }
    void OnExit(OutGameStation) override { ClearAI(); }
};

/// Chooses where each role stands at its first spawn, at each rebirth and at a teleport, among the map's groups of
/// spawn points. It only chooses and occupies; the role's birth element moves it there.
class BattlePVPSpawnerController : public PVPBattleCtrl {
public:
    List<Ref<PointGroup>> pointGroups;
    /// The player's role; the current role when empty.
    Weak<IRole> player;

    /// Takes these groups, numbers them and their points, and empties them.
    void UseGroups(const List<Ref<PointGroup>>& groups);

    /// The point of a first spawn or a rebirth; empty only when no group has a free point.
    Ref<PVPPointItem> SpawnRole(const Ref<IRole>& role);
    /// The point of a teleport, in the busiest group.
    Ref<PVPPointItem> SpawnRoleMaxRole(const Ref<IRole>& role);
    void RemoveRole(const Ref<IRole>& role);
    /// The group with the most living roles; the first of equals.
    int GetPointGroupsAliveCountMax() const;
    /// The point the role stands on; empty when it has none.
    Ref<PVPPointItem> PointOf(const Ref<IRole>& role) const;

    void BattlePrepare() override;
    void OnRestart(const Level& level) override;
    void Reset() override {}

private:
    /// Chooses a reborn role's point from the group and the point it stood on.
    using Choice = std::function<Ref<PVPPointItem>(int lastGroup, int lastPoint)>;

    Ref<PVPPointItem> FirstSpawn(const Ref<IRole>& role);
    /// Frees the role's point and takes the one chosen; a role that stood nowhere spawns for the first time.
    Ref<PVPPointItem> Respawn(const Ref<IRole>& role, const Choice& choose);
    /// Occupies the point, or any free one where none was chosen, and remembers it.
    Ref<PVPPointItem> Settle(const Ref<IRole>& role, Ref<PVPPointItem> point);
    Ref<PVPPointItem> SpawnToGroup(const Ref<IRole>& role, int lastGroup, int ignoredPoint, int group);
    /// Any free point of any group, so that a full map still places the role.
    Ref<PVPPointItem> AnyFreePoint(const Ref<IRole>& role);
    Ref<IRole> Player() const;
    bool IsPlayer(const Ref<IRole>& role) const;
    int GroupOf(const Ref<PVPPointItem>& point) const;
    void Record(const Ref<IRole>& role, const Ref<PVPPointItem>& point);

    List<std::pair<Weak<IRole>, Ref<PVPPointItem>>> rolePointDic;
};

/// The match's windows: the HUD's station, its icons, and the windows that close at the start and at the result.
/// As the campaign's windows aspect does, it holds what the HUD's drag areas call to turn the player.
class BattlePVPUIController : public PVPBattleCtrl {
public:
    /// For the HUD to call with each drag over the view, in pixels, and at its end; set as the fight begins.
    Callback<Vec3> scrollDragEvent;
    Callback<> scrollDragUpEvent;

    void ShowIcon(const Ref<AIBase>& ai, NPCIconType type);
    void RemoveIcon(const Ref<AIBase>& ai);
    void RemoveAllIcon();

    void BattlePrepare() override;
    void OnRestart(const Level& level) override;
    void OnNextEvent() override;
    void OnTaskResult(bool) override;
    void OnExit(OutGameStation) override;
};

/// The in-match part of a running timed PVP activity, paused until the fight begins.
class BattlePVPActivityController : public PVPBattleCtrl {
public:
    Ref<ActivityBase> currrentActivity;

    /// The in-match activity of the first running activity; empty when none runs or the player has not opened them.
    static Ref<ActivityBase> GetActivity();

    void BattlePrepare() override;
    void OnNextEvent() override;
    void OnExit(OutGameStation) override;
    void Reset() override {}
};

/// The match's clock: when the map's time has run out it hands the match to the controller's result, once.
class BattlePVPTaskCtrl : public PVPBattleCtrl {
public:
    Ref<IPVPTask> currentTask;

    void OnRestart(const Level& level) override;
    void OnNextEvent() override;
    void OnExit(OutGameStation station) override;
    void Reset() override {}
    void Dispose();

private:
    Routine RunGame();
    RoutineHandle runGame;
};

}  // namespace game
