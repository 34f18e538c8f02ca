#pragma once

#include "game/core/BattleStatic.h"
#include "game/skills/SkillBehavior.h"

namespace game {

class AIBase;
class IHitObject;
class KillWayInfo;

/// The skill that slows every enemy: while it is on, each enemy walks, runs and moves its limbs the shared share
/// slower. The enemies read the two shared values.
class BulletTime : public SkillBehavior {
public:
    static inline AttemptStatic<bool> isBulletTime{false};
    /// The share of their speed that it takes away.
    static inline AttemptStatic<float> timeScale{0};

    /// This card's share after its level, which becomes the shared one while it runs.
    float scale = 0;

    static void ResetSpeed() { isBulletTime = false; }
    void OnRestart() override;

protected:
    void OnInit() override;
    void OnLevelInit(int level) override;
    void OnEnter() override;
    void OnExit() override;
    void OnBreak(const Ref<SkillBehavior>& skillBehavior) override;
    void OnDispose() override;

private:
    void OnAiDead(const Ref<AIBase>& ai, const Ref<IHitObject>& hitObject, const List<Ref<KillWayInfo>>& killWays);
};

}  // namespace game
