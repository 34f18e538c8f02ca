// The game killed outright at random moments of a run that earns and spends: each time, the save opens and holds
// every change that the player had been shown.
//
// KILL_MOMENTS sets how many moments (20 by default) and KILL_SEED the draw.

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include "apps/drive/Driver.h"
#include "game/app/GamePlay.h"
#include "game/data/profile/Currencies.h"
#include "game/data/profile/IGameGood.h"
#include "game/data/profile/Player.h"
#include "game/progression/weapons/WeaponInfo.h"
#include "game/progression/weapons/WeaponSystem.h"

namespace game {
namespace {

/// The part of the save that the run changes.
struct Holdings {
    int64_t gold = 0;
    int64_t diamonds = 0;
    int weapons = 0;

    bool operator==(const Holdings&) const = default;

    std::string ToLine() const { return fmt::format("{} {} {}", gold, diamonds, weapons); }
    static Holdings FromLine(const std::string& line) {
        Holdings read;
        std::sscanf(line.c_str(), "%ld %ld %d", &read.gold, &read.diamonds, &read.weapons);
        return read;
    }
};

std::string Describe(const Holdings& holdings) {
    return fmt::format("{} gold, {} diamonds, {} weapons", holdings.gold, holdings.diamonds, holdings.weapons);
}

Holdings Now() {
    return {
        Player::player->gold->OwnCount(), Player::player->diamond->OwnCount(),
        WeaponSystem::Instance().weaponList.CountIf([](const Ref<WeaponInfo>& weapon) { return weapon->IsOwned(); })};
}

/// Weapons for sale in gold that are not owned yet, in the order in which the run buys them.
List<Ref<WeaponInfo>> ForSale() {
    return WeaponSystem::Instance().weaponList.Where([](const Ref<WeaponInfo>& weapon) {
        return !weapon->IsOwned() && Purchase::FindPrice(weapon->purchases, PurchaseType::Gold);
    });
}

void Tell(int pipe, const std::string& kind, const Holdings& holdings) {
    const std::string line = kind + " " + holdings.ToLine() + "\n";
    if (write(pipe, line.data(), line.size()) != static_cast<ssize_t>(line.size())) std::_Exit(3);
}

void Boot(std::optional<host::Host>& host, std::optional<drive::Driver>& driver, const std::string& folder) {
    host.emplace(host::HostOptions{.dataFolder = folder, .date = DateTime(2025, 3, 1, 12)});
    driver.emplace(*host);
    if (!driver->WaitUntil([] { return GamePlay::isInited; })) {
        std::fprintf(stderr, "start-up never ended\n");
        std::_Exit(4);
    }
}

/// A child's life: boots on the save and, for ever, tells what the next change will leave, makes it, lets a frame
/// show it, and tells that it was shown.
[[noreturn]] void EarnAndSpend(const std::string& folder, int pipe) {
    std::optional<host::Host> host;
    std::optional<drive::Driver> driver;
    Boot(host, driver, folder);
    driver->Step();
    Tell(pipe, "shown", Now());
    for (int step = 0;; ++step) {
        Holdings next = Now();
        std::function<void()> change;
        const List<Ref<WeaponInfo>> forSale = ForSale();
        const float kHalfPrice = 0.5f;
        if (step % 5 == 4 && !forSale.IsEmpty() &&
            next.gold >= WeaponInfo::ScalePrice(*Purchase::FindPrice(forSale.First()->purchases, PurchaseType::Gold),
                                                kHalfPrice)) {
            const Ref<WeaponInfo> weapon = forSale.First();
            next.gold -=
                WeaponInfo::ScalePrice(*Purchase::FindPrice(weapon->purchases, PurchaseType::Gold), kHalfPrice);
            ++next.weapons;
            change = [weapon, kHalfPrice] { weapon->BuyWeapon(PurchaseType::Gold, 1, kHalfPrice); };
        } else if (step % 5 == 0 || next.gold < 40) {
            next.gold += 700;
            change = [] { Player::player->gold->Earn(700, false); };
        } else if (step % 5 == 1 && next.diamonds >= 3) {
            next.diamonds -= 3;
            change = [] { Player::player->diamond->Spend(3); };
        } else if (step % 5 == 1) {
            next.diamonds += 10;
            change = [] { Player::player->diamond->Earn(10, false); };
        } else {
            next.gold -= 40;
            change = [] { Player::player->gold->Spend(40); };
        }
        Tell(pipe, "next", next);
        change();
        driver->Step();
        if (Now() != next) {
            Tell(pipe, "wrong", Now());
            std::_Exit(5);
        }
        Tell(pipe, "shown", next);
    }
}

/// A child that opens the save as the next start would, and tells what it holds.
[[noreturn]] void Open(const std::string& folder, int pipe) {
    std::optional<host::Host> host;
    std::optional<drive::Driver> driver;
    Boot(host, driver, folder);
    driver->Wait(1);
    for (const std::string& report : Errors::Take()) {
        const std::string line = "error " + report + "\n";
        if (write(pipe, line.data(), line.size()) < 0) std::_Exit(3);
    }
    Tell(pipe, "opened", Now());
    std::fflush(nullptr);
    std::_Exit(0);
}

/// Runs `life` in a child whose lines come back through a pipe.
struct Child {
    pid_t pid = -1;
    int pipe = -1;
    std::string pending;

