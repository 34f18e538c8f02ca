#pragma once

#include "engine/scene/Forward.h"
#include "game/battle/hit/IArrow.h"
#include "game/data/enums/BuffEnums.h"
#include "game/player/weapons/WeaponPartObj.h"

namespace game {

class ArrowSpecialState;
class Weapon;

/// Where arrows come from and go back to.
class IArrowContainer {
public:
    virtual ~IArrowContainer() = default;

    /// Ignores an empty one.
    virtual void ReturnArrow(const Ref<IArrow>& arrow) = 0;
    /// Destroys every arrow that it has made.
    virtual void RemoveAllArrow() = 0;
};

/// The state of an arrow's owner at the moment of the shot.
struct ArrowBuffInfo {
    List<BuffID> buffIDs;
    List<Ref<ArrowSpecialState>> arrowSpecialState;
    /// The arrow's acceleration in flight.
    Vec3 g0{0};

    ArrowBuffInfo() = default;
    ArrowBuffInfo(const Ref<IRole>& owner, float g);
};

/// An arrow, bolt or dart. It waits in a store, flies, lodges where whatever it strikes tells it to, and goes back.
class ArrowBase : public WeaponPartObj, public IArrow, public ITriggerListener {
public:
    /// Added to every hit.
    float PierceDamage = 0;
    float arrowLenght = 0.8f;
    /// What enemies must see to notice a lodged arrow.
    Weak<Entity> ArrowTail;
    Weak<TrailRenderer> trailRender;

    Weak<Weapon> weapon;
    bool isFire = false;
    /// A body part has taken it.
    bool isToBody = false;
    bool isLastFire = false;
    /// Cleared by the first enemy that notices it.
    bool canAttention = true;
    /// Blank until it is fired.
    ArrowBuffInfo buffInfo;

    virtual void Init(const Ref<WeaponPartInfo>& part, const Ref<IArrowContainer>& store, const Ref<Weapon>& shooter);

    /// `g` is the upward acceleration: 0 flies straight.
    void Fire(const Ref<IRole>& shooter, Vec3 from, Vec3 dir, float speed, float g);
    void Fire(Vec3 from, Vec3 dir, float speed, float g) override;
    Vec3 velocity() const override;
    /// For a trigger that the arrow has entered: hands the arrow to the first hit object on its recent path.
    void JudgeRaycastHit();
    void OnAttack(const RaycastHit& hitInfo, const List<Ref<IHitObject>>& hitObjects) override;
    /// Lodges in `parent`; with `isBack`, so that only the head is buried.
    void Insert(Vec3 pos, const Ref<Entity>& parent, const Ref<IHitObject>& hitObj, bool isBack);
    /// Goes back through its store, if it has one.
    void ReturnToStore();
    /// For stores only.
    virtual void ReturnArrow(ObjectPool<ArrowBase>& pool);

    void Freeze();
    void UnFreeze(Vec3 v);
    /// Its own collider strikes things; those below it let enemies see it.
    void SetColliderEnable(bool enable, bool canSee);

    // Look
    /// The models for flight and for the bowstring.
    virtual void ToShot() {}
    virtual void ToBig() {}
    void ShowArrow(bool active) { entity->SetActive(active); }
    virtual void TrailActive(bool active);
    void SetIsDouble(bool value);
    void SetHeadEffect(bool value, bool isCritical = false);
    /// Ends the blinking of a lodged arrow.
    void ResetBBProp();

    void OnTriggerEnter(const Ref<Collider>& other) override;
    void Describe(Fields& fields) override;

protected:
    /// The share of its length by which a lodged arrow's origin stays short of the hit.
    static constexpr float kPullBack = 0.6f;

    void PhysicsUpdate() override;
    void TakeOff(Vec3 from, Vec3 dir);
    virtual Vec3 InsertPos(Vec3 pos, bool isBack);
    virtual Vec3 LodgedScale() const { return {0.7f, 0.7f, 1}; }
    virtual void EndTrail() { TrailActive(false); }
    Ref<Rigidbody> Body() const;

public:
    /// Runs later, unless the arrow has gone back to its store by then.
    void Schedule(float seconds, Completion<> action);

private:
    Routine SettleNextFrame();
    void StartBlinking();

    Weak<Entity> arrowHeadEffect;
    List<RoutineHandle> pending;
};

/// A bow's arrow, with a finer model for the string.
class NormalArrow : public ArrowBase {
public:
    Weak<Entity> shotArrow;
    Weak<Entity> longArrow;

    void ToShot() override { ShowModel(false); }
    void ToBig() override { ShowModel(true); }
    /// Shows or hides the arrow on the string, with its collider.
    void ShowLArrow(bool value);

    void Describe(Fields& fields) override;

private:
    void ShowModel(bool isLong);
};

}  // namespace game
