/*
 * Carries an actor through its death, from the killing hit to the body left on the ground.
 * `BeDead` runs the steps in a fixed order: it stops the actor, picks a death clip, classifies the
 * kill, announces and rewards it, marks the actor dead and at last lays the body. The length of
 * the clip, 0 for none, passes from `PlayDieAnim` to the delay of the announcement and to the
 * view. `BeKilledWays` is the state that the announcement and the reward share.
 */
#include "engine/physics/Rigidbody.h"
#include "game/ai/actor/AIBase.h"
#include "game/ai/actor/AIPerception.h"
#include "game/ai/actor/Battlefield.h"
#include "game/ai/actor/control/AiController.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/battle/KillWayInfo.h"
#include "game/core/events/Events.h"
#include "game/core/util/Entities.h"
#include "game/data/enums/AIModelID.h"
#include "game/data/profile/Player.h"
#include "game/fx/audio/AudioController.h"
#include "game/player/IThrowable.h"
#include "game/player/Role.h"
#include "game/player/arrows/ArrowBase.h"
#include "game/skills/status/BuffManager.h"

namespace game {
namespace {

using enum HitMaterial;

/// As both radius and seconds: the cry reaches everybody until the node ends.
constexpr float kDeathCryReach = 10000;
/// The share of the killing hit's velocity that carried items fly off with.
constexpr float kCarriedItemPush = 0.1f;

/// The bone tells the side of a limb whose material does not.
HitMaterial DeathPartOf(const Ref<IHitObject>& part) {
    // A hit on "CalfL" gives `LegL` whatever its material says. A bone not listed falls back on
    // the material, which may be an `Arm` or `Leg` without a side, and a death without a struck
    // part counts as `Body`.
    static const OrderedMap<std::string, HitMaterial> kBones = {
        {"Head", Head},     {"Hips", Body},   {"UpperArmL", ArmL}, {"ForearmL", ArmL}, {"UpperArmR", ArmR},
        {"ForearmR", ArmR}, {"ThighL", LegL}, {"CalfL", LegL},     {"ThighR", LegR},   {"CalfR", LegR},
    };
    return part ? kBones.GetOr(part->gameObject()->Name(), part->hitMaterial) : Body;
}

void CountHeadShot() {
    if (const Ref<Role> role = Battlefield::PlayerRole(); role && role->usedEagleEye) role->EagleHeadShot = true;
    if (Player::player && Player::player->data->isOpenVipChallenge) {
        Player::player->SetHeadKillCount();
        Player::player->SavePlayerDataSQL();
    }
}

}  // namespace

HitMaterial AIBase::GetRandomHitMaterial() { return Random::Pick(std::array{Arm, Body, Leg, Head}); }

void AIBase::BeDead(const Ref<IHitObject>& hitPartcal, const Ref<IAttackObject>& attacker, Vec3 velocity) {
    // Runs while the status effects and slow-downs are still in place and `isDead` is not yet set.
    OnPrepareDeathEarly();
    BuffManager->ClearAllBuffs();
    speedObjs.Clear();
    if (HasCtrls()) {
        AiCtrl->BehavCtrl->PauseBehavior();
        AiCtrl->MoveCtrl->SetSpeed(0);
    }
    SoundDeath();

    float dieAnimTime = 0;
    if (!CurrentAnimIgnoreDieAnim()) {
        dieAnimTime = PlayDieAnim(DeathPartOf(hitPartcal));
    } else if (HasCtrls()) {
        // Without a death clip the animation controller is switched off instead.
        AiCtrl->AnimCtrl->DisableAnimCtrl();
    }
    if (hitPartcal && hitPartcal->hitMaterial == Head) Events::Newbie_HeadShot.Dispatch();
    if (aiView) Util::SetTag(view(), "DeadPeople", true);

    // Has to come before the next two calls, which both read the list.
    BeKilledWays = KillWayInfo::Classify(hitPartcal, attacker);
    AnnounceDeath(hitPartcal, GetDelayDispatchEventAiDeadSeconds(dieAnimTime));
    RewardKill(hitPartcal, attacker);
    Events::Event_Ai_Remove_Icon.Dispatch(this);

    killer = attacker;
    ChangeStation(AIState::Die);
    // Set only after the announcement and the reward: whatever runs inside those calls still finds
    // the actor not marked dead. From here on `GetSpeed` returns a standstill.
    isDead = true;
    WakeView();
    if (AiCtrl) AiCtrl->OnDie();
    LayBody(hitPartcal, attacker, velocity, dieAnimTime);
}

void AIBase::SoundDeath() const {
    if (AiInfo->isDieWarning) New<SoundInfo>(AudioName::Wail, AudioType::AI, Vec3(0), kDeathCryReach, kDeathCryReach);
    if (IsKind(AISubType::Car) || IsKind(AISubType::UAV)) AudioController::Instance().PlayOneShot(AudioName::blast);
}

void AIBase::AnnounceDeath(const Ref<IHitObject>& hitPartcal, float delay) {
    // The base class gives no delay, so its deaths are announced inside `BeDead`.
    if (delay <= 0) return Events::Event_AiDead.Dispatch(this, hitPartcal, BeKilledWays);
    const auto announce = [this, hitPartcal] {
        // During the delay the actor may have been destroyed or may no longer be dead; then
        // nothing is announced. The inner call passes 0 and so dispatches at once.
        if (isDead && !destroyed) AnnounceDeath(hitPartcal, 0);
    };
    Delay::Seconds(delay, {this, announce});
}

void AIBase::RewardKill(const Ref<IHitObject>& hitPartcal, const Ref<IAttackObject>& attacker) {
    if (attacker.Is<ArrowBase>() && !IsHuntedBoss()) Battlefield::AddBonus(this, hitPartcal);
    // Does not depend on the bonus above: a head shot on a hunted boss still counts.
    if (BeKilledWays.Any([](const Ref<KillWayInfo>& way) { return way->killWay == KillWay::ThroughHead; })) {
        CountHeadShot();
    }
}

bool AIBase::CurrentAnimIgnoreDieAnim() const {
    const Ref<Animator> animator = HasCtrls() ? AiCtrl->AnimCtrl->animator.Lock() : nullptr;
    const AnimatorState* playing = animator ? animator->CurrentState() : nullptr;
    // Hostages and seated actors get no death clip. Without controllers no state is known, and
    // only the stiff body and the kind decide.
    const bool isSeated = playing && (playing->HasName("Idle_Hostage") || Contains(playing->ShortName(), "SitDown"));
    return isSeated || HasStiffBody() || IsKind(AISubType::JDMaster);
}

bool AIBase::IgnorePuppetDead() const { return HasStiffBody() || IsKind(AISubType::Dog) || isFreeze; }

float AIBase::PlayDieAnim(HitMaterial part) {
    // `Arm` and `Leg` without a side have no list, so such a hit plays no clip and returns 0.
    const List<std::string>* choices = part == ArmL   ? &armLList
                                       : part == ArmR ? &armRList
                                       : part == Head ? &headList
                                       : part == LegL ? &legLList
                                       : part == Body ? &chestList
                                       : part == LegR ? &legRList
                                                      : nullptr;
    if (!choices || choices->IsEmpty() || !aiView || !HasCtrls() || aiView->AiTransformType == AITransformType::Dog)
        return 0;
    dieAnimName = Random::Pick(*choices);
    return AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Die, dieAnimName, true, 0);
}

