#pragma once

#include "game/battle/aspects/PVEBattleCtrl.h"
#include "game/data/enums/AIModelID.h"

namespace game {

class AIBase;
class AIModelPool;
class GameTaskAiPointInfo;
struct AIItem;
struct LevelInfo;

/// Places of the level to which people hide or get away.
struct PositionInfoRecorder {
    List<Ref<GameTaskAiPointInfo>> attackPositionInfos;
    List<Ref<GameTaskAiPointInfo>> hidePositionInfos;
    List<Ref<GameTaskAiPointInfo>> evacuatePositionInfos;

    void Clear() {
        attackPositionInfos.Clear();
        hidePositionInfos.Clear();
        evacuatePositionInfos.Clear();
    }
};

/// Keeps everybody but the player, by node and spawn row, and starts, freezes and removes them together.
class BattleAICtrl : public PVEBattleCtrl {
public:
    using Actors = List<Ref<AIBase>>;
    using Condition = std::function<bool(const Ref<AIBase>&)>;

    int curNodeID = 0;
    /// From the start of a node until its characters have been made.
    bool isNexting = true;
    /// The rows that are made only when summoned, by UID.
    OrderedMap<int, Ref<AIItem>> summonDic;

    // Shared by the trees for one attempt
    Weak<AIBase> FirstAttackAI;
    Weak<AIBase> friendAI;
    int WarnAudioplaytime = 0;
    /// The briefing sets the flag and calls the chain as the player starts the fight.
    bool BattleStartFlag = false;
    Chain<> StartBattleCallBack;
    /// The refuges of the node's people are its ways out.
    PositionInfoRecorder positionInfoRecorder;
    /// Views that snowmen of the same model hand on, for the whole battle.
    OrderedMap<AIModelID, Ref<AIModelPool>> poolDic;

    // Making and removing
    void AddAI(int nodeID, int uid, const Ref<AIBase>& ai);
    Ref<AIBase> CreateAIFuc(const Ref<AIItem>& item);
    /// Empty when the node has no such summon.
    Ref<AIBase> SummonAI(int uid);
    /// For a character that no layout lists; it gets a negative UID.
    Ref<AIBase> CreateRuntimeAI(const Ref<AIItem>& item, Vec3 position, Vec3 forward,
                                const Callback<Ref<AIBase>>& onViewLoaded, bool skipWeaponLoad);
    void RemoveRuntimeAIInstance(const Ref<AIBase>& ai);
    /// Takes its body away. It stays listed, since objectives count the dead.
    void RemoveAI(const Ref<AIBase>& ai);

    // Queries, of the current node unless they say "all". The dead are included.
    Actors GetAiList() const;
    /// At most one for each spawn row.
    Actors GetAiList(const Condition& condition) const;
    Actors GetNowNodeAIList(const Condition& condition) const { return GetAiList().Where(condition); }
    Ref<AIBase> GetAiByUID(const Condition& condition) const { return GetAiList().Find(condition); }
    Actors GetAllAiList() const;
    /// Moves whenever somebody joins or leaves the lists or another node becomes current, and never comes back to an
    /// earlier value, not even in another battle: a caller may keep what a query found while it stays the same.
    int64_t ListVersion() const { return listVersion; }

    void FreezeAllAI();
    void UnFreezeAllAI();
    void FreezeAllAIOnLastArrow();
    void UnFreezeAllAIOnLastArrow();
    void StopBT();
    void FreezeAllAIPuppet();
    /// Marks the targets for the eagle eye.
    void ShowIcon(bool showKey);

    void OnRestart(const Level& levelInfo) override;
    void OnNextEvent(const Node& lastNodeInfo, const Node& nodeInfo) override;
    void OnPause() override { FreezeAllAI(); }
    void OnContinue() override { UnFreezeAllAI(); }
    void OnExit(OutGameStation station) override;

private:
    void StartFight();
    void OnLandPlayerRevive();
    void RecordRefuges(const Node& node);
    void ClearAI();

    void NoteListChanged() { listVersion = ++lastListVersion; }

    OrderedMap<int, OrderedMap<int, Actors>> curAIList;
    static inline int64_t lastListVersion = 0;
    int64_t listVersion = ++lastListVersion;
    int runtimeUIDCounter = -100000;
};

}  // namespace game
