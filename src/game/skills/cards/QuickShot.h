#pragma once

#include "game/core/BattleStatic.h"
#include "game/skills/SkillBehavior.h"

namespace game {

class AIBase;
class IHitObject;
class KillWayInfo;

/// The card skill that speeds up a bow: while it runs the composite bow draws faster and shoots again sooner. The
/// bow's formulas read the three shared values.
class QuickShot : public SkillBehavior {
public:
    static inline AttemptStatic<bool> isActiveQuickShot{false};
    static inline AttemptStatic<float> drawSpeedFactor{1};
    static inline AttemptStatic<float> shotIntervalFactor{1};
    /// The running loop's, or none.
    static inline AttemptStatic<int> bgmHandle{-1};

    float baseDrawSpeedIncrease = 0, baseIntervalDecrease = 0;
    float currentDrawSpeedIncrease = 0, currentIntervalDecrease = 0;
    float killAddDuration = 0;
    int curKillNum = 0;

    /// Stops the loop, wherever the battle wants it silent.
    static void StopLoop();
    void OnRestart() override;

protected:
    void OnInit() override;
    void OnLevelInit(int level) override;
    void OnEnter() override;
    void OnExit() override;
    void OnDispose() override;

private:
    void CalculateStats();
    void ResetShared();
    void OnAiDead(const Ref<AIBase>& ai, const Ref<IHitObject>& hitObject, const List<Ref<KillWayInfo>>& killWays);
};

/// A card of the bow whose use only runs its time and cool-down.
class SplittingArrow : public SkillBehavior {};

}  // namespace game
