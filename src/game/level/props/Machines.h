#pragma once

#include "engine/physics/Listeners.h"
#include "game/level/props/PropObject.h"

namespace game {
class AIGoods;
class AIBase;
class IAttackObject;
}  // namespace game

namespace game {

/// An electric fan whose blades spin until it is broken.
class DianFengShan : public PropObject, public IBroekenProp {
public:
    Weak<Entity> shanye;

    void Describe(Fields& fields) override {
        PropObject::Describe(fields);
        FIELDS(shanye);
    }
    void OnBroken() override;

protected:
    void Start() override;
    void OnDestroy() override { tween.Kill(); }

private:
    Tween tween;
};

/// Carried by an enemy: its light comes on inside an ore deposit, and goes out when its carrier is hurt.
class ProspectingInstrument : public Component {
public:
    Weak<AIGoods> goods;
    Weak<Entity> Eff;

    void Describe(Fields& fields) override;
    void OpenEff() { SetLight(true); }
    void CloseEff() { SetLight(false); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void SetLight(bool on);
    void OnAiHurt(const Ref<IHitObject>& part, const Ref<AIBase>& ai, const Ref<IAttackObject>& attacker);
};

/// An ore deposit: a sphere that lights the prospecting instruments inside it. `Parameter1`, when given, is its radius.
class Ore : public PropObject, public ITriggerListener {
public:
    float Radius = 0;

    void OnTriggerEnter(const Ref<Collider>& other) override;
    void OnTriggerExit(const Ref<Collider>& other) override;

protected:
    void Start() override;
};

}  // namespace game
