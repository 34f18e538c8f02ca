/*
 * Turns an arrow's touch on a body part into a hit on the actor that owns the part. OnTriggerEnter
 * sends the kill shot's arrow straight to OnHit by way of OnLastArrowHit, and leaves other arrows
 * to judge their own ray. OnHit finds the actor through the view above the part, lodges the arrow,
 * plays the effects and calls Hurt; machines do this through StrikeMetal instead. The flags
 * isToBody and isTarget on the arrow carry the state between parts.
 */
#include "game/ai/actor/view/HitParts.h"

#include "engine/physics/Rigidbody.h"
#include "game/ai/actor/AIBase.h"
#include "game/ai/actor/Battlefield.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/battle/IBattle.h"
#include "game/core/pools/EffectController.h"
#include "game/data/store/DataMgr.h"
#include "game/data/tables/EnemyTables.h"
#include "game/fx/audio/AudioController.h"
#include "game/level/Stage.h"
#include "game/player/arrows/ArrowHearing.h"
#include "game/player/arrows/KillShot.h"

namespace game {
namespace {

// Players' teammates and actors in god mode are spared, and so is a Friend unless its
// friendCanShot is set.
bool IsSpared(const AIBase& actor) {
    const AIInfo& info = *actor.AiInfo;
    return actor.IsPlayersTeammate() || (info.aiType == AIType::Friend && !info.friendCanShot) || info.IsGod();
}

}  // namespace

REGISTER_CLASS(HumanHead);
REGISTER_CLASS(HumanBody);
REGISTER_CLASS(HumanArmor);
REGISTER_CLASS(HumanArm);
REGISTER_CLASS(HumanLeg);
REGISTER_CLASS(LArm);
REGISTER_CLASS(RArm);
REGISTER_CLASS(LegL);
REGISTER_CLASS(LegR);
REGISTER_CLASS(LeftEye);
REGISTER_CLASS(RightEye);
REGISTER_CLASS(TitanPartical);
REGISTER_CLASS(UAVPartical);
REGISTER_CLASS(Boss02Partical);

void HumanParticalBase::OnCreate() {
    hitCollider = entity->Get<Collider>();
    ForceRigidbody = entity->Get<Rigidbody>();
}

// Looked up at each call through the nearest view above the part, so nothing is cached here that
// could outlive the actor.
Ref<AIBase> HumanParticalBase::aiBase() const {
    const Ref<AITransform> view = Util::FindParent<AITransform>(entity);
    return view ? view->parent.Lock() : nullptr;
}

// The row is found by the name of the part's material. A material without a row counts in full, as
// 1.
float HumanParticalBase::hitPercent() const {
    const std::string name = ToString(hitMaterial);
    const auto share = Table<AiHurtData>().Where([&](const AiHurtData& row) { return row.partical == name; });
    return share ? share->percent : 1;
}

void HumanParticalBase::OnTriggerEnter(const Ref<Collider>& other) {
    const Ref<ArrowBase> arrow = other->entity->Get<ArrowBase>();
    if (arrow.Is<ArrowBase_LastArrow>()) {
        // The last arrow skips the flags and the arrow's own ray test, which could turn the hit
        // down.
        OnLastArrowHit(other);
    } else if (arrow && !arrow->isToBody && !arrow->isTarget) {
        arrow->JudgeRaycastHit();
    }
}

bool HumanParticalBase::HearsOf(const Collider& other) const { return kHearsArrows.mayHear(other); }

const ITriggerListener::Hearing* HumanParticalBase::Heard() const { return &kHearsArrows; }

void HumanParticalBase::OnLastArrowHit(const Ref<Collider>& other) {
    constexpr float kFramesBack = 2;
    constexpr float kReach = 10;
    const Ref<IAttackObject> arrow = other->entity->Get<IAttackObject>();
    // The arrow may already be inside the part, so the ray starts two frames of flight behind it.
    // At a speed of 60 and a frame of 1/60 second, that is 2 units back.
    const Vec3 origin = other->entity->Position() - arrow->velocity() * Time::Delta() * kFramesBack;
    // Other colliders may lie in front, so all hits along the ray are searched for the one on this
    // part.
    RaycastHit hit = Physics::RaycastAll(origin, arrow->velocity(), kReach).Find([this](const RaycastHit& each) {
        return hitCollider == each.collider;
    });
    // Without a match the part's own position stands in, and OnHit always gets a point to work
    // with.
    if (!hit) hit.point = entity->Position();
    OnHit(arrow, hit);
}

void HumanParticalBase::OnHit(const Ref<IAttackObject>& attackObject, const RaycastHit& hitInfo) {
    const Ref<AIBase> actor = aiBase();
    const Ref<ArrowBase> arrow = attackObject.As<ArrowBase>();
    if (!actor || IsSpared(*actor) || !arrow || arrow->isToBody) return;

    // Marked before anything else happens: a second part that the same arrow touches then turns it
    // away, here or in OnTriggerEnter.
    arrow->isTarget = arrow->isToBody = true;
    // Lodging stops the arrow.
    const Vec3 velocity = arrow->velocity();
    const bool isGuarded = actor->IsDefending();
    const bool lodges = Battlefield::Running().Rules().arrowsLodgeInEnemies;
    // A guarding actor gets no lodged arrow, no blood or shield effect and no OnAttack, yet Hurt
    // below is still called. A dead one can still have arrows lodged in it.
    if (lodges && !isGuarded) arrow->Insert(hitInfo.point, entity, this, true);
    Stage::LeaveElectricTrap(arrow, hitInfo.point, false);

    if (!actor->isDead) {
        if (!isGuarded) {
            if (hitMaterial == HitMaterial::Armor) {
                actor->PlayHurtShieldEffect(hitInfo.point, entity->Euler());
            } else {
                actor->PlayHurtBloodEffect(hitInfo.point, entity->Euler());
            }
            arrow->OnAttack(hitInfo, {this});
        }
        actor->Hurt(arrow->owner, this, arrow, velocity, hitInfo);
    }
    // Where arrows do not stay in the enemies, this one goes back at once, also from a body already dead.
    if (!lodges) arrow->ReturnToStore();
}

// The arrow sticks and sounds before the callers look at the actor, so a dead machine still
// clangs.
Ref<ArrowBase> HumanParticalBase::StrikeMetal(const Ref<IAttackObject>& attackObject, const RaycastHit& hitInfo) {
    const Ref<ArrowBase> arrow = attackObject.As<ArrowBase>();
    if (!arrow) return nullptr;
    AudioController::Instance().PlayOneShot(AudioName::Hit_metal);
    arrow->Insert(hitInfo.point, entity, this, true);
    arrow->isTarget = true;
    return arrow;
}

void UAVPartical::OnHit(const Ref<IAttackObject>& attackObject, const RaycastHit& hitInfo) {
    constexpr float kGlowSize = 3;
    const Ref<AIBase> drone = aiBase();
    const Ref<ArrowBase> arrow = StrikeMetal(attackObject, hitInfo);
    if (!arrow || !drone || drone->isDead) return;

    arrow->OnAttack(hitInfo, {this});
    // The damage is worked out here from the part's material and handed over as a number, unlike
    // in the base OnHit, which leaves that to Hurt.
    drone->Hurt(drone->GetHurtDamage(hitMaterial, arrow), this, arrow, arrow->velocity());
    // Asked again because Hurt may just have killed the drone; the glow is for one that survives.
    if (!drone->isDead) Battlefield::PlayEffect(EffectName::Hit_Glow, hitInfo.point, {}, kGlowSize);
}

void Boss02Partical::OnHit(const Ref<IAttackObject>& attackObject, const RaycastHit& hitInfo) {
    const Ref<AIBase> boss = aiBase();
    const Ref<ArrowBase> arrow = StrikeMetal(attackObject, hitInfo);
    if (!arrow || !boss || boss->isDead) return;

    // A guarding boss is spared the arrow's own effect, but still hears of the hit through Hurt.
    if (!boss->IsDefending()) arrow->OnAttack(hitInfo, {this});
    boss->Hurt(0, this, arrow, {}, hitInfo);
}

}  // namespace game
