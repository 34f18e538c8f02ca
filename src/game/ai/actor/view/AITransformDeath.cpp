/*
 * Takes an enemy's body from the killing hit to rest, and back again on rebirth. Die sheds the
 * icons and starts Wait, which lets part of the death animation play, hands the body to the
 * ragdoll, stains the ground and lets AfterDie clear the controllers. ZombieBeDead is the shorter
 * way, straight to a ragdoll thrown by a blast. Both keep their routine in deathRoutine, which
 * Rebirth stops before it restores the body. DropCrash is separate: it lets the model fall and
 * explode once.
 */
#include "engine/physics/Ragdoll.h"
#include "game/ai/actor/AIBase.h"
#include "game/ai/actor/Battlefield.h"
#include "game/ai/actor/control/AiController.h"
#include "game/ai/actor/view/AIBuffIcons.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/ai/actor/view/HitParts.h"
#include "game/core/Layer.h"
#include "game/core/events/Events.h"
#include "game/core/pools/EffectController.h"
#include "game/player/arrows/ArrowBase.h"

namespace game {
namespace {

constexpr float kBlowFlyLift = 1;
constexpr float kLift = 0.1f;
/// The share of the killing hit's horizontal velocity that the struck part takes.
constexpr float kHitPush = 0.5f;
constexpr float kLimpKick = 10;
constexpr float kCollapseSeconds = 1;
constexpr float kStainDelay = 3;
constexpr float kZombieBlastImpulse = 40;
constexpr float kZombieBlastLift = 2;

/// The share of a death animation after which the ragdoll takes over.
float HandOverShare(const std::string& animation) {
    // Used for animations that are not listed. A two second "YaCha_die" hands over after 1.9
    // seconds, an unlisted one of that length after 1, and a share of 1 plays to the end.
    constexpr float kUsual = 0.5f;
    static const OrderedMap<std::string, float> kShares = {
        {"Death_armL01", 0.236986f},
        {"Death_armL02", 0.364541f},
        {"Death_armR01", 0.295082f},
        {"Death_armR02", 0.200142f},
        {"Death_legL01", 0.28233f},
        {"Death_legR01", 0.254124f},
        {"Death_head01", 0.24945f},
        {"Death_head02", 0.200141f},
        {"Death_head04", 0.397401f},
        {"Death_head05", 0.326027f},
        {"Death_chest01", 0.286301f},
        {"Death_chest02", 0.298772f},
        {"Death_chest03", 0.29306f},
        {"Death_chest05", 0.372744f},
        {"BossRevival2_die1", 0.9f},
        {"Maunder_die", 1},
        {"BigGuy_die", 1},
        {"ExoskeletonSoldier_die", 0.8f},
        {"ExoskeletonSoldier_die2", 0.8f},
        {"ExoskeletonGuard_die2", 0.8f},
        {"YaCha_die", 0.95f},
        {"GuiZhong_die", 0.7f},
        {"Hulaishi_die", 0.7f},
        {"AiSangDuo_die", 0.9f},
        {"xiuluo_die", 0.9f},
        {"Boruo_die", 1},
    };
    return kShares.GetOr(animation, kUsual);
}

}  // namespace

void AITransform::Die(const Ref<IHitObject>& hitPartcal, const Ref<IAttackObject>&, Vec3 velocity, float dieAnimTime) {
    ShedMarkings();
    // The markings are gone by now, even for a body that gets no death routine.
    if (parent->IgnorePuppetDead() || !entity->IsActive()) return;
    // An agent would walk the body on, hold it to the ground and stand in the way of the living.
    if (parent->HasCtrls()) parent->AiCtrl->MoveCtrl->DisableNavMesh();
    deathRoutine = StartRoutine(Wait(hitPartcal, velocity, dieAnimTime));
}

void AITransform::ShedMarkings() {
    // The animated accessory is swapped for its corpse version only when both exist, so that the
    // back is not left bare.
    if (backAnimator && BackAcc) {
        backAnimator->entity->SetActive(false);
        BackAcc->SetActive(true);
    }
    Events::Event_Ai_Remove_Icon.Dispatch(parent);
    buffIcons->Clear();
}

Routine AITransform::Wait(Ref<IHitObject> hitPartcal, Vec3 velocity, float dieAnimTime) {
    // The battle may let go of the actor before its body has come to rest.
    const Ref<AIBase> actor = parent;
    // A death without a struck part counts as a hit on the head; a model without a head either
    // simply collapses.
    if (!hitPartcal) hitPartcal = humanHead;
    if (!hitPartcal) {
        co_await Collapse();
        co_return;
    }
    // A frozen body keeps its pose: no ragdoll, no stain and no AfterDie from here.
    if (actor->isFreeze) co_return;

    const Ref<Entity> struck = hitPartcal->gameObject();
    entity->SetPosition(entity->Position() + kUp * (DeathBlowFly ? kBlowFlyLift : kLift));
    if (DeathBlowFly) {
        // The ragdoll has to be loose before the push below, and gets until the end of the frame
        // to become so.
        if (Puppet) Puppet->SetState(RagdollState::Dead);
        co_await EndOfFrame();
    }
    // Only a human part with a rigidbody is pushed. A hit at (4, 3, 0) sets its velocity to (2, 0,
    // 0), replacing what it had.
    const Ref<HumanParticalBase> part = hitPartcal.As<HumanParticalBase>();
    if (const Ref<Rigidbody> body = part ? part->ForceRigidbody.Lock() : nullptr)
        body->velocity = Horizontal(velocity) * kHitPush;
    if (dieAnimTime > 0) co_await Seconds(dieAnimTime * HandOverShare(actor->dieAnimName));

    GoLimp();
    co_await Seconds(kStainDelay);
    // Read after the delay, so the stain lies where the struck part came to rest, not where it was
    // hit.
    StainGround(struck->Position());
    AfterDie();
}

void AITransform::GoLimp() {
    if (!Puppet) return;
    if (parent->HasCtrls()) {
        parent->AiCtrl->MoveCtrl->SetSpeed(0);
        parent->AiCtrl->AnimCtrl->SetSpeed(0);
    }
    // Asked again here, since the actor may have been frozen during the wait for the animation. A
    // PVP bot goes limp even then.
    if (parent->isFreeze && !parent->IsPVPBot()) {
        Puppet->SetState(RagdollState::Frozen);
    } else {
        ResetPuppetMaster(true);
    }
}

Routine AITransform::Collapse() {
    if (!parent->IsPVPBot() && parent->HasCtrls()) parent->AiCtrl->AnimCtrl->DisableAnimCtrl();
    ResetPuppetMaster(true);
    co_await Seconds(kCollapseSeconds);
    // After a second of falling loose the pose is fixed, which ends the ragdoll's motion.
    if (Puppet) Puppet->SetState(RagdollState::Frozen);
}

void AITransform::StainGround(Vec3 under) {
    constexpr float kReach = 10;
    constexpr float kClearance = 0.02f;
    // The ray starts one unit above the point, so a part sunk slightly into the floor still finds
    // it; this leaves 9 units of reach below. Where nothing is hit there is no stain.
    const RaycastHit ground = Physics::Raycast(under + kUp, -kUp, kReach, Layer::kScenery);
    // Raised a little so that the stain does not flicker against the surface it lies on.
    if (ground) parent->PlayBloodEffect(ground.point + kUp * kClearance);
}

void AITransform::AfterDie() {
    if (parent->AiCtrl) parent->AiCtrl->ClearCtrls();
}

void AITransform::ResetPuppetMaster(bool isDead) {
    if (!Puppet) return;
    isStartPuppet = isDead;
    Puppet->SetState(isDead ? RagdollState::Dead : RagdollState::Alive);
    if (!isDead) return;
    for (const Ragdoll::Muscle& muscle : Puppet->Muscles()) {
        // Each muscle gets its own random kick of up to 10 units per second, whatever its mass, so
        // that bodies do not all fall alike.
        muscle.body->AddForce(Random::InsideUnitSphere() * kLimpKick, ForceMode::VelocityChange);
    }
}

void AITransform::ZombieBeDead(const Ref<IAttackObject>& attacker) {
    const Ref<Entity> blast = attacker ? attacker->gameObject() : nullptr;
    // Without an attacker, or one with no object, the blast starts at the body's own position.
    deathRoutine = StartRoutine(ZombieDie((blast ? blast : entity)->Position()));
}

Routine AITransform::ZombieDie(Vec3 origin) {
    ShedMarkings();
    isStartPuppet = true;
    if (Puppet) Puppet->SetState(RagdollState::Dead);
    if (parent->HasCtrls()) parent->AiCtrl->MoveCtrl->DisableNavMesh();

    co_await EndOfFrame();
    if (Puppet) {
        for (const Ragdoll::Muscle& muscle : Puppet->Muscles()) {
            muscle.body->AddExplosionForce(kZombieBlastImpulse, origin, 0, kZombieBlastLift, ForceMode::Impulse);
        }
    }
    // The actor may have gone during the frame's wait. The qualified call runs this class's
    // version even where a derived view overrides it.
    if (parent) AITransform::AfterDie();
}

void AITransform::Rebirth() {
    // Stopped first, or a routine still waiting would make the reborn body go limp again.
    deathRoutine.Stop();
    if (crashBody) crashBody->Destroy();
    if (parent->HasCtrls()) parent->AiCtrl->AnimCtrl->SetSpeed(1);
    ResetPuppetMaster(false);
    for (const Ref<ArrowBase>& arrow : entity->GetAllInChildren<ArrowBase>()) {
        // Arrows lodged in the body go back to their store, so that they do not stay on the reborn
        // enemy.
        if (arrow->isTarget) arrow->ReturnToStore();
    }
    if (bloodEffect && bloodEffect->effect) EffectController::Instance().Recover(bloodEffect->effect);
    bloodEffect = nullptr;
}

void AITransform::FreeAiPuppet() {
    if (!Puppet) return;
    Puppet->SetState(RagdollState::Frozen);
    Puppet->SetCollidersEnabled(false);
}

void AITransform::DropCrash() {
    crashBody = entity->GetOrAdd<Rigidbody>();
    crashBody->useGravity = true;
    crashBody->SetKinematic(false);
    canCollisionEnter = true;
}

void AITransform::OnCollisionEnter(const Collision&) {
    // The exchange disarms the crash at the first contact, so one fall gives one explosion;
    // contacts before DropCrash do nothing.
    if (std::exchange(canCollisionEnter, false)) {
        Battlefield::PlayEffect(EffectName::Explosion002, entity->Position(), entity->Euler());
    }
}

}  // namespace game
