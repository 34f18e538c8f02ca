#pragma once

#include "engine/scene/Forward.h"
#include "game/Prelude.h"
#include "game/battle/hit/Hit.h"
#include "game/core/BattleStatic.h"
#include "game/skills/SkillBehavior.h"

namespace game {

class ThrowableItem;
class ThrowableItem_Grenade;

ENUM(ThrowableItemType, Grenade, GroundThornTrap, Turret, Beacon, FalconAid);

/// Whatever the player throws along the predicted path.
class IThrowableItem {
public:
    virtual ~IThrowableItem() = default;
    virtual ThrowableItemType type() const = 0;
    virtual float Gravity() const = 0;
    virtual bool IsThrown() const = 0;
    virtual LayerMask CollisionMask() const = 0;
    virtual void OnImpact(Vec3 hitPosition, Vec3 hitNormal) = 0;
    virtual void Throw(Vec3 initialVelocity) = 0;
};

/// A thrown object that belongs to a skill and takes its numbers from it.
class ISkillBehaviorItem {
public:
    virtual ~ISkillBehaviorItem() = default;
    virtual Ref<SkillBehavior> Skill() const = 0;
    virtual void Init(const Ref<SkillBehavior>& skill, const List<Ref<Object>>& args) = 0;
    virtual void OnDispose() = 0;
};

/// A skill that throws through the role's throwing controller: what its preview shows.
class IThrowingSkill {
public:
    virtual ~IThrowingSkill() = default;
    virtual ThrowableItemType ThrownType() const = 0;
    /// The radius of the disc at the path's end.
    virtual float PreviewRadius() const = 0;
    /// A placed object: the path stops only at buildings and the ground, and is not drawn.
    virtual bool PlacesOnGround() const { return false; }
    /// The falcon's set of numbers that the role's controller names, when above 0.
    virtual void TakeFalconProperty(int id) {}
};

/// A disc whose uniform scale is its radius.
class RangeIndicator : public Component {
public:
    float range = 1;

    void Describe(Fields& fields) override { FIELDS(range); }
    void SetRange(float radius);
};

/// One drawn path: its line, the mark where it strikes and the disc of the skill's reach there.
class TrajectoryVisualUnit : public Component {
public:
    Weak<LineRenderer> lineRenderer;
    Weak<Entity> ImpactIndicator;
    Weak<RangeIndicator> rangeIndicator;

    void Describe(Fields& fields) override;
    /// No points, and neither mark nor disc shown.
    void Clear();
};

/// Samples the curve of a throw, cuts it at the first obstacle, keeps it as the path that thrown items follow and
/// draws it.
class TrajectoryPredictor : public Component {
public:
    int maxSteps = 100;
    float timeStep = 0.1f;
    LayerMask layerMask;
    float gravity = -9.81f;
    Ref<Entity> visualUnitPrefab;
    List<Ref<TrajectoryVisualUnit>> visualPool;
    /// Placing a turret or the falcon: paths are computed but not drawn.
    bool isTurretSkill = false;
    LayerMask lastLayer;

    void Describe(Fields& fields) override;

    void SetTurretSkill(bool value);
    void SimulateMultiPath(Vec3 startPos, const List<Vec3>& velocities, float radius);
    void CalculateSinglePath(Vec3 startPos, Vec3 velocity, float radius, const Ref<LineRenderer>& lr,
                             const Ref<Entity>& impact, const Ref<RangeIndicator>& range);
    void EnsurePoolSize(int count);
    void HideAll();
    /// Every line emptied and every mark hidden; the units themselves stay as they are.
    void Clear();

protected:
    void OnCreate() override { lastLayer = layerMask; }
    void OnDisable() override { Clear(); }
};

/// The role's hand for the throwing skills: while one is active it shows where a throw from the hand along the view
/// would land, and on the throw it readies that skill's object and sends it off.
class ThrowingController : public Component {
public:
    Weak<Entity> handPosition;
    Weak<TrajectoryPredictor> predictor;
    int projectileCount = 1;
    float spreadAngle = 30;
    float throwForce = 15;
    float effectRadius = 3;
    Weak<Entity> ElectroShuriken;
    Weak<Entity> skillItemRoot;
    Weak<Entity> ExplosiveArrowItem;
    Weak<ThrowableItem_Grenade> throwableItem_Grenade;
    /// Copied for each throw.
    Ref<Entity> throwableItem_GroundThornTrap;
    /// The one turret carrier, reused.
    Weak<ThrowableItem> throwableItem_Turret;
    /// The marks that stand where a turret or the falcon would be placed.
    Weak<Entity> ThrowableItem_Turret_Fre;
    /// Copied for each throw.
    Ref<Entity> throwableItem_Beacon;
    /// The falcon's drop item.
    Weak<ThrowableItem> throwableItem_FalconAid;
    Weak<Entity> ThrowableItem_FalconAid_Fre;
    int falconBotPropertyId = 0;
    /// Every beacon copy since the last `DestroyAllBeaconItems`.
    List<Weak<ThrowableItem>> _spawnedBeaconItems;
    bool isActive = false;
    Ref<SkillBehavior> skill;

    /// The thorn traps still on the ground.
    static inline BattleStatic<List<Weak<ThrowableItem>>> Traps;
    /// The path computed last; its last point is where the player aims.
    static inline RunStatic<List<Vec3>> pathPoints;

