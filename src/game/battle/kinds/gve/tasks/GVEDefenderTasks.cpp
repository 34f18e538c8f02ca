// The defence battle's computer defenders: find the monster to shoot, turn to it, draw for their match's time, shoot
// with their own accuracy, reload, and use their skill once it is ready. The trees in trees/gve.yaml arrange them.

#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/ai/actor/control/AnimController.h"
#include "game/ai/actor/control/BehaviorController.h"
#include "game/ai/actor/control/MTasks.h"
#include "game/ai/actor/view/HitParts.h"
#include "game/ai/tasks/TaskBases.h"
#include "game/battle/BattleController.h"
#include "game/battle/kinds/gve/BattleGVEAIController.h"
#include "game/battle/kinds/gve/GVEFightingControllers.h"
#include "game/battle/kinds/gve/GVEMatchSystem.h"
#include "game/battle/kinds/gve/fighters/GVEAIBase.h"
#include "game/battle/kinds/gve/fighters/GVEAIDefender.h"
#include "game/battle/kinds/gve/skills/GVESkillElementBase.h"
#include "game/core/Layer.h"
#include "game/core/events/Events.h"
#include "game/core/util/Parsing.h"
#include "game/data/enums/GVEEnums.h"
#include "game/data/tables/Constant.h"
#include "game/player/arrows/ArrowBase.h"

namespace game::tasks {
namespace {

// Also sets when a hit is dealt: a part 50 units away is struck 0.5 seconds after the shot.
constexpr float kArrowSpeed = 100;
constexpr float kShotRange = 1000;
// Together with the distance below this gives 100 units a second, the same as kArrowSpeed. Change
// them together, or misses will fly at another pace than hits.
constexpr float kMissFlightSeconds = 1;
constexpr float kMissFlightDistance = 100;
constexpr float kArrowBackSeconds = 3;
constexpr float kMissSpreadDegrees = 10;
/// A monster this much more urgent than the target draws the defender away from it.
constexpr int kOutrankedBy = 1000;
// In degrees this is about 0.16: smaller angles count as none, which lets the turning task snap to
// the exact facing.
constexpr float kSameFacing = 0.999999f;
// Wider than the tolerance above, so waiting for the turn can end a little before the facing is
// exact.
constexpr float kFacedDegrees = 0.5f;

/// The angle between two facings, 0 within the tolerance.
float AngleBetween(Quat a, Quat b) {
    // A quaternion and its negative are the same rotation, so the sign of the dot product is
    // dropped.
    const float dot = std::abs(glm::dot(a, b));
    if (dot > kSameFacing) return 0;
    // The dot product is the cosine of half the angle, hence the doubling: 0.7071 gives 45, so the
    // facings are 90 degrees apart. The clamp keeps rounding from leaving the range of acos.
    return glm::degrees(2 * std::acos(Clamp(dot, 0.0f, 1.0f)));
}

// Ignores height, so a body turns but never tips towards a higher or lower target. A target
// straight above or below leaves the facing as it is.
Quat LevelFacing(const Entity& from, const Entity& to) {
    Vec3 way = to.Position() - from.Position();
    way.y = 0;
    return Length(way) > 0 ? LookRotation(Normalized(way)) : from.Rotation();
}

}  // namespace

/// An action of a defender; its countdown ends with it.
class GVEAction : public MAction {
public:
    /// Whether the current target still has a view.
    bool CanSeeGVETarget() const {
        const GVEDefenderFightingController* fight = Fight();
        return fight && fight->CanSeeGVECurrentTarget();
    }

    /// A living monster far more urgent than the current target is on the field.
    bool JudgeHigh() const {
        // Only tells that such a monster exists; picking one is left to the next search. A gap of
        // exactly 1000 is not enough: against a target of priority 500, a monster needs at least
        // 1501.
        const Ref<GVEAIBase> current = Target();
        const Ref<BattleGVEAIController> units = aiController.Lock();
        if (!current || !current->gveAIInfo || !units) return false;
        for (const Ref<AIBase>& ai : units->curAIList) {
            const auto monster = ai.As<GVEAIBase>();
            if (!monster || monster->isDead || !monster->gveAIInfo) continue;
            if (monster->gveAIInfo->priority - current->gveAIInfo->priority > kOutrankedBy) return true;
        }
        return false;
    }

