#pragma once

#include "engine/navigation/NavMesh.h"
#include "engine/physics/Physics.h"
#include "game/ai/actor/AIInfo.h"
#include "game/ai/actor/AIState.h"
#include "game/data/enums/CombatEnums.h"
#include "game/player/IRole.h"
#include "game/skills/status/IBuffReceiver.h"

namespace game {

class AIModelPool;
class AITransform;
class AIWeapon;
class AiController;
class ArrowBase;
class FightingController;
class IAttackObject;
class IHitObject;
class KillWayInfo;
class VehicleBase;

/// A computer-controlled actor of a battle: an enemy, civilian, vehicle, boss or bot. The battle owns it; it owns its
/// spawn record, and its view and controllers from when they have loaded until it is destroyed.
///
/// A kind inherits the constructor, does its own set-up in `Construct` and registers with `REGISTER_AI`
/// (docs/adding-an-enemy.md).
class AIBase : public Object, public IRole, public IBuffReceiver {
public:
    // What the hooks of every frame read comes first, from here to the trees' flags, so that it takes two lines of
    // memory and not one here and one there among the rest: a crowd's frame reads them for every actor.
    const Ref<AIInfo> AiInfo;
    /// Both are empty until the view has loaded.
    Weak<AITransform> aiView;
    /// Whoever changes it calls `NoteTargetChanged`.
    Ref<AiController> AiCtrl;

private:
    friend class IAttacker;
    // Copies, which the trees' tasks read at every tick: here they share a line with the controllers, where the chain
    // through the hub and the fighting controller, or the weapon's field past all of a kind's own, takes lines of its
    // own. A copy of a weak reference shares the original's cell, so it goes when the original goes.
    Weak<IBiology> target_;
    Weak<AIWeapon> weapon_;

public:
    AIState state = AIState::Relax;
    AICurrentState aICurrentState = AICurrentState::Idle;

    /// Joined through `AddSlowDown`, which wakes the view.
    List<SpeedObj> speedObjs;
    float animScaleFromBeacon = 0;
    bool isMoveToBeacon = false;
    bool isFreeze = false;
    bool isFreezeOnLastArrow = false;
    /// Whether `BuffManager` holds any effect, which the view updates at every frame.
    bool carriesBuffs = false;

    // Read and set by the trees
    bool canHear = true;
    bool canSee = true;
    bool reciveAttackOrder = true;
    bool ignoreOtherFire = false;
    bool playedWarnAudio = false;

    bool isDriver = false;
    bool isPassenger = false;

    Weak<Entity> thisParenTransform;

    /// Raised in this order when the view has loaded.
    Chain<> LoadViewComplete;
    Chain<> OnLoadViewComplete;
    Chain<Ref<AITransform>> OnLoadTransComplete;
    Chain<> OnHurt;
    /// With the velocity of the killing hit.
    Chain<Vec3> OnDie;

    /// The hit points when the view loaded.
    float MaxHp = 0;
    /// The hit points that will be left when every shot already fired has landed.
    float preHP = 0;
    bool isPreDead = false;
    bool BeHeadShot = false;
    bool IsMarkLastArrow = false;
    bool ignoreDeadAnim = false;
    /// The death clips to choose from, by the part that the killing hit struck.
    List<std::string> chestList = {"Death_chest01", "Death_chest02", "Death_chest03", "Death_chest05"};
    List<std::string> armLList = {"Death_armL02"};
    List<std::string> armRList = {"Death_armR01", "Death_armR02"};
    List<std::string> headList = {"Death_head02", "Death_head04", "Death_head05"};
    List<std::string> legLList = {"Death_legL01"};
    List<std::string> legRList = {"Death_legR01"};
    std::string dieAnimName;
    List<Ref<KillWayInfo>> BeKilledWays;
    Weak<IAttackObject> killer;
    Weak<AIBase> killerAI;
    /// Dropped items and stains, which go when the body is removed.
    List<Weak<Entity>> deathObjs;

    Weak<VehicleBase> vehicle;

    static constexpr float kBeaconReach = 0.25f;
    Vec3 beaconPoint;
    NavMeshPath beaconPreCalculatedPath;

    // Kept here by traps and status effects
    /// 1 while a thorn trap holds the actor.
    int count1 = 0;
    /// Layers of bleeding.
    int count2 = 0;
    bool isBleed = false;
    /// The effects shown for: electromagnetic slowing, paralysis, ice slowing, bleeding.
    Weak<Entity> go1, go2, go4, blood;
    float VulnerabilityMarkDamage = 0;
    OrderedMap<std::string, float> propertyModifiers;

    AIBase(Ref<AIInfo> aiInfo, const Ref<Entity>& parent);