    void Describe(Fields& fields) override;

    void Active(const Ref<SkillBehavior>& activeSkill);
    void UnActive();
    List<Vec3> GetThrowVelocities(int count, float angle) const;
    void PerformMultiThrow(ThrowableItemType type);
    void DestroyAllBeaconItems();
    /// Disposes and destroys every thrown item on the list, from the last to the first, and empties it.
    static void DisposeAll(List<Weak<ThrowableItem>>& items);
    /// Sends the explosive arrow's head home unless it is still on its way and not forced.
    void ResetExplosiveArrowItem(bool isForce);
    /// The point that the last path ends at, if there is one.
    static std::optional<Vec3> AimedPoint();
    /// The player's role's; none outside a battle or without one.
    static Ref<ThrowingController> OfPlayer();
    /// The mark of a placed object of that type; none for a thrown one.
    Ref<Entity> PlacementMark(ThrowableItemType type) const;

protected:
    void OnCreate() override;
    void Update() override;

private:
    void ShowMarkers(bool turret, bool falcon);
};

/// The base of every thrown skill object. It does not fall by physics: it runs along the path that was predicted when
/// it was thrown, at a pace that gravity changes, and lands where it first meets an obstacle or at the path's end.
class ThrowableItem : public Component, public IThrowableItem, public IAttackObject {
public:
    float gravity = -9.81f;
    bool isThrown = false;
    LayerMask collisionMask = LayerMask::Of({0});
    /// Replaces `collisionMask` when not empty.
    LayerMask _collisionMask;

    void Describe(Fields& fields) override;

    float Gravity() const override { return gravity; }
    bool IsThrown() const override { return isThrown; }
    LayerMask CollisionMask() const override { return collisionMask; }
    void Throw(Vec3 initialVelocity) override;
    virtual bool ShouldRotateInFlight() const { return true; }

    /// The path this flight follows: a copy of the shared one as it was at the throw.
    const List<Vec3>& FlightPath() const { return flightPath; }

protected:
    void OnCreate() override;
    /// The hand of the role's throwing controller, if there is one.
    static Ref<Entity> Hand();
    static Ref<ThrowingController> Controller();

private:
    Routine Fly(Vec3 velocity);

    List<Vec3> flightPath;
    RoutineHandle flight;
};

/// The throw that the throwing skills share: a press of the throw button ends the skill, and after the throw's swing
/// the role throws the skill's object.
namespace ThrowSequence {

struct Rules {
    /// What the role throws.
    ThrowableItemType type;
    /// The grenade leaves the hand as the throw begins.
    bool detachGrenade = false;
    /// The thorn trap tells the HUD the throw is over only when the weapon is back.
    bool endWithWeapon = false;
    /// The beacon skips the end of the swing unless the role and its weapon are there.
    bool needsWeapon = false;
};

/// Enter: joins the throw button, puts the weapon away, starts the preview and holds the object up.
void Enter(const Ref<SkillBehavior>& skill);
/// The press: `timer` takes the pending throw.
void OnThrow(const Ref<SkillBehavior>& skill, const Rules& rules, Tween& timer);
/// Ends the preview.
void UnActive();
/// The weapon back in hand, without waiting for the rest of the swing.
void TakeOutWeapon();
/// A placed object, at once: the skill ends, the role places it where the path ends, and the HUD hears the throw
/// begin and end.
void PlaceAtOnce(const Ref<SkillBehavior>& skill, ThrowableItemType type);
/// The mark that stands where an object of that type would be placed: shown or hidden, and kept on the ground where
/// the path ends.
void ShowPlacementMark(ThrowableItemType type, bool show);
void PlacementMarkFollowsAim(ThrowableItemType type);

}  // namespace ThrowSequence

/// A card skill that throws one object from the role's hand: while active it holds the object up and shows the path,
/// and a press of the throw button ends it and throws after the swing. A kind gives its rules, its numbers and what a
/// break leaves alone.
class ThrowingCardSkill : public SkillBehavior, public IThrowingSkill {
public:
    /// The reach of what it throws, after the levels.
    float range = 0;
    /// The pending throw.
    Tween timer1;

    ThrowableItemType ThrownType() const override { return rules.type; }
    float PreviewRadius() const override { return range; }
    bool IsThrown() const override { return true; }
    /// The pending throw ends, the throw button is no longer heard and what was thrown is taken back.
    void OnRestart() override;

protected:
    explicit ThrowingCardSkill(const ThrowSequence::Rules& rules) : rules(rules) {}

    void OnEnter() override;
    void OnExit() override;
    /// As a restart, but the skill keeps its flags.
    void OnDispose() override;
    /// The pending throw ends and the weapon comes back, unless the throw outlasts a break by that skill.
    void OnBreak(const Ref<SkillBehavior>& skillBehavior) override;
    virtual bool OutlastsBreakBy(const Ref<SkillBehavior>& skillBehavior) const { return false; }
    /// Takes back what it threw; nothing for a skill whose object comes back by itself.
    virtual void ClearThrown() {}
    /// The throw button is no longer heard; a pending throw still goes.
    void StopHearingThrows();

private:
    void OnThrow();
    void TakeBack();

    ThrowSequence::Rules rules;
};

}  // namespace game