void AIBase::PuppetDead(const Ref<IHitObject>& hitPartcal, const Ref<IAttackObject>& attacker, Vec3 velocity,
                        float dieAnimTime) {
    // The test also guards the use of `aiView` below.
    if (!LetGoOfBody(velocity)) return;
    aiView->Die(hitPartcal, attacker, velocity, dieAnimTime);
    if (go6) go6->SetActive(false);
}

bool AIBase::LetGoOfBody(Vec3 velocity) {
    hasFallen = true;
    VulnerabilityMarkDamage = 0;
    StopVulnerabilityMarkEffects();
    // Raised before the view is asked for, so listeners hear of the death of an actor without one
    // too.
    OnDie(velocity);
    // Comes before the search below: what the hands drop is detached from the view by then and is
    // not thrown a second time.
    ThrowHandObj(velocity);
    if (!aiView) return false;

    for (const Ref<IThrowable>& item : view()->GetAllInChildren<IThrowable>()) {
        // A blow of velocity 30 sends a carried item off with 3.
        item->Throw(this, velocity * kCarriedItemPush);
    }
    return true;
}

void AIBase::ThrowHandObj(Vec3 dir) {
    if (IsPVPBot() || !aiView) return;
    DropHeldItem(aiView->LeftHandPoint, dir);
    DropHeldItem(aiView->RightHandPoint, dir);
    // This model's bow is hidden, not dropped.
    if (AiInfo->modelID == AIModelID::Lin && aiView->bow) aiView->bow->SetActive(false);
}

void AIBase::DropHeldItem(const Ref<Entity>& hand, Vec3 dir) {
    // Only the first child of the hand is dropped; others stay on the body.
    if (!hand || hand->Children().IsEmpty()) return;
    const Ref<Entity> item = hand->Children().First();
    // Detached, so that it moves on its own and no longer with the hand.
    item->SetParent(nullptr);
    // Colliders must be on and solid, or the item would fall through the ground.
    for (const Ref<Collider>& collider : item->GetAllInChildren<Collider>()) {
        collider->SetEnabled(true);
        collider->SetTrigger(false);
    }
    // Gravity and free axes let the item fall and tumble; it takes the full blow, not the reduced
    // share of carried items.
    for (const Ref<Rigidbody>& body : item->GetAllInChildren<Rigidbody>()) {
        body->useGravity = true;
        body->SetLocks(Locks::None);
        body->AddForce(dir);
    }
    // Listed here so that the item is removed together with the body.
    deathObjs.Add(item);
    Battlefield::AddDropProp(item);
}

}  // namespace game
