// Long runs cut short at commits spread along them: a new profile's scripted first chapter and an arena match. Each
// next start holds what the game held when it was killed.

#include "apps/drive/Script.h"
#include "engine/io/Files.h"
#include "game/battle/kinds/pvp/BattlePVPController.h"
#include "game/core/util/Parsing.h"
#include "game/data/profile/Currencies.h"
#include "game/data/profile/EnergyValue.h"
#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"
#include "game/data/tables/Constant.h"
#include "game/data/tables/PVPTables.h"
#include "game/data/tables/PlayerCampaignTables.h"
#include "game/data/tables/PlayerData.h"
#include "game/progression/PlayerLevels.h"
#include "game/pvp/PVPController.h"
#include "game/resources/download/DownloadMgr.h"
#include "save/EventKill.h"

namespace game {
namespace {

using namespace support;
using namespace eventkill;

/// Kills along each run; every one replays the run up to its moment, so these bound the test's time.
constexpr int kChapterKills = 6;
constexpr int kMatchKills = 8;

std::string Standing() {
    const Player& player = *Player::player;
    const PlayerData& data = *player.data;
    std::string text =
        fmt::format("{} level {} exp {} stamina {}", Purse(), player.level->level, player.level->exp, data.energyValue);
    for (const Ref<PlayerProgressData>& row : Table<PlayerProgressData>().WhereList())
        text += fmt::format(" {}:{}:{}", row->missionID, static_cast<int>(row->station), row->completeTaskIDs);
    for (const Ref<PlayerNewbieTaskData>& row : Table<PlayerNewbieTaskData>().WhereList()) {
        if (row->param1 > 0) text += fmt::format(" task {}:{}", row->taskID, row->param1);
    }
    return text;
}

class PlayUnderKill : public EventUnderKill {
protected:
    void SetUp() override {
        options.seed = 7;
        options.date = DateTime(2025, 3, 1, 12);
    }
};

TEST_F(PlayUnderKill, ANewProfilesFirstChapter) {
    const std::string path = BOWSHOT_SOURCE_DIR "/tests/scripts/first-chapter.drive";
    CheckCommitsAlong(
        {.make = [this, path] { drive::Script(path, Files::ReadText(path)).Run(*driver); }, .read = Standing},
        kChapterKills);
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
                 Player::player->SetCupNum(105);
                 DownloadMgr::Download("pvp", DownloadPriorty::Queue);
                 ASSERT_TRUE(RunUntilAnswered([] { return DownloadMgr::IsAllDownloaded("pvp"); }));
                 PVPController& maps = PVPController::Instance();
                 maps.pvplevel = maps.pvpLevels.Find([](const Ref<PVPLevel>& level) { return level->ID == 100002; });
                 ASSERT_TRUE(maps.pvplevel);
                 maps.pvplevel->selfData->time = 6;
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
        kMatchKills);
}

}  // namespace
}  // namespace game