    // Replaces the defender's whole tree. A type other than Attack or Search changes nothing.
    void SwitchGVEBT(GVEBehaviorType type) {
        if (!AiCtrl || !AiCtrl->BehavCtrl) return;
        if (type == GVEBehaviorType::Attack) AiCtrl->BehavCtrl->SwitchBT(BehaviorName::Model_GVE_Defender_Attack_Bow);
        if (type == GVEBehaviorType::Search) AiCtrl->BehavCtrl->SwitchBT(BehaviorName::Model_GVE_Defender_Search_Bow);
    }

protected:
    // Overrides must call this first: Weapon and Play work through gveAIDefender, which is filled
    // in here.
    void OnStart() override {
        gveAIDefender = ActionOwner.Lock().As<GVEAIDefender>();
        aiController = BattleCtrl<BattleGVEAIController>();
    }
    // Without this, an interrupted task's countdown could still refill the weapon or raise the
    // flag later. Overrides must pass the call on.
    void OnEnd() override { countdown.Stop(); }

    GVEDefenderFightingController* Fight() const {
        // Null when the fighting controller is of another kind; Target is then empty too, and the
        // tasks behave as if there were no monster.
        return AiCtrl && AiCtrl->FightingCtrl ? dynamic_cast<GVEDefenderFightingController*>(AiCtrl->FightingCtrl.Get())
                                              : nullptr;
    }
    Ref<GVEAIBase> Target() const { return Fight() ? Fight()->Target().As<GVEAIBase>() : nullptr; }
    bool HasLivingTarget() const {
        const Ref<GVEAIBase> target = Target();
        return target && !target->isDead;
    }
    void ClearTarget() {
        if (GVEDefenderFightingController* fight = Fight()) fight->SetTarget(nullptr);
    }
    Ref<RoleAIWeapon> Weapon() const { return gveAIDefender ? gveAIDefender->aiWeapon : nullptr; }
    // Returns the clip's length, which the attack and the reload use as their countdown; 0 without
    // a defender.
    float Play(RoleAIAnimName name) { return gveAIDefender ? gveAIDefender->PlayRoleAnim(name, 1) : 0; }
    /// Sets `flag` after that many seconds, unless the task ends first.
    void SetFlagAfter(float seconds, std::function<void()> then = {}) {
        // A task has one countdown at a time; starting a new one drops the old.
        countdown.Stop();
        countdown = Delay::Seconds(seconds, {this, [this, then = std::move(then)] {
                                                 // The work runs before the flag is raised, so by the
                                                 // time OnUpdate reports success it is already done.
                                                 if (then) then();
                                                 flag = true;
                                             }});
    }

    Ref<GVEAIDefender> gveAIDefender;
    Weak<BattleGVEAIController> aiController;
    RoutineHandle countdown;
};

/// A condition of a defender.
class GVECondition : public MConditional {
protected:
    Ref<GVEAIDefender> Defender() const { return ConditionalOwner.Lock().As<GVEAIDefender>(); }
    Ref<GVEAIBase> Target() const {
        return AiCtrl && AiCtrl->FightingCtrl ? AiCtrl->FightingCtrl->Target().As<GVEAIBase>() : nullptr;
    }
};

// Finding and facing

/// Chooses the monster to shoot; succeeds while there is none.
class GVE_Defender_Search : public GVEAction {
protected:
    // A hook for searches made in a stance that the idle clip would disturb.
    virtual bool ShowsIdle() const { return true; }

