#pragma once

#include "game/core/pools/EffectName.h"
#include "game/level/PartSwap.h"
#include "game/level/props/PropObject.h"

namespace game {

/// Opens when shot, and raises `eventStr` with its `Parameter1`. The first thing to touch it uses it up.
class Lock : public HittableProp, public PartSwap {
public:
    AudioName audioName = AudioName::None;
    EffectName effectName = EffectName::Hit_Glow;
    Weak<Entity> effectPoint;
    std::string eventStr;
    bool isBeHited = false;

    void OnTriggerEnter(const Ref<Collider>& other) override;
    void OnHit(const Ref<IAttackObject>&, const RaycastHit&) override {}

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
};

/// A part of the circuit puzzle, which shows whether it is open. The objective holds the solution.
class CircuitPart : public Component {
public:
    /// Content gives the state to which a restart returns.
    bool isOpen = false;
    Weak<Entity> openTipObj;
    Weak<Entity> closeTipObj;

    void Describe(Fields& fields) override { FIELDS(isOpen, openTipObj, closeTipObj); }

protected:
    void Start() override;
    virtual void SetOpen(bool open);
};

/// A part that belongs to the switch `index`.
class IndexedCircuitPart : public CircuitPart {
public:
    int index = 0;
    AudioName hitAudio = AudioName::None;

    void Describe(Fields& fields) override;

protected:
    void Start() override;
};

/// A lever that each arrow flips.
class DianZha_Switch : public IndexedCircuitPart, public ITriggerListener {
public:
    EffectName hitEffect = EffectName::Hit_Glow;
    Weak<Entity> switchObj;
    Vec3 openRotation{0, 0, 52};
    Vec3 closeRotation{0, 0, -26};

    void OnTriggerEnter(const Ref<Collider>& other) override;

    void Describe(Fields& fields) override;

protected:
    void SetOpen(bool open) override;
};

/// A switch's lamp. It plays `hitAudio` as it opens and `hitAudio2` as it closes.
class DianZha_Tip : public IndexedCircuitPart {
public:
    AudioName hitAudio2 = AudioName::None;

    void Describe(Fields& fields) override;

protected:
    void Start() override;

private:
    void OnSwitchShot(int shotIndex);
};

/// The gate that opens when the circuit is solved.
class DianZha_Men : public CircuitPart {
protected:
    void Start() override;
};

/// Swings by `rotateEuler` whenever the pointer mini-game is won.
class Opendoor : public Component {
public:
    float duration = 1;
    Vec3 rotateEuler{0, 90, 0};
    bool useLocalRotation = true;
    Ease ease = Ease::Linear;

    void Describe(Fields& fields) override { FIELDS(duration, rotateEuler, useLocalRotation, ease); }

protected:
    void OnCreate() override;

private:
    void Open();
    void Shut();

    Quat startRotation;
};

/// A fan that starts when anything touches it, and blows away the fog over an item.
class ItemRevealController : public Component, public ITriggerListener {
public:
    AudioName hitAudio = AudioName::None;
    EffectName hitEffect = EffectName::Hit_Glow;
    /// The part that spins, once in `speed` seconds.
    Weak<Entity> trans;
    float speed = 8;
    Weak<Entity> fog;
    Weak<Entity> removeObj;
    Weak<Entity> hideObj;
    float removeTime = 0.85f;
    bool isTrigger = false;

    void SetDefo();
    void OnTriggerEnter(const Ref<Collider>& other) override;

    void Describe(Fields& fields) override {
        FIELDS(hitAudio, hitEffect, trans, speed, fog, removeObj, hideObj, removeTime);
    }

protected:
    void Start() override;

private:
    RoutineHandle clearing;
};

}  // namespace game
