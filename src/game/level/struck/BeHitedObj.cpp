/*
 * Runs scenery that reacts to being shot. An arrow entering the trigger leads to `Strike`, which
 * marks the object as hit, plays its sound and effect, swaps its parts, and then calls
 * `SendEvent`, `DoObjectAction` and `OnHit` in that order. Most variants override one of these
 * steps, while the wind bells replace the trigger handler itself. The events sent here are also
 * what the alarm listens to, so one object's hit can set off another's reaction.
 */
#include "game/level/struck/BeHitedObj.h"

#include <ranges>

#include "engine/physics/Rigidbody.h"
#include "game/ai/actor/AIBase.h"
#include "game/ai/actor/control/AiController.h"
#include "game/core/events/Events.h"
#include "game/data/enums/AIModelID.h"
#include "game/player/arrows/ArrowBase.h"

namespace game {
namespace {

constexpr float kStrokeSpeed = 15;
constexpr float kCraneLoadEndHeight = -7;
constexpr float kTipOverSeconds = 0.2f;

}  // namespace

REGISTER_CLASS(BeHitedObj);
REGISTER_CLASS(BeHitedObj_Attack);
REGISTER_CLASS(BeHitedObj_C4);
REGISTER_CLASS(BeHitedObj_BaoJingQi);
REGISTER_CLASS(BeHitedObj_DaLaBa);
REGISTER_CLASS(BeHitObj_FaDianJi);
REGISTER_CLASS(BeHitedObj_DengAndFengLing);
REGISTER_CLASS(BeHitedObj_DiaoBi);
REGISTER_CLASS(BeHitedObj_DuQiGuan);
REGISTER_CLASS(BeHitedObj_HuoPen);
REGISTER_CLASS(BeHitedObj_Lock);

void BeHitedObj::Describe(Fields& fields) {
    FIELDS(audioName, effectName, eventStr, dis);
    OPTIONAL_FIELDS(effectPoint);
    DescribeParts(fields);
}

void BeHitedObj::OnCreate() {
    // `Strike` uses `effectPoint` without a check, so an unset one is filled in here.
    if (!effectPoint) effectPoint = entity;
    ResetParts();
}

void BeHitedObj::OnTriggerEnter(const Ref<Collider>& other) {
    const Ref<ArrowBase> arrow = Stage::ArrowAbove(other);
    if (isBeHited || !arrow) return;
    Strike();
    arrow->entity->SetActive(false);
}

void BeHitedObj::Strike() {
    // Set before any event or action, because these can lead back to this object. When charge A
    // strikes charge B, B's own search finds A already hit and stops; otherwise the two would
    // strike each other without end.
    isBeHited = true;
    Stage::PlaySound(audioName, entity->Position());
    Battlefield::PlayEffect(effectName, effectPoint->Position());
    SwapParts();
    SendEvent();
    DoObjectAction();
    OnHit();
}

void BeHitedObj::SendEvent() {
    Events::Event_InteractiveObject.Dispatch();
    // Any other event is sent once, without arguments, and `dis` plays no part.
    if (eventStr != Events::Event_AiJustDie.ID) return Event<>{eventStr}.Dispatch();

    const auto isInReach = [&](const Ref<AIBase>& actor) {
        return actor->IsKind(AISubType::GodToDie) && actor->view() &&
               Distance(actor->view()->Position(), entity->Position()) <= dis;
    };
    // Sends the event once for each matching actor, so three within `dis` give three dispatches.
    // The number is taken before the first one, so listeners that change the actors don't alter
    // it.
    for (int left = Battlefield::Actors(isInReach).Count(); left > 0; --left) Events::Event_AiJustDie.Dispatch();
}

void BeHitedObj::OnHit() { Events::Event_PropsBroken.Dispatch(); }

void NoisyBeHitedObj::Describe(Fields& fields) {
    BeHitedObj::Describe(fields);
    FIELDS(soundRadius);
}

void NoisyBeHitedObj::OnHit() {
    BeHitedObj::OnHit();
    Stage::MakeNoise(AudioName::Start_Glass, NoiseOrigin(), soundRadius);
}

void BeHitedObj_Attack::Describe(Fields& fields) {
    NoisyBeHitedObj::Describe(fields);
    FIELDS(damageRadius, damage);
}

void BeHitedObj_Attack::DoObjectAction() {
    Blast::OfScenery(entity->Position(), damageRadius, damage, Blast::Victims::MortalEnemies).Deal();
}

void BeHitedObj_C4::Describe(Fields& fields) {
    BeHitedObj::Describe(fields);
    FIELDS(damageRadius, damage);
}

void BeHitedObj_C4::DoObjectAction() {
    Blast::OfScenery(entity->Position(), damageRadius, damage, Blast::Victims::MortalEnemies).Deal();
    // Neighbours are struck at once, each searching from its own position, so a chain can outrun
    // one radius. With a radius of 10 and charges at 0, 8 and 16, the first strikes the second,
    // which strikes the third.
    for (const Ref<Collider>& collider : Physics::OverlapSphere(entity->Position(), damageRadius)) {
        const auto charge = collider->entity->Get<BeHitedObj_C4>();
        if (charge && !charge->isBeHited) charge->Strike();
    }
}

void BeHitedObj_BaoJingQi::Describe(Fields& fields) {
    BeHitedObj::Describe(fields);
    FIELDS(aiState, behaviorName);
}

void BeHitedObj_BaoJingQi::Start() {
    // Both events are needed: wind bells send only the first, and the ropes of a
    // `BeHitedObj_RopeGroup` only the second.
    Events::Event_InteractiveObject.Register({this, &BeHitedObj_BaoJingQi::Ring});
    Events::Event_PropsBroken.Register({this, &BeHitedObj_BaoJingQi::Ring});
}

void BeHitedObj_BaoJingQi::Ring() {
    // A struck alarm sends these events too, but is already marked as hit by then and stays
    // silent.
    if (isBeHited) return;
    Stage::PlaySound(AudioName::Alarm, entity->Position());
    for (const Ref<AIBase>& actor : std::views::reverse(Stage::EveryActor())) {
        if (actor->isDead || !actor->AiCtrl || !actor->AiCtrl->HasCtrls()) continue;
        actor->ChangeStation(aiState);
        actor->AiCtrl->BehavCtrl->SwitchBT(behaviorName);
    }
}

void BeHitedObj_DengAndFengLing::Describe(Fields& fields) {
    BeHitedObj::Describe(fields);
    FIELDS(delayTime);
}

// Does not go through `Strike`: the arrow stays active, no parts are swapped yet, and `OnHit` is
// not called. The configured event carries this entity, so its listeners must expect that
// argument.
void BeHitedObj_DengAndFengLing::OnTriggerEnter(const Ref<Collider>& other) {
    if (isBeHited || !Stage::ArrowAbove(other)) return;
    isBeHited = true;
    Stage::PlaySound(audioName);
    Battlefield::PlayEffect(effectName, effectPoint->Position());
    Events::Event_InteractiveObject.Dispatch();
    Event<Ref<Entity>>{eventStr}.Dispatch(entity);
    Delay::Seconds(SecondsUntilStroke(), {this, &BeHitedObj_DengAndFengLing::Shatter});
}

// Worked out once, when the arrow hits, so later movement of the boss is not followed. If the
// attack animation lasts 1.2 seconds and the boss is 30 units away, the bells break after 1.2 + 30
// / 15 = 3.2 seconds. Without such a boss, `delayTime` is used.
float BeHitedObj_DengAndFengLing::SecondsUntilStroke() const {
    const auto bosses = Battlefield::Actors([](const Ref<AIBase>& actor) {
        return actor->AiInfo->modelID == AIModelID::shashengwan_01 && actor->AiCtrl && actor->AiCtrl->HasCtrls();
    });
    if (bosses.IsEmpty()) return delayTime;
    const Ref<AIBase> boss = bosses.Last();
    return boss->AiCtrl->AnimCtrl->GetLengthByName("shashengwan_attack") +
           Distance(boss->view()->Position(), entity->Position()) / kStrokeSpeed;
}

void BeHitedObj_DengAndFengLing::Shatter() {
    ShowPart(hideObj, false);
    Battlefield::PlayEffect(EffectName::FengLing_Broken, effectPoint->Position());
    Stage::PlaySound(AudioName::Fengling_broken);
}

void BeHitedObj_DiaoBi::Describe(Fields& fields) {
    BeHitedObj::Describe(fields);
    FIELDS(boxObj, fallTime, cure, bombTrans, damage, damageRadius);
}

// Only the local height changes, and the explosion waits for the tween to complete.
void BeHitedObj_DiaoBi::DoObjectAction() {
    boxObj->TweenLocalPosition(Axis::Y, kCraneLoadEndHeight, fallTime)
        .SetEase(cure)
        .OnComplete({this, &BeHitedObj_DiaoBi::DoEffect});
}

void BeHitedObj_DiaoBi::DoEffect() {
    Stage::PlaySound(AudioName::blast, entity->Position());
    Battlefield::PlayEffect(EffectName::Explosion002, bombTrans->Position());
    // The damage is centred on `bombTrans`, but the push is measured from the crane's own
    // position.
    Blast::OfScenery(bombTrans->Position(), damageRadius, damage).PushingFrom(entity->Position()).Deal();
}

void BeHitedObj_DuQiGuan::Describe(Fields& fields) {
    BeHitedObj_Attack::Describe(fields);
    FIELDS(delayTime);
}

// Replaces the immediate explosion of `BeHitedObj_Attack`. The collider must stop being a trigger,
// or the canister would fall through the ground.
void BeHitedObj_DuQiGuan::DoObjectAction() {
    entity->SetParent(nullptr);
    Battlefield::AddDropProp(entity);
    entity->Get<Rigidbody>()->useGravity = true;
    entity->Get<Collider>()->SetTrigger(false);
    // The position is read when the delay ends, so the blast happens where the canister has come
    // to be by then.
    Delay::Seconds(delayTime, {this, [this] { Blast::OfScenery(entity->Position(), damageRadius, damage).Deal(); }});
}

void BeHitedObj_HuoPen::Describe(Fields& fields) {
    NoisyBeHitedObj::Describe(fields);
    FIELDS(rotateObj, endV3);
}

void BeHitedObj_HuoPen::DoObjectAction() { rotateObj->TweenRotation(endV3, kTipOverSeconds); }

void BeHitedObj_Lock::Describe(Fields& fields) {
    NoisyBeHitedObj::Describe(fields);
    FIELDS(indexStr);
}

// Replaces the base version, so `eventStr` always goes out once with a string, and listeners must
// take one.
void BeHitedObj_Lock::SendEvent() {
    Events::Event_InteractiveObject.Dispatch();
    Event<std::string>{eventStr}.Dispatch(indexStr);
}

}  // namespace game
