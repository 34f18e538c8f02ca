#include "game/ai/bosses/Lin.h"

#include "game/ai/actor/Battlefield.h"
#include "game/battle/layout/LevelInfo.h"
#include "game/campaign/Mission.h"

namespace game {

REGISTER_AI(Lin);

/// In the tower level she falls where she stands, without a clip.
float Lin::PlayDieAnim(HitMaterial part) {
    const Ref<Mission> mission = Battlefield::CurrentMission();
    const Ref<LevelInfo> level = mission ? mission->LevelData() : nullptr;
    if (level && level->isTowerLevel) return 0;
    return RosterBoss::PlayDieAnim(part);
}

}  // namespace game
