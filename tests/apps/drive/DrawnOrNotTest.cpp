// The same seed, date and input give the same game whether it is drawn or not. Each test plays one battle twice from a
// first start, each time in a new process of the test program, headless and then on the offscreen display as
// `drive --render` plays it, and compares the two runs frame by frame: where the windows are, every entity under the
// battle's stage (its name, whether it is active and its local pose), every actor's state, alert, foreseen hit points
// and foreseen death, and at the end the purses.

#include <filesystem>
#include <fstream>
#include <map>
#include <unordered_map>

#include "apps/drive/Driver.h"
#include "apps/drive/Script.h"
#include "engine/render/Display.h"
#include "engine/scene/FrameLoop.h"
#include "game/ai/actor/AIBase.h"
#include "game/battle/BattleController.h"
#include "game/battle/aspects/BattleAICtrl.h"
#include "game/battle/kinds/gve/BattleGVEAIController.h"
#include "game/battle/kinds/pvp/BattlePVPController.h"
#include "game/battle/kinds/pvp/PVPAspects.h"
#include "game/data/profile/Currencies.h"
#include "game/data/profile/Player.h"
#include "game/data/tables/PlayerData.h"
#include "game/guide/GuideSystem.h"
#include "game/pvp/PVPController.h"
#include "game/pvp/PVPLevelInfo.h"
#include "game/resources/download/DownloadMgr.h"
#include "game/ui/framework/UIController.h"
#include "support/FreshProcess.h"

namespace {

using namespace engine;
using namespace game;

constexpr uint64_t kSeed = 81;
/// Tells the process of one run which it is and where it plays: "headless FOLDER" or "drawn FOLDER".
constexpr const char* kOneRun = "BOWSHOT_ONE_RUN";
constexpr size_t kFramesBetweenPictures = 15;

/// 64-bit FNV-1a over the bytes of what it is given.
class Hash {
public:
    template <class T>
        requires std::is_trivially_copyable_v<T>
    Hash& Add(const T& value) {
        return Bytes(&value, sizeof value);
    }
    Hash& Add(std::string_view text) { return Bytes(text.data(), text.size()).Add(text.size()); }
    Hash& Add(Vec3 value) { return Add(value.x).Add(value.y).Add(value.z); }
    Hash& Add(Quat value) { return Add(value.x).Add(value.y).Add(value.z).Add(value.w); }
    uint64_t Value() const { return value_; }

private:
    Hash& Bytes(const void* data, size_t size) {
        for (const auto byte : std::span(static_cast<const unsigned char*>(data), size)) {
            value_ = (value_ ^ byte) * 1099511628211ull;
        }
        return *this;
    }

    uint64_t value_ = 14695981039346656037ull;
};

/// What one frame left: the hash of each thing's state, by the hash of its name.
using Frame = std::vector<std::pair<uint64_t, uint64_t>>;

/// What one run leaves.
struct Outcome {
    std::vector<Frame> frames;
    /// The names behind their hashes.
    std::unordered_map<uint64_t, std::string> names;
    std::map<std::string, int64_t> purses;
    /// Empty when the play went through and the game reported no error.
    std::string failure;

    void Write(const std::string& file) const {
        std::ofstream out(file, std::ios::binary);
        const auto number = [&](uint64_t value) { out.write(reinterpret_cast<const char*>(&value), sizeof value); };
        const auto text = [&](const std::string& value) {
            number(value.size());
            out.write(value.data(), static_cast<std::streamsize>(value.size()));
        };
        number(frames.size());
        for (const Frame& frame : frames) {
            number(frame.size());
            for (const auto& [key, state] : frame) number(key), number(state);
        }
        number(names.size());
        for (const auto& [key, name] : names) number(key), text(name);
        number(purses.size());
        for (const auto& [purse, count] : purses) text(purse), number(count);
        text(failure);
    }

    static Outcome Read(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        const auto number = [&] {
            uint64_t value = 0;
            in.read(reinterpret_cast<char*>(&value), sizeof value);
            return value;
        };
        const auto text = [&] {
            std::string value(number(), '\0');
            in.read(value.data(), static_cast<std::streamsize>(value.size()));
            return value;
        };
        Outcome outcome;
        outcome.frames.resize(number());
        for (Frame& frame : outcome.frames) {
            frame.resize(number());
            for (auto& [key, state] : frame) key = number(), state = number();
        }
        for (uint64_t count = number(); count > 0; --count) {
            const uint64_t key = number();
            outcome.names[key] = text();
        }
        for (uint64_t count = number(); count > 0; --count) {
            std::string purse = text();
            outcome.purses[purse] = static_cast<int64_t>(number());
        }
        outcome.failure = text();
        if (!in) throw Error("the run left no whole record in " + file);
        return outcome;
    }
};

/// Takes the state of the menus and the battle at the end of every frame.
class Recording : public Object {
public:
    explicit Recording(Outcome& outcome) : outcome_(outcome) {}

