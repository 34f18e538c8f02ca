#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "game/battle/hit/Hit.h"

namespace game {

class AIBase;

/// The eagle that the role carries, hidden until it is sent up or sent to strike.
class Eagle : public Component, public IAttackObject {
public:
    /// In units a second.
    float speed = 20;
    /// It strikes once a battle; the battle clears this.
    bool attacked = false;

    void PlayAnim() { Appear("Base.Enter"); }
    void PlayPVPAnim() { Appear("Base.laoying"); }
    /// Back to its perch, and hidden.
    void ResetSelf();
    /// Flies from `offset` beside `startPosition` to the enemy, kills it, and flies back.
    void SetTarget(const Ref<Entity>& startPosition, const Ref<AIBase>& Target, Vec3 offset);

    void Describe(Fields& fields) override { FIELDS(speed); }

private:
    void OnCreate() override;
    void Appear(std::string_view state);
    void Play(std::string_view state) const;
    Routine Strike(Weak<Entity> home, Ref<AIBase> target, Vec3 offset);
    /// This frame's step; true on arrival.
    bool FlyTowards(Vec3 point) const;

    Weak<Entity> parentPos;
    Vec3 Defaultpos;
    Quat DefaultRot;
};

/// Sweeps a band of light outwards over what its camera sees.
class ScanEffect : public ImageEffect {
public:
    /// The last one made.
    static inline Weak<ScanEffect> Instance;

    float time = 12;
    Ref<Material> material;

    /// Always from the start.
    void PlayEffect();
    bool IsIdle() const override { return reach <= 0; }
    void OnRenderImage(const Ref<RenderTexture>& source, const Ref<RenderTexture>& destination) override;
    void Describe(Fields& fields) override { FIELDS(time, material); }

private:
    void OnCreate() override { Instance = this; }

    float reach = 0;
};

}  // namespace game
