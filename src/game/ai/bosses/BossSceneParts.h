#pragma once

#include "game/level/props/PropObject.h"

namespace game {

class AIBase;
class AITransform;

/// The ring of bricks that floats and trembles round the gangster boss. Each arrow that would reach him is caught by a
/// brick, which flies to where it would have struck, breaks, sinks away and comes slowly back. Sits on the bricks'
/// parent; each brick has an animator with the bool "broken", a rigid body and a collider.
class BossBricks : public Component {
public:
    /// A free brick flies to `position` and takes the arrow; with none free, nothing happens.
    void Block(Vec3 position);
    /// Every brick falls, free or busy.
    void Drop();

    int FreeBricks() const { return bricks.Count(); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    static void BrickShake(const Ref<Entity>& brick);
    void Return(const Ref<Entity>& brick, Vec3 place);
    void Done(const Ref<Entity>& brick);

    List<Weak<Entity>> bricks;
    List<Weak<Entity>> allBricks;
    List<TweenSequence> sequences;
};

/// The flower pot that the gangster boss throws: an arrow breaks it, and enemies hear it.
class BossHuaPen : public HittableProp {
public:
    bool isGloable = false;
    bool isTag = false;

    void Describe(Fields& fields) override;
    void OnTriggerEnter(const Ref<Collider>& other) override;
    void OnHit(const Ref<IAttackObject>& attackObject, const RaycastHit& hit) override;
    /// The pot's breaking is heard in `OnHit`; it makes no other sound.
    void CreatSound() {}

protected:
    void OnCreate() override;

private:
    Routine BreakAndGo();

    HitMaterial m_material = HitMaterial::None;
};

/// Shows its targets while the enemy whose view it sits on lives, and hides them when he dies.
class BossHideObjectOnDeath : public Component {
public:
    List<Weak<Entity>> Targets;

    void Describe(Fields& fields) override;
    void OnBossDie(Vec3 velocity);
    /// The enemy it follows, once bound.
    Ref<AIBase> Bound() const { return _aiBase.Lock(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowTargets(bool shown);
    Routine Bind();
    void UnsubscribeDie();

    Weak<AITransform> _aiTransformOverride;
    Weak<AITransform> _resolvedView;
    Weak<AIBase> _aiBase;
    RoutineHandle binding;
};

}  // namespace game