    int ID() const override { return AiInfo->ID; }
    std::string Name() const override;
    Ref<Entity> view() const override;
    Ref<IRoleView> roleView() override;
    /// The entity at an index of the view's hide list, or none where the view or the entry is missing.
    Ref<Entity> Mark(int index) const;
    /// Shows or hides an entity of the hide list; one that the view lacks is left out.
    void ShowMark(int index, bool shown) const;
    bool IsKind(AISubType kind) const { return AiInfo->subType == kind; }
    bool IsPVPBot() const { return IsKind(AISubType::PVPAttacker); }
    /// False before the view has loaded, and again some seconds after death.
    bool HasCtrls() const;
    bool CanAct() const { return !isDead && aiView && HasCtrls(); }
    /// Whether it stands in a stance that turns arrows away.
    bool IsDefending() const;
    /// What it is fighting, if anything: its fighting controller's target.
    Ref<IBiology> Target() const { return target_; }
    /// Takes the target afresh from the controllers, after any change of the hub, of its fighting controller or of
    /// that controller's target.
    void NoteTargetChanged();
    /// An attacker's weapon, empty for anybody else.
    Ref<AIWeapon> Weapon() const { return weapon_; }

    // What a kind answers for itself

    virtual bool isZombie() const { return false; }
    /// True skips the whole hurt reaction: for a kind that never flinches, or not just now.
    virtual bool ignoreHitAnim() const { return false; }
    virtual bool KeepsThinkingWhenHurt() const { return IsKind(AISubType::WangYue); }
    /// True lets the player's arrows pass, for a bot of the player's own camp.
    virtual bool IsPlayersTeammate() const { return false; }
    virtual bool HaveLastArrow() const { return true; }
    virtual float getDamage() const { return 0; }
    virtual BehaviorName GetAttackBehaviorName() const { return BehaviorName::None; }
    /// Nothing leaves the choice to the animation controller; an empty name plays no clip.
    virtual std::optional<std::string> GetHurtAnim(HitMaterial part) { return {}; }
    /// Empty for a kind that does not fight.
    virtual Ref<FightingController> CreateFightingController() { return nullptr; }
    /// Reacts to an event of the level's props.
    virtual void DoAction(const std::string& id, const List<std::string>& args) {}

    // Life cycle, in AIBase.cpp

    /// The view arrives inside the call if its model has been loaded before, else some frames later.
    virtual void LoadView();
    virtual void UnloadView();
    /// Hides the view and drops the controllers.
    virtual void Destroy();
    void Dispose() override;
    void DisappearDelay(float seconds);
    /// Also removes the `deathObjs`.
    void DestroyDelay(float seconds);
    /// Gets off its vehicle.
    virtual void UnLoadSelf();

    virtual void ChangeStation(AIState station);
    const Ref<IAIState>& GetAIState() const { return m_state; }
    void SetState(Ref<IAIState> scripted);
    using IBuffReceiver::SetState;
    void Blind() { canHear = canSee = false; }

    /// Advances the status effects, if it carries any.
    void UpdateBuff();
    void OnBuffsChanged(bool carriesAny) override { carriesBuffs = carriesAny; }
    /// Has the view take up its round of updates again, which it leaves while there is nothing to follow: called
    /// whenever a buff joins or anything that the pace is made of changes (death, the controllers, the gait, the
    /// record's speeds, a slow-down, a beacon).
    void WakeView() const;
    void OnBuffAdded() override { WakeView(); }
    void ModifyProperty(const std::string& propertyName, float value, bool isPercentage) override;
    void RestoreProperty(const std::string& propertyName, float value, bool isPercentage) override;

    // Health, in AIBaseHealth.cpp

    void InitBirthProperty() override;
    void ChangeHp(float value) override;
    void AddHp(int value) override;
    virtual bool CanBeAttackedByPlayer() const;
    /// 1, or less when the player's weapon is too weak for the mission.
    virtual float GetPartDamage(HitMaterial part) const;
    /// What an arrow on that part would cost, priced by the actor's hit stages: 0 when a guard turns it away.
    float GetHurtDamage(HitMaterial part, const Ref<IArrow>& arrow);
    /// Counts a shot that has just been fired; true when it will kill. A shot that the actor's guard turns away is
    /// foreseen to do nothing, and counts for nothing.
    virtual bool PreChangeHp(HitMaterial part, const Ref<ArrowBase>& arrow);
    static float CheckDoubleDamage(float value, const Ref<IArrow>& arrow);
    /// What a shot just fired at that part will cost, as the prediction counts it: nothing when the player may not
    /// attack the actor or its guard turns the shot away.
    std::optional<float> PriceShot(HitMaterial part, const Ref<ArrowBase>& arrow);

