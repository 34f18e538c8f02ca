// What a battle leaves to the next one in the same process: nothing of its own, whether it was quit, won or restarted.

#include "game/ai/actor/weapons/BossSceneItems.h"
#include "game/ai/bosses/GuiZhong.h"
#include "game/ai/bosses/Long.h"
#include "game/ai/bosses/WangYue.h"
#include "game/ai/bosses/YeCha.h"
#include "game/battle/kinds/pvp/fighters/PVPBattleRoleInfo.h"
#include "game/battle/steps/PlayerMove.h"
#include "game/skills/SkillManager.h"
#include "game/skills/cards/BulletTime.h"
#include "game/skills/cards/Overheating.h"
#include "game/skills/cards/QuickShot.h"
#include "game/skills/rogue/CriticalStrikeSkill.h"
#include "game/ui/battle/UIHud.h"
#include "support/Battle.h"

namespace game {
namespace {

using namespace support;

/// A class-wide value of a battle, set as the boss, skill or window that owns it would set it in the middle of one.
struct Leftover {
    // Named in the failure message, as one loop checks all the values.
    std::string name;
    std::function<void()> spoil;
    // Tells whether the value is back to what it was when the entry was made.
    std::function<bool()> isFirst;
    /// It lasts until the battle ends, through its restarts.
    bool outlivesRestart = false;
};

// Makes a Leftover for a plain value. The first value is read now, so the entry must be made
// before anything spoils it. Both functions hold a reference, so the value has to outlive the
// entry, as a static does. Readings are converted to the type of the spoiled value, so a value
// spoiled with 0.2f is compared as a float both times.
template <class Value, class Spoiled>
Leftover Changed(std::string name, Value& value, Spoiled spoiled, bool outlivesRestart = false) {
    const Spoiled first = value;
    return {std::move(name), [&value, spoiled] { value = spoiled; },
            [&value, first] { return static_cast<Spoiled>(value) == first; }, outlivesRestart};
}

// The clone list is written out by hand because it is spoiled by adding an entry, not by
// assignment, and counts as restored when empty. The last two entries pass a second true: they are
// meant to survive a restart.
List<Leftover> Leftovers() {
    return {
        Changed("GuiZhong::bombCount", GuiZhong::bombCount, 3),
        Changed("GuiZhong::isWeak", GuiZhong::isWeak, true),
        Changed("Long::curAttackCount", Long::curAttackCount, 4),
        Changed("YeCha::attackIndex", YeCha::attackIndex, 2),
        {"WangYue::cloneItemlist", [] { WangYue::cloneItemlist.Add(nullptr); },
         [] { return WangYue::cloneItemlist.IsEmpty(); }},
        Changed("XiuLuoThrowItem::canBeAttacked", XiuLuoThrowItem::canBeAttacked, true),
        Changed("PVPBattleRoleInfo::reloadTimeFac", PVPBattleRoleInfo::reloadTimeFac, 0.2f),
        Changed("PVPBattleRoleInfo::shotIntervalFac", PVPBattleRoleInfo::shotIntervalFac, 0.3f),
        Changed("BulletTime::isBulletTime", BulletTime::isBulletTime, true),
        Changed("BulletTime::timeScale", BulletTime::timeScale, 0.8f),
        Changed("Overheating::isActiveOverheating", Overheating::isActiveOverheating, true),
        Changed("Overheating::shotIntervalFormOverheating", Overheating::shotIntervalFormOverheating, 0.1f),
        Changed("Overheating::animFac", Overheating::animFac, 2.0f),
        Changed("QuickShot::isActiveQuickShot", QuickShot::isActiveQuickShot, true),
        Changed("QuickShot::drawSpeedFactor", QuickShot::drawSpeedFactor, 2.0f),
        Changed("QuickShot::shotIntervalFactor", QuickShot::shotIntervalFactor, 0.5f),
        Changed("UIHud::isQTEActive", UIHud::isQTEActive, true),
        Changed("CriticalStrikeSkill::isSuccess", CriticalStrikeSkill::isSuccess, true, true),
        Changed("SkillManager::IsExitingBattle", SkillManager::IsExitingBattle, true, true),
    };
}

class Scope : public BattleTest {
protected:
    // Built with the fixture, before its SetUp, so the first values are read before this test
    // enters a battle.
    List<Leftover> leftovers = Leftovers();

    void Start(int missionID) {
        // A fatal failure inside a helper only leaves that helper; the macro makes this method
        // stop as well.
        ASSERT_NO_FATAL_FAILURE(Enter(missionID));
        ASSERT_NO_FATAL_FAILURE(StartFight());
    }

