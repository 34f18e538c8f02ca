#pragma once

#include "game/ui/framework/UIViewPartBase.h"

namespace game {

class AIBase;
class AIBoss;
class BossAXiuLuo;
class IAttackObject;
class IHitObject;
class ShieldBarAnimation;
class SliderValueChange;
class UAVValueChange;

/// A boss's hit points, with its shield or its drones; the three-headed summoner's, head by head.
class BossUI : public Component {
public:
    Weak<SliderValueChange> hpBar, shieldBar, aXiuLuoHPBar;
    Weak<ShieldBarAnimation> barAnimation;
    Weak<UAVValueChange> uavValueChange;

    void Init(const Ref<AIBase>& enemy);
    void Init(const Ref<BossAXiuLuo>& heads);

    void Describe(Fields& fields) override;

private:
    void Start() override;
    void OnBossHurt(const Ref<IHitObject>&, const Ref<AIBase>& hurt, const Ref<IAttackObject>&, float hp);
    /// A boss who fights on with fresh hit points, such as the summoner's next head.
    void OnRecover(const Ref<AIBase>& recovered);
    void OnShieldValueChange(const Ref<AIBoss>& owner, float shield);
    void ChargeShield();
    void ShowDrones();
    /// The mark of each head, and whether it shows as lost.
    void ShowHead(unsigned head, bool lost);

    Weak<AIBase> aiBase;
    /// The same enemy, if it is of the kind that has a shield.
    Weak<AIBoss> boss;
    Weak<BossAXiuLuo> xiuLuo;
    float maxHp = 0;
    float maxShield = 0;
    /// One head's.
    float xiuluoMaxHp = 0;
};

/// The place of the boss bar in the HUD. It opens the bar whenever the current node has a boss.
class UIBossHP : public UIViewPartBase {
public:
    std::string path = "UI/BossUI";

    Ref<BossUI> OpenBossUI();
    void OnShowStart() override;
    void OnCloseStart() override;

    void Describe(Fields& fields) override { FIELDS(path); }

private:
    Weak<BossUI> bossUI;
};

}  // namespace game