    void OnStart() override {
        GVEAction::OnStart();
        if (ShowsIdle()) Play(RoleAIAnimName::Idle);
        GVEDefenderFightingController* fight = Fight();
        if (!fight) return;
        // The old target is dropped first, so GetTarget chooses with no current target set.
        fight->SetTarget(nullptr);
        fight->SetTarget(fight->GetTarget());
    }
    // A chosen monster gives Failure. In a sequence, the nodes after this one therefore run only
    // when nothing was found.
    TaskStatus OnUpdate() override { return Target() ? TaskStatus::Failure : TaskStatus::Success; }
};
REGISTER_CLASS(GVE_Defender_Search);

// Searches without playing the idle clip, so a defender with its knife drawn keeps its pose.
class GVE_Defender_KnifeSearch : public GVE_Defender_Search {
protected:
    bool ShowsIdle() const override { return false; }
};
REGISTER_CLASS(GVE_Defender_KnifeSearch);

/// Turns on the spot towards the target, walking on the spot while it turns; never succeeds by itself.
class GVE_RotateToTarget : public GVEAction {
public:
    float rotationEpsilon = 0.1f;
    // In degrees per second. The value from the tree holds only if the GVECombat constants have no
    // row; otherwise OnStart replaces it with value9.
    float rotationSpeed = 60;

    void Describe(Fields& fields) override { FIELDS(rotationEpsilon, rotationSpeed); }

protected:
    virtual std::string LegFlag() const { return gveAIDefender ? gveAIDefender->GetLegAnimName() : ""; }

    void OnStart() override {
        GVEAction::OnStart();
        if (const Ref<Constant> row = Constant::Of(ConstantGroup::GVECombat))
            rotationSpeed = Util::ToFloat(row->value9);
    }

    TaskStatus OnUpdate() override {
        if (!HasLivingTarget()) return TaskStatus::Failure;
        // A target that is out of view or outranked is also cleared, so that a new one must be
        // chosen. A dead or absent target only fails the task.
        if (!CanSeeGVETarget() || JudgeHigh()) {
            ClearTarget();
            return TaskStatus::Failure;
        }
        const Ref<Entity> body = ActionOwner ? ActionOwner->view() : nullptr;
        if (!body) return TaskStatus::Failure;
        // The target's view is used without a check here, relying on CanSeeGVETarget having passed
        // above.
        const Quat wanted = LevelFacing(*body, *Target()->view());
        const float angle = AngleBetween(wanted, body->Rotation());
        // With the default epsilon of 0.1 the legs walk for every angle that is not 0, since
        // AngleBetween gives either 0 or about 0.16 and more.
        SetLegs(angle >= rotationEpsilon);
        // Handled apart because the step below divides by the angle.
        if (angle == 0) {
            body->SetRotation(wanted);
        } else {
            // Turns the speed into a share of the remaining angle, so the turn runs at an even
            // pace. At 60 degrees a second, a frame of 0.02 seconds covers 1.2 degrees, which is
            // 0.0133 of a 90 degree turn. The limit of 1 prevents overshooting.
            const float step = Min(1.0f, rotationSpeed * Time::Delta() / angle);
            body->SetRotation(Slerp(body->Rotation(), wanted, step));
        }
        return TaskStatus::Running;
    }

    void OnEnd() override {
        GVEAction::OnEnd();
        // The task may be interrupted in mid-turn, and the defender would otherwise go on walking
        // on the spot.
        SetLegs(false);
    }

