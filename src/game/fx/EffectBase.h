#pragma once

#include "engine/scene/Forward.h"
#include "game/core/pools/EffectController.h"

namespace game {

/// A pooled effect made of particles. They start when it is shown, and it is complete when the last has gone.
class EffectBase : public EffectAbstract {
public:
    /// By default the system of its own entity.
    Weak<ParticleSystem> particle;

    bool IsComplete() const override;
    /// While a system of its family plays on, it completes only after that one stops.
    Wake* CompletionWake() const override;
    Ref<EffectPlay> Play() override { return New<EffectPlay>(this); }
    void Restart() override;
    void Pause() override;
    void Stop() override;
    /// Subclasses that simulate answer `Simulates` too.
    void Simulate(float time) override {}
    bool Simulates() const override { return false; }

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
};

}  // namespace game
