#pragma once

#include "game/ai/actor/control/FightingController.h"

namespace game {

class GVEAIBase;

/// The fighting controller of a defence monster, which fights as any attacker does.
class GVEAIFightingController : public FightingController {
public:
    using FightingController::FightingController;
};

/// Chooses which monster a defender shoots: each monster has a fixed priority from its birth, to which the defender
/// adds a bonus for the monster's route as seen from its own place and a bonus for nearness, and it takes the highest.
/// After every frame it turns the defender's chest up or down towards its target.
class GVEDefenderFightingController : public FightingController {
public:
    static constexpr float kViewAngle = 45;
    static constexpr float kViewDistance = 2000;
    static constexpr float kViewRange = 3;

    /// Every monster made since this defender was, in the order they were made.
    OrderedMap<Weak<GVEAIBase>, int> aiStaticPriorityDic;
    /// Nearness bonuses by distance, nearest first.
    List<std::pair<float, int>> distancePriorityDict;
    /// The random part of a fixed priority lies below this.
    int randomNum = 0;
    Quat targetQuaternion{1, 0, 0, 0};
    Quat currentQuaternion{1, 0, 0, 0};
    /// The defender's place among the level's firing places.
    int positionIndex = 0;

    explicit GVEDefenderFightingController(const Ref<AIBase>& owner);

    /// The living monster with a view of the highest total; the first made of equals; empty when none reaches 0.
    Ref<GVEAIBase> GetTarget() const;
    static bool CanSeeGVETarget(const Ref<AIBase>& ai);
    bool CanSeeGVECurrentTarget() const;
    int GetPosPriority(const Ref<AIBase>& ai) const;
    int GetDistancePriority(const Ref<AIBase>& ai) const;
    void OnCreateAI(const Ref<GVEAIBase>& monster);
    /// Reads the bound of the random part and the nearness table from the configuration.
    void ParseDistancePriorityDict();
    void UpDateChestRotation(bool reset = false) override;
    void UpdateUpDateChestRotation() { UpDateChestRotation(false); }
    void Clear() override;
};

}  // namespace game