    explicit Child(const std::function<void(int)>& life) {
        int ends[2];
        if (::pipe(ends) != 0) std::abort();
        std::fflush(nullptr);
        pid = fork();
        if (pid == 0) {
            close(ends[0]);
            // A child ends here whatever happens in it: it must never go on with the parent's later tests.
            try {
                life(ends[1]);
            } catch (const std::exception& error) {
                const std::string line = fmt::format("error {}\n", error.what());
                if (write(ends[1], line.data(), line.size()) < 0) std::_Exit(3);
                std::_Exit(6);
            } catch (...) {
                std::_Exit(6);
            }
            std::_Exit(0);
        }
        close(ends[1]);
        pipe = ends[0];
    }

    ~Child() {
        if (pid > 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        close(pipe);
    }

    /// The next whole line, or nothing once the child has gone quiet for `seconds` or ended.
    std::optional<std::string> Line(double seconds) {
        while (true) {
            if (const size_t end = pending.find('\n'); end != std::string::npos) {
                std::string line = pending.substr(0, end);
                pending.erase(0, end + 1);
                return line;
            }
            pollfd waiting{.fd = pipe, .events = POLLIN};
            if (poll(&waiting, 1, static_cast<int>(seconds * 1000)) <= 0) return {};
            char buffer[512];
            const ssize_t read = ::read(pipe, buffer, sizeof buffer);
            if (read <= 0) return {};
            pending.append(buffer, read);
        }
    }

    /// Ends the child and returns its status.
    int Wait() {
        int status = 0;
        waitpid(std::exchange(pid, -1), &status, 0);
        return status;
    }
};

int FromEnvironment(const char* name, int fallback) {
    const char* given = std::getenv(name);
    return given ? std::atoi(given) : fallback;
}

TEST(SaveUnderKill, OpensAndHoldsEveryShownChange) {
    const int moments = FromEnvironment("KILL_MOMENTS", 20);
    const int seed = FromEnvironment("KILL_SEED", 1);
    std::mt19937 chance(seed);
    const std::string folder = (std::filesystem::path(std::getenv("XDG_DATA_HOME")) / "kill").string();

    std::optional<Holdings> saved;
    int changesMade = 0;
    for (int moment = 0; moment < moments; ++moment) {
        // Some moments fall during start-up, the rest after a drawn number of changes.
        const bool duringStart = chance() % 5 == 0;
        const int changes = static_cast<int>(chance() % 30);
        const auto extraMicroseconds = std::chrono::microseconds(chance() % 4000);
        SCOPED_TRACE(fmt::format("seed {} moment {}: {}", seed, moment,
                                 duringStart ? "during start-up" : fmt::format("after {} changes", changes)));

        std::optional<Holdings> shown;
        std::optional<Holdings> inFlight;
        const auto take = [&](const std::string& line) {
            const Holdings holdings = Holdings::FromLine(line.substr(line.find(' ') + 1));
            EXPECT_FALSE(line.starts_with("wrong")) << "a change did not do what it should: " << line;
            if (line.starts_with("shown")) {
                shown = holdings;
                inFlight.reset();
                ++changesMade;
            } else {
                inFlight = holdings;
            }
        };
        {
            Child run([&](int pipe) { EarnAndSpend(folder, pipe); });
            if (duringStart) {
                std::this_thread::sleep_for(std::chrono::milliseconds(chance() % 400) + extraMicroseconds);
            } else {
                for (int told = 0; told < changes;) {
                    const std::optional<std::string> line = run.Line(60);
                    ASSERT_TRUE(line) << "the run stopped";
                    take(*line);
                    if (line->starts_with("shown")) ++told;
                }
                std::this_thread::sleep_for(extraMicroseconds);
            }
            kill(run.pid, SIGKILL);
            ASSERT_TRUE(WIFSIGNALED(run.Wait())) << "the run ended by itself";
            while (const std::optional<std::string> line = run.Line(0)) take(*line);
        }

        Child open([&](int pipe) { Open(folder, pipe); });
        std::optional<std::string> line = open.Line(120);
        for (; line && line->starts_with("error"); line = open.Line(120)) ADD_FAILURE() << "on opening: " << *line;
        ASSERT_TRUE(line) << "the save did not open";
        ASSERT_EQ(open.Wait(), 0);
        const Holdings opened = Holdings::FromLine(line->substr(line->find(' ') + 1));

        // A start that is cut short changes nothing; a change that was on its way may be kept or lost, but whole.
        const std::optional<Holdings> expected = shown ? shown : saved;
        if (expected) {
            EXPECT_TRUE(opened == *expected || (inFlight && opened == *inFlight))
                << "opened " << Describe(opened) << ", but " << Describe(*expected) << " had been shown"
                << (inFlight ? ", and " + Describe(*inFlight) + " was being made" : "");
        }
        saved = opened;
    }
    EXPECT_GT(changesMade, moments);
}

}  // namespace
}  // namespace game
