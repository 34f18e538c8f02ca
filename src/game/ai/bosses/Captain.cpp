#include "game/ai/bosses/Captain.h"

#include "game/ai/actor/Battlefield.h"
#include "game/battle/hit/Hit.h"
#include "game/core/events/Events.h"

namespace game {

REGISTER_AI(Captain);

/// A head shot costs double; each wound that lands sends him to his next retreat point.
void Captain::PriceByPart(Hit& hit) {
    RosterBoss::PriceByPart(hit);
    if (hit.part && hit.part->hitMaterial == HitMaterial::Head) hit.damage *= 2;
    hit.Then({this, [this] {
                  if (!isDead && !IsGuarded()) ++runAwayIndex;
              }});
}

void Captain::BeDead(const Ref<IHitObject>& hitPartcal, const Ref<IAttackObject>& attacker, Vec3 velocity) {
    RosterBoss::BeDead(hitPartcal, attacker, velocity);
    Events::Event_OnCaptainDie.Dispatch();
}

/// Sparks fly from his armour where the blood would be.
void Captain::PlayHurtBloodEffect(Vec3 point, Vec3 euler) {
    Battlefield::PlayEffect(EffectName::captain2Hurt, point, euler);
}

}  // namespace game