    void Start() { FrameLoop::On(Phase::EndOfFrame).Add({this, &Recording::Take}); }

private:
    void Take() {
        // Now and then the drawn run draws a picture, as a script's shot does, and what drawing runs takes nothing
        // from the play either.
        if (Display::IsOpen() && outcome_.frames.size() % kFramesBetweenPictures == 0) Display::Capture();
        Frame& frame = outcome_.frames.emplace_back();
        // Where the menus are: a battle that begins a frame later plays otherwise.
        const UIController& windows = UIController::Instance();
        Note(fmt::format("window {}", ToString(windows.CurrentWinName())),
             Hash().Add(windows.WinCount()).Add(windows.isLoading).Add(windows.isFreezed()).Value(), frame);
        const BattleController& battle = BattleController::Instance();
        for (const Weak<Entity>& parent : {battle.roleTransform, battle.aiTransform, battle.effectTransform,
                                           battle.propsTransform, battle.animatorTransform}) {
            if (const Ref<Entity> root = parent.Lock()) Walk(root, root->Name(), frame);
        }
        int index = 0;
        for (const Ref<AIBase>& actor : Actors()) {
            Note(fmt::format("actor {} ({})", index++, actor->ID()),
                 Hash()
                     .Add(actor->state)
                     .Add(actor->aICurrentState)
                     .Add(actor->preHP)
                     .Add(actor->isPreDead)
                     .Add(actor->isDead)
                     .Value(),
                 frame);
        }
    }

    void Walk(const Ref<Entity>& entity, const std::string& path, Frame& frame) {
        Note(path,
             Hash()
                 .Add(entity->Name())
                 .Add(entity->IsActiveSelf())
                 .Add(entity->LocalPosition())
                 .Add(entity->LocalRotation())
                 .Add(entity->LocalScale())
                 .Value(),
             frame);
        std::unordered_map<std::string, int> seen;
        for (const Ref<Entity>& child : entity->Children()) {
            const int repeat = seen[child->Name()]++;
            Walk(child, repeat ? fmt::format("{}/{}[{}]", path, child->Name(), repeat) : path + "/" + child->Name(),
                 frame);
        }
    }

    void Note(const std::string& name, uint64_t state, Frame& frame) {
        const uint64_t key = Hash().Add(name).Value();
        outcome_.names.try_emplace(key, name);
        frame.emplace_back(key, state);
    }

    static List<Ref<AIBase>> Actors() {
        List<Ref<AIBase>> actors;
        if (const auto campaign = BattleCtrl<BattleAICtrl>()) actors.AddAll(campaign->GetAiList());
        if (const auto match = BattleCtrl<BattlePVPAIController>()) actors.AddAll(match->curAIList);
        if (const auto defence = BattleCtrl<BattleGVEAIController>()) {
            actors.AddAll(defence->defenderList);
            actors.AddAll(defence->curAIList);
        }
        return actors;
    }

    Outcome& outcome_;
};

using Play = std::function<void(drive::Driver&)>;

class DrawnOrNot : public testing::Test {
protected:
    host::HostOptions options{.seed = kSeed, .date = DateTime(2025, 3, 1, 12)};
    bool tutorials = false;

    /// Plays from a first start, headless and then drawn, and compares the two runs.
    void PlayBothWays(const Play& play) {
        if (const char* asked = std::getenv(kOneRun)) {
            // This process is one of the two runs.
            const std::string_view run(asked);
            const size_t space = run.find(' ');
            return PlayHere(
                run.substr(0, space) == "drawn" ? host::Presentation::Offscreen : host::Presentation::Headless, play,
                std::string(run.substr(space + 1)));
        }
        const std::filesystem::path folder = std::getenv("XDG_DATA_HOME");
        for (const std::string run : {"headless", "drawn"}) {
            ASSERT_TRUE(support::RunThisTestApart({{kOneRun, run + " " + (folder / run).string()}})) << run;
        }
        Compare(Outcome::Read(folder / "headless.record"), Outcome::Read(folder / "drawn.record"));
    }

