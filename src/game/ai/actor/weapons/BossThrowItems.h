#pragma once

#include "game/ai/actor/weapons/AIThrowingItem.h"
#include "game/battle/hit/Hit.h"

namespace game {

class AIBase;
class BrokenTipObject;
class Timer;
class Zombie_BeachLanding;

/// A bomb that kills where it lands, unless it is shot down.
class ThrownBomb : public AIThrowingItem {
    void OnCompletePath() override;
    void OnShot(const Ref<ArrowBase>& arrow) override;
    void Burst();
};

class GuiZhongThrowItem : public ThrownBomb {};
class ZombieThrowerThrowItem : public ThrownBomb {};

/// A harpoon. Only the last of those that its boss is allowed kills.
class LongThrowItem : public AIThrowingItem {
    void OnCompletePath() override;
    void OnShot(const Ref<ArrowBase>& arrow) override;
};

/// A needle; those of the boss's clones are harmless.
class WangYueThrowItem : public AIThrowingItem {
public:
    bool isReal = false;

private:
    void OnCompletePath() override;
};

/// A fireball.
class YeChaThrowItem : public AIThrowingItem {
    void OnCompletePath() override;
    void OnShot(const Ref<ArrowBase>& arrow) override;
};

/// Acid, which kills once its zombie has hit often enough.
class ZombieThrowItem : public AIThrowingItem {
public:
    Weak<Zombie_BeachLanding> bindAI;

private:
    void OnCompletePath() override;
    void Corrode();
};

/// A rock, which may be breakable, and falls on its boss when he is interrupted.
class Boss_Revival_2ThrowItem : public AIThrowingItem, public IAttackObject {
public:
    Weak<BrokenTipObject> brokenTip;
    Weak<Entity> startEffect;
    Weak<Entity> continueEffect;
    float fallTime = 0.5f;

    void Describe(Fields& fields) override;
    void SetData(bool isOk, const Ref<AIBase>& aiBase);
    void ShowTip();
    void Throw(Vec3 targetPos, float flyTime) override;
    void DoFall(const Ref<AIBase>& aiBase);

private:
    void OnCreate() override;
    void OnCompletePath() override;
    void OnShot(const Ref<ArrowBase>& arrow) override;
    void Crumble();
    void Shatter();

    bool canBreak = false;
    Weak<AIBase> bindAI;
    Tween tw;
};

/// A lamp bomb, which hurts the player where it lands. An arrow sets it off early, with every lamp bomb near it.
class AiSangDuoThrowItem : public AIThrowingItem {
public:
    float bombRadius = 3;

    void Describe(Fields& fields) override;

private:
    void OnCompletePath() override;
    void OnShot(const Ref<ArrowBase>& arrow) override;
};

/// A blade, which nothing stops.
class BanRuoThrowItem : public AIThrowingItem {
    void OnCompletePath() override;
};

/// A ghost flame, which breaks under an arrow and goes a moment later.
class BoreGhostFlameItem : public AISceneItem {
public:
    Weak<Entity> showObj, hideObj;
    Ref<Timer> destryTimer;
    float delayTime = 0.5f;

    void Describe(Fields& fields) override;
    /// The whole flame, or the broken one.
    void SetEffectShow(bool isShow);
    /// Goes at once.
    void Explode() { RemoveGameobject(); }
    void DescribeMethods(Methods& methods) override { METHOD(Explode); }

private:
    void OnShot(const Ref<ArrowBase>& arrow) override;
    void OnDestroy() override;
};

}  // namespace game
