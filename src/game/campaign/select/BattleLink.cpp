#include "game/campaign/select/BattleLink.h"

#include "game/battle/BattleController.h"
#include "game/battle/BattlePVEController.h"
#include "game/core/events/Events.h"
#include "game/ui/framework/UIViewBase.h"

namespace game {

void BattleLink::EnterBattle() {
    // TODO(battle): BattlePVEController's UIEnterBattle.
}

Ref<Mission> BattleLink::CurrentMission() {
    const Ref<BattlePVEController> battle = BattleController::Instance().battlePVEController;
    return battle ? battle->m_mission : nullptr;
}

Ref<layout::NodeInfo> BattleLink::CurrentNode() {
    // TODO(battle): the node being played, rather than the first.
    return CurrentMission()->LevelData()->nodeInfos.First();
}

void BattleLink::PauseQuietly() {
    // TODO(battle): clear BattleUIController's handPause, then Pause.
}

void BattleLink::Continue() {
    // TODO(battle): Continue.
}

void BattleLink::FreezeEnemies() {
    // TODO(battle): FreezeAllAI.
}

void BattleLink::Begin(const Ref<UIViewBase>& briefing) {
    // TODO(hud): set UIHud's isResetGame.
    Events::Event_Start_BT.Dispatch(briefing);
    // TODO(battle): UnFreezeAllAI, UnFreezeEnvironment(-1), set BattleStartFlag and call StartBattleCallBack.
    Events::StartTask.Dispatch();
}

}  // namespace game
