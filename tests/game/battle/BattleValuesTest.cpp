/*
 * Checks how a battle's bonuses add up, what listeners hear of them, and what a restart, a win or
 * a loss leaves behind. Start enters a mission, begins the fight and subscribes the fixture's
 * counters; the tests then hand AddBonus invented ways of killing, or kill with an arrow, and
 * compare the controller's lists with what was heard. Start must come before any kill that is to
 * be counted.
 */
#include "game/battle/aspects/BattleValueCtrl.h"
#include "game/battle/objectives/GameTaskItem.h"
#include "game/core/events/Events.h"
#include "support/Battle.h"

namespace game {
namespace {

using namespace support;

/// What the battle's earnings told its listeners.
struct Heard {
    int tips = 0;
    float lastSum = 0;
    int lastWays = 0;
    int firstKills = 0;
};

class BattleValues : public BattleTest {
protected:
    Heard heard;

    void Start(int missionID) {
        ASSERT_NO_FATAL_FAILURE(Enter(missionID));
        ASSERT_NO_FATAL_FAILURE(StartFight());
        Values().OnAddBonus += {role, [this](const List<Bonus>&, float sum, const List<Ref<KillWayInfo>>& ways) {
                                    ++heard.tips;
                                    // The sum is the battle's running total and not the kill's
                                    // own: bonuses of 80 and then 20 are heard as 80 and 100.
                                    heard.lastSum = sum;
                                    heard.lastWays = ways.Count();
                                }};
        Events::Event_PlayerFirstKill.Register({role, [this] { ++heard.firstKills; }});
    }

    static BattleValueCtrl& Values() { return *BattleCtrl<BattleValueCtrl>(); }

    static List<Ref<KillWayInfo>> Ways(std::initializer_list<int> bonuses) {
        List<Ref<KillWayInfo>> ways;
        for (const int bonus : bonuses) {
            const Ref<KillWayInfo> way = New<KillWayInfo>();
            way->killWay = KillWay::Remotekill;
            way->name = "killway1";
            way->bonus = bonus;
            ways.Add(way);
        }
        return ways;
    }
};

TEST_F(BattleValues, EachWayOfAKillCountsAndARestartKeepsOnlyTheSum) {
    Start(100101);
    const Ref<AIBase> enemy = LivingEnemies().First();
    Values().AddBonus(enemy, nullptr, Ways({30, 50}));
    // The two lists grow differently: killWayList by one for each way, ExtraBonus by one for each
    // kill, whose entry holds both bonuses. The sum is 30 + 50 = 80, told in a single tip.
    EXPECT_EQ(Values().killWayList.Count(), 2);
    ASSERT_EQ(Values().ExtraBonus.Count(), 1);
    EXPECT_EQ(Values().ExtraBonus.First().bonus.Count(), 2);
    EXPECT_EQ(Values().sumBonus.value, 80);
    EXPECT_EQ(heard.tips, 1);
    EXPECT_EQ(heard.lastSum, 80);
    EXPECT_EQ(heard.lastWays, 2);
    EXPECT_EQ(heard.firstKills, 1);

    Values().AddBonus(enemy, nullptr, {});
    EXPECT_EQ(heard.tips, 1) << "a kill without ways records nothing";
    Values().AddBonus(enemy, nullptr, Ways({20}));
    EXPECT_EQ(heard.firstKills, 1) << "only the first kill of a run";
    EXPECT_EQ(heard.lastSum, 100);

    // Set by hand so that the zero after the restart shows a reset and not a value that was never
    // touched.
    Values().killAddGold = 40;
    Battle().UIClickRestartGame();
    AwaitBriefing();
    EXPECT_TRUE(Values().killWayList.IsEmpty());
    EXPECT_TRUE(Values().ExtraBonus.IsEmpty());
    EXPECT_EQ(Values().killAddGold, 0);
    EXPECT_FALSE(Values().Result);
    EXPECT_EQ(Values().sumBonus.value, 100) << "the sum runs on for the whole battle";
    StartFight();
    Values().AddBonus(LivingEnemies().First(), nullptr, Ways({10}));
    EXPECT_EQ(heard.firstKills, 2) << "a restart's first kill is a first kill again";
}

TEST_F(BattleValues, AFriendIsCountedWithoutATip) {
    Start(100101);
    const Ref<AIBase> friendly = LivingEnemies().First();
    // The type is changed after the fight has begun, so what counts is the type the actor has when
    // AddBonus is called.
    friendly->AiInfo->aiType = AIType::Friend;
    Values().AddBonus(friendly, nullptr, Ways({30}));
    EXPECT_EQ(Values().ExtraBonus.Count(), 1);
    EXPECT_EQ(Values().sumBonus.value, 30);
    EXPECT_EQ(heard.tips, 0);
}

TEST_F(BattleValues, AnArrowKillIsRecordedAndAWinKeepsItsObjectives) {
    Start(100101);
    Kill(LivingEnemies().First());
    EXPECT_EQ(heard.tips, 1);
    EXPECT_FALSE(Values().killWayList.IsEmpty());
    Win();
    ASSERT_TRUE(Values().Result);
    EXPECT_FALSE(Values().battleSuccessedTasks.IsEmpty());

    // The first result is held so that the rebuilt one can be told apart from it, and so that its
    // flag can still be read.
    const Ref<GameResult> paid = Values().Result;
    Values().killAddGold = 40;
    Values().OnTaskResult();
    EXPECT_EQ(Values().killAddGold, 0);
    ASSERT_TRUE(Values().Result);
    EXPECT_NE(Values().Result, paid) << "built again from the same objectives";
    EXPECT_TRUE(paid->FirstCompleteMission);
    EXPECT_FALSE(Values().Result->FirstCompleteMission) << "built after the win, which it does not pay again";
}

TEST_F(BattleValues, ALossAfterARestartLeavesNoResult) {
    Start(100101);
    // The win comes first so that there are a result and objectives for the restart and the loss
    // to clear.
    Win();
    Battle().UIClickRestartGame();
    AwaitBriefing();
    StartFight();
    Lose();
    EXPECT_FALSE(Values().Result);
    EXPECT_TRUE(Values().battleSuccessedTasks.IsEmpty());
}

}  // namespace
}  // namespace game
