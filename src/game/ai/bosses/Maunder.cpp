#include "game/ai/bosses/Maunder.h"

#include "game/battle/hit/Hit.h"

namespace game {

REGISTER_AI(Maunder);

/// A head shot costs double; each wound that lands sends him to his next retreat point.
void Maunder::PriceByPart(Hit& hit) {
    RosterBoss::PriceByPart(hit);
    if (hit.part && hit.part->hitMaterial == HitMaterial::Head) hit.damage *= 2;
    hit.Then({this, [this] {
                  if (!isDead && !IsGuarded()) ++runAwayIndex;
              }});
}

}  // namespace game
