#pragma once

// The harness that cuts an event short right after each commit it makes, of the save, of the files that the device's
// services keep, of the stand-in server's state or of the preferences, and starts the game again on what is left.

#include <atomic>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/io/Preferences.h"
#include "engine/ui/Canvas.h"
#include "game/activities/rank/WeekRankListSystem.h"
#include "game/app/LoginState.h"
#include "game/app/signin/SignInNodes.h"
#include "game/campaign/ChapterController.h"
#include "game/campaign/Mission.h"
#include "game/data/profile/Currencies.h"
#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"
#include "game/data/tables/PlayerData.h"
#include "game/pvp/PVPController.h"
#include "game/resources/download/DownloadMgr.h"
#include "game/shop/GiftActivityItem.h"
#include "game/shop/PurchaseSystem.h"
#include "game/shop/ui/WeeklyPackCards.h"
#include "game/ui/framework/UICommpont.h"
#include "standin/sdk/Prompt.h"
#include "standin/sdk/SdkService.h"
#include "standin/server/GameServer.h"
#include "support/Battle.h"
#include "support/Network.h"

namespace game::eventkill {

using namespace support;

/// What one event changes, and how to bring it about.
struct Event {
    /// Made in a run of its own on the new game, before the run of the event starts: for what a start reacts to.
    std::function<void()> earlier;
    /// Brings a new game to the moment before the event.
    std::function<void()> prepare;
    /// Starts the event, and runs until it has ended.
    std::function<void()> make;
    /// The part of the save that the event changes, as text.
    std::function<std::string()> read;
    /// Made again after a start on the save that a kill left, it must end as the whole event did.
    bool repeatable = false;
    /// Whether the player is now owed the whole event: the store has charged for it, or the server has granted it.
    /// A start after a kill at such a moment must end as the whole event did.
    std::function<bool()> owed;
    /// What the next start does before it is read, beyond its own start-up.
    std::function<void()> resume = [] { support::RunFrames(10); };
};

/// The orders that the device's store has charged and the game has not yet taken.
inline int Undelivered() {
    const Json ledger = standin::ReadServiceFile("store");
    if (!ledger.IsObject() || !ledger.Has("unconsumed")) return 0;
    return static_cast<int>(ledger["unconsumed"].Items().size());
}

/// A process of its own for one run of the game, whose lines come back through a pipe.
class Process {
public:
    explicit Process(const std::function<void(Process&)>& life) {
        int ends[2];
        if (::pipe(ends) != 0) std::abort();
        std::fflush(nullptr);
        pid_ = fork();
        if (pid_ == 0) {
            close(ends[0]);
            pipe_ = ends[1];
            // A child ends here whatever happens in it: it must never go on with the parent's later tests.
            try {
                life(*this);
            } catch (const std::exception& error) {
                Tell("failure", error.what());
            } catch (...) {
                Tell("failure", "an exception that is not an error");
            }
            std::fflush(nullptr);
            std::_Exit(0);
        }
        close(ends[1]);
        pipe_ = ends[0];
    }
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    ~Process() {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        close(pipe_);
    }

    /// In the child.
    void Tell(const std::string& kind, const std::string& text) const {
        const std::string line = kind + " " + text + "\n";
        if (write(pipe_, line.data(), line.size()) != static_cast<ssize_t>(line.size())) std::_Exit(3);
    }

    /// In the parent: the lines told, by kind, once the child has ended. Returns whether a signal ended it.
    bool Finish(std::map<std::string, std::string>&& told) { return Finish(told); }
    bool Finish(std::map<std::string, std::string>& told) {
        std::string text;
        char buffer[4096];
        for (ssize_t read; (read = ::read(pipe_, buffer, sizeof buffer)) > 0;) text.append(buffer, read);
        for (size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
            const std::string line = text.substr(start, end - start);
            const size_t space = line.find(' ');
            std::string& value = told[line.substr(0, space)];
            value += (value.empty() ? "" : "\n") + line.substr(space + 1);
        }
        int status = 0;
        waitpid(std::exchange(pid_, -1), &status, 0);
        return WIFSIGNALED(status);
    }

private:
    pid_t pid_ = -1;
    int pipe_ = -1;
};

class EventUnderKill : public BattleTest {
protected:
    void SetUp() override {}

