// A save that the disk has no room for: play goes on, the player is told, the file keeps whole events only, and
// what waited is saved with the next change that fits.

#include <csignal>

#include <sys/resource.h>

#include "apps/drive/Sight.h"
#include "engine/io/Database.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/io/Preferences.h"
#include "game/battle/aspects/BattleValueCtrl.h"
#include "game/campaign/ChapterController.h"
#include "game/core/language/LanguageController.h"
#include "game/data/profile/Currencies.h"
#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"
#include "game/data/tables/PlayerCampaignTables.h"
#include "game/data/tables/PlayerData.h"
#include "support/Battle.h"
#include "support/Store.h"

namespace game {
namespace {

/// Files may grow no further while it lives, as on a disk that is full.
class NoRoom {
public:
    // The limit covers the whole process, so other files written while this object lives are
    // refused as well.
    NoRoom() {
        // The save's log starts empty, so that its next page cannot be written.
        DataMgr::Instance().GetSqlConnection(DataMgr::m_playerName)->Checkpoint();
        // By default the signal ends the process when a write passes the limit. Ignored, it lets
        // the write fail with an error that the game can handle. It stays ignored after the
        // destructor.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &before_);
        // Only the soft limit drops. The hard one is kept, since a process without privileges
        // could not raise it again and the destructor could not restore the soft limit.
        const rlimit full{.rlim_cur = 1, .rlim_max = before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~NoRoom() { setrlimit(RLIMIT_FSIZE, &before_); }
    NoRoom(const NoRoom&) = delete;
    NoRoom& operator=(const NoRoom&) = delete;

private:
    rlimit before_{};
};

int64_t StoredGold() { return Table<PlayerData>().Where()->gold; }

TEST(FullDisk, AnEventThatDoesNotFitIsKeptWholeOnceThereIsRoom) {
    support::OpenStore();
    List<bool> told;
    const Ref<Object> listener = New<Object>();
    DataMgr::Instance().onSaveFailed += {listener, [&](bool diskFull) { told.Add(diskFull); }};
    const auto earn = [](int64_t gold, int64_t diamonds) {
        // Both currencies change in one transaction, so a save with the gold of an event but not
        // its diamonds would show that the event was split.
        DataMgr::Instance().Transaction([&] {
            Table<PlayerData>().Update(&PlayerData::gold, StoredGold() + gold);
            Table<PlayerData>().Update(&PlayerData::diamond, Table<PlayerData>().Where()->diamond + diamonds);
        });
    };
    earn(100, 1);
    {
        const NoRoom full;
        EXPECT_NO_THROW(earn(20, 2));
        EXPECT_NO_THROW(earn(3, 3));
    }
    // One report for each of the two saves that failed, both naming the full disk as the cause.
    EXPECT_EQ(told, List<bool>({true, true}));
    EXPECT_TRUE(DataMgr::Instance().HasUnsaved());
    EXPECT_EQ(StoredGold(), 123) << "play goes on with what memory holds";

    // Opening the store again drops what only memory held, here the 20 and the 3 gold, so the
    // checks below read the file.
    support::OpenStore();
    EXPECT_EQ(StoredGold(), 100) << "the file holds the last event that fitted, whole";
    EXPECT_EQ(Table<PlayerData>().Where()->diamond, 1);

    earn(100, 1);
    {
        const NoRoom full;
        earn(20, 2);
    }
    earn(3, 3);
    EXPECT_FALSE(DataMgr::Instance().HasUnsaved());
    support::OpenStore();
    // 100 from the first part, then 100 + 20 + 3; the diamonds likewise are 1 + 1 + 2 + 3 = 7.
    EXPECT_EQ(StoredGold(), 223) << "what waited went in with the next change";
    EXPECT_EQ(Table<PlayerData>().Where()->diamond, 7);
}

TEST(FullDisk, PreferencesThatDoNotFitAreWrittenWithTheNextChange) {
    support::OpenStore();
    {
        const NoRoom full;
        EXPECT_NO_THROW(Preferences::SetString("kept", "in memory"));
        EXPECT_EQ(Preferences::GetString("kept"), "in memory");
    }
    // Another key is set, so "kept" can reach the file only if this write carries it along.
    Preferences::SetInt("next", 1);
    // Read from the file itself, as GetString also answered while nothing could be written.
    const Json file = Json::Parse(Files::ReadText(Paths::Data("preferences.json")), "preferences");
    EXPECT_EQ(file["kept"].ToText(), "in memory");
}

class FullDiskBattle : public support::BattleTest {};

TEST_F(FullDiskBattle, StillEndsAndShowsItsResultAndSavesNoPartOfTheWin) {
    Enter(100101);
    StartFight();
    const int64_t gold = Player::player->gold->OwnCount();
    // Optional, so that the limit can be lifted in mid-test, before the next launch.
    std::optional<NoRoom> full;
    full.emplace();
    Win();
    ASSERT_TRUE(Windows().IsOpen(WinName::VictorySettlementUI));
    EXPECT_GT(Player::player->gold->OwnCount(), gold) << "the result is paid in play";
    EXPECT_NE(drive::DescribeScreen().find(Tr("save_disk_full")), std::string::npos) << drive::DescribeScreen();
    EXPECT_TRUE(DataMgr::Instance().HasUnsaved());

    full.reset();
    driver.reset();
    host.reset();
    Launch();
    // Mission and gold are both as before the win, though there was room again when the game
    // closed.
    EXPECT_FALSE(ChapterController::Instance().IsMissionComplete(100101));
    EXPECT_EQ(Player::player->gold->OwnCount(), gold);
}

}  // namespace
}  // namespace game
