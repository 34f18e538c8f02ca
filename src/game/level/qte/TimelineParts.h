#pragma once

#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "game/Prelude.h"
#include "game/resources/SceneName.h"

namespace game {

/// A short-lived thing that a cut-scene sends flying: it lasts one second.
class MoveForward : public Component {
public:
    Weak<Entity> target;
    Weak<Entity> startPos;
    int MoveSpeed = 10;

    void Describe(Fields& fields) override { FIELDS(target, startPos, MoveSpeed); }

protected:
    void Start() override;
    void PhysicsUpdate() override;
};

/// Puts the player's current weapon into the timeline it sits in.
class TimelineWeaponLoader : public Component {
protected:
    void Start() override;

private:
    void OnLoaded(const Ref<Entity>& prefab);
};

/// Gives its renderer the material of the scene that is current, where one is set.
class ScenesMaterialModifier : public Component {
public:
    OrderedMap<SceneName, Ref<Material>> config{{SceneName::Chapter_hell, {}}, {SceneName::Chapter_heaven, {}}};
    Weak<Renderer> _renderer;

    void Describe(Fields& fields) override { FIELDS(config); }

protected:
    void Start() override;
};

/// Shows the entity set for the scene that is current, where one is set.
class ScenesModelModifier : public Component {
public:
    OrderedMap<SceneName, Weak<Entity>> config{{SceneName::Chapter_hell, {}}, {SceneName::Chapter_heaven, {}}};

    void Describe(Fields& fields) override { FIELDS(config); }

protected:
    void Start() override;
};

/// Previews the path of a throw along the player's view, until it meets the ground.
class SightLine : public Component {
public:
    LayerMask excludeLayers{0};
    float strength = 0;
    int maxVertexcount = 100;
    /// The seconds of flight between two points of the path.
    float vertexDelta = 0.04f;
    Vec3 velocity{0};
    bool groundDetected = false;
    List<Vec3> vertexList;
    bool displayActive = false;
    RaycastHit hitInfo;

    void OnActive(bool active);
    void ToggleDisplay(bool active) { displayActive = active; }

    void Describe(Fields& fields) override { FIELDS(excludeLayers, strength, maxVertexcount, vertexDelta); }
    void DescribeMethods(Methods& methods) override {
        METHOD(OnActive);
        METHOD(ToggleDisplay);
    }

protected:
    void LateUpdate() override;
};

}  // namespace game