    /// Both pass the actor's hit stages; a kind changes what they do by overriding the stage operations below.
    void Hurt(const Ref<IRole>& attackRole, const Ref<IHitObject>& hitPartcal, const Ref<IAttackObject>& arrow,
              Vec3 velocity, const RaycastHit& hitInfo = {});
    void Hurt(float value, const Ref<IHitObject>& hitPartcal = {}, const Ref<IAttackObject>& attacker = {},
              Vec3 velocity = {}, const RaycastHit& hitInfo = {});
    /// Flinches without damage.
    virtual void HurtOnCripple(const Ref<IHitObject>& hitPartcal);

    virtual void PlayHurtBloodEffect(Vec3 point, Vec3 euler);
    /// For a hit on armour.
    virtual void PlayHurtShieldEffect(Vec3 point, Vec3 euler) { PlayHurtBloodEffect(point, euler); }
    /// The stain under the body.
    virtual void PlayBloodEffect(Vec3 point);

    /// Hurts every two seconds for as long as `isBleed` stays set.
    void Bleed(float damage, const Ref<IAttackObject>& skill);
    void StopBleed();
    void AddBloodLayer(int layers) { count2 += layers; }
    void ShowVulnerabilityMark(bool show, float damage);
    void StopVulnerabilityMarkEffects();
    /// Makes the effect from the prefab at `path` if there is none yet.
    static void ReplayEffect(Weak<Entity>& effect, std::string_view path, const Ref<Entity>& parent);

    // Death, in AIBaseDeath.cpp

    void BeDead() { BeDead(nullptr, nullptr, {}); }
    virtual void BeDead(const Ref<IHitObject>& hitPartcal, const Ref<IAttackObject>& attacker, Vec3 velocity);
    /// Run by the controllers, before they stop.
    virtual void OnBeforeDie() {}
    virtual bool IgnorePuppetDead() const;
    static HitMaterial GetRandomHitMaterial();

    // Freezes, speed, lures and greetings, in AIBaseControl.cpp

    virtual void Freeze(bool isPauseAnim);
    virtual void FreezePVP();
    virtual void UnFreeze();
    virtual void FreezeOnLastArrow();
    virtual void UnFreezeOnAfterLastArrow();

    struct Pace {
        float speed = 0;
        float animScale = 1;
    };
    /// From the animation that plays and everything that slows or hurries the actor.
    Pace GetSpeed() const;
    void AddSlowDown(SpeedObj slowDown);
    void RemoveSlowDownSoure(SlowDownSoure soure);

    /// A zombie runs to the beacon; anybody else hears a bang there.
    virtual void EnterBeacon(Vec3 beacon, float attractSpeedBonus, const NavMeshPath& preCalculatedPath = {});
    virtual void ExitBeacon(Vec3 position);
    void MoveToBeacon();

    /// Somebody in view whom this kind greets.
    virtual Ref<AIBase> IsSeeSpecialAI() { return nullptr; }
    /// Whether this kind greets anybody, so that the others need not look each frame.
    virtual bool GreetsSpecialAI() const { return false; }
    void DoSendInteract(const Ref<AIBase>& target) { StartRoutine(DoSendInteractCor(target)); }
    void DoResponseInteract(const Ref<AIBase>& sender, AIEventName eventName);
    /// Within arm's reach and in front.
    bool IsTargetInView(const Ref<AIBase>& target) const;
    static bool HasBarrier(const Ref<Entity>& from, const Ref<Entity>& target);

protected:
    /// An override calls this first.
    void Construct() override;
    /// The common set-up of a view that has loaded: an override calls this first. `model` is empty when it is missing.
    virtual void OnLoadGameObject(const Ref<AITransform>& model);
    /// What a view's arrival does: the common set-up, to which the kinds of monsters, animals and vehicles add their
    /// own. An override calls this first, unless it sets the view up in its own way.
    virtual void OnViewObjectLoaded(const Ref<AITransform>& model) { OnLoadGameObject(model); }
    /// Keeps `model` for the next actor of this one's model, unless one is kept already.
    void RememberView(const Ref<AITransform>& model) const;
    /// Puts up the view of a kind whose views are handed on: one from the pool of its model in `pools` where there
    /// is one, else a new one, with a pool for the model's next actors; then its controllers. Tells the pool that
    /// gave the view, if one did. `pools` may be null: the view is then new and no pool is made.
    Ref<AIModelPool> PutUpPooledView(const Ref<AITransform>& model, OrderedMap<AIModelID, Ref<AIModelPool>>* pools);

