#pragma once

#include "game/ai/actor/kinds/Branches.h"

namespace game {

/// Flies an eagle's dive at the player's head, frame by frame; on arrival the player takes a killing blow.
class EagleAttackFly : public Component {
public:
    bool attack = false;
    Weak<Entity> target;
    float speed = 0;
    /// Every callback that an attack has added; all are called on each frame near the head.
    Chain<> playAnima;
    /// Set when the eagle dies: the dive stops where it is.
    bool stop = false;

    void Attack(const Ref<Entity>& trans, float speed, const Callback<>& callBack);

private:
    void Update() override;
};

/// Flies a shark's leap out of the water at the player.
class SharkAttackFly : public Component {
public:
    /// Within this distance of the leap's end the callbacks are called, once a leap.
    float attackDis = 5;
    /// Within this one the player is struck.
    float dieDis = 1;
    Weak<Entity> shuihua;
    bool attack = false;
    Weak<Entity> target;
    float speed = 0;
    Chain<> playAnima;
    Vec3 targetPos{0};
    bool playAni = false;

    void Describe(Fields& fields) override;
    void Attack(const Ref<Entity>& trans, float speed, const Callback<>& callBack);

private:
    void Update() override;
};

/// Circles its closed route on a tween until its tree sends it at the player.
class Hoverer : public AnimalAttacker {
public:
    /// Set once the hover has begun, and kept after it was stopped, so that it never begins again.
    engine::Tween tween;
    List<Vec3> wayPoints;
    /// The length of the closed route.
    float dis = 0;

    using AnimalAttacker::AnimalAttacker;

    BehaviorName GetAttackBehaviorName() const override { return BehaviorName::Model_Special_Melee_Attack; }
    void Dispose() override;
    void UnFreeze() override;
    void StopHover() { tween.Kill(); }

protected:
    void OnViewObjectLoaded(const Ref<AITransform>& model) override;
    /// Every part is worth a whole arrow.
    void PriceByPart(Hit& hit) override;
    virtual void OnHoverBegins() {}

private:
    bool hoverBegun = false;
};

class AIEagle : public Hoverer {
public:
    Weak<EagleAttackFly> attackFly;

    using Hoverer::Hoverer;

    void OnBeforeDie() override;

protected:
    void OnViewObjectLoaded(const Ref<AITransform>& model) override;
    float PlayDieAnim(HitMaterial part) override;
    void OnHoverBegins() override;

private:
    Routine PlayAudio();

    RoutineHandle cry;
};

class Shark : public Hoverer {
public:
    Weak<SharkAttackFly> attackFly;

    using Hoverer::Hoverer;

    bool IgnorePuppetDead() const override { return true; }
    bool PreChangeHp(HitMaterial part, const Ref<ArrowBase>& arrow) override { return false; }
    void OnBeforeDie() override;

protected:
    void OnViewObjectLoaded(const Ref<AITransform>& model) override;
    float PlayDieAnim(HitMaterial part) override;
};

}  // namespace game
