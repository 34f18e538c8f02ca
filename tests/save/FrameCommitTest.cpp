// What a frame writes is saved in one commit at its end, before any write outside the save that must follow it, and
// every write is saved however the game ends; the events that used to be saved in several commits are whole.

#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/io/Preferences.h"
#include "game/activities/newbie/NewbieTask.h"
#include "game/activities/newbie/NewbieTaskController.h"
#include "game/ai/actor/AIBase.h"
#include "game/battle/kinds/pvp/BattlePVPController.h"
#include "game/campaign/ChapterController.h"
#include "game/core/util/Parsing.h"
#include "game/data/profile/Currencies.h"
#include "game/data/profile/EnergyValue.h"
#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"
#include "game/data/tables/Constant.h"
#include "game/data/tables/PVPTables.h"
#include "game/data/tables/PlayerCampaignTables.h"
#include "game/data/tables/PlayerData.h"
#include "game/pvp/PVPController.h"
#include "game/resources/download/DownloadMgr.h"
#include "game/shop/SavingPotController.h"
#include "save/EventKill.h"
#include "standin/sdk/SdkService.h"
#include "support/Store.h"

namespace game {
namespace {

using namespace support;
using namespace eventkill;

constexpr int kFirstMission = 100101;

/// Runs `work` in the update of the next frame, as the game's own handlers run.
void InOneFrame(const std::function<void()>& work) {
    // The handler is registered with this local owner and captures `done` and `work` by reference,
    // so what it uses is valid only while this call runs.
    const Ref<Object> owner = New<Object>();
    bool done = false;
    FrameLoop::On(Phase::Update).Add({owner, [&] {
                                          // The flag is set before `work` starts, so `work` runs
                                          // once even if the handler is called in further updates.
                                          if (!std::exchange(done, true)) work();
                                      }});
    RunFrames(1);
    // Without this check, a frame that never called the handler would silently skip the
    // expectations inside `work`. A failed ASSERT returns from this helper only; the calling test
    // goes on.
    ASSERT_TRUE(done);
}

// Reads through the table, which also shows changes not yet committed. To learn what the disk
// holds, a test has to call `OpenStore` again first. The player's row must exist, as the result is
// dereferenced unchecked.
int64_t StoredGold() { return Table<PlayerData>().Where()->gold; }
void SetGold(int64_t gold) { Table<PlayerData>().Update(&PlayerData::gold, gold); }

/// What reached the disk, in order: "save" for a commit, "preferences" for their file.
class Disk {
public:
    // Each hook is a single slot, so only one `Disk` can listen at a time. The tests create it
    // after `OpenStore`, which keeps whatever opening writes out of the list.
    Disk() {
        DataMgr::Instance().afterCommit = [this](int) { writes.Add("save"); };
        Preferences::afterWrite = [this] { writes.Add("preferences"); };
    }
    // The hooks hold `this`, so they have to be cleared before the object goes; a later commit
    // would otherwise write into a dead list.
    ~Disk() {
        DataMgr::Instance().afterCommit = nullptr;
        Preferences::afterWrite = nullptr;
    }
    // A copy would not be hooked up itself, yet its destructor would clear the hooks of the
    // original.
    Disk(const Disk&) = delete;
    Disk& operator=(const Disk&) = delete;

