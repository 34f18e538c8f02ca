#include "apps/bench/Crowd.h"
#include "apps/bench/Figure.h"
#include "game/ai/actor/AIBase.h"
#include "game/ai/actor/AIInfo.h"
#include "game/ai/bosses/Titan.h"
#include "game/battle/BattleController.h"
#include "game/battle/aspects/BattleAICtrl.h"
#include "game/player/Role.h"

namespace bench {
namespace {

using namespace game;

/// The Titan in the first mission's square, its four arms on their cycles and its core charging, with the mission's
/// two soldiers beside it: the roster's busiest fight.
void MusterTitan() {
    crowd::MusterBoss(R"({"ID": 220, "type": "Titan", "model": "Titan", "killTime": -1, "defaultBT": "Valdu2_Titan",
                         "createPoint": "0_0_24", "createDir": "0_180_0"})",
                      false);
}

/// Nobody falls, the player neither, while the figure is taken: the arms keep firing and the core keeps charging.
void KeepEveryoneAlive() {
    crowd::MakeEnemiesUnbreakable();
    if (const Ref<Role> role = Role::Current()) role->isInvincible = true;
}

void CheckArms() {
    if (!Titan::Living() || Titan::Living()->GetAliveArmCount() != 4)
        throw Error("the Titan is not fighting with its four arms");
}

}  // namespace

/// `frame_ms_titan` is the Titan's fight, and the ratio is to the crowd of 30.
FIGURE(frame_ms_titan, frame_ms_titan_over_30) {
    constexpr float kWarmUpSeconds = 12;
    return crowd::BossAgainstCrowd({MusterTitan, KeepEveryoneAlive, CheckArms, kWarmUpSeconds});
}

}  // namespace bench
