#pragma once

#include "engine/physics/Listeners.h"
#include "engine/render/Renderer.h"
#include "game/Prelude.h"

namespace game {

class AIBase;

/// A boss's shield, which takes arrows in its place.
class EnergyShield : public Component, public ITriggerListener {
public:
    Weak<Renderer> m_renderer;

    /// It takes `points` arrows, and tells `hitCallback` how many are left after each.
    void Init(float points, const Callback<float>& hitCallback, const Ref<AIBase>& enemy);
    void OnTriggerEnter(const Ref<Collider>& other) override;
    void Describe(Fields& fields) override { FIELDS(m_renderer); }

private:
    void OnHit();

    float value = 0;
    Callback<float> onHit;
    Weak<AIBase> ai;
};

}  // namespace game