    List<std::string> writes;
};

TEST(FrameCommit, AFramesWritesAreOneCommitAtItsEndAndThePreferencesFollowIt) {
    OpenStore();
    const Disk disk;
    InOneFrame([&] {
        SetGold(10);
        // Set between two writes to the save, to show that the order on disk does not follow the
        // order of the calls: the preferences still come second.
        Preferences::SetInt("counted", 1);
        DataMgr::Instance().Transaction([] {
            SetGold(20);
            Table<PlayerData>().Update(&PlayerData::diamond, 5);
        });
        SetGold(30);
        EXPECT_TRUE(disk.writes.IsEmpty()) << "nothing is written before the frame ends";
    });
    EXPECT_EQ(disk.writes, (List<std::string>{"save", "preferences"}));
    // Reopened so that the values come from the disk. The writes are compared before this, because
    // `disk` is still listening while the store opens.
    OpenStore();
    EXPECT_EQ(StoredGold(), 30);
    EXPECT_EQ(Table<PlayerData>().Where()->diamond, 5);
    EXPECT_EQ(Preferences::GetInt("counted"), 1);
}

TEST(FrameCommit, OutsideAFrameEachWriteIsCommittedAsItComes) {
    OpenStore();
    const Disk disk;
    SetGold(10);
    EXPECT_EQ(disk.writes, (List<std::string>{"save"}));
    Preferences::SetInt("counted", 1);
    // Two updates inside one transaction make one commit, hence a single "save" after the
    // preferences.
    DataMgr::Instance().Transaction([] { SetGold(20), SetGold(30); });
    EXPECT_EQ(disk.writes, (List<std::string>{"save", "preferences", "save"}));
}

TEST(FrameCommit, AWriteOutsideTheSaveComesAfterWhatTheFrameChangedBeforeIt) {
    OpenStore();
    const Disk disk;
    InOneFrame([&] {
        SetGold(10);
        {
            // A scope stays whole: the service's record waits neither for it nor splits it.
            const DataMgr::SaveScope scope;
            SetGold(15);
            // Asked for inside an open scope, the commit writes nothing: the 15 stays pending
            // until the scope has closed.
            DataMgr::Instance().CommitFrame();
            EXPECT_TRUE(disk.writes.IsEmpty());
        }
        // By now gold is 15, and the frame's commit puts that on disk before the service's record
        // of the same 15. Both writes pass the commit hook, so both are listed as "save".
        standin::WriteServiceFile("ledger", Json::Object({{"gold", StoredGold()}}));
        EXPECT_EQ(disk.writes, (List<std::string>{"save", "save"})) << "the frame's commit, then the service's file";
        // Changed after the early commit, so it needs another one at the frame's end: the third
        // "save".
        SetGold(20);
    });
    EXPECT_EQ(disk.writes, (List<std::string>{"save", "save", "save"}));
    OpenStore();
    EXPECT_EQ(StoredGold(), 20);
}

TEST(FrameCommit, ClosingTheSaveOrReplacingItCommitsTheFrameFirst) {
    OpenStore();
    SetGold(7);
    // Taken while gold is 7, a value no later step sets, so reading 7 again can only mean the
    // archive was loaded.
    const std::string archive = DataMgr::Instance().PlayerSql2Json();
    InOneFrame([] {
        SetGold(10);
        DataMgr::Instance().DisposeDB();
    });
    OpenStore();
    EXPECT_EQ(StoredGold(), 10) << "what the frame changed before the game closed";

    InOneFrame([&] {
        // The archive replaces this 11, and the 12 written after it in the same frame is what the
        // reopened save must hold.
        SetGold(11);
        EXPECT_NO_THROW(DataMgr::Instance().Json2PlayerSql(archive, false));
        EXPECT_EQ(StoredGold(), 7);
        SetGold(12);
    });
    OpenStore();
    EXPECT_EQ(StoredGold(), 12) << "the archive, and what the frame changed after it";
}

TEST(FrameCommit, AFrameThatDoesNotFitIsRolledBackWholeAndSavedWithTheNext) {
    OpenStore();
    List<bool> told;
    const Ref<Object> listener = New<Object>();
    DataMgr::Instance().onSaveFailed += {listener, [&](bool) { told.Add(true); }};
    // Outside a frame this is committed at once, before the hook below starts refusing, so 100 is
    // the last gold saved when the frame fails.
    SetGold(100);
    // A refusal of the commit stands for the disk's; the frame's changes went in before it.
    DataMgr::Instance().beforeWrite = [] { throw DiskFullError("the disk is full"); };
    InOneFrame([] {
        SetGold(120);
        Table<PlayerData>().Update(&PlayerData::diamond, 9);
    });
    // Lifted before the next frame, whose commit must succeed.
    DataMgr::Instance().beforeWrite = nullptr;
    EXPECT_EQ(told.Count(), 1) << "one frame, one notice";
    EXPECT_TRUE(DataMgr::Instance().HasUnsaved());
    EXPECT_EQ(StoredGold(), 120) << "play goes on from memory";
    // Only `Exp` changes here, yet the commit must also carry the gold of 120 and the diamonds of
    // 9 left over from the failed frame.
    InOneFrame([] { Table<PlayerData>().Update(&PlayerData::Exp, 3); });
    EXPECT_FALSE(DataMgr::Instance().HasUnsaved());
    OpenStore();
    EXPECT_EQ(StoredGold(), 120);
    EXPECT_EQ(Table<PlayerData>().Where()->diamond, 9);
    EXPECT_EQ(Table<PlayerData>().Where()->Exp, 3);
}

// The events that a frame's commit keeps whole

std::string NewbieTasks() {
    std::string text;
    // Tasks without progress are left out, so the text is empty until something is counted. A row
    // with task 3 and `param1` 2 would add " 3:2".
    for (const Ref<PlayerNewbieTaskData>& row : Table<PlayerNewbieTaskData>().WhereList()) {
        if (row->param1 > 0) text += fmt::format(" {}:{}", row->taskID, row->param1);
    }
    return text;
}

TEST_F(EventUnderKill, AHeadshotCountedOnEveryNewbieTask) {
    CheckEveryCommit({
        .prepare =
            [this] {
                NewbieTaskController::Instance().StartNewbieTask();
                Enter(kFirstMission);
                StartFight();
            },
        .make =
            [this] {
                Kill(LivingEnemies().First());
                // The frames that follow belong to the event too, so that what they write because
                // of the kill is covered.
                RunFrames(5);
            },
        .read = NewbieTasks,
    });
}

std::string ProgressAndPot() {
    // The pot is read from its controller and the missions from their table; joined in one text, a
    // victory saved without its share of the pot would read differently from a whole one.
    const SavingPotInfo& pot = *SavingPotController::Instance().goldPig;
    std::string text = fmt::format("{} pot {} open {}", Purse(), pot.currentValue, pot.IsUnlock);
    for (const Ref<PlayerProgressData>& row : Table<PlayerProgressData>().WhereList())
        text += fmt::format(" {}:{}", row->missionID, static_cast<int>(row->station));
    return text;
}

TEST_F(EventUnderKill, AVictorysShareOfTheSavingPot) {
    CheckEveryCommit({
        .prepare =
            [this] {
                SavingPotInfo& pot = *SavingPotController::Instance().goldPig;
                // Unlocked and saved during the preparation, so that the unlocking is not part of
                // the event under test.
                pot.IsUnlock = true;
                pot.SaveData();
                Enter(kFirstMission);
                // The kills after this stop at one living enemy, leaving the fight to be decided
                // by `Win` in `make`.
                StartFight();
                while (LivingEnemies().Count() > 1) Kill(LivingEnemies().First());
            },
        .make = [this] { Win(); },
        .read = ProgressAndPot,
    });
}

/// The arena's stamina, the count of matches entered, and whether a match has been charged or stays open to be.
std::string ArenaEntry() {
    const PlayerData& data = *Player::player->data;
    const int loss = Util::ToInt(Constant::Of(ConstantGroup::PVPCups)->value8);
    // An open match counts as already lost, so charging it later does not change the text. With a
    // loss of -10, 25 cups and an open match read as 15, the same as 15 cups with none open; 4
    // cups and an open match read as 0, never below.
    const int settled = data.pvpOpenMatchSeason == 0 ? data.cup : std::max(data.cup + loss, 0);
    return fmt::format("stamina {} entered {} cups once settled {}", Player::player->pvpEnergyValue->energyValue,
                       data.pvpTotalCount, settled);
}

TEST_F(EventUnderKill, AnArenaEntryWhoseMapIsStillLoading) {
    CheckEveryCommit({
        .prepare = [] { ChooseTheMarket(); },
        .make =
            [] {
                // As the lobby enters a match: the stamina, then the entry, in one frame.
                InOneFrame([] {
                    // Sharing a frame with the entry puts both into one commit, so stamina cannot
                    // be stored as spent without the match being counted.
                    Player::player->pvpEnergyValue->ChangeEnergy(-1);
                    game::Battle<BattlePVPController>()->EnterBattle(false);
                });
                // Loading goes on over later frames, so the event lasts until the controller
                // reports its start, plus a few frames for what follows.
                ASSERT_TRUE(RunUntil([] { return game::Battle<BattlePVPController>()->haveStartTask; }, 30));
                RunFrames(5);
            },
        .read = ArenaEntry,
    });
}

}  // namespace
}  // namespace game
