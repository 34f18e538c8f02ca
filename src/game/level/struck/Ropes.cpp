/*
 * Drops loads whose ropes are shot, in two independent ways. `BeHitedObj_Rope` objects add to one
 * static count, while a `BeHitedObj_RopeGroup` keeps its own and is told of hits by its triggers.
 * In both, the fall is a tween whose completion deals the blast, and a restart clears the count
 * and lifts the load back.
 */
#include "game/level/struck/Ropes.h"

#include "game/ai/actor/view/WeakPoints.h"
#include "game/core/events/Events.h"
#include "game/level/Blast.h"
#include "game/player/arrows/ArrowBase.h"

namespace game {
namespace {

constexpr float kRearmSeconds = 0.5f;

}  // namespace

REGISTER_CLASS(BeHitedObj_Rope);
REGISTER_CLASS(BeHitedObj_RopeTrigger);
REGISTER_CLASS(BeHitedObj_RopeGroup);

void BeHitedObj_Rope::Describe(Fields& fields) {
    FIELDS(maxHitCount, ropeObj, fallObj, fallTime, targetPos, cure, damage, damageRadius, audioName, effectName,
           audioName2, list);
}

void BeHitedObj_Rope::Start() {
    curHitCount = 0;
    Events::Event_GameRestart.Register({this, &BeHitedObj_Rope::Reset});
}

void BeHitedObj_Rope::Reset() {
    curHitCount = 0;
    ropeObj->SetActive(true);
    fallObj->KillTweens();
    fallObj->SetLocalPosition(startPos);
}

void BeHitedObj_Rope::OnTriggerEnter(const Ref<Collider>& other) {
    const Ref<ArrowBase> arrow = Stage::ArrowAbove(other);
    // In a mission that isn't listed, the arrow is left active and passes without effect.
    if (!arrow || !list.Contains(Stage::MissionID())) return;
    arrow->entity->SetActive(false);
    Stage::PlaySound(audioName, entity->Position());
    Battlefield::PlayEffect(effectName, entity->Position());
    // The rope that completes the count drops its own `fallObj`. With `maxHitCount` 2, hitting
    // rope A only hides it, and then hitting rope B drops B's load.
    if (++curHitCount >= maxHitCount)
        fallObj->TweenLocalPosition(targetPos, fallTime).SetEase(cure).OnComplete({this, &BeHitedObj_Rope::Land});
    ropeObj->SetActive(false);
}

void BeHitedObj_Rope::Land() {
    Stage::PlaySound(audioName2, entity->Position());
    Blast::OfScenery(targetPos, damageRadius, damage).PushingFrom(entity->Position()).Deal();
}

void BeHitedObj_RopeTrigger::Describe(Fields& fields) {
    FIELDS(ropeObj, hitAudio, hitEffect, levelIds);
    OPTIONAL_FIELDS(attackPoint);
}

void BeHitedObj_RopeTrigger::OnCreate() {
    Events::Event_GameRestart.Register({this, &BeHitedObj_RopeTrigger::OnRestart});
}

// Only the attack point is handled here; the group's `Reset` clears `isHit` and shows the rope.
void BeHitedObj_RopeTrigger::OnRestart() {
    if (!attackPoint || !levelIds.Contains(Stage::MissionID())) return;
    Delay::RealSeconds(kRearmSeconds, {this, [this] { attackPoint->SwitchCanAttack(true); }});
}

void BeHitedObj_RopeTrigger::Reset() {
    isHit = false;
    ropeObj->SetActive(true);
}

void BeHitedObj_RopeTrigger::OnTriggerEnter(const Ref<Collider>& other) {
    const Ref<ArrowBase> arrow = Stage::ArrowAbove(other);
    // `owner` is filled in by the group, so a trigger that no group lists ignores arrows. `isHit`
    // makes each rope count once, however many arrows reach it.
    if (isHit || !owner || !owner->CanBeHit() || !arrow) return;
    isHit = true;
    arrow->entity->SetActive(false);
    Stage::PlaySound(hitAudio, entity->Position());
    Battlefield::PlayEffect(hitEffect, entity->Position());
    ropeObj->SetActive(false);
    if (attackPoint) attackPoint->SwitchCanAttack(false);
    owner->AddHit();
    Events::Event_PropsBroken.Dispatch();
}

void BeHitedObj_RopeGroup::Describe(Fields& fields) {
    FIELDS(needHitCount, fallObj, fallTime, targetLocalPos, curve, damage, damageRadius, landAudio, levelIds, triggers);
}

void BeHitedObj_RopeGroup::OnCreate() {
    startLocalPos = fallObj->LocalPosition();
    for (const auto& trigger : triggers) trigger->owner = this;
}

void BeHitedObj_RopeGroup::Start() {
    Events::Event_GameRestart.Register({this, &BeHitedObj_RopeGroup::Reset});
    Reset();
}

void BeHitedObj_RopeGroup::Reset() {
    currentHitCount = 0;
    isFallingOrFinished = false;
    // Stops a fall in progress, which would otherwise pull the load down again and end in `Land`.
    fallObj->KillTweens();
    fallObj->SetLocalPosition(startLocalPos);
    for (const auto& trigger : triggers) trigger->Reset();
}

bool BeHitedObj_RopeGroup::CanBeHit() const { return !isFallingOrFinished && levelIds.Contains(Stage::MissionID()); }

void BeHitedObj_RopeGroup::AddHit() {
    // The order matters: the flag is only set once the count is reached. With `needHitCount` 2,
    // the first hit returns at the comparison, and the second sets the flag, finds it was false
    // and starts the fall.
    if (++currentHitCount < needHitCount || std::exchange(isFallingOrFinished, true)) return;
    fallObj->TweenLocalPosition(targetLocalPos, fallTime)
        .SetEase(curve)
        .OnComplete({this, &BeHitedObj_RopeGroup::Land});
}

void BeHitedObj_RopeGroup::Land() {
    Stage::PlaySound(landAudio, fallObj->Position());
    // Uses the load's world position, since `targetLocalPos` is relative to its parent.
    Blast::OfScenery(fallObj->Position(), damageRadius, damage).Deal();
}

}  // namespace game
