// Matches played one after another without the player's input, on fixed seeds, to see how the bots of each difficulty
// fare: how often each wins, and the spread of its scores. BOWSHOT_PVP_MATCHES sets how many (100 for balancing).

#include <cstdlib>
#include <map>

#include "game/ai/actor/AIBase.h"
#include "game/ai/actor/control/AiController.h"
#include "game/ai/actor/control/BehaviorController.h"
#include "game/battle/BattleController.h"
#include "game/battle/kinds/pvp/BattlePVPController.h"
#include "game/battle/kinds/pvp/PVPAspects.h"
#include "game/battle/kinds/pvp/PVPScoring.h"
#include "game/battle/kinds/pvp/fighters/PVPAttacker.h"
#include "game/data/profile/Player.h"
#include "game/data/tables/PVPTables.h"
#include "game/pvp/PVPAIInfo.h"
#include "game/pvp/PVPController.h"
#include "game/resources/download/DownloadMgr.h"
#include "support/Frames.h"
#include "support/Game.h"
#include "support/Network.h"

namespace game {
namespace {

constexpr int kDefaultMatches = 4;
/// Somewhat past the floor of the last tier: the matches climb every tier of the ladder in even steps.
constexpr int kTopCups = 3300;

int Matches() {
    const char* asked = std::getenv("BOWSHOT_PVP_MATCHES");
    return asked ? std::max(1, std::atoi(asked)) : kDefaultMatches;
}

/// What the bots of one difficulty did over every match.
struct Tally {
    int places = 0, wins = 0;
    List<int> scores;

    double Mean() const {
        double total = 0;
        for (const int score : scores) total += score;
        return total / places;
    }
};

class PVPBatch : public support::GameTest {};

TEST_F(PVPBatch, EachDifficultyWinsAndScoresByItsSkill) {
    DownloadMgr::Download("pvp", DownloadPriorty::Queue);
    ASSERT_TRUE(support::RunUntilAnswered([] { return DownloadMgr::IsAllDownloaded("pvp"); }));
    std::map<int, Tally> byDifficulty;
    const int matches = Matches();
    for (int match = 0; match < matches; ++match) {
        Random::Seed(1000 + match);
        Player::player->SetCupNum(match * kTopCups / matches);
        ASSERT_TRUE(PVPController::Instance().SetLevel(100002));
        BattlePVPController& controller = *game::Battle<BattlePVPController>();
        controller.EnterBattle(false);
        ASSERT_TRUE(support::RunUntil([&] { return controller.haveStartTask && !controller.IsResult; }, 40));
        ASSERT_TRUE(support::RunUntil([&] { return controller.IsResult; }, 400)) << "match " << match;
        const List<Ref<RoleScoreInfo>> records = BattleCtrl<BattlePVPValueController>()->roleScoreList;
        for (int place = 0; place < records.Count(); ++place) {
            const auto bot = records[place]->role.Lock().As<PVPAttacker>();
            if (!bot || !bot->pvpAIInfo) continue;
            Tally& tally = byDifficulty[bot->pvpAIInfo->dif];
            ++tally.places;
            if (place == 0) ++tally.wins;
            tally.scores.Add(records[place]->TotalScore());
        }
        controller.ExitBattle();
        support::RunSeconds(3);
    }
    std::printf("%d matches\n%-10s %8s %8s %8s %8s %8s\n", matches, "difficulty", "places", "win %", "min", "mean",
                "max");
    for (auto& [difficulty, tally] : byDifficulty) {
        ASSERT_FALSE(tally.scores.IsEmpty());
        std::sort(tally.scores.begin(), tally.scores.end());
        std::printf("%-10d %8d %8.1f %8d %8.1f %8d\n", difficulty, tally.places, 100.0 * tally.wins / tally.places,
                    tally.scores.First(), tally.Mean(), tally.scores.Last());
    }
    ASSERT_GE(byDifficulty.size(), 2u) << "the matches meet bots of more than one difficulty";
    EXPECT_GT(byDifficulty.rbegin()->second.Mean(), byDifficulty.begin()->second.Mean())
        << "the hardest bots met score more than the easiest";
}

}  // namespace
}  // namespace game