    // The actor's own hit stages, in the order they run.
    /// The part factor, doubled for a double arrow. A kind may settle the damage here.
    virtual void PriceByPart(Hit& hit);
    /// What the arrow carries and the player's skills add.
    void AddArrowBonuses(Hit& hit);
    /// Stops a hit that the actor fends off. It runs when a shot is priced too: it decides here, and puts what the
    /// fending does (a sound, an event, a dodge) into `hit.Then`.
    virtual void GuardAgainst(Hit& hit) {}
    /// Marks a head shot and shows the hit; stops it on the dead.
    virtual void ShowHit(Hit& hit);
    /// Sounds the hit, takes the damage off and starts the hurt reaction.
    void Suffer(Hit& hit);
    /// The flinch that a hit sets off; a kind that flinches less often decides here.
    virtual void ReactToHurt(HitMaterial material);
    virtual void AnnounceHurt(Hit& hit);
    void DieIfSpent(Hit& hit);
    /// 1, or `kWeakDamage` when the player's weapon falls short of `required` by more than the share `tolerance`.
    static float WeaponDamageAgainst(float required, float tolerance);
    static constexpr float kWeakDamage = 0.65f;
    static constexpr float kHeadShotTolerance = 0.1f;

    virtual void OnPrepareDeathEarly() {}
    /// True dies with neither an animation nor a ragdoll.
    virtual bool HasStiffBody() const { return isDriver || ignoreDeadAnim; }
    virtual bool CurrentAnimIgnoreDieAnim() const;
    /// Returns the animation's length, or 0 for none.
    virtual float PlayDieAnim(HitMaterial part);
    virtual float GetDelayDispatchEventAiDeadSeconds(float dieAnimTime) const { return 0; }
    /// Hands the body over to the view.
    void PuppetDead(const Ref<IHitObject>& hitPartcal, const Ref<IAttackObject>& attacker, Vec3 velocity,
                    float dieAnimTime);
    /// What every fall begins with: the marks go, the death callbacks run and whatever is held or carried flies off
    /// with the blow. False without a view.
    bool LetGoOfBody(Vec3 velocity);
    /// The last step of a death: what becomes of the body. The ragdoll, unless a kind does otherwise.
    virtual void LayBody(const Ref<IHitObject>& hitPartcal, const Ref<IAttackObject>& attacker, Vec3 velocity,
                         float dieAnimTime) {
        PuppetDead(hitPartcal, attacker, velocity, dieAnimTime);
    }
    virtual void ThrowHandObj(Vec3 dir);

    virtual Routine DoSendInteractCor(Ref<AIBase> target);
    virtual Routine DoResponseInteractCor(Ref<AIBase> sender, AIEventName eventName);
    virtual std::string GetSenderEventName(const Ref<AIBase>& target) const;
    virtual std::string GetReciverEventName(const Ref<AIBase>& sender, AIEventName eventName) const;
    /// Ends early when the actor can no longer act.
    Routine StopAndFace(Ref<AIBase> other);

    /// The actor's stages below join its hit pipeline; a kind that takes its hits by rules of its own joins those.
    virtual void JoinHitStages();

private:
    void InitHP();
    bool IsHuntedBoss() const;
    Routine BleedOn(float damage, Ref<IAttackObject> skill);
    void SoundDeath() const;
    void AnnounceDeath(const Ref<IHitObject>& hitPartcal, float delay);
    void RewardKill(const Ref<IHitObject>& hitPartcal, const Ref<IAttackObject>& attacker);
    void DropHeldItem(const Ref<Entity>& hand, Vec3 dir);
    void ReleaseControllers();
    void PauseFightAndGreetings();
    void ShowFaint();
    void RemoveBody();
    void SetOffOnFoot();
    Routine TurnTo(Quat facing);
    Routine TurnBackAndCarryOn(Quat facing);

    Ref<IAIState> m_state;
    /// By this a view that arrives after the actor was removed is told from one that is awaited.
    int loadsBegun = 0;
    bool hasFallen = false;
    RoutineHandle bleeding;
    /// The effects shown for a tick of bleeding and for a lure.
    Weak<Entity> go3, go6;
};

/// An actor that is no flesh (a target, a figure, a rock, a truck): it sheds no blood, and no shot at it is foreseen to
/// kill it.
template <class Kind>
class Bloodless : public Kind {
public:
    using Kind::Kind;

    bool PreChangeHp(HitMaterial part, const Ref<ArrowBase>& arrow) override { return false; }
    void PlayHurtBloodEffect(Vec3 point, Vec3 euler) override {}
    void PlayBloodEffect(Vec3 point) override {}
};

/// The kinds of actor, by the names of `AISubType`, ignoring case.
namespace AIKinds {

using Factory = Ref<AIBase> (*)(const Ref<AIInfo>& info, const Ref<Entity>& parent);

bool Register(std::string_view name, Factory factory);
/// Null for a kind that has no class.
Factory Find(AISubType kind);

template <class T>
Ref<AIBase> Make(const Ref<AIInfo>& info, const Ref<Entity>& parent) {
    return New<T>(info, parent);
}

}  // namespace AIKinds
}  // namespace game

/// Lets spawn records create the class. Goes in its .cpp file.
#define REGISTER_AI(Class) AT_STARTUP(::game::AIKinds::Register(#Class, &::game::AIKinds::Make<Class>))
