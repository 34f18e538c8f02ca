#include "game/level/props/Submarine.h"

#include "game/core/events/Events.h"
#include "game/level/Stage.h"
#include "game/player/arrows/ArrowBase.h"

namespace game {

REGISTER_CLASS(DrainValve);
REGISTER_CLASS(Submarine);

namespace {

constexpr float kWheelTurnDegrees = 270;
constexpr float kWheelSeconds = 0.6f;

}  // namespace

void DrainValve::Describe(Fields& fields) {
    FIELDS(wheel, openAudio);
    OPTIONAL_FIELDS(water);
}

void DrainValve::OnTriggerEnter(const Ref<Collider>& other) {
    if (isOpen) return;
    const Ref<ArrowBase> arrow = Stage::ArrowAbove(other);
    if (!arrow) return;
    isOpen = true;
    arrow->entity->SetActive(false);
    Stage::PlaySound(openAudio, entity->Position());
    turning = wheel->TweenLocalRotation(wheel->LocalEuler() + Vec3(kWheelTurnDegrees, 0, 0), kWheelSeconds,
                                        RotateMode::Beyond360);
    if (water) water->SetActive(true);
    if (const Ref<Submarine> submarine = entity->GetInParents<Submarine>()) submarine->OnValveOpened();
}

void DrainValve::Close() {
    isOpen = false;
    turning.Kill();
    if (water) water->SetActive(false);
}

void Submarine::Describe(Fields& fields) {
    FIELDS(hull, valves, listDegrees, listSpeed, limitDegrees, rightingSeconds);
}

void Submarine::Start() {
    for (const Weak<DrainValve>& valve : valves) valve->Close();
    SetAngle(0);
}

void Submarine::Update() {
    if (isDrained || angle >= listDegrees) return;
    SetAngle(Min(angle + listSpeed * Time::Delta(), listDegrees));
}

void Submarine::SetAngle(float degrees) {
    angle = degrees;
    hull->SetLocalEuler({0, 0, angle});
    CheckLimit();
}

void Submarine::CheckLimit() {
    const bool over = angle > limitDegrees;
    if (over == isOverLimit) return;
    isOverLimit = over;
    Events::SubmarineAngleOverLimit.Dispatch(over);
}

void Submarine::OnValveOpened() {
    if (isDrained || !valves.All([](const Weak<DrainValve>& valve) { return valve && valve->isOpen; })) return;
    isDrained = true;
    righting = Tween::Between<float>(this, angle, 0, rightingSeconds, [this](float degrees) {
                   SetAngle(degrees);
               }).OnComplete({this, &Submarine::OnLevel});
}

void Submarine::OnLevel() { Events::SubmarineAngleNormal.Dispatch(true); }

}  // namespace game
