/*
 * Plays the brawlers' shared death and has the body removed once that clip's length has passed.
 */
#include "game/ai/bosses/Boss_Revival_1.h"

namespace game {

REGISTER_AI(Boss_Revival_1);

float Boss_Revival_1::PlayDieAnim(HitMaterial part) {
    const float length = RevivalBrawler::PlayDieAnim(part);
    RemoveFallenAfter(length);
    return length;
}

}  // namespace game
