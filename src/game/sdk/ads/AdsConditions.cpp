/*
 * Each condition listens to a battle event and stays passed until `OnAfterPlay` clears it.
 */
#include "game/sdk/ads/AdsConditions.h"

#include "game/core/events/Events.h"

namespace game {

void PassedPVPCondition::Construct() {
    Events::Event_PVP_CompletePVP.Register({this, [this](bool) { passed = true; }});
}

void PassedMissionCondition::Construct() {
    // A later defeat does not undo an earlier win.
    Events::Event_BattleResult.Register({this, [this](bool isWon, int) { passed = passed || isWon; }});
}

}  // namespace game
