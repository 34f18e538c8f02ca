/*
 * Chooses the Bishop's hurt and death clips by whether his state is fly, so that each matches
 * where he is.
 */
#include "game/ai/bosses/Boss_Bishop.h"

#include "game/ai/actor/control/AiController.h"

namespace game {

REGISTER_AI(Boss_Bishop);

std::optional<std::string> Boss_Bishop::GetHurtAnim(HitMaterial part) {
    return bossState == BossState::fly ? "Bishop_FlyHit" : "Bishop_DownHit";
}

float Boss_Bishop::PlayDieAnim(HitMaterial part) {
    // Without controllers no clip plays, and the length is 0.
    if (!HasCtrls()) return 0;
    return AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Die, bossState == BossState::fly ? "Bishop_SkyDie" : "Bishop_Die",
                                      false, 0.1f);
}

}  // namespace game
