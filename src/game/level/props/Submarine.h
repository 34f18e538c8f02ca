#pragma once

#include "engine/physics/Listeners.h"
#include "game/core/pools/EffectName.h"
#include "game/fx/audio/AudioName.h"

namespace game {

/// A moored submarine that dips by the bow further as it takes on water. Each of its drain valves that an arrow opens
/// rights it a little. It reports when it lists past its limit and when it is back under it, and once when it is nearly
/// level.
class Submarine : public Component {
public:
    /// The part that tips, about the hull's beam.
    Weak<Entity> hull;
    float listDegrees = 12;
    float limitDegrees = 6;
    float levelDegrees = 2;
    float mostDegrees = 25;
    float floodingDegreesPerSecond = 0.15f;
    float valveDegrees = 3.5f;

    void Describe(Fields& fields) override {
        FIELDS(hull, listDegrees, limitDegrees, levelDegrees, mostDegrees, floodingDegreesPerSecond, valveDegrees);
    }
    /// An opened valve lets out some of the water.
    void Drain();
    float List() const { return list_; }

protected:
    void Start() override;
    void Update() override;

private:
    void SetList(float degrees);

    float list_ = 0;
    bool isOverLimit_ = false;
    bool isLevel_ = false;
};

/// A valve of the submarine's ballast, opened by the first arrow that reaches it.
class DrainValve : public Component, public ITriggerListener {
public:
    /// Turns as the valve opens.
    Weak<Entity> wheel;
    /// The jet of water, shown once open.
    Weak<Entity> spout;
    AudioName hitAudio = AudioName::Hit_metal;
    EffectName hitEffect = EffectName::Hit_Glow;
    bool isOpen = false;

    void Describe(Fields& fields) override { FIELDS(wheel, spout, hitAudio, hitEffect); }
    void OnTriggerEnter(const Ref<Collider>& other) override;

protected:
    void Start() override;
};

}  // namespace game
