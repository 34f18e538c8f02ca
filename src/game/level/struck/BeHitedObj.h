#pragma once

#include "game/ai/actor/AIState.h"
#include "game/data/enums/AIEnums.h"
#include "game/level/Blast.h"
#include "game/level/PartSwap.h"

namespace game {

/// A piece of scenery that reacts to the first arrow, with a sound, an effect, a change of look and events. It stays
/// struck for as long as its scene lasts.
class BeHitedObj : public Component, public ITriggerListener, public PartSwap {
public:
    AudioName audioName = AudioName::None;
    EffectName effectName = EffectName::Hit_Glow;
    /// By default the entity itself.
    Weak<Entity> effectPoint;
    std::string eventStr;
    /// How far "Event_AiJustDie" reaches.
    float dis = 5;
    bool isBeHited = false;

    void OnTriggerEnter(const Ref<Collider>& other) override;

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
    /// Everything that being struck does, whatever struck it.
    void Strike();
    virtual void SendEvent();
    virtual void DoObjectAction() {}
    virtual void OnHit();
};

/// A struck object that enemies hear.
class NoisyBeHitedObj : public BeHitedObj {
public:
    float soundRadius;

    void Describe(Fields& fields) override;

protected:
    explicit NoisyBeHitedObj(float soundRadius) : soundRadius(soundRadius) {}
    void OnHit() override;
    virtual Vec3 NoiseOrigin() const { return entity->LocalPosition(); }
};

/// Explodes.
class BeHitedObj_Attack : public NoisyBeHitedObj {
public:
    float damageRadius = 5;
    float damage = 100;

    BeHitedObj_Attack() : NoisyBeHitedObj(5) {}
    void Describe(Fields& fields) override;

protected:
    void DoObjectAction() override;
};

/// A charge that sets off the others in range.
class BeHitedObj_C4 : public BeHitedObj {
public:
    float damageRadius = 10;
    float damage = 100;

    void Describe(Fields& fields) override;

protected:
    void DoObjectAction() override;
};

/// An alarm that rouses every enemy whenever anything breaks, until it is shot itself.
class BeHitedObj_BaoJingQi : public BeHitedObj {
public:
    AIState aiState = AIState::Attack;
    BehaviorName behaviorName = BehaviorName::Model_Attacker_Attack;

    void Describe(Fields& fields) override;

protected:
    void Start() override;

private:
    void Ring();
};

/// A loudspeaker.
class BeHitedObj_DaLaBa : public NoisyBeHitedObj {
public:
    BeHitedObj_DaLaBa() : NoisyBeHitedObj(10) {}
};

/// A generator.
class BeHitObj_FaDianJi : public NoisyBeHitedObj {
public:
    BeHitObj_FaDianJi() : NoisyBeHitedObj(10) {}

protected:
    Vec3 NoiseOrigin() const override { return entity->Position(); }
};

/// Wind bells. An arrow only rings them; they break when the boss's answering stroke arrives.
class BeHitedObj_DengAndFengLing : public BeHitedObj {
public:
    float delayTime = 1;

    void OnTriggerEnter(const Ref<Collider>& other) override;

    void Describe(Fields& fields) override;

private:
    float SecondsUntilStroke() const;
    void Shatter();
};

/// A crane whose load falls and explodes.
class BeHitedObj_DiaoBi : public BeHitedObj {
public:
    Weak<Entity> boxObj;
    float fallTime = 1;
    Curve cure;
    Weak<Entity> bombTrans;
    float damage = 100;
    float damageRadius = 10;

    void Describe(Fields& fields) override;

protected:
    void DoObjectAction() override;

private:
    void DoEffect();
};

/// A gas canister that falls, and poisons those near where it lies after `delayTime`.
class BeHitedObj_DuQiGuan : public BeHitedObj_Attack {
public:
    float delayTime = 2;

    BeHitedObj_DuQiGuan() { damageRadius = 10; }
    void Describe(Fields& fields) override;

protected:
    void DoObjectAction() override;
};

/// A fire basin that tips over.
class BeHitedObj_HuoPen : public NoisyBeHitedObj {
public:
    Weak<Entity> rotateObj;
    Vec3 endV3{90, 0, 0};

    BeHitedObj_HuoPen() : NoisyBeHitedObj(5) {}
    void Describe(Fields& fields) override;

protected:
    void DoObjectAction() override;
};

/// Raises `eventStr` with `indexStr`, which opens the matching `NeedRotateObjByEvent`.
class BeHitedObj_Lock : public NoisyBeHitedObj {
public:
    std::string indexStr;

    BeHitedObj_Lock() : NoisyBeHitedObj(10) {}
    void Describe(Fields& fields) override;

protected:
    void SendEvent() override;
};

}  // namespace game
