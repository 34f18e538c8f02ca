#include "apps/drive/Sight.h"
#include "game/battle/objectives/BattleTaskCtrl.h"
#include "game/battle/objectives/Objectives.h"
#include "game/core/events/Events.h"
#include "game/ui/battle/UIHud.h"
#include "game/ui/framework/UIController.h"
#include "support/Battle.h"
#include "support/Frames.h"

namespace game {
namespace {

class Hud : public support::BattleTest {};

TEST_F(Hud, KeepsTwoStarLinesWhateverTheModeAsks) {
    Enter(100101);
    StartFight();
    const Ref<UIHud> hud = Windows().ViewOf<UIHud>(WinName::HudUI);
    Battle().TaskCtrl->BranchTasks.Add(New<GameTask::LevelComplete>());
    ASSERT_EQ(Battle().TaskCtrl->BranchTasks.Count(), 3);
    Events::BranchTaskChanged.Dispatch();
    const Ref<Entity> lines = hud->entity->FindDescendant("StarsLineContent");
    EXPECT_FALSE(lines->IsActiveSelf());
    EXPECT_TRUE(lines->Find("StarLine2")->IsActiveSelf());
    EXPECT_FALSE(drive::IsVisible("StarLine1"));
    EXPECT_FALSE(lines->Find("StarLine1/Text")->Get<Label>()->GetText().empty());
}

TEST_F(Hud, ARestartChosenWhileTheHudIsClosedIsStillNoted) {
    Enter(100101);
    StartFight();
    EXPECT_FALSE(UIHud::isResetGame);
    Windows().CloseWin(WinName::HudUI);
    support::RunSeconds(0.5f);
    Events::Event_OnRetryGame.Dispatch();
    EXPECT_TRUE(UIHud::isResetGame);
}

}  // namespace
}  // namespace game
