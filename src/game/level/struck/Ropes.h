#pragma once

#include "game/core/BattleStatic.h"
#include "game/level/Stage.h"

namespace game {

class AttackPoint;
class BeHitedObj_RopeGroup;

/// A rope that drops its load once `maxHitCount` arrows have hit any of the scene's ropes.
class BeHitedObj_Rope : public Component, public ITriggerListener {
public:
    int maxHitCount = 2;
    Weak<Entity> ropeObj;
    Weak<Entity> fallObj;
    float fallTime = 1;
    /// Where the load lands: it moves there in its parent's space, and does its damage there in the world's.
    Vec3 targetPos{0};
    Curve cure;
    float damage = 100;
    float damageRadius = 10;
    /// Played on a hit, and on landing.
    AudioName audioName = AudioName::None;
    AudioName audioName2 = AudioName::None;
    EffectName effectName = EffectName::Hit_Glow;
    /// The missions in which it can be shot.
    List<int> list;

    void OnTriggerEnter(const Ref<Collider>& other) override;

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override { startPos = fallObj->LocalPosition(); }
    void Start() override;

private:
    void Reset();
    void Land();

    static inline AttemptStatic<int> curHitCount{0};
    Vec3 startPos{0};
};

/// One rope of a `BeHitedObj_RopeGroup`.
class BeHitedObj_RopeTrigger : public Component, public ITriggerListener {
public:
    Weak<Entity> ropeObj;
    AudioName hitAudio = AudioName::None;
    EffectName hitEffect = EffectName::Hit_Glow;
    /// Marked for the player in the missions `levelIds`.
    Weak<AttackPoint> attackPoint;
    List<int> levelIds;
    Weak<BeHitedObj_RopeGroup> owner;

    void Reset();
    void OnTriggerEnter(const Ref<Collider>& other) override;

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;

private:
    void OnRestart();

    bool isHit = false;
};

/// A load that falls when `needHitCount` of its ropes have been shot.
class BeHitedObj_RopeGroup : public Component {
public:
    int needHitCount = 2;
    Weak<Entity> fallObj;
    float fallTime = 1;
    Vec3 targetLocalPos{0};
    Curve curve;
    float damage = 100;
    float damageRadius = 10;
    AudioName landAudio = AudioName::None;
    /// The missions in which it can be shot.
    List<int> levelIds;
    List<Weak<BeHitedObj_RopeTrigger>> triggers;

    bool CanBeHit() const;
    void AddHit();

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
    void Start() override;

private:
    void Reset();
    void Land();

    int currentHitCount = 0;
    bool isFallingOrFinished = false;
    Vec3 startLocalPos{0};
};

}  // namespace game
