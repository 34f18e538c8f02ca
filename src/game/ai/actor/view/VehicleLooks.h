#pragma once

#include "engine/scene/Forward.h"
#include "game/Prelude.h"

namespace game {

class AITransform;
class VehicleTransform;

/// Gives a car one of the bodies under it, by chance, as it starts.
class RandomCar : public Component {
public:
    Weak<VehicleTransform> vTrans;
    List<Weak<MeshRenderer>> meshRenderers;

    void RandomChangeMesh();

private:
    void Start() override;
};

/// Gives a car one of the bodies that its model lists, by chance, as it starts.
class C13RandomCar : public Component {
public:
    Weak<VehicleTransform> vTrans;
    List<Weak<Entity>> randomObj;

    void Describe(Fields& fields) override { FIELDS(randomObj); }
    void RandomChangeMesh();

private:
    void Start() override;
};

/// Turns the mech's head towards the player while the model's animations switch it on.
class JiJiaLookAt : public Component {
public:
    float turnSpeed = 3;
    Weak<Animator> anim;
    Weak<AITransform> aiView;
    /// The bone that turns.
    Weak<Entity> jaw;

    void Describe(Fields& fields) override;
    void DescribeMethods(Methods& methods) override;
    bool LookAt() const { return lookAt; }
    void SetLookAt(bool on) { lookAt = on; }

private:
    void Start() override;
    void LateUpdate() override;

    bool lookAt = false;
};

}  // namespace game
