/*
 * Hands the members of a level's character row, its animation slots included, to a `Fields`
 * visitor, in groups that follow the header's order.
 */
#include "game/battle/layout/AIItem.h"

#include "game/data/enums/AIModelID.h"

namespace game {

// Not an override: `AnimSlots` has no virtual `Describe`, so whatever derives from it must call
// this itself.
void AnimSlots::DescribeSlots(Fields& fields) {
    FIELDS(bronAnim, idleAnim, pointStayIdleAnim, attackAnim, meleeAttackAnim, reloadAnim, callHelpAnim, scareAnim,
           screamAnim, checkAnim, cancelCheckAnim, alertAnim, aimingAnim, hideAnim, patrolAnim, fleeAnim, evacuateAnim,
           moveToExcptionAnim, moveToAttackAnim, moveToMeleeAttackAnim);
}

void AIItem::Describe(Fields& fields) {
    FIELDS(nodeID, UID, ID, isKey, isBoss, isSummoner, isBeSummoner, isDieWarning, beSummonerUIDs, isHpBoss, camp,
           friendCanShot, campIndex, targetCampIndexs, type, model, defaultBT, killQueue, isMeleeAttacker, stopDistance,
           killTime, HP);
    FIELDS(isTTT, delayCreate, delayCreateCount, delayBron, throwGrenade, grenade, grenadeDelay, throwTargetPoint,
           mark);
    FIELDS(createPoint, createDir, patrolPoint, fleePoint, attackPoint, hidePoint, pointEvents);
    // `isDriverGod` here is the row's own flag, separate from the one in each `UnLoadNPCItem`.
    FIELDS(isVehicle, unLoadNPCItems, isDriverGod, isPassengerGod);
    FIELDS(headProp, headColor, leftHandProp, leftHandColor, leftParam, rightHandProp, rightHandColor, rightParam,
           backProp, backColor, realBackProp, realBackColor, texture2Ds);
    // The lists above name only the row's own members; without this call the inherited animations
    // would be left out.
    DescribeSlots(fields);
    // Inside the class `NodeHandle` means the member, which hides the enum of that name.
    FIELDS(NodeHandle, defaultBTParams, isPauseBT);
}

}  // namespace game
