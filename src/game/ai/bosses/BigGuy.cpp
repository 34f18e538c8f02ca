#include "game/ai/bosses/BigGuy.h"

#include "game/fx/audio/AudioController.h"

namespace game {

REGISTER_AI(BigGuy);

/// His first wound has a line of its own.
void BigGuy::PlayHurtSound(Hit& hit) {
    if (isFirstHurt) return RosterBoss::PlayHurtSound(hit);
    isFirstHurt = true;
    AudioController::Instance().Play(AudioName::vo_BigGuy_firstHurt, AudioType::AI);
}

}  // namespace game
