#pragma once

#include "game/battle/hit/Hit.h"
#include "game/core/pools/EffectName.h"
#include "game/core/util/KindMemo.h"
#include "game/fx/audio/AudioName.h"

namespace game {

class ArrowBase;

/// Scenery in which arrows stick. Without one, they fly through.
class Obstacle : public Component, public IHitObject {
public:
    /// What the surface gives off when it is struck.
    EffectName hitEffect = EffectName::Hit_Concrete;
    AudioName hitAudio = AudioName::None;

    Obstacle() { hitMaterial = HitMaterial::Wall; }

    void OnTriggerEnter(const Ref<Collider>& other) override;
    /// Only arrows.
    bool HearsOf(const Collider& other) const override;
    const Hearing* Heard() const override;
    void OnHit(const Ref<IAttackObject>& attacker, const RaycastHit& hit) override;

    void Describe(Fields& fields) override { FIELDS(hitEffect, hitAudio, hitMaterial); }

protected:
    void OnCreate() override { hitCollider = entity->Get<Collider>(); }

private:
    KindMemo<ArrowBase> arrows_;
};

/// Swallows arrows with a clang that enemies hear.
class Shield : public Component, public IHitObject {
public:
    void OnTriggerEnter(const Ref<Collider>& other) override;
    /// Only arrows.
    bool HearsOf(const Collider& other) const override;
    const Hearing* Heard() const override;
    void OnHit(const Ref<IAttackObject>& attacker, const RaycastHit& hit) override;

    void Describe(Fields& fields) override { FIELDS(hitMaterial); }

protected:
    void OnCreate() override { hitCollider = entity->Get<Collider>(); }

private:
    KindMemo<ArrowBase> arrows_;
};

}  // namespace game
