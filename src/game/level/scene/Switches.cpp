/*
 * Drives two kinds of scenery that react once and go back on a restart. `TransformOnHit` records
 * the resting pose of its items in `Start`, plays their motions on the first trigger entry, and
 * puts the pose back in `Reset`. `StyleChanger` has no trigger and only follows events, showing
 * one of its two entities at a time.
 */
#include "game/level/scene/Switches.h"

#include "game/core/events/Events.h"

namespace game {

REGISTER_CLASS(TransformOnHit);
REGISTER_CLASS(StyleChanger);

// The keys are uneven: `type` belongs to the first motion and `transformType` to the second.
void TransformOnHit::Describe(Fields& fields) {
    auto& [first, second] = motions;
    fields.Add("changeItem", first.item);
    fields.Add("changeItem2", second.item);
    fields.MakeOptional(0);
    fields.Add("type", first.type);
    fields.Add("transformType", second.type);
    fields.Add("animationDuration1", first.duration);
    fields.Add("animationDuration2", second.duration);
    fields.Add("easeType1", first.ease);
    fields.Add("easeType2", second.ease);
    fields.Add("moveOffset1", first.end);
    fields.Add("moveOffset2", second.end);
    fields.Add("rotationOffset1", first.rotation);
    fields.Add("rotationOffset2", second.rotation);
    fields.Add("isRotateForever", first.spinsForever);
    fields.Add("isRotateForever2", second.spinsForever);
    FIELDS(isHideSelf, effectName, audioName, endName, time);
}

void TransformOnHit::Start() {
    for (Motion& motion : motions) motion.Remember();
    Events::Event_GameRestart.Register({this, &TransformOnHit::Reset});
}

void TransformOnHit::OnTriggerEnter(const Ref<Collider>&) {
    // The flag is set as it is read, so later colliders do nothing until `Reset` clears it.
    if (std::exchange(isTrigger, true)) return;
    for (const Motion& motion : motions) motion.Play();
    if (isHideSelf) entity->SetActive(false);
    // `Reset` leaves a queued end sound alone, so one from before a restart can still be waiting
    // here.
    endSound.Stop();
    endSound = Delay::Seconds(time, {this, [this] { Stage::PlaySound(endName, entity->Position()); }});
    Events::Event_BreakProps.Dispatch();
    Battlefield::PlayEffect(effectName, entity->Position());
    Stage::PlaySound(audioName, entity->Position());
}

void TransformOnHit::Reset() {
    isTrigger = false;
    for (const Motion& motion : motions) motion.Restore();
    if (isHideSelf) entity->SetActive(true);
}

void TransformOnHit::Motion::Remember() {
    if (!item) return;
    startPosition = item->LocalPosition();
    startRotation = item->LocalRotation();
    startScale = item->LocalScale();
}

void TransformOnHit::Motion::Play() const {
    if (!item || type == TransformType::None) return;
    item->KillTweens();
    if (type == TransformType::Rotate && spinsForever) return Spin();
    if (type == TransformType::Rotate) {
        item->TweenLocalRotation(rotation, duration, RotateMode::Beyond360).SetEase(ease);
    } else if (type == TransformType::Scale) {
        item->TweenScale(end, duration).SetEase(ease);
    } else {
        item->TweenLocalPosition(type == TransformType::MoveX ? Axis::X : Axis::Y, end, duration).SetEase(ease);
    }
}

// Each angle is applied to the rotation held at the start, not to the last frame's, so no error
// builds up. With `rotation` (0, 0, 90) and `duration` 0.5, the third loop runs from 180 to 270
// degrees, a steady 180 degrees a second.
void TransformOnHit::Motion::Spin() const {
    const auto turn = [spun = item, from = item->LocalRotation()](Vec3 angles) {
        spun->SetLocalRotation(from * FromEuler(angles));
    };
    Tween::Between(item.Lock(), Vec3(0), rotation, duration, turn)
        .SetEase(Ease::Linear)
        .SetLoops(Tween::kForever, LoopType::Incremental);
}

void TransformOnHit::Motion::Restore() const {
    if (!item) return;
    // Tweens have to go first: a running one would overwrite the restored pose, and an endless
    // spin would never stop.
    item->KillTweens();
    item->SetLocalPosition(startPosition);
    item->SetLocalRotation(startRotation);
    item->SetLocalScale(startScale);
}

void StyleChanger::Start() {
    SetSolved(false);
    Events::Event_GameRestart.Register({this, [this] { SetSolved(false); }});
    Events::Event_OnGetEventChangeItemShow.Register({this, [this] { SetSolved(true); }});
}

void StyleChanger::SetSolved(bool solved) {
    defoShow->SetActive(!solved);
    showOnEvent->SetActive(solved);
}

}  // namespace game
