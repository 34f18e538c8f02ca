/*
 * Sends out eagles that hunt by themselves. OnInit and the level steps work out the final values,
 * and OnEnter copies them into a new EagleUnit, so a later change does not reach an eagle already
 * in the air. Each frame the unit picks its prey and gives FlyAgent a goal, and the agent does the
 * steering and moving. In reach, Attack starts a timer that ends in Strike, where damage, extra
 * life and gold are settled. The skill lists its eagles until they despawn or it destroys them
 * itself.
 */
#include "game/skills/cards/EagleStrike.h"

#include "engine/animation/Animator.h"
#include "engine/animation/particles/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "game/ai/actor/AIBase.h"
#include "game/ai/actor/control/AiController.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/battle/BattleController.h"
#include "game/battle/aspects/BattleValueCtrl.h"
#include "game/campaign/ChapterController.h"
#include "game/campaign/modes/land/LandMode.h"
#include "game/core/Layer.h"
#include "game/core/events/Events.h"
#include "game/core/util/Parsing.h"
#include "game/data/tables/Constant.h"
#include "game/data/tables/SkillTables.h"
#include "game/player/Role.h"
#include "game/skills/cards/CardSkill.h"

namespace game {
namespace {

constexpr std::string_view kTemplate = "RoleSkill/EagleUnit";
constexpr float kStrikeReach = 2;
constexpr float kStrikeSeconds = 1.2f;
constexpr float kStrikeTurn = 10;
constexpr float kRemoveAfter = 1;
// Holds for fixed points only; an agent that follows an entity never counts as arrived.
constexpr float kArrived = 0.5f;

}  // namespace

void EagleStrike::OnInit() {
    const List<std::string> args = CardSkill::Args(*this);
    float* const values[] = {&baseDamage, &baseMoveSpeed, &baseAttackSpeed, &baseDropRate, &baseDurationVal};
    // A short row leaves the remaining values untouched. The damage is read as a whole number, so
    // "30.5" would give 0, not 30.
    for (int index = 0; index < 5 && args.HasIndex(index); ++index) {
        *values[index] = index == 0 ? static_cast<float>(Util::ToInt(args[index])) : Util::ToFloat(args[index]);
    }
    // The final values start again from the base ones, so the additions of the level steps do not
    // pile up when this runs again.
    finalDamage = baseDamage;
    finalMoveSpeed = baseMoveSpeed;
    finalAttackSpeed = baseAttackSpeed;
    finalDropRate = baseDropRate;
    finalDuration = baseDurationVal;
    killAddDuration = 0;
    CardSkill::Log(*this, "damage duration", finalDamage, finalDuration);
    if (!eagleTemplate) eagleTemplate = Assets::Load<Entity>(std::string(kTemplate));
}

void EagleStrike::OnLevelInit(int level) {
    const float p0 = CardSkill::Param(*this, level);
    switch (level) {
        case 0: return CardSkill::ShortenCD(*this, p0 * GetLevel());
        // The step is a share of the base speed: with base 4 and a step of 0.25 the eagle gains 1
        // and flies at 5.
        case 5: return CardSkill::Change(*this, "finalMoveSpeed", finalMoveSpeed, finalMoveSpeed + p0 * baseMoveSpeed);
        case 10:
        case 20: return CardSkill::Change(*this, "finalDuration", finalDuration, finalDuration + p0);
        case 15: killAddDuration = p0; return CardSkill::Log(*this, "killAddDuration", 0, killAddDuration);
        case 25:
            return CardSkill::Change(*this, "finalDamage", finalDamage,
                                     finalDamage + static_cast<float>(static_cast<int>(p0)));
        // A fixed factor, whatever the step's row says; Strike multiplies the gold chance by it.
        case 30: finalDropRate = 2; return CardSkill::Log(*this, "finalDropRate", 1, finalDropRate);
        default: return;
    }
}

void EagleStrike::OnEnter() {
    const Ref<Role> role = CardSkill::Player();
    if (!eagleTemplate) return Log::Error("The eagle strike has no eagle at {}", kTemplate);
    if (!role) return;
    const Ref<Entity> view = role->entity;
    const Vec3 at = view->Position() + view->Right() * 2.0f + Vec3(0, 2, 0);
    const Ref<Entity> made = Instantiate(eagleTemplate, BattleController::Instance().effectTransform);
    made->SetPose(at, view->Rotation());
    const Ref<EagleUnit> eagle = made->Get<EagleUnit>();
    if (!eagle) return Log::Error("The eagle strike's eagle has no EagleUnit");
    eagle->eagleStrike = this;
    // Must come before the eagle's first Update: lifeTimer is 0 until Init sets it, and Update
    // would despawn the eagle at once.
    eagle->Init(finalDamage, finalMoveSpeed, finalAttackSpeed, finalDuration, finalDropRate, 1, GetLevel() > 0,
                killAddDuration);
    currentEagles.Add(eagle);
}

void EagleStrike::DestroyEagles() {
    for (int index = currentEagles.Count() - 1; index >= 0; --index) {
        // The entity is destroyed without Despawn, so there is no end effect and no OnDespawn
        // call, and Remove does not change the list during the loop. The unit's OnDestroy kills a
        // pending strike.
        if (currentEagles[index] && currentEagles[index]->entity) currentEagles[index]->entity->Destroy();
    }
    currentEagles.Clear();
}

void EagleStrike::OnRestart() {
    SkillBehavior::OnRestart();
    DestroyEagles();
}

// The flight

void FlyAgent::SetTarget(const Ref<Entity>& goal) {
    target = goal;
    // The flag is kept beside the weak target so that Update can tell a goal that has vanished,
    // where it holds still, from a flight to a fixed point.
    hasTargetTransform = true;
}

void FlyAgent::SetTargetPos(Vec3 point) {
    targetPos = point;
    target = nullptr;
    hasTargetTransform = false;
}

// Leaves targetPos as it was, and Update then steers for that point. To hover, set the point to
// the present position first, as EagleUnit does before it attacks.
void FlyAgent::Stop() {
    target = nullptr;
    hasTargetTransform = false;
    currentVelocity = Vec3(0);
}

// Looks avoidanceRadius ahead and, if the way is blocked, tries eight other directions and takes
// the free one closest to the wanted one. In level flight a diagonal scores about 0.71 and a pure
// sidestep 0, so diagonals win. With nothing free the wanted direction is kept.
Vec3 FlyAgent::AvoidObstacles(Vec3 desired) const {
    const Vec3 from = entity->Position();
    const auto isFree = [&](Vec3 dir) {
        return !Physics::Raycast(from, dir, avoidanceRadius, obstacleMask, Triggers::Ignore);
    };
    if (isFree(desired)) return desired;
    Vec3 right = Cross(desired, Vec3(0, 1, 0));
    // Straight up or down the cross product vanishes, so the x axis serves as the side direction.
    if (Dot(right, right) < 1e-10f) right = Vec3(1, 0, 0);
    const Vec3 up = Cross(right, desired);
    const Vec3 candidates[] = {Normalized(desired + right),
                               Normalized(desired - right),
                               Normalized(desired + up),
                               Normalized(desired - up),
                               right,
                               -right,
                               up,
                               -up};
    std::optional<Vec3> best;
    float bestScore = 0;
    for (const Vec3& candidate : candidates) {
        if (!isFree(candidate)) continue;
        const float score = Dot(candidate, desired);
        // The test for no best yet matters: a sidestep scores 0, which would not beat the starting
        // score. On a tie the earlier candidate stays.
        if (!best || score > bestScore) {
            best = candidate;
            bestScore = score;
        }
    }
    return best.value_or(desired);
}

void FlyAgent::Update() {
    Vec3 goal;
    if (hasTargetTransform) {
        if (!target) return;
        goal = target->Position();
    } else {
        if (Distance(entity->Position(), targetPos) <= kArrived) return;
        goal = targetPos;
    }
    const Vec3 desired = Normalized(goal - entity->Position());
    const Vec3 dir = AvoidObstacles(desired);
    if (Dot(dir, dir) >= 1e-10f) {
        // Turns by a share of the remaining angle: turnSpeed 5 at 0.02 seconds a frame closes a
        // tenth of it.
        entity->SetRotation(Slerp(entity->Rotation(), LookRotation(dir), turnSpeed * Time::Delta()));
    }
    // Moves along the facing, not along `dir`, so the eagle flies a curve while it is still
    // turning.
    entity->SetPosition(entity->Position() + entity->Forward() * (speed * Time::Delta()));
}

// The eagle

void EagleUnit::Init(float dmg, float mvSpd, float atkSpd, float dur, float dropRate, float animSpeed, bool isGetGold,
                     float addDuration) {
    damage = dmg;
    moveSpeed = mvSpd;
    attackSpeed = atkSpd;
    duration = dur;
    dropRateMultiplier = dropRate;
    isLevel15 = isGetGold;
    addD = addDuration;
    if (!flyAgent) flyAgent = entity->Get<FlyAgent>();
    if (flyAgent) {
        // The agent has its own copy of the speed; changing moveSpeed later alters only what
        // velocity() reports.
        flyAgent->speed = moveSpeed;
        flyAgent->obstacleMask = LayerMask::Of({Layer::kBuilding});
    }
    if (!animator) animator = entity->GetInChildren<Animator>();
    if (animator) animator->speed = animSpeed;
    isRecycling = isAttacking = false;
    // At 0 the first attack starts as soon as the prey is in reach, without a wait.
    attackTimer = 0;
    lifeTimer = duration;
    FindTarget();
}

Vec3 EagleUnit::velocity() const { return entity->Forward() * moveSpeed; }

// Takes the nearest living hostile whose view is active. With none the target becomes empty, and
// Update searches again each frame.
void EagleUnit::FindTarget() {
    Ref<AIBase> nearest;
    float best = 0;
    for (const Ref<AIBase>& ai : CardSkill::Enemies()) {
        if (!CardSkill::IsHostile(ai) || !ai->view() || !ai->view()->IsActive()) continue;
        const float distance = Distance(ai->view()->Position(), entity->Position());
        if (!nearest || distance < best) {
            nearest = ai;
            best = distance;
        }
    }
    target = nearest;
}

void EagleUnit::Update() {
    if (isRecycling) return;
    // Life also runs down during an attack, and if it ends there, Despawn cancels the strike.
    lifeTimer -= Time::Delta();
    if (lifeTimer <= 0) return Despawn();
    if (isAttacking) {
        if (flyAgent) flyAgent->Stop();
        return;
    }
    if (!target || target->isDead) FindTarget();
    const Ref<AIBase> prey = target.Lock();
    if (!prey || !prey->view()) return;
    if (Distance(entity->Position(), prey->view()->Position()) <= kStrikeReach) {
        // Makes the present position the goal, so the agent counts as arrived and hovers, also
        // after Stop.
        if (flyAgent) flyAgent->SetTargetPos(entity->Position());
        // Counts only in reach and between attacks, so attackSpeed is a pause and a larger value
        // means slower attacks: 0.5 after the 1.2 seconds of a strike gives about 1.7 from one
        // attack to the next.
        attackTimer -= Time::Delta();
        if (attackTimer <= 0) {
            Attack();
            attackTimer = attackSpeed;
        }
    } else if (flyAgent) {
        const Ref<AITransform> body = prey->aiView.Lock();
        // Flies at the head where the body has one, though reach is measured to the view's own
        // position.
        flyAgent->SetTarget(body && body->HeadPoint ? body->HeadPoint.Lock() : prey->view());
    }
}

void EagleUnit::Attack() {
    const Ref<AIBase> prey = target.Lock();
    if (!prey || !prey->view()) return;
    const Ref<AITransform> body = prey->aiView.Lock();
    const Vec3 head = body && body->HeadPoint ? body->HeadPoint->Position() : prey->view()->Position();
    const Vec3 toward = Normalized(head - entity->Position());
    if (Dot(toward, toward) > 0) {
        // A single partial turn, not repeated during the attack: at 0.02 seconds a frame it covers
        // a fifth of the angle.
        entity->SetRotation(Slerp(entity->Rotation(), LookRotation(toward), Time::Delta() * kStrikeTurn));
    }
    if (animator) animator->SetTrigger("Attack");
    isAttacking = true;
    if (flyAgent) flyAgent->Stop();
    timer.Kill();
    // The prey is fixed now but held weakly, so it may vanish before the blow lands.
    timer =
        Tween::Interval(this, kStrikeSeconds).OnComplete({this, [this, prey = Weak<AIBase>(prey)] { Strike(prey); }});
}

void EagleUnit::Strike(Weak<AIBase> kept) {
    // Cleared before any test, so the eagle hunts on even when the prey is gone or already dead.
    isAttacking = false;
    const Ref<AIBase> prey = kept.Lock();
    if (prey && !prey->isDead && prey->AiCtrl && prey->AiCtrl->MoveCtrl) {
        // Distance is not tested again, so prey that has moved off is still hit. The fraction of
        // the damage is cut: 30.9 hurts for 30.
        prey->Hurt(static_cast<float>(static_cast<int>(damage)), nullptr, this, entity->Forward());
        // The prey was alive just before Hurt, so being dead here means that this blow killed it.
        if (prey->isDead && isLevel15) {
            // Adds 0 when the card has no step 15 value, while gold can still drop.
            lifeTimer += addD;
            const Constant& drops = *Constant::Of(ConstantGroup::FalconKills);
            // A table chance of 0.3 with a factor of 2 gives 0.6; from 1 upwards the drop is
            // certain. Gold falls only in the land mode.
            const float chance = Util::ToFloat(drops.value2) * dropRateMultiplier;
            const bool isLanding = ChapterController::Instance().currentChapter &&
                                   ChapterController::Instance().currentChapter->currentMode.Is<LandMode>();
            if ((chance >= 1 || Random::Value() < chance) && isLanding) {
                const int gold = Util::ToInt(drops.value1);
                if (EagleEffect) EagleEffect->SetActive(true);
                for (const Weak<ParticleSystem>& burst : EagleEffecPS) {
                    if (burst) burst->Play();
                }
                if (const Ref<BattleValueCtrl> values = BattleCtrl<BattleValueCtrl>()) values->killAddGold += gold;
                Events::Event_EagleGetGold.Dispatch(gold);
            }
        }
    }
    // Cleared even when the prey survives, so the next Update chooses the nearest enemy afresh.
    target = nullptr;
}

void EagleUnit::Describe(Fields& fields) { FIELDS(FBX, EagleEffect, EagleEffecPS, Eagle_End); }

void EagleUnit::Despawn() {
    if (isRecycling) return;
    // Stops Update and makes a second call do nothing during the second in which the entity still
    // stands to show its end effect.
    isRecycling = true;
    timer.Kill();
    if (Eagle_End) Eagle_End->SetActive(true);
    if (FBX) FBX->SetActive(false);
    if (const Ref<EagleStrike> owner = eagleStrike.Lock()) owner->Remove(this);
    entity->DestroyAfter(kRemoveAfter);
    OnDespawn();
}

REGISTER_CLASS(EagleStrike);
REGISTER_CLASS(FlyAgent);
REGISTER_CLASS(EagleUnit);

}  // namespace game