    static void Script(drive::Driver& driver, std::string_view text) { drive::Script("probe.drive", text).Run(driver); }

private:
    /// In the process of this test, which plays one run and nothing else, so that nothing that one run leaves in the
    /// process reaches the other: it plays on a data folder of its own and leaves its record beside it.
    void PlayHere(host::Presentation presentation, const Play& play, const std::string& folder) {
        Outcome outcome;
        const Ref<Recording> recording = New<Recording>(outcome);
        host::HostOptions chosen = options;
        chosen.presentation = presentation;
        chosen.dataFolder = folder;
        GuideSystem::guideTrigger = tutorials;
        try {
            std::optional<host::Host> host(std::in_place, chosen);
            recording->Start();
            {
                drive::Driver driver(*host);
                play(driver);
            }
            const Ref<Player>& player = Player::player;
            outcome.purses = {{"gold", player->gold->OwnCount()},
                              {"diamonds", player->diamond->OwnCount()},
                              {"arena gold", player->pvpGold->OwnCount()},
                              {"skill points", player->skillPoint->OwnCount()},
                              {"cups", player->data->cup}};
            host.reset();
        } catch (const std::exception& failure) {
            outcome.failure = failure.what();
        }
        for (const std::string& report : Errors::Take()) outcome.failure += "\nreported: " + report;
        outcome.Write(folder + ".record");
    }

    /// Of one frame, the things whose state differs and those that only one run has, a few of each.
    static std::string Differences(const Outcome& headless, const Outcome& drawn, size_t index) {
        constexpr int kMostShown = 8;
        const auto name = [&](uint64_t key) {
            const auto found = headless.names.find(key);
            return found != headless.names.end() ? found->second : drawn.names.at(key);
        };
        const Frame& one = headless.frames[index];
        const Frame& other = drawn.frames[index];
        const std::unordered_map<uint64_t, uint64_t> drawnStates(other.begin(), other.end());
        const std::unordered_map<uint64_t, uint64_t> headlessStates(one.begin(), one.end());
        std::string told;
        int shown = 0;
        for (const auto& [key, state] : one) {
            const auto found = drawnStates.find(key);
            if (found != drawnStates.end() && found->second != state && shown++ < kMostShown)
                told += "\n  differs: " + name(key);
        }
        for (const auto& [key, state] : one) {
            if (!drawnStates.contains(key) && shown++ < kMostShown) told += "\n  only headless: " + name(key);
        }
        for (const auto& [key, state] : other) {
            if (!headlessStates.contains(key) && shown++ < kMostShown) told += "\n  only drawn: " + name(key);
        }
        return told.empty() ? ": the same things in another order" : told;
    }

    static void Compare(const Outcome& headless, const Outcome& drawn) {
        EXPECT_EQ(headless.failure, "") << "the headless play itself";
        for (size_t index = 0; index < std::min(headless.frames.size(), drawn.frames.size()); ++index) {
            if (headless.frames[index] != drawn.frames[index]) {
                FAIL() << "the runs part at frame " << index << Differences(headless, drawn, index);
            }
        }
        EXPECT_EQ(headless.frames.size(), drawn.frames.size()) << "frames played";
        EXPECT_EQ(headless.failure, drawn.failure);
        EXPECT_EQ(headless.purses, drawn.purses);
    }
};

TEST_F(DrawnOrNot, ACampaignFight) {
    tutorials = true;
    PlayBothWays([](drive::Driver& driver) {
        Script(driver, R"(
            wait-window SubpageUI
            follow-guide
            wait-window HudUI
            fight
            wait-window VictorySettlementUI
            wait 3
            tap NextButton
            wait-window SubpageUI
            wait 3
        )");
    });
}

TEST_F(DrawnOrNot, AMatch) {
    PlayBothWays([](drive::Driver& driver) {
        Script(driver, "wait-window SubpageUI\nwait 2");
        DownloadMgr::Download("pvp", DownloadPriorty::Queue);
        if (!driver.WaitUntil([] { return DownloadMgr::IsAllDownloaded("pvp"); })) throw Error("no arena");
        if (!PVPController::Instance().SetLevel(100002)) throw Error("no market");
        // Shorter than a map's.
        PVPController::Instance().pvplevel->selfData->time = 40;
        Battle<BattlePVPController>()->EnterBattle(false);
        Script(driver, R"(
            wait-window HudUI
            fight
            wait-window PVPResultUI
            wait 8
            tap nextButton
            wait 8
            tap quitButton
            wait-window PVPmainUI
            wait 3
        )");
    });
}

TEST_F(DrawnOrNot, ADefence) {
    options.developer = true;
    PlayBothWays([](drive::Driver& driver) {
        Script(driver, R"(
            wait-window SubpageUI
            wait 1
            tap gmBtn
            wait-window GMPop
            scroll-to GMPop/List GMPop/weaponMaxLevel
            tap GMPop/weaponMaxLevel
            wait 1
            scroll-to GMPop/List GMPop/entryLevelBtn
            tap GMPop/inputLevel
            type 700001
            tap GMPop/entryLevelBtn
            wait-window GVEHUDUI
            fight
            wait-window GVEResultUI
            wait 12
            tap GVEResultUI/quitBtn
            wait-window GVEmainUI
            wait 3
        )");
    });
}

}  // namespace
