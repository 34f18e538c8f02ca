#pragma once

#include "game/player/arrows/ArrowBase.h"

namespace game {

class AIBase;
class LastArrow;

/// The arrow of the shot that ends a mission. It cannot miss: on passing its target it hands itself to the body part.
class ArrowBase_LastArrow : public ArrowBase {
public:
    float lastArrowSpeed = 50;
    /// The real seconds over which it gathers that speed.
    float actTime = 3;
    Curve speedCurve;
    Vec3 selfRotateAngle{0, 0, 1};
    Weak<Entity> lookPoint;
    Weak<Entity> effect;
    /// A model for each level of the weapon's arrow part.
    List<Weak<Entity>> arrows;

    Ref<LastArrow> lastArrow;
    Weak<AIBase> targetLastArrow;

    using ArrowBase::Fire;
    void Fire(Vec3 from, Vec3 dir, float speed, float g) override;
    Vec3 velocity() const override { return flight; }
    void OnAttack(const RaycastHit& hitInfo, const List<Ref<IHitObject>>& hitObjects) override;
    /// It is destroyed instead.
    void ReturnArrow(ObjectPool<ArrowBase>& pool) override;
    void Halt();
    void OpenEffect(bool active) { effect->SetActive(active); }

    void Describe(Fields& fields) override;

protected:
    void PhysicsUpdate() override;
    Vec3 InsertPos(Vec3 pos, bool isBack) override;

private:
    Ref<Entity> GetArrow() const;
    Vec3 RestingPlace(Vec3 hitPoint) const;
    void Strike();

    Weak<Entity> model;
    Vec3 flight{0};
    Tween tweener;
};

/// Rides behind the kill shot in slow motion, then turns to the victim. It hangs on the rig, hidden while idle.
class LastArrowCamera : public Component {
public:
    /// In the arrow's frame.
    Vec3 offset{0};
    /// Real seconds after which it gives up on an impact.
    float followTime = 8;
    float moveSpeed = 50;
    Curve followCurve;
    float maxSmoothTime = 1000;
    float minSmoothTime = 120;
    float lerpSmooth = 0.1f;
    float blurFactor = 1;
    Vec2 blurCenter{0.5f};
    bool isFollow = false;
    /// Looking at the victim.
    bool isTarget = false;

    void StartFllow(const Ref<ArrowBase_LastArrow>& followed);
    void Attack(const Ref<AIBase>& target);
    /// Hands the view back to the player. Harmless while idle.
    void StopFollow();

    void Describe(Fields& fields) override;

private:
    void PhysicsUpdate() override;
    void OnDisable() override;

    Routine GiveUpLater();
    /// Back to the rig without a result: the battle goes on, with the HUD and a fresh arrow.
    void HandBack();
    Routine ShowEffectLater();
    Routine EndSlowMotion();
    Routine TurnTo(Ref<AIBase> target);
    void ReleaseTime();

    Weak<ArrowBase_LastArrow> arrow;
    Vec3 attackPos{0};
    Vec3 velocity{0};
    float smoothTime = 0;
    bool holdsTime = false;
};

}  // namespace game
