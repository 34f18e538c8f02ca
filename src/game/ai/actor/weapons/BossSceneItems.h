#pragma once

#include "engine/scene/Forward.h"
#include "game/ai/actor/weapons/AIThrowingItem.h"
#include "game/core/BattleStatic.h"

namespace game {

class AIBase;

/// A drone that heals its boss through a beam. Shooting down the third weakens him.
class GuiZhongUAVItem : public AISceneItem {
public:
    /// The beam as it appears, stays and fades.
    Weak<Entity> effect1, effect2, effect3;
    float chuxianTime = 0.2f;
    float xiaoshiTime = 0.2f;

    void Describe(Fields& fields) override { FIELDS(effect1, effect2, effect3, chuxianTime, xiaoshiTime); }
    void SetAIBase(const Ref<AIBase>& value);
    /// True when the drone has reached its place.
    void SetMoveEnd(bool value);
    void Explode();
    void RemoveGameobject() override;

private:
    void Update() override;
    void OnShot(const Ref<ArrowBase>& arrow) override;
    void ShowBeam(const Ref<Entity>& shown);
    void ShockBoss();

    Weak<AIBase> bindAI;
    bool isMoveEnd = false;
    bool isFalling = false;
    float healClock = 0;
    RoutineHandle timer;
};

/// A shadow of its boss, which an arrow turns to smoke.
class WangYueCloneItem : public AISceneItem {
public:
    Weak<Animator> animator;
    /// The throwing hand.
    Weak<Entity> attackTrans;

    void Describe(Fields& fields) override;
    /// Steps aside by `dis` and back, each in `time` seconds.
    void DoMove(bool isLeft, float dis, float time);
    void StopMove() { tweener.Kill(); }
    void Explode();
    void RemoveGameobject() override;

private:
    void OnShot(const Ref<ArrowBase>& arrow) override;
    Tween Step(bool isLeft, float dis, float time);

    Tween tweener;
};

/// A boss's weapon, which an arrow knocks aside while he swings it.
class XiuLuoThrowItem : public AISceneItem {
public:
    static inline AttemptStatic<bool> canBeAttacked{false};

    void DoEffect();

private:
    void OnCreate() override { canBeAttacked = false; }
    void OnTriggerEnter(const Ref<Collider>& other) override;
    void OnShot(const Ref<ArrowBase>& arrow) override;
};

/// The one spot at which its elite can be killed.
class GodToDieItem : public AISceneItem {
    void OnShot(const Ref<ArrowBase>& arrow) override;
};

/// The fire of an elite's gatling gun.
class JiaTeLinItem : public Component {
public:
    Weak<ParticleSystem> particleSystem;

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnStateChange(bool isFiring);
};

}  // namespace game