    /// Makes the event once to count its commits, then again for each commit, killed right after it, and each time
    /// starts again on the save that is left.
    void CheckEveryCommit(const Event& event) {
        std::map<std::string, std::string> whole;
        Process(Play(event, -1, Folder(0))).Finish(whole);
        ASSERT_FALSE(whole.contains("failure")) << whole.at("failure");
        ASSERT_TRUE(whole.contains("commits"));
        const int commits = std::stoi(whole.at("commits"));
        ASSERT_GT(commits, 0) << "the event commits nothing";
        ASSERT_NE(whole.at("before"), whole.at("after")) << "the event changes nothing that is read";
        // Cut 0 is killed just before the event's first write to the save, if it has one.
        for (int first = 0; first <= commits; first += kAtOnce) {
            const int last = std::min(first + kAtOnce - 1, commits);
            std::vector<std::map<std::string, std::string>> cut(last - first + 1), opened(last - first + 1);
            RunTogether(first, last, [&](int killAt) { return Play(event, killAt, Folder(killAt - first)); }, cut);
            RunTogether(first, last, [&](int killAt) { return Open(event, Folder(killAt - first)); }, opened);
            for (int killAt = first; killAt <= last; ++killAt) {
                SCOPED_TRACE(killAt == 0 ? "killed before the first write"
                                         : fmt::format("killed after commit {} of {}", killAt, commits));
                Expect(event, whole, cut[killAt - first], opened[killAt - first]);
            }
        }
    }

    /// For a long run, such as a chapter played from a new profile: makes it once to count the save's commits, then
    /// again for each of `kills` of them (or each, when there are fewer), spread evenly up to the last, killed right
    /// after it, and checks that the next start holds what the game held when it was killed. Prints the commits seen
    /// and the kills made.
    void CheckCommitsAlong(const Event& event, int kills) {
        std::map<std::string, std::string> whole;
        Process(Hold(event, -1, Folder(0))).Finish(whole);
        ASSERT_FALSE(whole.contains("failure")) << whole.at("failure");
        ASSERT_TRUE(whole.contains("commits"));
        const int commits = std::stoi(whole.at("commits"));
        ASSERT_GT(commits, 0) << "the run commits nothing";
        kills = std::min(kills, commits);
        std::vector<int> moments;
        for (int kill = 1; kill <= kills; ++kill) moments.push_back(kill * commits / kills);
        for (int first = 0; first < kills; first += kAtOnce) {
            const int last = std::min(first + kAtOnce, kills) - 1;
            std::vector<std::map<std::string, std::string>> cut(last - first + 1), opened(last - first + 1);
            const auto at = [&](int index) { return Hold(event, moments[index], Folder(index - first)); };
            RunTogether(first, last, at, cut);
            RunTogether(first, last, [&](int index) { return Open(event, Folder(index - first)); }, opened);
            for (int index = first; index <= last; ++index) {
                SCOPED_TRACE(fmt::format("killed after commit {} of {}", moments[index], commits));
                const std::map<std::string, std::string>& killed = cut[index - first];
                const std::map<std::string, std::string>& next = opened[index - first];
                ASSERT_TRUE(killed.contains("killed") && killed.contains("held")) << Failures(killed);
                ASSERT_TRUE(next.contains("opened")) << Failures(next);
                EXPECT_EQ(Failures(next), "");
                EXPECT_EQ(next.at("opened"), killed.at("held")) << "the next start lost what had been saved";
            }
        }
        std::printf("%d commits of the save seen, %d kills made\n", commits, kills);
    }

private:
    /// Runs that share the processor.
    static constexpr int kAtOnce = 3;

    /// A new game made to make the event, killed right after that commit of the save (never for -1), which first tells
    /// what the game holds then.
    std::function<void(Process&)> Hold(const Event& event, int killAt, const std::string& folder) {
        return [this, &event, killAt, folder](Process& self) {
            std::filesystem::remove_all(folder);
            Live(self, folder, [&] {
                if (event.prepare) event.prepare();
                int commits = 0;
                DataMgr::Instance().afterCommit = [&](int) {
                    if (++commits != killAt) return;
                    self.Tell("held", event.read());
                    raise(SIGKILL);
                };
                event.make();
                DataMgr::Instance().afterCommit = nullptr;
                self.Tell("commits", std::to_string(commits));
            });
        };
    }

