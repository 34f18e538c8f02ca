#pragma once

#include "engine/physics/Listeners.h"
#include "engine/scene/Forward.h"
#include "game/ai/actor/view/AIGoods.h"
#include "game/ai/actor/weapons/AIWeaponMount.h"
#include "game/level/scene/ObjectView.h"
#include "game/player/IRole.h"

namespace game {

class AIBuffIcons;
class BuffItem3D;
class BuffItem3DManager;
class EffectPlay;
class HumanHead;
class IAttackObject;
class IHitObject;

ENUM(AITransformType, Man, Lady, Dog);

/// The root of an enemy's model: it dresses the body, keeps its pace, flashes on hits and plays its death.
class AITransform : public ObjectView, public IRoleView, public ICollisionListener {
public:
    Weak<AIBase> parent;

    // Set in the model
    AITransformType AiTransformType = AITransformType::Man;

private:
    // Here, in the gap after the type and beside `parent`, since the two are all that the update of each frame reads.
    float lastSpeed = 0;
    /// Since the update began: what the update itself changes is followed at the next one.
    bool woken = false;

public:
    Weak<Entity> HeadPoint, EyePoint, ChestPoint, BodyPoint, Waist;
    Weak<Entity> RightHandPoint, LeftHandPoint, BackPoint, RealBackPoint;
    /// Where a vehicle carries its gun.
    Weak<Entity> WeaponPoint;
    /// How this body carries the weapons of those names, in place of their own mounts. A second mount carries a
    /// second copy.
    OrderedMap<std::string, List<AIWeaponMount>> weaponMounts;
    /// Where the kill shot may lodge.
    List<Weak<Entity>> arrowInsertPoints;
    /// These three default to what is found in the model.
    Weak<Ragdoll> Puppet;
    Weak<HumanHead> humanHead;
    Weak<Renderer> Render;
    /// Further renderers that flash.
    List<Weak<Renderer>> Renders;
    /// In full and in low detail.
    List<Weak<Renderer>> zombieRenders;
    /// The skins that a zombie of this model may wear.
    List<Ref<Material>> mats;
    List<Weak<Entity>> needHideObj;
    Weak<Entity> bow;
    /// The killing hit throws the body up.
    bool DeathBlowFly = false;
    /// The seconds of each half of `FlashLight`.
    float bbTime = 0.3f;
    Weak<BuffItem3DManager> buffItem3D;
    Weak<BuffItem3D> buffItemObj;
    Weak<Entity> buffpt;
    /// The effects of the vulnerability mark.
    Weak<Entity> biaojiStartPrefab, biaojiContinuePrefab, biaojiEndPrefab;

    Weak<Animator> backAnimator;
    Ref<EffectPlay> bloodEffect;
    /// From when the ragdoll takes over until a rebirth.
    bool isStartPuppet = false;

    void Describe(Fields& fields) override;

    Ref<Entity> GetHeadPoint() const override { return HeadPoint; }
    Ref<Entity> GetChestPoint() const override { return ChestPoint; }
    /// This body's own copy; empty without a renderer.
    Ref<Material> material() const;

    /// Called once the actor's controllers exist.
    virtual void Init(const Ref<AIBase>& actor);
    /// Takes up the round of updates again; see `AIBase::WakeView`.
    void Wake() {
        woken = true;
        SetTicking(kUpdate, true);
    }
    /// Wakes every view, as when what every actor's pace is made of changes.
    static void WakeAll();
    /// Destroys the whole model.
    virtual void Destroy();
    /// Only stops the death routine, for a model that will be used again.
    virtual void Remove() { deathRoutine.Stop(); }

    void RotateTarget(const Ref<AIBase>& target);
    /// At the origin of the new parent.
    void SetParent(const Ref<Entity>& newParent);
    void HideObj();
    void SwitchRender(bool isLod);

    void Hurt() { SplashWhite(1, 0.2f, 0.05f); }
    void SplashWhite(float endValue, float duration, float delay);
    void FlashLight();

    // Death, in AITransformDeath.cpp

    virtual void Die(const Ref<IHitObject>& hitPartcal, const Ref<IAttackObject>& attacker, Vec3 velocity,
                     float dieAnimTime);
    /// Blows the body away from the attacker.
    void ZombieBeDead(const Ref<IAttackObject>& attacker);
    virtual void Rebirth();
    void ResetPuppetMaster(bool isDead);
    /// Freezes the ragdoll and lets arrows pass.
    void FreeAiPuppet();
    /// Falls, and explodes on whatever it meets first.
    virtual void DropCrash();

protected:
    void OnCreate() override;
    void OnEnable() override { SwitchRender(true); }
    void OnDisable() override { glow.Kill(); }
    void OnCollisionEnter(const Collision& collision) override;

    /// The death routine: from the death animation to the ragdoll, the stain and `AfterDie`.
    virtual Routine Wait(Ref<IHitObject> hitPartcal, Vec3 velocity, float dieAnimTime);
    virtual void AfterDie();

private:
    void Update() override;
    /// Whether an update would do nothing until the actor wakes the view: no buffs to run, nothing that moves the
    /// pace from frame to frame, no walk to a beacon.
    bool Settled() const;
    void KeepPace();
    void WalkToBeacon();
    void SetWhite(float value);

    // Dressing, in AITransformDress.cpp
    void Dress();
    void LoadAccessory(PartType part, const std::string& name, const std::string& color);
    void Wear(const Ref<AIGoods>& model, PartType part, const Color& color);
    void AnimateBackAccessory(const Ref<AIGoods>& accessory, const Color& color);
    void LoadSkin(const std::string& name);
    Ref<Entity> MountOf(PartType part) const;

    void ShedMarkings();
    void GoLimp();
    Routine Collapse();
    Routine ZombieDie(Vec3 origin);
    void StainGround(Vec3 under);

    Ref<AIBuffIcons> buffIcons;
    /// The back accessory as it looks on a corpse.
    Weak<Entity> BackAcc;
    RoutineHandle deathRoutine;
    Tween whiteFlash;
    Tween glow;
    Weak<Rigidbody> crashBody;
    bool canCollisionEnter = false;
};

/// The view of a drone, which its actor brings down in its own way.
class UAVTransform : public AITransform {
public:
    void Die(const Ref<IHitObject>&, const Ref<IAttackObject>&, Vec3, float) override {}
};

/// The view of a vehicle, with its seats.
class VehicleTransform : public AITransform {
public:
    /// The driver's seat and the one beside it.
    Weak<Entity> ZJS, FJS;
    List<Weak<Entity>> LoadNpcPoints;

    void Describe(Fields& fields) override;
    /// Empty when there is no such seat.
    Ref<Entity> GetNpcPoint(int index) const;
};

class MilitaryTruckTransform : public VehicleTransform {
public:
    Weak<Entity> normalTruck, destroyedTruck;

    void Describe(Fields& fields) override;
};

}  // namespace game