    // Looks through hidden children too, so the flag is set even while the model is inactive. An
    // empty flag name leaves the animator alone.
    void SetLegs(bool walking) const {
        const Ref<AITransform> view = ActionOwner ? ActionOwner->aiView.Lock() : nullptr;
        const Ref<Animator> animator = view ? view->entity->GetInChildren<Animator>(Hidden::Include) : nullptr;
        if (animator && !LegFlag().empty()) animator->SetBool(LegFlag(), walking);
    }
};
REGISTER_CLASS(GVE_RotateToTarget);

// The same turn, but with the leg flag of the hand weapon, since the walking clip differs with the
// stance.
class GVE_KnifeRotateToTarget : public GVE_RotateToTarget {
protected:
    std::string LegFlag() const override {
        return gveAIDefender ? gveAIDefender->GetLegAnimName(WeaponType::HandArch) : "";
    }
};
REGISTER_CLASS(GVE_KnifeRotateToTarget);

/// Succeeds once the defender faces its living target.
class GVE_Defender_WaitRotate : public GVEAction {
protected:
    TaskStatus OnUpdate() override {
        const Ref<Entity> body = ActionOwner ? ActionOwner->view() : nullptr;
        if (!body) return TaskStatus::Running;
        const Ref<GVEAIBase> target = Target();
        // Without a living target in view the wanted facing is the zero rotation, so the task then
        // waits for the body to face that way and does not fail.
        const Quat wanted =
            target && !target->isDead && target->view() ? LevelFacing(*body, *target->view()) : FromEuler(Vec3(0));
        return AngleBetween(wanted, body->Rotation()) < kFacedDegrees ? TaskStatus::Success : TaskStatus::Running;
    }
};
REGISTER_CLASS(GVE_Defender_WaitRotate);

// Shooting

/// Draws with the arrow on the bow for the match's drawing time.
class GVE_DrawFull : public GVEAction {
protected:
    void OnStart() override {
        GVEAction::OnStart();
        flag = false;
        if (const Ref<RoleAIWeapon> weapon = Weapon()) weapon->SetArrowBowActive(true);
        Play(RoleAIAnimName::Aim);
        // shootSpeed is used as a time in seconds, so a larger value means a slower draw. Without
        // match data the wait is 0.
        SetFlagAfter(gveAIDefender && gveAIDefender->matchData ? gveAIDefender->matchData->shootSpeed : 0);
    }
    TaskStatus OnUpdate() override { return flag ? TaskStatus::Success : TaskStatus::Running; }
    void OnEnd() override {
        flag = false;
        GVEAction::OnEnd();
    }
};
REGISTER_CLASS(GVE_DrawFull);

/// Looses at the target: whether it hits, and the head or the chest, the monster's and the match's chances decide.
/// A hit is dealt when the arrow arrives.
class GVE_Defender_Attack : public GVEAction {
protected:
    void OnStart() override {
        GVEAction::OnStart();
        flag = false;
        // Started before the weapon is checked, so the task still ends after the clip when there
        // is nothing to shoot with.
        SetFlagAfter(Play(RoleAIAnimName::Attack));
        const Ref<RoleAIWeapon> weapon = Weapon();
        if (!weapon) return;
        // The arrow shown on the bow is hidden before the flying ones are spawned.
        weapon->SetArrowBowActive(false);
        // Without a target no arrow flies, yet OnFire and the event below still follow.
        if (const Ref<GVEAIBase> target = Target()) Shoot(*weapon, target);
        weapon->OnFire();
        Events::Event_GVE_AfterArrowFire.Dispatch(gveAIDefender);
    }

    void Shoot(RoleAIWeapon& weapon, const Ref<GVEAIBase>& target) {
        const Ref<AITransform> view = target->aiView.Lock();
        // gveAIDefender needs no check: Weapon returned a weapon, which it does only when there is
        // a defender.
        const Ref<GVEMatchDefenderInfo> match = gveAIDefender->matchData;
        if (!view || !match) return;
        // Monsters without their own data count as 1, which leaves the match's chance unchanged.
        const float accuracy = target->gveAIInfo && target->gveAIInfo->magickaMonsterData
                                   ? target->gveAIInfo->magickaMonsterData->accuracyRatio
                                   : 1;
        // isHit is a probability, not a yes or no. A monster's 0.8 with a match's 0.5 gives 0.4,
        // so a roll of 0.3 aims true and 0.6 strays.
        const float chance = accuracy * match->isHit;
        const float r1 = Random::Value(), r2 = Random::Value();
        Quat deviation{1, 0, 0, 0};
        Ref<Entity> point = view->ChestPoint.Lock();
        if (r1 < chance) {
            // The second roll counts only after a true aim: with a chance of 0.4 and isHitHead at
            // 0.25, one shot in ten goes for the head.
            if (r2 < match->isHitHead && view->HeadPoint) point = view->HeadPoint.Lock();
        } else {
            // A stray shot still starts from the chest and is turned by up to 10 degrees each way.
            // The ray in Loose has the last word, so a small deviation can still strike a monster.
            deviation = FromEuler(Vec3(Random::Range(-kMissSpreadDegrees, kMissSpreadDegrees),
                                       Random::Range(-kMissSpreadDegrees, kMissSpreadDegrees), 0));
        }
        const Vec3 aim = point ? point->Position() : view->entity->Position();
        const std::optional<List<Vec3>> directions = weapon.GetFireDirector(aim, deviation);
        if (!directions) return;
        // One arrow for each direction; the volley ends early when SpawnArrow has no more to give.
        for (const Vec3& direction : *directions) {
            if (!Loose(weapon, direction)) break;
        }
    }