    static std::string Folder(int slot) {
        return (std::filesystem::path(std::getenv("XDG_DATA_HOME")) / fmt::format("kill{}", slot)).string();
    }

    static void RunTogether(int first, int last, const std::function<std::function<void(Process&)>(int)>& life,
                            std::vector<std::map<std::string, std::string>>& told) {
        std::vector<std::unique_ptr<Process>> runs;
        for (int killAt = first; killAt <= last; ++killAt) runs.push_back(std::make_unique<Process>(life(killAt)));
        for (size_t index = 0; index < runs.size(); ++index) {
            if (runs[index]->Finish(told[index])) told[index]["killed"] = "";
        }
    }

    static void Expect(const Event& event, const std::map<std::string, std::string>& whole,
                       const std::map<std::string, std::string>& cut,
                       const std::map<std::string, std::string>& opened) {
        ASSERT_TRUE(cut.contains("killed")) << "the run was not killed. " << Failures(cut);
        ASSERT_EQ(cut.at("before"), whole.at("before"));
        ASSERT_TRUE(opened.contains("opened")) << Failures(opened);
        EXPECT_EQ(Failures(opened), "");
        const std::string& kept = opened.at("opened");
        if (cut.contains("owed")) {
            EXPECT_EQ(kept, whole.at("after")) << "the player was owed the event when it was killed";
        } else {
            EXPECT_TRUE(kept == whole.at("before") || kept == whole.at("after"))
                << "opened\n  " << kept << "\nbut before the event\n  " << whole.at("before") << "\nand after it\n  "
                << whole.at("after");
        }
        EXPECT_EQ(opened.at("undelivered"), "0") << "orders that the store charged were left undelivered";
        if (event.repeatable) EXPECT_EQ(opened.at("again"), whole.at("after")) << "made again after the kill";
    }

    static std::string Failures(const std::map<std::string, std::string>& told) {
        return told.contains("failure") ? told.at("failure") : "";
    }

    /// A new game, prepared and then made to make the event, killed right after that commit, or before its first
    /// write for 0 (never for -1).
    std::function<void(Process&)> Play(const Event& event, int killAt, const std::string& folder) {
        return [this, &event, killAt, folder](Process& self) {
            std::filesystem::remove_all(folder);
            if (event.earlier) {
                std::map<std::string, std::string> told;
                Process([&](Process& run) { Live(run, folder, event.earlier); }).Finish(told);
                if (told.contains("failure")) return self.Tell("failure", "earlier: " + told.at("failure"));
            }
            Live(self, folder, [&] {
                if (event.prepare) event.prepare();
                self.Tell("before", event.read());
                const auto kill = [&] {
                    if (event.owed && event.owed()) self.Tell("owed", "");
                    raise(SIGKILL);
                };
                // The stand-in server writes on a thread of its own.
                std::atomic<int> commits = 0;
                const auto committed = [&] {
                    if (++commits == killAt) kill();
                };
                DataMgr::Instance().beforeWrite = [&] {
                    if (killAt == 0) kill();
                };
                DataMgr::Instance().afterCommit = [&](int) { committed(); };
                standin::GameServer::afterWrite = committed;
                engine::Preferences::afterWrite = committed;
                event.make();
                // An event that writes only beside the save is cut at its end.
                if (killAt == 0) kill();
                DataMgr::Instance().beforeWrite = nullptr;
                DataMgr::Instance().afterCommit = nullptr;
                standin::GameServer::afterWrite = nullptr;
                engine::Preferences::afterWrite = nullptr;
                self.Tell("after", event.read());
                self.Tell("commits", std::to_string(commits));
            });
        };
    }

    /// The next start on the save that the last run left.
    std::function<void(Process&)> Open(const Event& event, const std::string& folder) {
        return [this, &event, folder](Process& self) {
            Live(self, folder, [&] {
                event.resume();
                self.Tell("opened", event.read());
                self.Tell("undelivered", std::to_string(Undelivered()));
                if (!event.repeatable) return;
                event.make();
                self.Tell("again", event.read());
            });
        };
    }

