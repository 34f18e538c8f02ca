/*
 * Passes the campaign screens' requests on to the battle controller and its aspects, which those
 * screens then need not know.
 */
#include "game/campaign/select/BattleLink.h"

#include "game/battle/BattleController.h"
#include "game/battle/BattlePVEController.h"
#include "game/battle/aspects/BattleAICtrl.h"
#include "game/battle/aspects/BattleTimerCtrl.h"
#include "game/battle/aspects/BattleUIController.h"
#include "game/core/events/Events.h"
#include "game/ui/battle/UIHud.h"
#include "game/ui/framework/UIViewBase.h"

namespace game {

void BattleLink::EnterBattle() { Battle<BattlePVEController>()->UIEnterBattle(); }

void BattleLink::RaiseCover() { Battle<BattlePVEController>()->RaiseCover(); }

Ref<Mission> BattleLink::CurrentMission() {
    // Read from the field and checked, since screens may ask while no campaign battle exists.
    const Ref<BattlePVEController> battle = BattleController::Instance().battlePVEController;
    return battle ? battle->m_mission : nullptr;
}

Ref<layout::NodeInfo> BattleLink::CurrentNode() { return Battle<BattlePVEController>()->CurNodeInfo; }

void BattleLink::PauseQuietly() {
    // Cleared before `Pause`, so that the pause does not count as one made by hand.
    if (const auto ui = BattleCtrl<BattleUIController>()) ui->handPause = false;
    Battle<BattlePVEController>()->Pause();
}

void BattleLink::Continue() { Battle<BattlePVEController>()->Continue(); }

void BattleLink::FreezeEnemies() {
    if (const auto actors = BattleCtrl<BattleAICtrl>()) actors->FreezeAllAI();
}

void BattleLink::Begin(const Ref<UIViewBase>& briefing) {
    // The order matters: the start event goes out while the actors are still frozen, then actors
    // and environment are released, and the start flag is set before the callback runs.
    // `StartTask` comes last, when the battle is already under way.
    UIHud::isResetGame = true;
    Events::Event_Start_BT.Dispatch(briefing);
    const Ref<BattleAICtrl> actors = BattleCtrl<BattleAICtrl>();
    actors->UnFreezeAllAI();
    BattleCtrl<BattleTimerCtrl>()->UnFreezeEnvironment(BattleTimerCtrl::kForced);
    actors->BattleStartFlag = true;
    actors->StartBattleCallBack();
    Events::StartTask.Dispatch();
}

}  // namespace game
