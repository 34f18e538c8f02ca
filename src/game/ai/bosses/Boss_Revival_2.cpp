#include "game/ai/bosses/Boss_Revival_2.h"

#include "game/ai/actor/Battlefield.h"
#include "game/battle/IBattle.h"
#include "game/battle/hit/Hit.h"
#include "game/core/events/Events.h"
#include "game/fx/audio/AudioController.h"

namespace game {

REGISTER_AI(Boss_Revival_2);

/// He groans at a head shot that leaves him standing; body shots pass in silence.
void Boss_Revival_2::PlayHurtSound(Hit& hit) {
    if (hit.part && hit.part->hitMaterial == HitMaterial::Head) RevivalBrawler::PlayHurtSound(hit);
}

void Boss_Revival_2::BeDead(const Ref<IHitObject>& hitPartcal, const Ref<IAttackObject>& attacker, Vec3 velocity) {
    SetAnimatorUnscaled();
    AudioController::Instance().Play(AudioName::vo_Boss_Revival_2_death, AudioType::AI);
    RevivalBrawler::BeDead(hitPartcal, attacker, velocity);
    Events::Event_OnBoss_Revival_2Die.Dispatch();
}

/// His body stays, except in the beach landing while the kill camera is not running.
float Boss_Revival_2::PlayDieAnim(HitMaterial part) {
    const float length = RevivalBrawler::PlayDieAnim(part);
    if (Battlefield::Running().Rules().fallenBossesLeave && !Battlefield::IsLastArrow()) RemoveFallenAfter(length);
    return length;
}

}  // namespace game