    void Live(Process& self, const std::string& folder, const std::function<void()>& life) {
        // What the parent had found before this process began is the parent's to tell.
        const int known = testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
        options.dataFolder = folder;
        Launch();
        Guard("the run", life);
        for (const std::string& report : Errors::Take()) self.Tell("failure", report);
        for (const testing::TestPartResult& result : FailuresOfThisTest(known)) self.Tell("failure", result.message());
    }

    static std::vector<testing::TestPartResult> FailuresOfThisTest(int from) {
        std::vector<testing::TestPartResult> failures;
        const testing::TestResult* result = testing::UnitTest::GetInstance()->current_test_info()->result();
        for (int index = from; index < result->total_part_count(); ++index) {
            if (result->GetTestPartResult(index).failed()) failures.push_back(result->GetTestPartResult(index));
        }
        return failures;
    }
};

inline std::string Purse() {
    const Player& player = *Player::player;
    return fmt::format("gold {} diamonds {}", player.gold->OwnCount(), player.diamond->OwnCount());
}

inline void Enrich() { Player::player->gold->Earn(5000, false), Player::player->diamond->Earn(500, false); }

/// Past the missions after which the store's late orders are delivered.
inline void PastTheFirstMissions() {
    for (const int id : {100101, 100102, 100103, 100104, 100105}) {
        ChapterController::Instance().FindMission(id)->StoreStation(MissionStation::Complete);
    }
}

inline bool Charged() { return Undelivered() > 0; }

inline void AwaitDeliveries() {
    ASSERT_TRUE(RunUntilAnswered([] { return Undelivered() == 0; }));
    support::RunFrames(5);
}

inline void PaysInTheStore() { standin::Prompt::Script(standin::Topic::Purchase, standin::Outcome::Succeed); }

/// Runs until the store has answered and forgotten the order.
inline void AwaitTheStore() {
    support::RunFrames(3);
    ASSERT_TRUE(RunUntilAnswered([] { return Undelivered() == 0; }));
    support::RunFrames(5);
}

/// A player whom the stand-in server knows.
inline void SignInToTheServer() {
    standin::Prompt::Script(standin::Topic::SignIn, standin::Outcome::Succeed);
    bool signedIn = false;
    Signin::ChannelTree(LoginType::google)->Run([&] { signedIn = true; });
    ASSERT_TRUE(RunUntilAnswered([&] { return signedIn; }));
    ASSERT_TRUE(LoginState::Instance().ServerLoginSuccess);
}

/// A player of 105 cups, with the arena's maps downloaded and the market (map 100002) chosen.
inline void ChooseTheMarket() {
    Player::player->SetCupNum(105);
    DownloadMgr::Download("pvp", DownloadPriorty::Queue);
    ASSERT_TRUE(RunUntilAnswered([] { return DownloadMgr::IsAllDownloaded("pvp"); }));
    PVPController& maps = PVPController::Instance();
    maps.pvplevel = maps.pvpLevels.Find([](const Ref<PVPLevel>& level) { return level->ID == 100002; });
    ASSERT_TRUE(maps.pvplevel);
}

/// The first of the week's packs that the server offers.
inline constexpr char kWeekPack[] = "22000001";

/// Signs in and opens the week's rank list, whose server offers the week's packs.
inline void OfferTheWeekPack() {
    SignInToTheServer();
    Player::player->Write(&PlayerData::UnlockPVPWeekRankList, true);
    bool isDone = false;
    WeekRankListSystem::Instance().RequestUserInfo([&] { isDone = true; });
    ASSERT_TRUE(RunUntilAnswered([&] { return isDone; }));
    ASSERT_TRUE(WeekRankListSystem::Instance().GetGiftActivityItem(kWeekPack));
}

/// Buys the week's pack on its card, as the shop shows it, with the store paying.
inline void BuyTheWeekPack() {
    const Ref<GiftActivityGoodsItem> card =
        Instantiate(Assets::Load<Entity>("Shop/WeekPackCard"), UICommpont::Instance()->UICanvas->entity)
            ->Get<GiftActivityGoodsItem>();
    support::RunFrames(1);
    card->Refresh(PurchaseSystem::Instance().GetPurchaseItemsByiapid(kWeekPack), {});
    PaysInTheStore();
    card->buyButton->Click();
    support::RunFrames(60);
}

}  // namespace game::eventkill
