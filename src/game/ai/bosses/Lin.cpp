#include "game/ai/bosses/Lin.h"

#include "game/ai/actor/Battlefield.h"
#include "game/campaign/Mission.h"

namespace game {

REGISTER_AI(Lin);

/// In the tower level she falls where she stands, without a clip.
float Lin::PlayDieAnim(HitMaterial part) {
    constexpr int kTowerLevel = 100110;
    if (const Ref<Mission> mission = Battlefield::CurrentMission(); mission && mission->missionID == kTowerLevel)
        return 0;
    return RosterBoss::PlayDieAnim(part);
}

}  // namespace game