    /// False when no arrow was left to take.
    bool Loose(RoleAIWeapon& weapon, Vec3 direction) {
        const Ref<ArrowBase> arrow = weapon.SpawnArrow();
        if (!arrow) return false;
        const Vec3 from = arrow->entity->Position();
        // The outcome is settled here, before the arrow moves; the flight that follows only shows
        // it and delays the damage.
        const RaycastHit hit = FirstMonsterPart(from, direction);
        // Freed from the bow, so the defender's further movement does not drag the arrow along.
        arrow->entity->SetParent(nullptr);
        arrow->Fire(gveAIDefender, from, direction, kArrowSpeed, 0);
        arrow->isTarget = true;
        arrow->isFire = false;
        arrow->owner = gveAIDefender;
        // With its colliders off the arrow cannot strike anything on its way, so a hit is not
        // dealt a second time.
        arrow->SetColliderEnable(false, false);
        if (const Ref<Rigidbody> body = arrow->entity->Get<Rigidbody>()) {
            body->useGravity = false;
            body->SetKinematic(false);
        }
        // Each arrow goes back to its pool once, by its flight's end or after three seconds.
        const auto back = std::make_shared<bool>(false);
        const Weak<ArrowBase> shot = arrow;
        // Both the timer and the end of the flight hold a copy of this, so the mark is shared
        // between them. A second return could pull back an arrow that is already in use for
        // another shot.
        const auto giveBack = [shot, back] {
            if (std::exchange(*back, true)) return;
            if (const Ref<ArrowBase> each = shot.Lock()) each->ReturnToStore();
        };
        arrow->Schedule(kArrowBackSeconds, {arrow, giveBack});
        if (hit) {
            const Ref<HumanParticalBase> part = hit.entity->Get<HumanParticalBase>();
            // Held weakly, since the defender may be gone when the arrow lands.
            const Weak<IRole> shooter = Ref<IRole>(gveAIDefender);
            const float seconds = hit.distance / kArrowSpeed;
            arrow->entity->TweenPosition(hit.point, seconds).OnComplete({arrow, [arrow, part, shooter, giveBack] {
                                                                             giveBack();
                                                                             // Asked again on arrival, so no hit is dealt if the
                                                                             // part no longer leads to a monster.
                                                                             const Ref<AIBase> monster =
                                                                                 part ? part->aiBase() : nullptr;
                                                                             if (monster)
                                                                                 HitPipeline::Resolve(Hit::Dealt(
                                                                                     monster, shooter.Lock(),
                                                                                     part->hitMaterial, arrow));
                                                                         }});
        } else {
            arrow->entity->TweenPosition(from + Normalized(direction) * kMissFlightDistance, kMissFlightSeconds)
                .OnComplete({arrow, giveBack});
        }
        return true;
    }

    /// The hit parts of the defenders, the shooter's own among them, are on the same layer: the arrow passes them.
    static RaycastHit FirstMonsterPart(Vec3 from, Vec3 direction) {
        // Takes the first hit, in the order RaycastAll gives them, whose part belongs to a
        // GVEAIBase. Only the ragdoll layer is tested, so walls and ground do not stop an arrow.
        // An empty result makes Loose fly the arrow as a miss.
        for (const RaycastHit& hit :
             Physics::RaycastAll(from, direction, kShotRange, LayerMask::Of({Layer::kRagDoll}), Triggers::Hit)) {
            const Ref<HumanParticalBase> part = hit.entity->Get<HumanParticalBase>();
            if (part && part->aiBase().Is<GVEAIBase>()) return hit;
        }
        return {};
    }

