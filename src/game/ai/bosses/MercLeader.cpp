#include "game/ai/bosses/MercLeader.h"

#include "game/ai/actor/AIInfo.h"
#include "game/ai/actor/Battlefield.h"
#include "game/ai/actor/control/AiController.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/battle/hit/Hit.h"
#include "game/core/events/Events.h"
#include "game/core/time/Timer.h"
#include "game/fx/audio/AudioController.h"
#include "game/player/Role.h"
#include "game/player/buffs/Buff.h"

namespace game {

REGISTER_AI(MercLeader);

void MercLeader::Construct() {
    RosterBoss::Construct();
    Events::Event_AddBuff.Register({this, &MercLeader::OnAddBuff});
    Events::Event_MercLeaderBunkerBroken.Register({this, &MercLeader::OnMercLeaderBunkerBroken});
}

/// The player rises out of cover to draw, and sinks back when the draw is broken off or an arrow nocked. Both heights
/// are taken at the first move of either kind, so that sinking first keeps the player where he stood.
void MercLeader::OnAddBuff(const Ref<Buff>& buff) {
    if (isBroken || !buff) return;
    const BuffID id = buff->buffID;
    const bool rise = id == BuffID::Draw;
    if (!rise && id != BuffID::DrawBreak && id != BuffID::EquipArrow) return;
    const Ref<Role> player = Battlefield::PlayerRole();
    if (!player) return;
    const Ref<Entity> body = player->entity;
    if (!heightsTaken) {
        heightsTaken = true;
        startPosY = body->LocalPosition().y;
        endPosY = startPosY + moveHigh;
    }
    canHurt = rise;
    tweener.Kill();
    tweener = body->TweenLocalPosition(Axis::Y, rise ? endPosY : startPosY, rise ? moveUpTime : moveDownTime)
                  .SetEase(Ease::InCubic);
}

void MercLeader::OnMercLeaderBunkerBroken() {
    canHurt = true;
    isBroken = true;
}

/// A head shot costs double; a wound puts him on guard for the next arrow.
void MercLeader::PriceByPart(Hit& hit) {
    RosterBoss::PriceByPart(hit);
    if (hit.part && hit.part->hitMaterial == HitMaterial::Head) hit.damage *= 2;
    if (!IsGuarded()) hit.Then({this, [this] { SetGuard(true); }});
}

/// The blocked arrow opens his guard again; his blade rings twice.
void MercLeader::OnBlocked(const Ref<IHitObject>&, const Ref<IAttackObject>&) {
    SetGuard(false);
    ArmTimer(blockTimer, 0.2f, {this, [this] {
                                    if (!aiView) return;
                                    if (const Ref<Entity> gun = aiView->WeaponPoint.Lock())
                                        Battlefield::PlayEffect(EffectName::Hit_metal, gun->Position());
                                }});
    AudioController::Instance().PlayOneShot(AudioName::BOSS_block);
}

void MercLeader::Dispose() {
    tweener.Kill();
    StopTimer(geDangTimer);
    StopTimer(blockTimer);
    Events::Event_AddBuff.Unregister({this, &MercLeader::OnAddBuff});
    Events::Event_MercLeaderBunkerBroken.Unregister({this, &MercLeader::OnMercLeaderBunkerBroken});
    RosterBoss::Dispose();
}

}  // namespace game
