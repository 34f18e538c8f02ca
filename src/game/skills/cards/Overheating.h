#pragma once

#include "game/core/BattleStatic.h"
#include "game/skills/SkillBehavior.h"

namespace game {

class Buff;

/// The card skill of the hand crossbow: a heat gauge that every shot fills and that slowly cools, and the hotter it is
/// the sooner the crossbow shoots again. The crossbow reads the three shared values at each shot.
class Overheating : public SkillBehavior {
public:
    static inline AttemptStatic<bool> isActiveOverheating{false};
    static inline AttemptStatic<float> shotIntervalFormOverheating{0};
    static inline AttemptStatic<float> animFac{1};

    float hotValue = 0;
    /// The crossbow's interval as hot mode began; 0 until then.
    float baseShotInterval = 0;
    float shotInterval = 0;
    /// A share of `hotMax` for each shot, and the share of the heat lost each second.
    float addHot = 0, cutHotPer = 0;
    float fac = 0;
    int hotMax = 0;
    Chain<float> OnHotValueChanged;
    Chain<> OnHotModeEnter, OnHotModeExit;
    /// A full gauge at level 30 stays full until the time runs out.
    bool isLock = false;

    void EnterHotMode();
    void ExitHotMode();
    void ResetInterval();
    void OnRestart() override;

protected:
    void OnInit() override;
    void OnLevelInit(int level) override;
    void OnEnter() override { EnterHotMode(); }
    void OnRunning(float dt) override;
    void OnExit() override;
    void OnBreak(const Ref<SkillBehavior>& skillBehavior) override;
    void OnDispose() override { ExitHotMode(); }

private:
    void OnEvnentGet(const Ref<Buff>& buff);
    float ShortenedInterval(float interval) const;
};

}  // namespace game
