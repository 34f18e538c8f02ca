#pragma once

#include "engine/physics/Listeners.h"
#include "game/skills/SkillBehavior.h"
#include "game/skills/throwing/Throwing.h"

namespace engine {
struct NavMeshPath;
}  // namespace engine

namespace game {

class AIBase;

/// The card skill of the beacon: a thrown beacon lights up where it lands and, for its time, lures the hostile enemies
/// that come within its radius to a point beside it; from level 30 it explodes before it lets them go.
class Beacon : public ThrowingCardSkill {
public:
    float beaconDuration = 0;
    float baseRange = 0;
    float explosionDamage = 0;
    float explosionRange = 0;
    float attractSpeedBonus = 0;

    Beacon() : ThrowingCardSkill({.type = ThrowableItemType::Beacon, .needsWeapon = true}) {}
    void OnRestart() override;

protected:
    void OnInit() override;
    void OnLevelInit(int level) override;
    void OnBreak(const Ref<SkillBehavior>& skillBehavior) override;
    void OnDispose() override;

private:
    void DestroyBeacons();
};

/// One thrown beacon: luring while it lasts, then released and kept hidden in the hand until the skill clears it.
class ThrowableItem_Beacon : public ThrowableItem, public ISkillBehaviorItem, public ITriggerListener {
public:
    Weak<Entity> mesh, meshBase, effectArea, effectExplosion, trail, lightBeamEffect;
    float maxDistance = 30;
    float crossFloorYThreshold = 2;
    Weak<Beacon> skill;
    float range = 0;
    float beaconDuration = 0;
    bool isBeaconActive = false;
    List<Weak<AIBase>> attractedAIs;
    Tween durationTimer;
    float attractSpeedBonus = 0;
    float explosionDamage = 0;
    float explosionRange = 0;

    /// The wave sound of the beacon that landed last.
    static inline BattleStatic<int> beacon_waveHandle{0};

    void Describe(Fields& fields) override;

    ThrowableItemType type() const override { return ThrowableItemType::Beacon; }
    Ref<SkillBehavior> Skill() const override { return skill.Lock(); }
    void Init(const Ref<SkillBehavior>& owner, const List<Ref<Object>>& args) override;
    void Throw(Vec3 initialVelocity) override;
    void OnImpact(Vec3 hitPosition, Vec3 hitNormal) override;
    void OnTriggerEnter(const Ref<Collider>& other) override { Lure(other); }
    void OnTriggerStay(const Ref<Collider>& other) override { Lure(other); }
    /// Where an enemy at `fromPosition` is sent; `outPath` is the way there when it can simply follow one.
    Vec3 GetBeaconCenter(Vec3 fromPosition, const Ref<AIBase>& ai, NavMeshPath& outPath) const;
    void OnBeaconExpire();
    void DoExplosion();
    void ReleaseAllAIs();
    void CleanUp();
    bool IsBeaconActive() const { return isBeaconActive; }
    void OnDispose() override;

protected:
    void OnDestroy() override;

private:
    void Lure(const Ref<Collider>& other);
    void StopWave();
    void BackToHand();

    /// This beacon's own wave sound.
    int waveHandle = 0;
};

}  // namespace game
