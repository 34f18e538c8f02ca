// A PVP match entered headless as the lobby enters it, and left by the background.

#include "game/battle/BattleController.h"
#include "game/battle/kinds/pvp/BattlePVPController.h"
#include "game/data/profile/Player.h"
#include "game/data/tables/PVPTables.h"
#include "game/pvp/PVPController.h"
#include "game/resources/download/DownloadMgr.h"
#include "support/Game.h"
#include "support/Network.h"

namespace game {
namespace {

/// Seconds of a test match, shorter than a map's.
constexpr int kMatchSeconds = 25;

class Match : public support::GameTest {
protected:
    static BattlePVPController& Controller() { return *BattlePVPController::Current(); }

    /// Enters a match on the market after its scenes have been downloaded.
    void Enter(bool camp) {
        DownloadMgr::Download("pvp", DownloadPriorty::Queue);
        ASSERT_TRUE(support::RunUntilAnswered([] { return DownloadMgr::IsAllDownloaded("pvp"); }));
        ASSERT_TRUE(PVPController::Instance().SetLevel(100002));
        PVPController::Instance().pvplevel->selfData->time = kMatchSeconds;
        Controller().EnterBattle(camp);
        ASSERT_TRUE(support::RunUntil([] { return Controller().haveStartTask; }, 10));
    }
};

TEST_F(Match, TenSecondsInTheBackgroundCostTheLastPlace) {
    Player::player->SetCupNum(100);
    Enter(false);
    support::RunSeconds(1);
    Controller().OnBackApplication(10);
    EXPECT_FALSE(Controller().IsResult) << "ten seconds away are allowed";
    Controller().OnBackApplication(10.5);
    EXPECT_TRUE(Controller().IsResult);
    EXPECT_LT(Player::player->data->cup, 100);
    EXPECT_EQ(Player::player->data->pvpOpenMatchSeason, 0);
    support::RunSeconds(2);
}

}  // namespace
}  // namespace game
