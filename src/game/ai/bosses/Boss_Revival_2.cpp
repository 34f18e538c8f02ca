#include "game/ai/bosses/Boss_Revival_2.h"

#include "game/ai/actor/Battlefield.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/battle/BattleController.h"
#include "game/battle/IBattle.h"
#include "game/battle/aspects/BattleAICtrl.h"
#include "game/battle/hit/Hit.h"
#include "game/core/events/Events.h"
#include "game/core/time/Timer.h"
#include "game/fx/audio/AudioController.h"
#include "game/level/Stage.h"
#include "game/player/arrows/ArrowBase.h"

namespace game {

REGISTER_AI(Boss_Revival_2);

void Boss_Revival_2::GuardAgainst(Hit& hit) {
    RosterBoss::GuardAgainst(hit);
    if (hit.stopped) return;
    if (!hit.part) return hit.Stop();
    if (hit.part->hitMaterial != HitMaterial::Head || isWeak) return;
    // A head shot that lands is counted as it lands.
    hit.Then({this, [this] {
                  if (isDead) return;
                  ++curHeadHurtCount;
                  if (curHeadHurtCount % maxHeadHurt == 0) Events::Event_AIWeak.Dispatch(this);
              }});
}

/// Every fourth counted head shot weakens him; while weak a head shot costs double and is not counted.
void Boss_Revival_2::PriceByPart(Hit& hit) {
    RosterBoss::PriceByPart(hit);
    if (!hit.part || hit.part->hitMaterial != HitMaterial::Head) return;
    hit.isHeadShot = true;
    if (isWeak) hit.damage *= 2;
}

/// He groans at a head shot that leaves him standing; body shots pass in silence.
void Boss_Revival_2::PlayHurtSound(Hit& hit) {
    if (hit.part && hit.part->hitMaterial == HitMaterial::Head) RosterBoss::PlayHurtSound(hit);
}

void Boss_Revival_2::BeDead(const Ref<IHitObject>& hitPartcal, const Ref<IAttackObject>& attacker, Vec3 velocity) {
    SetAnimatorUnscaled();
    AudioController::Instance().Play(AudioName::vo_Boss_Revival_2_death, AudioType::AI);
    RosterBoss::BeDead(hitPartcal, attacker, velocity);
    Events::Event_OnBoss_Revival_2Die.Dispatch();
}

/// His body stays, except in the beach landing while the kill camera is not running.
float Boss_Revival_2::PlayDieAnim(HitMaterial part) {
    const float length = RosterBoss::PlayDieAnim(part);
    if (!Battlefield::Running().FallenBossesLeave() || Battlefield::IsLastArrow()) return length;
    ArmTimer(deathTimer, length, {this, [this] {
                                      if (aiView) {
                                          for (const Ref<ArrowBase>& arrow : view()->GetAllInChildren<ArrowBase>())
                                              Stage::ReturnArrow(arrow);
                                      }
                                      if (const Ref<BattleAICtrl> actors = BattleCtrl<BattleAICtrl>()) {
                                          actors->RemoveAI(this);
                                      }
                                  }});
    return length;
}

void Boss_Revival_2::Dispose() {
    RosterBoss::Dispose();
    StopTimer(deathTimer);
}

}  // namespace game
