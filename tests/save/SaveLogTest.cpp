// The log that a killed run leaves beside the save: one cut short opens as it is and says nothing; one that lost what
// it held, or that another save wrote, is kept aside, the player is told, and play goes on from what can be read.

#include <csignal>
#include <filesystem>

#include "apps/drive/Sight.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "game/core/language/LanguageController.h"
#include "game/data/profile/Currencies.h"
#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"
#include "support/Game.h"

namespace game {
namespace {

constexpr int kCommits = 40;
constexpr int64_t kEarned = 100;

std::string FolderOf(const std::string& name) {
    return (std::filesystem::path(std::getenv("XDG_DATA_HOME")) / name).string();
}

/// A frame of the log: its header, then a page of the size that the log's header gives.
size_t FrameSize(const std::string& log) {
    constexpr size_t kFrameHeader = 24;
    size_t page = 0;
    for (int at = 8; at < 12; ++at) page = page << 8 | static_cast<unsigned char>(log[at]);
    return kFrameHeader + page;
}

std::string LogIn(const std::string& folder) { return fmt::format("{}/{}-wal", folder, DataMgr::m_playerName); }

class SaveLogAfterKill : public support::GameTest {
protected:
    const std::string folder = FolderOf("save");

    void SetUp() override {}

    /// A new game on `where` that earns gold, one commit a frame, and is killed. The gold it began with is written
    /// beside the save.
    void KilledRun(const std::string& where, int64_t each) {
        const auto run = [&] {
            options.dataFolder = where;
            Launch();
            Files::Write(where + "/gold-before", std::to_string(Player::player->gold->OwnCount()));
            Files::Write(where + "/log-before", std::to_string(Files::Size(LogIn(where))));
            for (int commit = 0; commit < kCommits; ++commit) {
                Player::player->gold->Earn(each, false);
                driver->Step();
            }
            raise(SIGKILL);
        };
        ASSERT_EXIT(run(), testing::KilledBySignal(SIGKILL), "");
    }

    int64_t GoldBefore() const { return std::stoll(Files::Read(folder + "/gold-before")); }
    /// How long the log was once the start had ended and before the gold was earned.
    int64_t LogBefore() const { return std::stoll(Files::Read(folder + "/log-before")); }
    std::string IndexIn() const { return fmt::format("{}/{}-shm", folder, DataMgr::m_playerName); }

    void Open() {
        options.dataFolder = folder;
        Launch();
    }

    /// Whether the notice comes within a few seconds of the hub.
    bool IsToldAfterAWhile() {
        constexpr float kSeconds = 5;
        return driver->WaitUntil(
            [] {
                return drive::IsWindowOpen("UniversalPopWin") &&
                       drive::ShowsText("UniversalPopWin/Message", Tr("save_log_damaged"));
            },
            kSeconds);
    }

    static std::string Kept() { return Paths::Data(fmt::format("{}-wal.damaged", DataMgr::m_playerName)); }
};

TEST_F(SaveLogAfterKill, ThatIsWholeOrCutShortOpensAsItIsAndSaysNothing) {
    enum class Cut { None, TornFrameAfter, LastFrameTorn };
    struct Case {
        const char* name;
        Cut cut;
        /// Whether the index beside the log is gone too.
        bool withoutIndex;
        /// Commits that the cut loses.
        int lost;
    };
    for (const Case& test : {Case{"whole", Cut::None, false, 0}, Case{"whole, without its index", Cut::None, true, 0},
                             Case{"with a frame torn after the last commit", Cut::TornFrameAfter, false, 0},
                             Case{"with its last frame torn, without its index", Cut::LastFrameTorn, true, 1}}) {
        SCOPED_TRACE(test.name);
        std::filesystem::remove_all(folder);
        KilledRun(folder, kEarned);
        const std::string log = LogIn(folder);
        const std::string bytes = Files::Read(log);
        ASSERT_GT(bytes.size(), static_cast<size_t>(LogBefore())) << "the kill left the earnings in no log";
        constexpr size_t kTorn = 500;
        // A kill while a commit is written leaves the frames written so far, the last of them cut short: here the
        // start of the last frame again, which the index does not count.
        if (test.cut == Cut::TornFrameAfter) Files::Append(log, bytes.substr(bytes.size() - FrameSize(bytes), kTorn));
        if (test.cut == Cut::LastFrameTorn) std::filesystem::resize_file(log, bytes.size() - kTorn);
        if (test.withoutIndex) Files::Remove(IndexIn());

        Open();
        EXPECT_EQ(Player::player->gold->OwnCount(), GoldBefore() + (kCommits - test.lost) * kEarned);
        EXPECT_FALSE(Files::Exists(Kept()));
        EXPECT_FALSE(IsToldAfterAWhile());
        driver.reset();
        host.reset();
    }
}

TEST_F(SaveLogAfterKill, DamagedInTheMiddleIsKeptAsideAndToldAndPlayGoesOnFromWhatCanBeRead) {
    for (const bool withoutIndex : {false, true}) {
        SCOPED_TRACE(withoutIndex ? "without its index" : "with its index");
        std::filesystem::remove_all(folder);
        KilledRun(folder, kEarned);
        const std::string log = LogIn(folder);
        std::string bytes = Files::Read(log);
        // In the middle of what the earnings wrote.
        const size_t middle = (LogBefore() + bytes.size()) / 2;
        ASSERT_GT(bytes.size() - middle, 8192u);
        bytes.replace(middle, 2048, std::string(2048, '\x5a'));
        Files::Write(log, bytes);
        if (withoutIndex) Files::Remove(IndexIn());

        Open();
        ASSERT_TRUE(Files::Exists(Kept())) << "the damaged log is kept aside";
        EXPECT_EQ(Files::Read(Kept()), bytes);
        const int64_t gold = Player::player->gold->OwnCount() - GoldBefore();
        EXPECT_LT(gold, kCommits * kEarned) << "what follows the damage cannot be read";
        EXPECT_GT(gold, 0) << "what comes before the damage is read";
        EXPECT_EQ(gold % kEarned, 0) << "commits are read whole";
        EXPECT_TRUE(IsToldAfterAWhile());

        // Play goes on, and is saved.
        Player::player->gold->Earn(7, false);
        const int64_t now = Player::player->gold->OwnCount();
        driver.reset();
        host.reset();
        Open();
        EXPECT_EQ(Player::player->gold->OwnCount(), now);
        EXPECT_FALSE(IsToldAfterAWhile()) << "told once";
        driver.reset();
        host.reset();
    }
}

TEST_F(SaveLogAfterKill, OfAnotherSaveIsKeptAsideAndToldAndTheSaveOpensWithoutIt) {
    const std::string other = FolderOf("other");
    KilledRun(other, 2222);
    // A save that has got somewhere: its file holds what an earlier run left, the hub's first tutorials among it.
    options.dataFolder = folder;
    EarlierRun([] { Player::player->gold->Earn(5, false); });
    KilledRun(folder, kEarned);
    const std::string othersLog = Files::Read(LogIn(other));
    Files::Write(LogIn(folder), othersLog);

    Open();
    EXPECT_EQ(Player::player->gold->OwnCount(), GoldBefore()) << "the save's own file, without the other's changes";
    EXPECT_TRUE(IsToldAfterAWhile());
    ASSERT_TRUE(Files::Exists(Kept()));
    EXPECT_EQ(Files::Read(Kept()), othersLog);
}

}  // namespace
}  // namespace game
