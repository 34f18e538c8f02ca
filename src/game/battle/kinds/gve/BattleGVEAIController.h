#pragma once

#include "game/battle/kinds/gve/GVEAspects.h"
#include "game/data/enums/AIModelID.h"

namespace game {

class AIBase;
class AIModelPool;
class GVEAIBase;
class GVETarget;
struct GVEEditorAIInfo;
struct GVEMatchDefenderInfo;

/// The units of the defence battle: the monsters that the spawners ask for and the matched defenders, each in the
/// order they were made, with the crystal and the obstacles that the start-up places. It answers what the node flow,
/// the effects and the HUD ask of them, freezes them once the battle is decided and lets them go as it is left.
class BattleGVEAIController : public GVEBattleCtrl {
public:
    /// A monster stays here after its death until its body has sunk.
    List<Ref<AIBase>> curAIList;
    List<Ref<AIBase>> defenderList;
    /// The crystal.
    Ref<GVETarget> gveTarget;
    List<Ref<GVETarget>> obstavleList;
    /// The views of the monsters whose models go round, one pool per model.
    OrderedMap<AIModelID, Ref<AIModelPool>> poolDic;

    /// Makes a monster of that kind, announces it and loads its view; empty for a kind without a class.
    Ref<GVEAIBase> CreateAI(const Ref<GVEEditorAIInfo>& info);
    void AddAI(const Ref<AIBase>& ai) { curAIList.Add(ai); }
    /// Makes a defender from its match; empty while defenders have no class.
    Ref<AIBase> CreateDefenderAI(const Ref<GVEMatchDefenderInfo>& matchInfo);
    void AddDefender(const Ref<AIBase>& ai) { defenderList.Add(ai); }
    /// Unloads the monster's view and drops it.
    void RemoveAI(const Ref<AIBase>& ai);
    /// Unloads and lets go of every monster and defender, last first.
    void ClearAI();

    /// True for none.
    bool IsAllAIDead() const;
    /// False when there is no boss; a dead boss still sinking counts as dead.
    bool IsAllAIBOSSDead() const;
    /// The living monsters with a view nearer than `checkDis` to the crystal.
    int CheckAroundAI(float checkDis) const;
    /// The living monsters with a view nearer than `checkDis` to `selfAI`, other than it.
    List<Ref<AIBase>> GetAroundAI(const Ref<AIBase>& selfAI, float checkDis) const;
    /// Shows the bar of every living monster.
    void ShowAIHPSlider() const;
    /// Freezes every living monster, last first, and every defender.
    void FreezeAllAI();
    /// Kills every living monster at once, as the crystal's shock wave does.
    void KillAllAI();

    void OnNextEvent(const Ref<GVENodeInfo>& node) override;
    void OnTaskResult(bool) override { FreezeAllAI(); }
    void OnPause() override { FreezeAllAI(); }
    void OnExit(OutGameStation) override { ClearAI(); }
};

}  // namespace game
