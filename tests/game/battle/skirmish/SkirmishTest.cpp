// A kind of battle made in the tests alone is found, entered, decided and left by the base's lifecycle.

#include "engine/io/Files.h"
#include "game/battle/BattleController.h"
#include "game/battle/BattleKinds.h"
#include "game/battle/BattleScreens.h"
#include "game/battle/GameStation.h"
#include "game/battle/aspects/BattleTimerCtrl.h"
#include "game/battle/aspects/PVEBattleCtrl.h"
#include "game/battle/layout/LevelInfo.h"
#include "game/battle/skirmish/Skirmish.h"
#include "game/battle/skirmish/SkirmishScreens.h"
#include "game/core/events/Events.h"
#include "game/skills/rogue/SkillEvents.h"
#include "support/Enemies.h"
#include "support/Frames.h"
#include "support/Game.h"

namespace game {
namespace {

using support::RunUntil;
using Heard = List<std::string>;

/// Notes what a skirmish asks of its own screens.
class SkirmishRecorder : public Object, public ISkirmishScreens {
public:
    // The requests in the order they came, so one comparison checks both what was asked and when.
    Heard asked;

    void OpenHud() override { asked.Add("hud"); }
    void ShowResult(bool won) override { asked.Add(won ? "won" : "lost"); }
    void Leave(const BattleExit&) override { asked.Add("leave"); }
};

class SkirmishKind : public support::GameTest {};

// Follows one skirmish through a start, a win, a restart, a loss and the exit. Two witnesses are
// compared along the way: the recorder, which stands where the windows would, and the log, an
// aspect that lives inside the battle.
TEST_F(SkirmishKind, RegistersItselfAndIsEnteredWonLostAndLeftThroughTheBase) {
    const Ref<Skirmish> skirmish = Battle<Skirmish>();
    ASSERT_TRUE(skirmish) << "the hub makes a controller of every kind that registered";
    EXPECT_TRUE(BattleKinds::Names().Contains("Skirmish"));
    int exits = 0;
    Events::Event_BattleExitEnd.Register([&exits] { ++exits; });
    const Ref<SkirmishRecorder> screens = New<SkirmishRecorder>();
    // Installed before the battle is entered, because the request for the HUD comes as soon as the
    // start-up steps end.
    InstallSkirmishScreens(screens);

    skirmish->UIEnterBattle();
    // This has to be checked before any frame runs: the call raises the cover at once, and the
    // skirmish becomes the running battle only some frames later.
    EXPECT_NE(&RunningBattle(), skirmish.Get()) << "the loading screen covers the menu first";
    EXPECT_TRUE(Windows().isLoading);
    ASSERT_TRUE(RunUntil([&] { return &RunningBattle() == skirmish.Get(); }, 2));
    EXPECT_EQ(BattleController::Instance().CurrentBattleType, BattleType::GVE);
    EXPECT_EQ(BattleController::Instance().GameStation, GameStation::Battle);
    // This reference keeps the log readable to the end of the test, after the exit has taken the
    // aspect out of the battle's reach.
    const Ref<SkirmishLog> log = BattleCtrl<SkirmishLog>();
    ASSERT_TRUE(log);
    EXPECT_EQ(log->heard, (Heard{"prepare", "restart on the meadow"}));
    EXPECT_EQ(screens->asked, Heard{}) << "the HUD waits for the start-up steps";
    ASSERT_TRUE(RunUntil([&] { return !skirmish->StepsRunning(); }, 2));
    EXPECT_EQ(skirmish->mustered, (Heard{"SkirmishMuster", "SkirmishSignal"})) << "one step after the other";
    EXPECT_EQ(screens->asked, Heard{"hud"});
    EXPECT_TRUE(RunUntil([] { return !Windows().isLoading; }, 2)) << "the loading cover goes";
    EXPECT_EQ(RunningBattle().Rules().showsBossHealth, false) << "the battle answers from the kind's row";

    skirmish->Win();
    // Asked while the result is already set, so neither the log nor the recorder may gain a "lost"
    // from it.
    skirmish->Lose();
    EXPECT_TRUE(skirmish->HasResult());
    EXPECT_EQ(log->heard, (Heard{"prepare", "restart on the meadow", "won"})) << "a battle is decided once";

    // A restart clears the result, which lets the next decision count, and runs the steps again.
    // That is why the recorder holds a second "hud" between "won" and "lost".
    skirmish->Restart();
    EXPECT_FALSE(skirmish->HasResult());
    ASSERT_TRUE(RunUntil([&] { return !skirmish->StepsRunning(); }, 2));
    skirmish->Lose();
    EXPECT_EQ(log->heard.Last(), "lost");
    EXPECT_EQ(screens->asked, (Heard{"hud", "won", "hud", "lost"}));

    // The skills hear that the battle is left before any aspect does, once, as in every kind.
    const Ref<Object> skills = New<Object>();
    // The handler writes into the aspects' own log, which puts both in one sequence. With the
    // aspect's exit as the last line, the skills' line has to be the one at Count() - 2.
    SkillEvents::OnBattleExited += {skills, [&log] { log->heard.Add("skills leave"); }};
    skirmish->Leave(OutGameStation::Fail);
    EXPECT_EQ(log->heard.Last(), "exit Fail");
    EXPECT_EQ(log->heard.CountIf([](const std::string& line) { return line == "skills leave"; }), 1);
    EXPECT_EQ(log->heard[log->heard.Count() - 2], "skills leave");
    EXPECT_EQ(screens->asked.Last(), "leave");
    EXPECT_FALSE(Windows().isLoading);
    EXPECT_FALSE(BattleCtrl<SkirmishLog>()) << "the aspects go with the battle";
    EXPECT_EQ(BattleController::Instance().GameStation, GameStation::UI);
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(BattleController::Instance().CurrentController(), skirmish) << "it stays current after its exit";
}

// Puts both ways of entering through the same checks, then a start that claims the cover more
// often than it gives it back. The count of claims is compared with 0 as well as the cover itself,
// so a claim left over is noticed even where nothing shows.
TEST_F(SkirmishKind, LeavesNoCoverHoweverItIsEnteredAndWhateverItsStartRaises) {
    const Ref<Skirmish> skirmish = Battle<Skirmish>();
    ASSERT_TRUE(skirmish);
    const auto uncovered = [] { return !BattleScreens().IsLoading(); };
    // A failed ASSERT in here returns from the lambda alone, so the other way in is still tried.
    // The trace tells which of the two a failure belongs to.
    const auto enterAndLeave = [&](const std::function<void()>& enter, const std::string& how) {
        SCOPED_TRACE(how);
        enter();
        ASSERT_TRUE(RunUntil([&] { return skirmish->InBattle(); }, 2));
        EXPECT_TRUE(BattleScreens().IsLoading()) << "the cover is up as the battle is entered";
        ASSERT_TRUE(RunUntil(uncovered, 3)) << "one claim however the battle was asked for, which its start ends";
        skirmish->Leave(OutGameStation::Win);
        EXPECT_TRUE(RunUntil(uncovered, 3));
        EXPECT_EQ(skirmish->CoverClaims(), 0);
    };
    // Through the menu's cover, as the guide's windows ask for a battle, and straight, as the hub's buttons do.
    enterAndLeave([&] { skirmish->UIEnterBattle(); }, "through the menu");
    enterAndLeave([&] { skirmish->EnterBattle(); }, "straight");

    // A start that raises the cover twice more keeps it up while the battle runs, and leaving takes it down.
    skirmish->extraCovers = 2;
    skirmish->UIEnterBattle();
    // Waits past the end of the steps as well, so that a cover still up on the next line is held
    // by the extra claims and not by the start itself.
    ASSERT_TRUE(RunUntil([&] { return skirmish->InBattle() && !skirmish->StepsRunning(); }, 3));
    EXPECT_TRUE(BattleScreens().IsLoading());
    skirmish->Leave(OutGameStation::Win);
    EXPECT_TRUE(RunUntil(uncovered, 3)) << "the battle lowers whatever it still holds as it ends";
    EXPECT_EQ(skirmish->CoverClaims(), 0);
    skirmish->extraCovers = 0;
}

/// An aspect of the campaign, as the player's is in every other kind: it notes whether it heard a level, a node and
/// objectives.
class MissionScout : public PVEBattleCtrl {
public:
    // One entry for each restart heard: false where the level passed was null.
    List<bool> heardLevel;
    Heard heard;
    void OnRestart(const Level& level) override { heardLevel.Add(level != nullptr); }
    void OnNextEvent(const Node&, const Node& node) override { heard.Add(node ? "a node" : "no node"); }
    void OnTaskResult(bool won, const Ref<BattleTaskInfo>& objectives, const Tasks&) override {
        // The suffix is added only when objectives came along, so a bare "won" also tells that
        // there were none.
        heard.Add(std::string(won ? "won" : "lost") + (objectives ? " by objectives" : ""));
    }
};

// Uses a skirmish made here with New and entered straight, then restarts it on another ground. The
// log is of the skirmish's kind, the clock is shared by every kind and the scout belongs to the
// campaign, so each should hear a different part of the same restart.
TEST_F(SkirmishKind, EachAspectHearsTheGroundAndNodesOfItsOwnKindAndNoOtherKinds) {
    const Ref<Skirmish> skirmish = New<Skirmish>();
    skirmish->EnterBattle();
    Ref<SkirmishLog> log = BattleCtrl<SkirmishLog>();
    const Ref<BattleTimerCtrl> clock = BattleCtrl<BattleTimerCtrl>();
    ASSERT_TRUE(log && clock);
    EXPECT_TRUE(clock->timeClock) << "an aspect that every kind shares begins the attempt without a ground";
    const Ref<MissionScout> scout = New<MissionScout>();
    // Appended after the first attempt has begun, so the scout hears one restart, the one below.
    // The clock's counter is hooked up after it too, for the same count of 1.
    skirmish->Append(scout);
    int clockRestarts = 0;
    clock->OnRestartCallback += [&clockRestarts] { ++clockRestarts; };

    skirmish->field = New<SkirmishField>("the ford");
    // The field has to be replaced before this call, since the restart is what tells the aspects
    // their ground.
    skirmish->Restart();
    EXPECT_EQ(log->heard.Last(), "restart on the ford");
    EXPECT_EQ(clockRestarts, 1);
    EXPECT_EQ(scout->heardLevel, List<bool>{false});
    ASSERT_TRUE(RunUntil([&] { return !skirmish->StepsRunning(); }, 2));
    skirmish->Win();
    // A call with an empty node would have left "no node" in this list, so the single entry also
    // shows that no node was announced.
    EXPECT_EQ(scout->heard, Heard{"won"}) << "a kind without nodes tells none, and decides without objectives";

    // The test gives up its own strong reference before the exit. Otherwise the weak one would
    // still lock afterwards, and the check would tell nothing about what the kind keeps.
    const Weak<SkirmishLog> left = log;
    log = nullptr;
    skirmish->Leave(OutGameStation::Win);
    EXPECT_FALSE(left.Lock()) << "the kind keeps none of its aspects after the battle";
}

TEST(SkirmishFiles, NoFileOfTheGameOrOfItsContentNamesTheKind) {
    for (const std::string folder : {"src/game/", "content/"}) {
        const std::string root = BOWSHOT_SOURCE_DIR "/" + folder;
        for (const std::string& name : Files::NamesBelow(root)) {
            if (!name.ends_with(".h") && !name.ends_with(".cpp") && !name.ends_with(".yaml")) continue;
            // A plain, case-sensitive text search: a mention in a comment or a string fails it
            // just as code does.
            EXPECT_EQ(Files::ReadText(root + name).find("Skirmish"), std::string::npos)
                << folder << name << " names what the kind's own folder holds";
        }
    }
}

using SkirmishAway = support::EnemyStage;

TEST_F(SkirmishAway, ALongAbsenceStopsTheStepsAndLeavesAndAShortOneDoesNot) {
    const Ref<Skirmish> skirmish = New<Skirmish>();
    skirmish->EnterBattle();
    const Ref<SkirmishLog> log = BattleCtrl<SkirmishLog>();
    ASSERT_TRUE(log && skirmish->StepsRunning());

    // Away for a moment on a network: the battle goes on.
    skirmish->OnBackApplication(Skirmish::kAbortSeconds);
    // The limit itself still counts as a short absence; one second more ends the battle.
    EXPECT_TRUE(skirmish->InBattle());
    EXPECT_TRUE(skirmish->StepsRunning());

    // Away for longer: the steps stop, every aspect hears of the exit, and the notice's way out leaves.
    skirmish->OnBackApplication(Skirmish::kAbortSeconds + 1);
    EXPECT_FALSE(skirmish->StepsRunning());
    EXPECT_TRUE(skirmish->HasResult());
    // Both the abort and the leaving tell the aspects of the exit, hence the line twice. The
    // result is set without a "won" or "lost" line before it.
    EXPECT_EQ(log->heard, (Heard{"prepare", "restart on the meadow", "exit Win", "exit Win"}));
    EXPECT_FALSE(skirmish->InBattle());
    EXPECT_FALSE(BattleCtrl<SkirmishLog>());
}

}  // namespace
}  // namespace game
