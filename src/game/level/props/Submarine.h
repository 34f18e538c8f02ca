#pragma once

#include "engine/physics/Listeners.h"
#include "game/fx/audio/AudioName.h"

namespace game {

class Submarine;

/// A drain valve on a submarine's hull: an arrow opens it, and it stays open.
class DrainValve : public Component, public ITriggerListener {
public:
    /// The wheel that turns as it opens, and the water that pours out while it is open.
    Weak<Entity> wheel, water;
    AudioName openAudio = AudioName::None;
    bool isOpen = false;

    void Describe(Fields& fields) override;
    void OnTriggerEnter(const Ref<Collider>& other) override;
    void Close();

private:
    Tween turning;
};

/// A submarine that lists as it floods. Past `limitDegrees` it tells the drainage objective that it is over its limit;
/// once every drain valve is open it rights itself and tells that it is level again.
class Submarine : public Component {
public:
    /// The part that tilts, about its forward axis.
    Weak<Entity> hull;
    List<Weak<DrainValve>> valves;
    /// How far it lists, how fast, and from which angle that counts as over the limit.
    float listDegrees = 24;
    float listSpeed = 4;
    float limitDegrees = 12;
    /// Seconds to come back to level once drained.
    float rightingSeconds = 2;

    /// Degrees of list now.
    float angle = 0;
    bool isOverLimit = false;
    bool isDrained = false;

    void Describe(Fields& fields) override;
    void OnValveOpened();

protected:
    void Start() override;
    void Update() override;

private:
    void SetAngle(float degrees);
    void CheckLimit();
    void OnLevel();

    Tween righting;
};

}  // namespace game