    TaskStatus OnUpdate() override { return flag ? TaskStatus::Success : TaskStatus::Running; }
};
REGISTER_CLASS(GVE_Defender_Attack);

/// Refills the weapon when the reload clip has played.
class GVE_Defender_Reload : public GVEAction {
protected:
    void OnStart() override {
        GVEAction::OnStart();
        flag = false;
        const float length = Play(RoleAIAnimName::Reload);
        const Ref<RoleAIWeapon> weapon = Weapon();
        if (weapon) weapon->OnStartPlayRealodAnim(length);
        const Weak<RoleAIWeapon> refill = weapon;
        // The refill comes only at the clip's end. If the task is interrupted, OnEnd stops the
        // countdown and OnRealod is not called; the weak reference covers a weapon that is gone by
        // then.
        SetFlagAfter(length, [refill] {
            if (const Ref<RoleAIWeapon> each = refill.Lock()) each->OnRealod();
        });
    }
    TaskStatus OnUpdate() override { return flag ? TaskStatus::Success : TaskStatus::Running; }
    void OnEnd() override {
        flag = false;
        GVEAction::OnEnd();
    }
};
REGISTER_CLASS(GVE_Defender_Reload);

// Shows or hides the arrow on the bow, as the tree's activeArrow says.
class GVE_Defender_ActiveArrow : public GVEAction {
public:
    bool activeArrow = false;

    void Describe(Fields& fields) override { FIELDS(activeArrow); }

protected:
    void OnStart() override {
        GVEAction::OnStart();
        if (const Ref<RoleAIWeapon> weapon = Weapon()) weapon->SetArrowBowActive(activeArrow);
    }
};
REGISTER_CLASS(GVE_Defender_ActiveArrow);

/// One knife strike through the knife skill.
class GVE_Defender_KnifeAttack : public GVEAction {
protected:
    void OnStart() override {
        GVEAction::OnStart();
        // For the knife this only starts the slash routine and returns at once; the task does not
        // follow the slash to its end.
        if (const Ref<GVESkillElementBase> skill = gveAIDefender ? gveAIDefender->Skill() : nullptr) skill->AIAttack();
    }
};
REGISTER_CLASS(GVE_Defender_KnifeAttack);

/// Uses the role skill when it is ready and its own test holds; runs while the use lasts.
class GVE_Defender_UseSkill : public GVEAction {
protected:
    void OnStart() override {
        GVEAction::OnStart();
        skill = gveAIDefender ? gveAIDefender->Skill() : nullptr;
        if (skill && skill->NPCJudgeCanUseSkill()) skill->NPCUseSkill();
    }
    // Succeeds at once when the skill was not ready, so the tree moves on. A use already under way
    // also keeps it running, whichever task began it.
    TaskStatus OnUpdate() override { return skill && skill->isUsingSkill ? TaskStatus::Running : TaskStatus::Success; }

    Ref<GVESkillElementBase> skill;
};
REGISTER_CLASS(GVE_Defender_UseSkill);

// Conditions

class GVE_IfNeedReload : public GVECondition {
protected:
    TaskStatus OnUpdate() override {
        const Ref<GVEAIDefender> defender = Defender();
        // A defender without a weapon fails here, so it is not sent to reload.
        return defender && defender->aiWeapon && defender->aiWeapon->NeedReload() ? TaskStatus::Success
                                                                                  : TaskStatus::Failure;
    }
};
REGISTER_CLASS(GVE_IfNeedReload);

/// Succeeds when "it has no living target" is as `result` says.
class GVE_IfNeedSearch : public GVECondition {
public:
    bool result = false;

    void Describe(Fields& fields) override { FIELDS(result); }

protected:
    TaskStatus OnUpdate() override {
        const Ref<GVEAIBase> target = Target();
        const bool none = !target || target->isDead;
        // With result true this succeeds when there is nobody to shoot; with the default false it
        // succeeds while a living target is held.
        return none == result ? TaskStatus::Success : TaskStatus::Failure;
    }
};
REGISTER_CLASS(GVE_IfNeedSearch);

}  // namespace game::tasks
