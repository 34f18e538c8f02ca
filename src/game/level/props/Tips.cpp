/*
 * Keeps the markers over breakable props in step with the player's view, and handles the
 * speedboat's target. BrokenTipObject checks angle and distance every frame, and Switch acts only
 * on a change. Its OnBroken merely hides the marker, so looking away, losing the last hp and the
 * prop's own breaking can share it.
 */
#include "game/level/props/Tips.h"

#include "game/core/events/Events.h"
#include "game/core/util/Parsing.h"
#include "game/level/props/Explosives.h"
#include "game/player/arrows/ArrowBase.h"

namespace game {
namespace {

constexpr float kFacingAngle = 90;
constexpr float kSpeedboatExplosionScale = 3;

}  // namespace

REGISTER_CLASS(EagleTipProp);
REGISTER_CLASS(BrokenTipObject);
REGISTER_CLASS(Boss10_Speedboat_Tip);

void EagleTipProp::OnBroken() { Events::Event_Prop_Remove_Icon.Dispatch(this); }

void BrokenTipObject::Describe(Fields& fields) {
    FIELDS(breakableTipOffset, distanceShow, showDis, hp, isDefaultShow);
    OPTIONAL_FIELDS(redTrans);
}

void BrokenTipObject::OnCreate() {
    if (!redTrans) redTrans = entity;
}

void BrokenTipObject::OnEnable() {
    if (isDefaultShow) Stage::ShowBreakableTip(redTrans, breakableTipOffset);
}

void BrokenTipObject::Start() {
    // On a mine, Parameter1 takes the place of the described showDis.
    if (const auto mine = entity->Get<TriggerMine>()) showDis = Util::ToFloat(mine->Parameter1);
}

void BrokenTipObject::Update() {
    const Ref<Entity> player = Stage::PlayerView();
    if (!player) return;
    const Vec3 offset = entity->Position() - player->Position();
    // The distance counts only with distanceShow set: with showDis 10, a marker 12 away and ahead
    // is then hidden, but otherwise shown.
    Switch(Angle(player->Forward(), offset) < kFacingAngle && (!distanceShow || Length(offset) < showDis));
}

void BrokenTipObject::Switch(bool isOpen) {
    if (std::exchange(isForward, isOpen) == isOpen) return;
    isOpen ? Stage::ShowBreakableTip(redTrans, breakableTipOffset) : OnBroken();
}

void BrokenTipObject::OnBroken() { Stage::HideBreakableTip(redTrans); }

void BrokenTipObject::ResetData() {
    // Matches the marker shown below, so the next Update can hide it if the player faces away.
    isForward = true;
    hp = 1;
    Stage::ShowBreakableTip(redTrans, breakableTipOffset);
}

void BrokenTipObject::OnTriggerEnter(const Ref<Collider>& other) {
    // Other colliders cost no hp. Only the step to exactly zero hides the marker; later arrows
    // take hp below it and do nothing.
    if (Stage::ArrowOn(other) && --hp == 0) OnBroken();
}

void Boss10_Speedboat_Tip::OnTriggerEnter(const Ref<Collider>& collider) {
    if (!Stage::ArrowOn(collider)) return;
    // The boat blows up only if `other` is already inactive; otherwise this hit just leaves smoke
    // and switches this target off.
    if (!other->IsActiveSelf()) {
        Explode();
        speedboat->Destroy();
    }
    smoke->SetPosition(entity->Position());
    smoke->SetActive(true);
    entity->SetActive(false);
}

void Boss10_Speedboat_Tip::Explode() {
    Stage::PlaySound(AudioName::blast);
    // Detached so that destroying the boat and deactivating this entity can't take the explosion
    // with them.
    exp->SetParent(nullptr);
    Battlefield::AddDropProp(exp);
    exp->SetLocalScale(Vec3(kSpeedboatExplosionScale));
    exp->SetActive(true);
    Blast{.center = entity->Position(),
          .radius = DamageRadius,
          .damage = 1,
          .victims = Blast::Victims::EnemiesAndNeutrals}
        .Deal();
}

}  // namespace game
