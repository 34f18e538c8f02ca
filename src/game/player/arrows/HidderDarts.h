#pragma once

#include "game/player/arrows/ArrowBase.h"

namespace game {

class SkillBehavior;

/// A thrown dart. It stops in whatever lay on its line at the throw, and leaves a trail that lingers.
class HidderDarts : public ArrowBase {
public:
    // Set by the electromagnetic skill
    bool isElectromagnetic = false;
    float addDamage = 0;
    Weak<SkillBehavior> elect;

    using ArrowBase::Fire;
    void Fire(Vec3 from, Vec3 dir, float speed, float g) override;
    void TrailActive(bool active) override;

protected:
    void OnDisable() override { isElectromagnetic = false; }
    Vec3 LodgedScale() const override { return Vec3(1); }
    void EndTrail() override;

private:
    void Arrive(Vec3 hitPoint, const Ref<Entity>& hitParent);

    Tween trailFade;
};

}  // namespace game
