/*
 * Tips a hull further as time passes and rights it as valves open. Update and Drain both go
 * through SetList, which stores the angle, turns the hull and dispatches the events. Once the list
 * has come down to levelDegrees, flooding and draining both stop for good.
 */
#include "game/level/props/Submarine.h"

#include "game/ai/actor/Battlefield.h"
#include "game/core/events/Events.h"
#include "game/level/Stage.h"
#include "game/player/arrows/ArrowBase.h"

namespace game {

REGISTER_CLASS(Submarine);
REGISTER_CLASS(DrainValve);

namespace {
constexpr float kWheelTurnDegrees = 270;
constexpr float kWheelTurnSeconds = 0.6f;
}  // namespace

void Submarine::Start() { SetList(listDegrees); }

void Submarine::Update() {
    if (isLevel_) return;
    SetList(Min(list_ + floodingDegreesPerSecond * Time::Delta(), mostDegrees));
}

void Submarine::Drain() {
    // With the default values and flooding left aside, three valves take 12 to 8.5, 5 and 1.5: the
    // second brings it under the limit of 6, the third under the level mark of 2.
    if (!isLevel_) SetList(Max(list_ - valveDegrees, 0.0f));
}

void Submarine::SetList(float degrees) {
    list_ = degrees;
    if (hull) hull->SetLocalEuler({list_, 0, 0});
    // Compared with the last report, so the event marks a crossing and isn't sent every frame.
    if (const bool isOver = list_ > limitDegrees; isOver != isOverLimit_) {
        isOverLimit_ = isOver;
        Events::SubmarineAngleOverLimit.Dispatch(isOver);
    }
    if (!isLevel_ && list_ <= levelDegrees) {
        isLevel_ = true;
        Events::SubmarineAngleNormal.Dispatch(true);
    }
}

void DrainValve::Start() {
    if (spout) spout->SetActive(isOpen);
}

void DrainValve::OnTriggerEnter(const Ref<Collider>& other) {
    const Ref<ArrowBase> arrow = Stage::ArrowAbove(other);
    // An open valve ignores further arrows, so each valve drains only once.
    if (!arrow || isOpen) return;
    isOpen = true;
    arrow->entity->SetActive(false);
    Stage::PlaySound(hitAudio, entity->Position());
    Battlefield::PlayEffect(hitEffect, entity->Position());
    if (wheel)
        wheel->TweenLocalRotation(wheel->LocalEuler() + Vec3{0, 0, kWheelTurnDegrees}, kWheelTurnSeconds,
                                  RotateMode::Beyond360);
    if (spout) spout->SetActive(true);
    if (const Ref<Submarine> submarine = entity->GetInParents<Submarine>()) submarine->Drain();
}

}  // namespace game
