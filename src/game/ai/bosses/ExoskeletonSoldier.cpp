/*
 * Adds a head-shot rule and a death clip chosen by weapon name to what RosterBoss does.
 */
#include "game/ai/bosses/ExoskeletonSoldier.h"

#include "game/ai/actor/AIInfo.h"
#include "game/ai/actor/control/AiController.h"
#include "game/battle/hit/Hit.h"

namespace game {

REGISTER_AI(ExoskeletonSoldier);

void ExoskeletonSoldier::PriceByPart(Hit& hit) {
    // The base sets its price first, so the head doubles that result: 2 becomes 4. A hit without a
    // part keeps the base price.
    RosterBoss::PriceByPart(hit);
    if (!hit.part || hit.part->hitMaterial != HitMaterial::Head) return;
    hit.damage *= 2;
    hit.isHeadShot = true;
}

/// By the gun he carries; with another gun, the clip he last fell by.
float ExoskeletonSoldier::PlayDieAnim(HitMaterial) {
    if (!aiView || !HasCtrls()) return 0;
    const std::string& gun = AiInfo->weaponPrefabName;
    if (gun == "AK47") dieAnimName = "ExoskeletonSoldier_die";
    if (gun == "GuiZhongWuQi") dieAnimName = "ExoskeletonSoldier_die2";
    // No clip was ever chosen, so nothing plays and the length is 0.
    if (dieAnimName.empty()) return 0;
    return AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Die, dieAnimName, true, 0);
}

}  // namespace game
