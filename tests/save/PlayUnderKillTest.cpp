// Long runs cut short at commits spread along them: a new profile's scripted first chapter and an arena match. Each
// next start holds what the game held when it was killed.

#include <cstdlib>

#include "apps/drive/Script.h"
#include "engine/io/Files.h"
#include "game/battle/kinds/pvp/BattlePVPController.h"
#include "game/core/util/Parsing.h"
#include "game/data/profile/Currencies.h"
#include "game/data/profile/EnergyValue.h"
#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"
#include "game/data/tables/CampaignTables.h"
#include "game/data/tables/Constant.h"
#include "game/data/tables/PVPTables.h"
#include "game/data/tables/PlayerCampaignTables.h"
#include "game/data/tables/PlayerData.h"
#include "game/data/tables/RewardTables.h"
#include "game/events/sign/NewSignSystem.h"
#include "game/progression/PlayerLevels.h"
#include "game/pvp/PVPController.h"
#include "game/resources/download/DownloadMgr.h"
#include "save/EventKill.h"

namespace game {
namespace {

using namespace support;
using namespace eventkill;

/// Kills along each run; every one replays the run up to its moment, so these bound the test's time. PLAY_KILLS=n
/// sets both, for a longer hunt.
int Kills(int usual) {
    const char* set = std::getenv("PLAY_KILLS");
    return set ? std::max(std::atoi(set), 1) : usual;
}
constexpr int kChapterKills = 24;
constexpr int kMatchKills = 8;

std::string Standing() {
    const Player& player = *Player::player;
    const PlayerData& data = *player.data;
    // The day's sign-in is claimed by whichever start first shows its window, a start after a kill too, so the purse
    // and the stamina are read without it.
    int64_t gold = player.gold->OwnCount(), diamonds = player.diamond->OwnCount(), stamina = data.energyValue;
    for (const NewSign& day : NewSignSystem::Instance().newSignList) {
        if (!day.isToday || !day.isSign) continue;
        gold -= day.Gold(), diamonds -= day.data->diamondReward, stamina -= day.data->vigorReward;
    }
    std::string text = fmt::format("gold {} diamonds {} level {} exp {} stamina {}", gold, diamonds,
                                   player.level->level, player.level->exp, stamina);
    for (const Ref<PlayerProgressData>& row : Table<PlayerProgressData>().WhereList())
        text += fmt::format(" {}:{}:{}", row->missionID, static_cast<int>(row->station), row->completeTaskIDs);
    for (const Ref<PlayerNewbieTaskData>& row : Table<PlayerNewbieTaskData>().WhereList()) {
        // A start counts its own day of login on the tasks already unlocked.
        const Ref<NewbieTaskData> task = Table<NewbieTaskData>().WithID(row->taskID);
        if (row->param1 > 0 && !(task && task->info == "LoginDay"))
            text += fmt::format(" task {}:{}", row->taskID, row->param1);
    }
    return text;
}

class PlayUnderKill : public EventUnderKill {
protected:
    void SetUp() override {
        options.seed = 7;
        options.date = DateTime(2025, 3, 1, 12);
        // As a new player meets them, which the script follows.
        tutorials = true;
    }
};

TEST_F(PlayUnderKill, ANewProfilesFirstChapter) {
    const std::string path = BOWSHOT_SOURCE_DIR "/tests/scripts/first-chapter.drive";
    CheckCommitsAlong(
        {.make = [this, path] { drive::Script(path, Files::ReadText(path)).Run(*driver); }, .read = Standing},
        Kills(kChapterKills));
}

std::string ArenaStanding() {
    const Player& player = *Player::player;
    const PlayerData& data = *player.data;
    const int loss = Util::ToInt(Constant::Of(ConstantGroup::PVPCups)->value8);
    const int cups = data.pvpOpenMatchSeason == 0 ? data.cup : std::max(data.cup + loss, 0);
    return fmt::format("{} cups once settled {} pvp gold {} level {} exp {} matches {} entered {} stamina {}", Purse(),
                       cups, player.pvpGold->OwnCount(), player.PVPLevel->level, player.PVPLevel->exp,
                       data.PVPNewBattleNum, data.pvpTotalCount, player.pvpEnergyValue->energyValue);
}

TEST_F(PlayUnderKill, AnArenaMatch) {
    CheckCommitsAlong(
        {.prepare =
             [] {
                 ChooseTheMarket();
                 PVPController::Instance().pvplevel->selfData->time = 6;
             },
         .make =
             [] {
                 // As the lobby enters: the stamina and the entry in one frame, then the match to its clock.
                 const Ref<Object> owner = New<Object>();
                 bool entered = false;
                 FrameLoop::On(Phase::Update).Add({owner, [&] {
                                                       if (std::exchange(entered, true)) return;
                                                       Player::player->pvpEnergyValue->ChangeEnergy(-1);
                                                       game::Battle<BattlePVPController>()->EnterBattle(false);
                                                   }});
                 ASSERT_TRUE(RunUntil([] { return game::Battle<BattlePVPController>()->IsResult; }, 60));
                 RunSeconds(2);
             },
         .read = ArenaStanding},
        Kills(kMatchKills));
}

}  // namespace
}  // namespace game
