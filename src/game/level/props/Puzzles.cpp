/*
 * Runs the puzzle pieces, which are joined by events rather than by pointers. A shot
 * DianZha_Switch dispatches its index, and each DianZha_Tip with that index toggles;
 * CircuitSwitchRemove closes the parts of one index, and CircuitSwitchComplete opens DianZha_Men.
 * Opendoor waits for the mini-game's success event, while Lock and ItemRevealController start from
 * a trigger contact. The circuit parts, the door and the fan return to their starting state on
 * Event_GameRestart.
 */
#include "game/level/props/Puzzles.h"

#include "game/core/events/Events.h"
#include "game/level/Stage.h"
#include "game/player/arrows/ArrowBase.h"

namespace game {

REGISTER_CLASS(Lock);
REGISTER_CLASS(DianZha_Switch);
REGISTER_CLASS(DianZha_Tip);
REGISTER_CLASS(DianZha_Men);
REGISTER_CLASS(Opendoor);
REGISTER_CLASS(ItemRevealController);

void Lock::Describe(Fields& fields) {
    HittableProp::Describe(fields);
    FIELDS(audioName, effectName, effectPoint, eventStr);
    DescribeParts(fields);
}

void Lock::OnCreate() {
    HittableProp::OnCreate();
    ResetParts();
}

// Replaces the HittableProp handling altogether: OnHit is empty here, and the arrow is switched
// off at the end instead of going through ReturnArrow.
void Lock::OnTriggerEnter(const Ref<Collider>& other) {
    if (std::exchange(isBeHited, true)) return;
    const Ref<ArrowBase> arrow = Stage::ArrowAbove(other);
    if (!arrow) return;
    Stage::PlaySound(audioName, entity->Position());
    Battlefield::PlayEffect(effectName, effectPoint->Position());
    SwapParts();
    Events::Event_InteractiveObject.Dispatch();
    // The event is chosen at run time by the text in eventStr, and Parameter1 travels as its
    // argument.
    Event<std::string>{eventStr}.Dispatch(Parameter1);
    Events::Event_PropsBroken.Dispatch();
    MakeNoise(AudioName::Start_Glass);
    arrow->entity->SetActive(false);
}

void CircuitPart::Start() {
    SetOpen(isOpen);
    // The starting state is copied into the handler because SetOpen overwrites isOpen as the
    // puzzle is played.
    Events::Event_GameRestart.Register({this, [this, isOpenOnStart = isOpen] { SetOpen(isOpenOnStart); }});
}

void CircuitPart::SetOpen(bool open) {
    isOpen = open;
    openTipObj->SetActive(open);
    closeTipObj->SetActive(!open);
}

void IndexedCircuitPart::Describe(Fields& fields) {
    FIELDS(index, hitAudio);
    CircuitPart::Describe(fields);
}

void IndexedCircuitPart::Start() {
    CircuitPart::Start();
    Events::CircuitSwitchRemove.Register({this, [this](int removed) {
                                              if (removed == index) SetOpen(false);
                                          }});
}

void DianZha_Switch::Describe(Fields& fields) {
    IndexedCircuitPart::Describe(fields);
    FIELDS(hitEffect, switchObj, openRotation, closeRotation);
}

// Being virtual, this also runs from CircuitPart::Start and from the restart and removal handlers,
// so the lever follows the state on those paths too.
void DianZha_Switch::SetOpen(bool open) {
    IndexedCircuitPart::SetOpen(open);
    switchObj->SetLocalEuler(open ? openRotation : closeRotation);
}

void DianZha_Switch::OnTriggerEnter(const Ref<Collider>& other) {
    const Ref<ArrowBase> arrow = Stage::ArrowAbove(other);
    if (!arrow) return;
    // Only the index is sent, not the new state, so listeners learn that the switch was shot and
    // not which way it now stands.
    Events::CircuitSwitchShoot.Dispatch(index);
    arrow->entity->SetActive(false);
    SetOpen(!isOpen);
    Stage::PlaySound(hitAudio, entity->Position());
    Battlefield::PlayEffect(hitEffect, entity->Position());
}

void DianZha_Tip::Describe(Fields& fields) {
    IndexedCircuitPart::Describe(fields);
    FIELDS(hitAudio2);
}

void DianZha_Tip::Start() {
    IndexedCircuitPart::Start();
    Events::CircuitSwitchShoot.Register({this, &DianZha_Tip::OnSwitchShot});
}

void DianZha_Tip::OnSwitchShot(int shotIndex) {
    if (shotIndex != index) return;
    // The lamp flips its own state instead of copying the switch's. A lamp that starts opposite to
    // its switch therefore stays opposite with each shot, until a removal closes both.
    SetOpen(!isOpen);
    // SetOpen has already changed isOpen, so the sound matches the new state.
    Stage::PlaySound(isOpen ? hitAudio : hitAudio2, entity->Position());
}

void DianZha_Men::Start() {
    // Must come before the base Start, which shows this state and records it for restarts. The
    // gate thus begins and restarts closed, whatever content gave.
    isOpen = false;
    CircuitPart::Start();
    Events::CircuitSwitchComplete.Register({this, [this] { SetOpen(true); }});
}

void Opendoor::OnCreate() {
    // Taken in the space that Shut writes back to, so useLocalRotation must not change in between.
    startRotation = useLocalRotation ? entity->LocalRotation() : entity->Rotation();
    Events::RotatingPointerMiniGameSuccess.Register({this, &Opendoor::Open});
    Events::Event_GameRestart.Register({this, &Opendoor::Shut});
}

void Opendoor::Open() {
    // Stops a swing under way, so that the next target is counted from where the door stands: a
    // second win at 40 degrees of a 90 degree swing aims for 130.
    entity->KillTweens();
    const Tween swing =
        useLocalRotation
            ? entity->TweenLocalRotation(entity->LocalEuler() + rotateEuler, duration, RotateMode::Beyond360)
            : entity->TweenRotation(entity->Euler() + rotateEuler, duration, RotateMode::Beyond360);
    swing.SetEase(ease);
}

void Opendoor::Shut() {
    // A swing still running would otherwise overwrite the restored rotation.
    entity->KillTweens();
    useLocalRotation ? entity->SetLocalRotation(startRotation) : entity->SetRotation(startRotation);
}

void ItemRevealController::Start() {
    SetDefo();
    Events::Event_GameRestart.Register({this, &ItemRevealController::SetDefo});
}

void ItemRevealController::SetDefo() {
    isTrigger = false;
    trans->KillTweens();
    // Cancels a pending fog removal. Without this, a restart within removeTime of the touch would
    // show the fog and then lose it again.
    clearing.Stop();
    removeObj->SetActive(false);
    fog->SetActive(true);
    hideObj->SetActive(true);
}

void ItemRevealController::OnTriggerEnter(const Ref<Collider>&) {
    // The old value is tested as the new one is stored, so later contacts do nothing until SetDefo
    // clears the flag.
    if (std::exchange(isTrigger, true)) return;
    trans->TweenLocalRotation({0, 0, 360}, speed, RotateMode::Beyond360)
        .SetEase(Ease::Linear)
        .SetLoops(Tween::kForever, LoopType::Incremental);
    removeObj->SetActive(true);
    clearing = Delay::Seconds(removeTime, {this, [this] { fog->SetActive(false); }});
    Events::Event_BreakProps.Dispatch();
    Stage::PlaySound(hitAudio, entity->Position());
    hideObj->SetActive(false);
    Battlefield::PlayEffect(hitEffect, entity->Position());
}

}  // namespace game