    void SpoilAll() {
        for (const Leftover& each : leftovers) each.spoil();
    }

    /// Those the HUD sets by being opened and paused.
    void PauseThroughTheHud() {
        // Both flags are checked before the tap, so that the later checks see a real change: an
        // open HUD has cleared isResetGame, and the pause then sets isPause.
        ASSERT_TRUE(UIHud::isOpen);
        ASSERT_FALSE(UIHud::isResetGame);
        Tap("HudUI/pause");
        ASSERT_TRUE(Windows().IsOpen(WinName::GamePauseUI));
        ASSERT_TRUE(UIHud::isPause);
    }

    // Uses EXPECT throughout, so one run names every value left behind. Note that isResetGame
    // rests at true, unlike the other flags; it is false only once the fight has begun.
    void ExpectNothingLeft(const std::string& when) {
        for (const Leftover& each : leftovers) EXPECT_TRUE(each.isFirst()) << each.name << " " << when;
        EXPECT_FALSE(UIHud::isPause) << when;
        EXPECT_TRUE(UIHud::isResetGame) << when;
        EXPECT_FALSE(PlayerMove::isMoving) << when;
    }

    /// Another mission, played to its end as in a process of its own.
    void PlayAnother(int missionID) {
        ASSERT_NO_FATAL_FAILURE(Enter(missionID));
        // Has to come before StartFight, which opens the HUD and turns isResetGame from true to
        // false.
        ExpectNothingLeft("at the next briefing");
        EXPECT_FALSE(UIHud::isOpen);
        ASSERT_NO_FATAL_FAILURE(StartFight());
        EXPECT_TRUE(UIHud::isOpen);
        EXPECT_FALSE(UIHud::isResetGame);
        ASSERT_NO_FATAL_FAILURE(Win());
        EXPECT_EQ(result, true);
    }
};

TEST_F(Scope, APauseAskedForAsTheBattleIsLeftOpensWithoutItsObjectives) {
    Start(100103);
    // Puts the battle in the state it has while being left, when its objectives are already gone
    // but a pause can still be asked for.
    Battle().TaskCtrl = nullptr;
    Open(WinName::GamePauseUI);
    EXPECT_TRUE(Windows().IsOpen(WinName::GamePauseUI));
    EXPECT_FALSE(Errors::Any());
}

TEST_F(Scope, ABattleQuitMidWayLeavesNothingToTheNext) {
    Start(100103);
    ASSERT_NO_FATAL_FAILURE(Kill(LivingEnemies().First()));
    SpoilAll();
    // Comes after SpoilAll, so the HUD's own flags are also in their mid-battle state when the
    // player quits.
    ASSERT_NO_FATAL_FAILURE(PauseThroughTheHud());
    Tap("GamePauseUI/QuitButton");
    // The menu is reached only when the battle has dropped its objectives and loading is over;
    // checking earlier could catch values that are still to be reset.
    ASSERT_TRUE(RunUntil([] { return !Battle().TaskCtrl && !Windows().isLoading; }, 5));
    Settle();
    ExpectNothingLeft("in the menu");
    EXPECT_FALSE(UIHud::isOpen);
    PlayAnother(100101);
}

TEST_F(Scope, AWonBattleLeavesNothingToTheNext) {
    Start(100101);
    ASSERT_NO_FATAL_FAILURE(Win());
    // As the settlement finds them.
    SpoilAll();
    // The values were spoiled after the win, so clearing them at the victory would not be enough:
    // leaving has to do it.
    ASSERT_NO_FATAL_FAILURE(Leave());
    ExpectNothingLeft("in the menu");
    PlayAnother(100103);
}

TEST_F(Scope, ARestartBeginsTheAttemptAfreshAndKeepsWhatLastsTheBattle) {
    Start(100101);
    SpoilAll();
    ASSERT_NO_FATAL_FAILURE(PauseThroughTheHud());
    Battle().UIClickRestartGame();
    AwaitBriefing();
    // The two sides must differ. An ordinary value is back to its first state, true against false;
    // one that outlives the restart is still spoiled, false against true.
    for (const Leftover& each : leftovers) EXPECT_NE(each.isFirst(), each.outlivesRestart) << each.name;
    EXPECT_FALSE(UIHud::isPause);
    EXPECT_TRUE(UIHud::isResetGame);
}

}  // namespace
}  // namespace game
