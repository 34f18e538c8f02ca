#pragma once

#include "game/ai/actor/kinds/Branches.h"
#include "game/battle/hit/Hit.h"

namespace game {

/// A gunman whom a crystal, circling above him, keeps from all harm. Shot, the crystal breaks and blinds him for a
/// moment; from then on an arrow kills him. Whether guarded or not, his sixth shot in a row without a hit on him kills
/// the player.
class Chapter5Boss4 : public HumanAttacker {
public:
    /// Shots since the player last hit him.
    int32_t AttackCount = 0;

    using HumanAttacker::HumanAttacker;

    /// His tree's attack task calls this after each shot.
    void Attack() override;
    void OnShuiJingBroken();

protected:
    void OnViewObjectLoaded(const Ref<AITransform>& model) override;
    /// While the crystal circles a hit does no harm, but it still counts against his shots.
    void GuardAgainst(Hit& hit) override;

private:
    RoutineHandle blinded;
};

/// The crystal that circles the gunman, in three double loops and a rest; an arrow breaks it.
class BossShuiJing : public Component, public IHitObject {
public:
    Weak<AIBase> owner;
    /// Declared, and never set.
    bool IsDefeat = false;
    /// Degrees a second.
    float rotateSpeed = 90;

    BossShuiJing() { hitMaterial = HitMaterial::Body; }

    void Describe(Fields& fields) override { FIELDS(rotateSpeed); }
    void OnHit(const Ref<IAttackObject>& attackObject, const RaycastHit& hit) override;
    void OnTriggerEnter(const Ref<Collider>& other) override;
    float CycleSeconds() const { return timer4; }

protected:
    void OnCreate() override;
    void Update() override;

private:
    Vec3 StartPos;
    float timer1 = 0, timer2 = 0, timer3 = 0, timer4 = 0;
    float currentTimer = 0;
};

}  // namespace game
