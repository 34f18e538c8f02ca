// The defence battle, entered from the developer panel as a developer enters it, played through its nodes to a win and
// to the crystal's fall; and its scoring, ranks and node rules on their own.

#include "apps/drive/Sight.h"
#include "engine/animation/Animator.h"
#include "engine/ui/controls/InputField.h"
#include "game/ai/actor/AIInfo.h"
#include "game/ai/actor/control/AiController.h"
#include "game/ai/actor/control/BehaviorController.h"
#include "game/ai/actor/control/FightingController.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/battle/BattleController.h"
#include "game/battle/GameStation.h"
#include "game/battle/hit/HitRecords.h"
#include "game/battle/kinds/gve/BattleGVEAIController.h"
#include "game/battle/kinds/gve/BattleGVEController.h"
#include "game/battle/kinds/gve/GVEAspects.h"
#include "game/battle/kinds/gve/GVEFightingControllers.h"
#include "game/battle/kinds/gve/GVEMatchSystem.h"
#include "game/battle/kinds/gve/GVEScoring.h"
#include "game/battle/kinds/gve/GVESteps.h"
#include "game/battle/kinds/gve/bosses/BOSS_Hell_Hunter.h"
#include "game/battle/kinds/gve/bosses/BOSS_Rou_Dun.h"
#include "game/battle/kinds/gve/bosses/BOSS_Spider_Demon.h"
#include "game/battle/kinds/gve/fighters/GVEAIBase.h"
#include "game/battle/kinds/gve/fighters/GVEAIDefender.h"
#include "game/battle/kinds/gve/fighters/GVEPlayerRoleFunc.h"
#include "game/battle/kinds/gve/monsters/GVEMinions.h"
#include "game/battle/layout/AIItem.h"
#include "game/core/events/Events.h"
#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"
#include "game/data/tables/Constant.h"
#include "game/devtools/GVETest.h"
#include "game/fx/audio/AudioController.h"
#include "game/gve/GVEController.h"
#include "game/gve/GVEDoorView.h"
#include "game/gve/GVELevelInfo.h"
#include "game/gve/GVETarget.h"
#include "game/gve/ShieldStateParam.h"
#include "game/gve/effects/GVEEffects.h"
#include "game/gve/ui/DefenceWindowNames.h"
#include "game/player/Role.h"
#include "game/player/elements/SpecialStateElement.h"
#include "game/ui/battle/icons/PropIcons.h"
#include "game/ui/framework/UIController.h"
#include "game/ui/framework/UIModel.h"
#include "game/ui/framework/UIViewBase.h"
#include "support/Archer.h"
#include "support/Game.h"

namespace game {
namespace {

using support::RunFrames;
using support::RunSeconds;
using support::RunUntil;

constexpr int kBronzeLevel = 700001;
// Far more than the units in these tests can take, so one unblocked blow decides.
constexpr float kLethal = 100000;

/// A developer's game, in a defence battle entered from the panel.
class DefenceBattle : public support::GameTest {
protected:
    void SetUp() override {
        // Set before Launch, so that the game comes up with the developer's button that
        // EnterFromPanel taps.
        options.developer = true;
        Launch();
    }

    // The qualified name is needed: inside the class this function hides the free template of the
    // same name. The result is dereferenced, so it may be called only while a defence battle is
    // loaded.
    static BattleGVEController& Battle() { return *game::Battle<BattleGVEController>(); }
    static Ref<BattleGVEAIController> Units() { return BattleCtrl<BattleGVEAIController>(); }
    static Ref<BattleGVEValueController> Scoring() { return BattleCtrl<BattleGVEValueController>(); }

    /// Types the level into the panel and presses its entry, then waits for the first node.
    void EnterFromPanel(int level) {
        Tap("gmBtn");
        // A failed ASSERT in this helper returns from the helper alone, and the calling test
        // continues.
        ASSERT_TRUE(RunUntil([] { return Windows().IsOpen(WinName::GMPop); }, 2));
        Settle();
        const Ref<Entity> panel = Windows().Get(WinName::GMPop)->viewBase()->entity;
        panel->FindDescendant("inputLevel")->Get<InputField>()->SetText(std::to_string(level));
        // The button can exist and still be scrolled out of the list's view or be covered, so it
        // must be both visible and reachable by a tap.
        const auto isReachable = [] {
            const List<Ref<Widget>> shown = drive::FindVisible("GMPop/entryLevelBtn");
            return !shown.empty() && drive::ReachablePoint(shown[0]).has_value();
        };
        // Drags the list at most eight times and lets it move for ten frames after each drag. If
        // the button is still out of reach, the tap below is where the entry fails.
        for (int turn = 0; turn < 8 && !isReachable(); ++turn) {
            driver->Drag("GMPop/List", {0, 300});
            RunFrames(10);
        }
        Tap("GMPop/entryLevelBtn");
        // The waits follow the battle's loading: first the start task is there, then the role is
        // loaded by hand, and only then does the first node come. Waiting for the node before
        // loading the role would wait for a step that still needs it.
        ASSERT_TRUE(RunUntil([] { return Battle().haveStartTask; }, 30));
        // The suits' pieces are not among the test's content: the role comes undressed, and the step takes it.
        Player::player->LoadRole(BattleController::Instance().roleTransform.Lock());
        ASSERT_TRUE(RunUntil([] { return static_cast<bool>(Battle().currentNodeInfo); }, 60));
        EXPECT_EQ(BattleController::Instance().CurrentBattleType, BattleType::GVE);
        EXPECT_TRUE(Battle().haveStartTask);
    }

    /// Every monster standing, shot dead by the player.
    static int KillStanding() {
        const Ref<Role> player = Role::Current();
        int killed = 0;
        // Works on a snapshot, because a death can change the list while it is being walked.
        for (const Ref<AIBase>& ai : Units()->curAIList.Snapshot()) {
            // A monster without a view is still loading and is left for a later call, so repeated
            // calls are needed to clear a wave.
            if (ai->isDead || !ai->aiView) continue;
            // The player is given as the attacker, so the kills count towards the player's score.
            HitPipeline::Resolve(Hit::Dealt(ai, player, HitMaterial::Body, New<DamageArrow>(player, kLethal)));
            ++killed;
        }
        return killed;
    }
};

TEST_F(DefenceBattle, WavesComeAlongTheirRoutesAndTheWinPaysOnce) {
    EnterFromPanel(kBronzeLevel);
    ASSERT_TRUE(Role::Current());
    EXPECT_TRUE(Role::Current()->playerRoleFunc.Is<GVEPlayerRoleFunc>());
    EXPECT_EQ(Battle().currentNodeInfo->nodeID, 1);

    // The first wave walks its route: out of the gate and down the yard.
    ASSERT_TRUE(RunUntil([] { return Units()->curAIList.Any([](const Ref<AIBase>& ai) { return ai->aiView; }); }, 5));
    const Ref<AIBase> walker = Units()->curAIList[0];
    const Vec3 start = walker->view()->Position();
    // The first monster is watched along z. Its route starts beyond 38 and leads towards lower
    // values, so progress shows as a falling z.
    EXPECT_GT(start.z, 38);
    RunSeconds(3);
    EXPECT_LT(walker->view()->Position().z, start.z - 2) << "it walks towards the crystal";

    List<int> nodes{1};
    const int soulsBefore = Player::player->GVE_Soul();
    // The condition itself does the playing: on each check it kills what stands and notes the node
    // if it has changed. A moment without a node would be noted as 0 and fail the comparison with
    // 1, 2, 3.
    ASSERT_TRUE(RunUntil(
        [&] {
            KillStanding();
            const int node = Battle().currentNodeInfo ? Battle().currentNodeInfo->nodeID : 0;
            if (nodes.Last() != node) nodes.Add(node);
            return Battle().gameIsEnd;
        },
        90));
    EXPECT_EQ(nodes, (List<int>{1, 2, 3}));
    EXPECT_TRUE(Battle().isWon);

    const Ref<GVERoleScore> mine = Scoring()->GetMineScoreInfo();
    ASSERT_TRUE(mine);
    EXPECT_GT(mine->Score(), 0);
    EXPECT_EQ(mine->Rank(), 1);
    EXPECT_EQ(mine->victoryReward, Battle().gveLevel->magickaLevelData->victoryReward);
    // The win adds the level's reward to the score, and that sum, not the bare score, is what the
    // player receives as souls.
    EXPECT_EQ(mine->ResultAllScore, mine->Score() + mine->victoryReward);
    EXPECT_EQ(Player::player->GVE_Soul(), soulsBefore + mine->ResultAllScore);
    EXPECT_EQ(Player::player->gveWinCount, 1);
    EXPECT_EQ(Player::player->data->gveEndTotalCount, 1);
    EXPECT_EQ(Player::player->gveKillCount, mine->KillCount());
    EXPECT_EQ(Player::GetThisDayFinishNum(Player::player->data->GVECompleteInfo), 1);

    // Nothing decides or pays it again: a late bite on the crystal, a second result, a frozen monster killed after.
    Events::Event_GVE_TargetHpChanged.Dispatch(0);
    // A decided battle ignores a second verdict. Losing, moving to a further node and a repeated
    // result must leave the win, the souls and the counters as they were.
    Battle().GameLose();
    Battle().EnterNextNode();
    Scoring()->OnTaskResult(true);
    KillStanding();
    RunSeconds(3);
    EXPECT_TRUE(Battle().isWon);
    EXPECT_EQ(Player::player->GVE_Soul(), soulsBefore + mine->ResultAllScore);
    EXPECT_EQ(Player::player->data->gveEndTotalCount, 1);
    EXPECT_EQ(Player::player->gveWinCount, 1);

    Battle().ExitBattle();
    RunSeconds(1);
    EXPECT_EQ(BattleController::Instance().GameStation, GameStation::UI);
    // Leaving the battle removes its controllers, so Units gives null from here on.
    EXPECT_FALSE(BattleCtrl<BattleGVEAIController>());
}

TEST_F(DefenceBattle, TheCrystalsFallLosesOnceAndPaysOnlyTheKills) {
    EnterFromPanel(kBronzeLevel);
    const int soulsBefore = Player::player->GVE_Soul();
    int killed = 0;
    // Stops at the first check that kills something, so there is a score to pay out before the
    // crystal falls.
    ASSERT_TRUE(RunUntil([&] { return (killed += KillStanding()) > 0; }, 10));
    const int score = Scoring()->GetMineScoreInfo()->Score();
    EXPECT_GT(score, 0);

    const Ref<GVETarget> crystal = Units()->gveTarget;
    ASSERT_TRUE(crystal);
    ASSERT_TRUE(crystal->view()) << "the crystal's model stands in the level";
    // Leaves exactly one hit point, which the next blow of 1 takes. The pair pins the fall to zero
    // hit points and not to a low remainder.
    crystal->ValueHurt(crystal->hp - 1);
    EXPECT_FALSE(Battle().gameIsEnd) << "a crystal with hit points left stands";
    crystal->ValueHurt(1);
    EXPECT_TRUE(crystal->isDead);
    EXPECT_TRUE(Battle().gameIsEnd);
    EXPECT_FALSE(Battle().isWon);
    EXPECT_TRUE(Battle().GetDieCamera());
    crystal->ValueHurt(kLethal);
    crystal->AddHp(50);
    EXPECT_TRUE(crystal->isDead) << "nothing revives it";
    Battle().GameWin();
    Battle().EnterNextNode();
    RunSeconds(1);

    EXPECT_FALSE(Battle().isWon);
    // A lost battle still counts as one played, though not as one won.
    EXPECT_EQ(Player::player->data->gveEndTotalCount, 1);
    EXPECT_EQ(Player::player->gveWinCount, 0);
    EXPECT_EQ(Scoring()->GetMineScoreInfo()->victoryReward, 0);
    // The score earned before the fall is paid, without a victory reward on top.
    EXPECT_EQ(Player::player->GVE_Soul(), soulsBefore + score);
    // Every unit stands frozen until the battle is left.
    EXPECT_TRUE(Units()->curAIList.All([](const Ref<AIBase>& ai) { return ai->isDead || ai->isFreeze; }));
}

TEST_F(DefenceBattle, SoulsOfAnEndedPeriodAreClearedBeforeTheWinCountsTheMilestonesItCrosses) {
    // 130 souls dated to a period that ended before this run, whose first battle is entered from the panel.
    Player::player->GetSoul(130 - Player::player->GVE_Soul());
    // 1 February lies in the period from 29 January to 26 February, which is over on the game's
    // date of 1 March. If the 130 souls survived the entry, the milestone of 50 would already be
    // behind the player and the win would not cross it.
    Player::player->SetGVEActivityTime(DateTime(2025, 2, 1));
    EnterFromPanel(kBronzeLevel);
    const Ref<GVERoleScore> mine = Scoring()->GetMineScoreInfo();
    // Sets the score by hand, so that the sum of score and reward is known and lands between two
    // milestones.
    mine->SetScore(100);
    Battle().GameWin();
    EXPECT_EQ(mine->ResultAllScore, 100 + Battle().gveLevel->magickaLevelData->victoryReward);
    EXPECT_EQ(Player::player->GVE_Soul(), mine->ResultAllScore) << "counted from the new period's 0";
    // From 0 to 105 souls only the milestone of 50 is crossed.
    ASSERT_EQ(Scoring()->showRewardList.Count(), 1);
    EXPECT_EQ(Scoring()->showRewardList[0]->condition, 50);
}

TEST_F(DefenceBattle, LongInTheBackgroundTheBattleStopsAndOnlyLeadsBackOnceDecidedItStays) {
    EnterFromPanel(kBronzeLevel);
    // The limit itself is allowed: 10 seconds change nothing, 10.5 stop the battle.
    Battle().OnBackApplication(10);
    EXPECT_FALSE(Battle().IsResult) << "ten seconds away are allowed";
    Battle().OnBackApplication(10.5);
    EXPECT_TRUE(Battle().IsResult);
    EXPECT_FALSE(Battle().gameIsEnd) << "a stopped battle is decided by nothing";
    // The units' controller may be gone once the battle is stopped. Both readings fall back to 0
    // in that case, so the comparison holds either way.
    const int monsters = Units() ? Units()->curAIList.Count() : 0;
    RunSeconds(10);
    EXPECT_EQ(Units() ? Units()->curAIList.Count() : 0, monsters) << "no wave comes while it stands stopped";
    EXPECT_EQ(Player::player->data->gveEndTotalCount, 0);
}

/// The score records and the rules of the nodes, each without a battle.
class DefenceRules : public support::GameTest {
protected:
    /// A monster that only has a record.
    static Ref<GVEAIBase> Monster(int score, GVEMonsterType type = GVEMonsterType::Normal) {
        // No model is loaded. The score record takes what it needs from gveAIInfo, so a monster
        // made this way can be handed to OnAIDie directly.
        const auto monster = New<GVEAIBase>(New<AIInfo>(), nullptr);
        monster->gveAIInfo = New<GVEAIInfo>();
        monster->gveAIInfo->score = score;
        monster->gveAIInfo->monsterType = type;
        return monster;
    }
};

TEST_F(DefenceRules, KillsRankTheirKillersAndEqualScoresKeepTheirOrder) {
    const auto scoring = New<BattleGVEValueController>();
    List<Ref<IRole>> fighters;
    for (int index = 0; index < 3; ++index) fighters.Add(New<GVEAIBase>(New<AIInfo>(), nullptr));
    for (const Ref<IRole>& fighter : fighters) scoring->RegisterRole(fighter);
    const auto rankOf = [&](int fighter) { return scoring->ScoreOf(fighters[fighter])->Rank(); };
    // With every score at 0 the ranks follow the order of registration.
    EXPECT_EQ(rankOf(0), 1);
    EXPECT_EQ(rankOf(2), 3);

    List<std::pair<int, int>> heard;
    // Listens to the first fighter alone, whose rank falls from 1 to 2 when the third one scores.
    scoring->ScoreOf(fighters[0])->OnRankChanged += {scoring, [&](int from, int to) { heard.Add({from, to}); }};
    scoring->OnAIDie(fighters[2], Monster(5), HitMaterial::Body, nullptr);
    EXPECT_EQ(rankOf(2), 1);
    EXPECT_EQ(rankOf(0), 2);
    EXPECT_EQ(heard, (List<std::pair<int, int>>{{1, 2}}));
    // Brings the first fighter level at 5 to 5. The one who reached 5 earlier stays ahead, and the
    // elite monster is counted with the little ones.
    scoring->OnAIDie(fighters[0], Monster(5, GVEMonsterType::Elite), HitMaterial::Head, nullptr);
    EXPECT_EQ(rankOf(2), 1) << "an equal score does not overtake";
    EXPECT_EQ(scoring->ScoreOf(fighters[0])->littleMonsterKillCount, 1);

    // A kill without a killer, or by somebody not fighting, scores nothing; a boss counts as one.
    scoring->OnAIDie(nullptr, Monster(50), HitMaterial::Body, nullptr);
    scoring->OnAIDie(New<GVEAIBase>(New<AIInfo>(), nullptr), Monster(50), HitMaterial::Body, nullptr);
    // 5 + 5 = 10: neither of the two monsters worth 50 has been added.
    EXPECT_EQ(scoring->GetTotalScore(), 10);
    scoring->OnAIDie(fighters[1], Monster(20, GVEMonsterType::Boss), HitMaterial::Body, nullptr);
    EXPECT_EQ(rankOf(1), 1);
    EXPECT_EQ(scoring->ScoreOf(fighters[1])->bossKillCount, 1);
    EXPECT_EQ(scoring->killName.Count(), 1);
}

TEST_F(DefenceRules, SpawnersCountTheirMonstersAndTheStepsRunInOrder) {
    struct Case {
        bool loop;
        int count, loopCount, total;
    };
    // A looping spawner makes 3 * 4 = 12 monsters. One that does not loop makes its 3 and ignores
    // the loop count, and a loop count of 0 means none at all, not an endless loop.
    for (const Case& each : {Case{true, 3, 4, 12}, Case{false, 3, 4, 3}, Case{true, 2, 0, 0}}) {
        const auto spawner = New<GVEAISpawner>();
        spawner->loop = each.loop;
        spawner->count = each.count;
        spawner->loopCount = each.loopCount;
        EXPECT_EQ(spawner->Total(), each.total);
    }
    const List<GVENodeQueue> queue = GVEBattleProcess::Queue();
    EXPECT_EQ(queue.First(), GVENodeQueue::GVEInitTarget);
    EXPECT_EQ(queue.Last(), GVENodeQueue::GVEOpenHUDUI);
    // Each step's value must be greater than the one before it, which rules out a repeated step as
    // well as a wrong order.
    for (int index = 1; index < queue.Count(); ++index)
        EXPECT_LT(static_cast<int>(queue[index - 1]), static_cast<int>(queue[index]));
}

TEST_F(DefenceRules, EveryDifficultyThatCanBeChosenHasALevelOfThreePlacesAndRoutes) {
    for (const GVELevelMode mode :
         {GVELevelMode::qingtong, GVELevelMode::baiyin, GVELevelMode::huangjin, GVELevelMode::baijin}) {
        const List<Ref<GVELevel>> levels = GVEController::Instance().LevelsOf(mode);
        ASSERT_FALSE(levels.IsEmpty()) << ToString(mode);
        for (const Ref<GVELevel>& level : levels) {
            const GVELevelInfo& layout = *level->gveLevelInfo;
            EXPECT_GT(level->completeScore, 0);
            EXPECT_GE(layout.defenderPos.Count(), 3);
            // Node ids run without gaps from 1, so that an id is its position in the list plus
            // one.
            for (int index = 0; index < layout.nodeInfos.Count(); ++index)
                EXPECT_EQ(layout.nodeInfos[index]->nodeID, index + 1);
            for (const Ref<GVENodeInfo>& node : layout.nodeInfos) {
                for (const Ref<GVEAISpawner>& spawner : node->aiSpawner) {
                    ASSERT_FALSE(spawner->aiList.IsEmpty());
                    for (const Ref<GVEEditorAIInfo>& kind : spawner->aiList) {
                        // A monster finds its way by the route id of its entry. An id without a
                        // route would leave it nowhere to walk, and a route needs at least a start
                        // and an end.
                        const Ref<GVEActionItem> route = layout.Route(kind->actionID);
                        ASSERT_TRUE(route) << kind->actionID;
                        EXPECT_GE(route->points.Count(), 2);
                    }
                }
            }
        }
    }
}

/// A battle that can be handed aspects and nodes without a scene.
class ProbeBattle : public BattleGVEController {
public:
    using BattleControllerBase::Append;
};

TEST_F(DefenceRules, AScoreNodePassesOverTheScoreNodesAlreadyReached) {
    // Nodes 1, 2 and 3 end at 0.2, 0.3 and 0.6 of the level's score, node 4 when its monsters are dead.
    struct Case {
        int score;
        int entered;
    };
    // The score is out of 100. With 45, leaving node 1 passes over node 2, which ends at 30, and
    // stops at node 3, which ends at 60. With 70 both are passed and node 4, which has no score to
    // reach, is entered. With 10 the battle still moves on to node 2, because EnterNextNode leaves
    // the current node without asking whether it is done.
    for (const Case& each : {Case{45, 3}, Case{70, 4}, Case{10, 2}}) {
        const auto battle = New<ProbeBattle>();
        battle->gveLevel = New<GVELevel>();
        battle->gveLevel->completeScore = 100;
        battle->gveLevel->gveLevelInfo = New<GVELevelInfo>();
        for (const float share : {0.2f, 0.3f, 0.6f, 0.0f}) {
            const auto node = New<GVENodeInfo>();
            // The id is taken before the node is added, so the four nodes are numbered 1 to 4.
            node->nodeID = battle->gveLevel->gveLevelInfo->nodeInfos.Count() + 1;
            node->nodeEndCondition = share > 0 ? NodeEndCondition::Score : NodeEndCondition::KillAllAI;
            node->scorePercent = share;
            battle->gveLevel->gveLevelInfo->nodeInfos.Add(node);
        }
        const auto scoring = New<BattleGVEValueController>();
        battle->Append(scoring);
        const Ref<IRole> fighter = New<GVEAIBase>(New<AIInfo>(), nullptr);
        scoring->RegisterRole(fighter);
        // There is a single fighter, so this is also the total that the nodes' shares are measured
        // against.
        scoring->ScoreOf(fighter)->SetScore(each.score);
        battle->currentNodeInfo = battle->gveLevel->gveLevelInfo->nodeInfos[0];
        battle->EnterNextNode();
        EXPECT_EQ(battle->currentNodeInfo->nodeID, each.entered) << each.score;
        EXPECT_FALSE(battle->gameIsEnd);
    }
}

TEST_F(DefenceRules, ADoorOpensAndClosesWithASoundAndStaysOpenFiveSecondsAfterTheLatestSpawn) {
    const Ref<GVEDoorView> door = Entity::Create("Door")->AddComponent<GVEDoorView>();
    int sounds = 0;
    AudioController::Instance().onPlayAudio +=
        {door, [&](const Ref<AudioController::Channel>& channel) { sounds += channel->type == AudioType::Effect; }};
    door->Open();
    EXPECT_TRUE(door->isOpen);
    EXPECT_EQ(sounds, 1);
    // The second call comes at 4 seconds and moves the closing from 5 to 9. At 8.5 the door must
    // still stand open, and at 9.5 it must have closed with its second sound.
    RunSeconds(4);
    door->Open();
    EXPECT_EQ(sounds, 1) << "an open door only stays open longer";
    RunSeconds(4.5f);
    EXPECT_TRUE(door->isOpen);
    RunSeconds(1);
    EXPECT_FALSE(door->isOpen);
    EXPECT_EQ(sounds, 2);
}

/// Defenders choosing among monsters on the quay.
class DefenderTargets : public support::ArcherTest {
protected:
    // Makes a unit with a model at a place written as x_y_z. The wait lets its controllers come up
    // before its record is put in, and the list keeps the unit alive until the test ends.
    Ref<GVEAIBase> Unit(const std::string& at, int priority) {
        const auto row = FromJson<Ref<AIItem>>(
            Json::Parse(R"({"ID": 1, "type": "GVEAIBase", "model": "Soldier", "createPoint": ")" + at + R"("})"));
        // Each unit gets an id of its own, so two made from the same row can be told apart.
        row->UID = ++uids;
        const auto unit = New<GVEAIBase>(New<AIInfo>()->ChangeData(row), nullptr);
        unit->LoadView();
        support::RunUntil([&] { return unit->HasCtrls(); }, 1);
        unit->gveAIInfo = New<GVEAIInfo>();
        unit->gveAIInfo->priority = priority;
        kept.Add(unit);
        return unit;
    }
    int uids = 0;
    List<Ref<GVEAIBase>> kept;
};

TEST_F(DefenderTargets, NearnessAndPriorityChooseTheTargetAndTiesGoToTheFirstMade) {
    // The row must be written before the fighting controller is made, since the controller already
    // holds the parsed table once it exists. Entries are separated by underscores, each a distance
    // and its priority: below 10 gives 5, below 30 gives 2.
    DataMgr::Instance().Transaction([] {
        const Ref<Constant> row = Constant::Of(ConstantGroup::GVETargeting);
        row->value1 = "1";
        row->value2 = "10|5_30|2_bad";
    });
    const Ref<GVEAIBase> defender = Unit("0_0_0", 0);
    const auto choosing = New<GVEDefenderFightingController>(defender);
    EXPECT_EQ(choosing->distancePriorityDict.Count(), 2) << "a malformed entry is left out";

    const Ref<GVEAIBase> near = Unit("0_0_5", 0);
    const Ref<GVEAIBase> middle = Unit("0_0_20", 0);
    const Ref<GVEAIBase> far = Unit("0_0_30", 0);
    const Ref<GVEAIBase> above = Unit("0_8_0", 0);
    EXPECT_EQ(choosing->GetDistancePriority(near), 5);
    EXPECT_EQ(choosing->GetDistancePriority(middle), 2);
    // A distance of exactly 30 is already outside the band that ends at 30.
    EXPECT_EQ(choosing->GetDistancePriority(far), 0);
    EXPECT_EQ(choosing->GetDistancePriority(above), 5) << "the monster's height counts";

    // Only monsters made after the defender are chosen; the first made of equal totals wins.
    for (const Ref<GVEAIBase>& monster : {middle, far}) Events::Event_GVE_CreateAI.Dispatch(monster);
    far->gveAIInfo->priority = 0;
    // The distance adds to the monster's own priority: 0 + 2 for the middle one against 0 + 0 for
    // the far one. The near one would win with 5, but it was not announced by the event and so is
    // no candidate.
    EXPECT_EQ(choosing->GetTarget(), middle);
    // At a distance of 21 its total is 0 + 2 as well, level with the middle one.
    const Ref<GVEAIBase> rival = Unit("0_0_21", 0);
    Events::Event_GVE_CreateAI.Dispatch(rival);
    EXPECT_EQ(choosing->GetTarget(), middle) << "a tie goes to the one made first";
    const Ref<GVEAIBase> sunk = Unit("0_0_22", -3);
    // The others must be dead, so that the one below 0 is the only choice left. At 22 its total is
    // -3 + 2 = -1.
    for (const Ref<GVEAIBase>& monster : {middle, far, rival}) monster->isDead = true;
    Events::Event_GVE_CreateAI.Dispatch(sunk);
    EXPECT_FALSE(choosing->GetTarget()) << "a total below 0 is never chosen";
    choosing->Clear();
}

}  // namespace
TEST_F(DefenceBattle, TheCrystalTakesOnlyFixedBlowsAndItsShieldSoaksThemWholeUntilItBursts) {
    EnterFromPanel(kBronzeLevel);
    const Ref<GVETarget> crystal = Units()->gveTarget;
    ASSERT_TRUE(crystal && crystal->view());
    const float full = crystal->hp;
    EXPECT_GT(full, 0);
    EXPECT_EQ(full, static_cast<float>(Battle().gveLevel->targetHP));
    const Ref<Object> owner = New<Object>();
    List<float> told;
    Events::Event_GVE_TargetHpChanged.Register({owner, [&told](float hp) { told.Add(hp); }});

    // Arrows, shares of health and empty blows pass it by; a fixed blow lands, and healing stops at the full.
    const Ref<Role> player = Role::Current();
    HitPipeline::Resolve(Hit::Dealt(crystal, player, HitMaterial::Head, New<PercentDamageArrow>(player, 0.5f)));
    HitPipeline::Resolve(Hit::Dealt(crystal, player, HitMaterial::Body, nullptr));
    HitPipeline::Resolve({.victim = crystal, .attacker = player, .damage = 40, .settled = true});
    EXPECT_EQ(crystal->hp, full);
    HitPipeline::Resolve(Hit::Dealt(crystal, player, HitMaterial::Body, New<DamageArrow>(player, 30)));
    EXPECT_EQ(crystal->hp, full - 30);
    crystal->AddHp(1000);
    EXPECT_EQ(crystal->hp, full);
    // The three blows that passed by announced nothing, and the heal of 1000 reports the capped
    // value.
    EXPECT_EQ(told, (List<float>{full - 30, full}));

    // A shield of 10 takes nine blows of 1 and bursts on the tenth, striking the monsters near the crystal only.
    const auto Standing = [] {
        return Units()->curAIList.Where([](const Ref<AIBase>& ai) { return !ai->isDead && ai->aiView; });
    };
    ASSERT_TRUE(RunUntil([&] { return Standing().Count() >= 2; }, 10));
    const List<Ref<AIBase>> standing = Standing();
    const Ref<AIBase> near = standing[0], far = standing[1];
    // One monster stands 3 away and the other 12, so the burst has to reach the first and fall
    // short of the second.
    near->view()->SetPosition(crystal->view()->Position() + Vec3(3, 0, 0));
    far->view()->SetPosition(crystal->view()->Position() + Vec3(0, 0, 12));
    const auto shield = New<ShieldStateParam>(player, 10, kLethal);
    // An hour is far longer than the test, so this shield can end through blows alone.
    crystal->specialStateElement->AddTimerState(SpecialStateID::GVEShield, 3600,
                                                {Value(Ref<ShieldStateParam>(shield))});
    // The model has a child for the shield, which is shown while the state holds and hidden when
    // it bursts.
    const Ref<Entity> dome = crystal->view()->FindDescendant("Shield");
    ASSERT_TRUE(dome);
    EXPECT_TRUE(dome->IsActiveSelf());
    for (int blow = 0; blow < 9; ++blow) crystal->ValueHurt(1);
    EXPECT_EQ(shield->value, 1);
    EXPECT_FALSE(near->isDead);
    crystal->ValueHurt(1);
    EXPECT_FALSE(SpecialStateElement::Holds(crystal, SpecialStateID::GVEShield));
    EXPECT_EQ(crystal->hp, full) << "the blow that breaks the shield does not reach the crystal";
    EXPECT_TRUE(near->isDead);
    EXPECT_FALSE(far->isDead);
    EXPECT_FALSE(dome->IsActiveSelf());

    // A blow above what is left of a shield is soaked whole; a shield whose time runs out bursts as well.
    const auto thin = New<ShieldStateParam>(player, 5, 0);
    // This shield's burst is given 0 damage, so the surviving monster is still alive for the next
    // part.
    crystal->specialStateElement->AddTimerState(SpecialStateID::GVEShield, 1, {Value(Ref<ShieldStateParam>(thin))});
    crystal->ValueHurt(500);
    EXPECT_EQ(crystal->hp, full);
    EXPECT_FALSE(SpecialStateElement::Holds(crystal, SpecialStateID::GVEShield));
    // At 4 the second monster is within the burst that missed it at 12.
    far->view()->SetPosition(crystal->view()->Position() + Vec3(0, 0, 4));
    const auto timed = New<ShieldStateParam>(player, 50, kLethal);
    crystal->specialStateElement->AddTimerState(SpecialStateID::GVEShield, 1, {Value(Ref<ShieldStateParam>(timed))});
    // No blow falls here. The state lasts one second, and its running out must set off the same
    // burst.
    RunSeconds(1.5f);
    EXPECT_FALSE(SpecialStateElement::Holds(crystal, SpecialStateID::GVEShield));
    EXPECT_TRUE(far->isDead);
    EXPECT_EQ(crystal->hp, full);
}

TEST_F(DefenceBattle, TheObstaclesStandByTheirRowsAPylonShocksOnlyOnceInItsRestAndAFallDecidesNothing) {
    EnterFromPanel(kBronzeLevel);
    const List<Ref<GVETarget>>& obstacles = Units()->obstavleList;
    ASSERT_EQ(obstacles.Count(), Battle().LevelInfo()->obstacleList.Count());
    // The obstacles exist before their models do, and the positions and model parts below need the
    // models.
    ASSERT_TRUE(RunUntil([&] { return obstacles.All([](const Ref<GVETarget>& each) { return each->view(); }); }, 2));
    const auto pylon =
        obstacles.Find([](const Ref<GVETarget>& each) { return each.Is<GVEObstacle_B>(); }).As<GVEObstacle_B>();
    ASSERT_TRUE(pylon);
    EXPECT_EQ(pylon->hp, pylon->magickaMonsterData->hp);
    ASSERT_GT(pylon->electricityRange, 0);

    const auto Standing = [] {
        return Units()->curAIList.Where([](const Ref<AIBase>& ai) { return !ai->isDead && ai->aiView; });
    };
    ASSERT_TRUE(RunUntil([&] { return Standing().Count() >= 2; }, 10));
    const Ref<AIBase> near = Standing()[0], far = Standing()[1];
    // One monster stands well inside the pylon's range, the other just 1 beyond it.
    near->view()->SetPosition(pylon->view()->Position() + Vec3(pylon->electricityRange / 2, 0, 0));
    far->view()->SetPosition(pylon->view()->Position() + Vec3(pylon->electricityRange + 1, 0, 0));
    const auto Shocked = [](const Ref<AIBase>& ai) { return SpecialStateElement::Holds(ai, SpecialStateID::Shock); };
    pylon->ValueHurt(1);
    EXPECT_TRUE(Shocked(near));
    EXPECT_FALSE(Shocked(far));
    EXPECT_EQ(pylon->hp, pylon->magickaMonsterData->hp - 1);
    // The shock is taken off by hand, so that a second discharge would show as a new one instead
    // of hiding behind the first.
    near->GetElement<SpecialStateElement>()->RemoveState(SpecialStateID::Shock);
    // A blow with neither attacker nor arrow. It does no more than touch the pylon, which must
    // stay quiet while it rests.
    HitPipeline::Resolve(Hit::Dealt(pylon, nullptr, HitMaterial::Body, nullptr));
    EXPECT_FALSE(Shocked(near)) << "it rests after a discharge, whatever the blow";

    const Ref<GVETarget> crystal = Units()->gveTarget;
    for (const Ref<GVETarget>& obstacle : obstacles) obstacle->ValueHurt(kLethal);
    // A blow far above what is left ends at 0 hit points and not below.
    EXPECT_TRUE(obstacles.All([](const Ref<GVETarget>& each) { return each->isDead && each->hp == 0; }));
    EXPECT_FALSE(Battle().gameIsEnd);
    EXPECT_FALSE(crystal->isDead);
    // The model carries both forms as children, and the fall swaps which one is shown.
    EXPECT_TRUE(pylon->view()->FindDescendant("Dead")->IsActiveSelf());
    EXPECT_FALSE(pylon->view()->FindDescendant("Alive")->IsActiveSelf());
}

}  // namespace game

namespace game {
namespace {

/// Monsters of each kind, made on the battle's routes as a spawner makes them. The defenders hold their fire, so that
/// only what a test does hurts them, unless the test lets the defenders fight.
class DefenceMonsters : public DefenceBattle {
protected:
    /// Set by a test that lets the defenders fight; every other test holds them as its first monster comes.
    inline static bool defendersHit = false;

    // The flag is static and outlives a test, so it is put back here before the next SetUp runs.
    DefenceMonsters() { defendersHit = false; }

    // Makes the monster through the battle's own CreateAI and waits up to five seconds for its
    // view. A function that returns a value cannot use ASSERT, so failures are only recorded, and
    // the null checks keep it from dereferencing a missing monster.
    static Ref<GVEAIBase> Spawn(AISubType type, AIModelID model, int row, int route, List<std::string> params = {}) {
        const auto info = New<GVEEditorAIInfo>();
        info->type = type;
        info->modelID = model;
        info->id = row;
        info->actionID = route;
        info->aiParams = std::move(params);
        const Ref<GVEAIBase> monster = Units()->CreateAI(info);
        EXPECT_TRUE(monster);
        EXPECT_TRUE(RunUntil([&] { return monster && monster->aiView; }, 5));
        if (monster && !defendersHit) HoldDefenders();
        return monster;
    }
    static Ref<GVETarget> Crystal() { return Units()->gveTarget; }
    /// A picture of the battle, once the loading screen has gone.
    void BattleShot(const std::string& name) {
        // Pictures are taken only when the SHOTS variable is set. Such a run also lets at least 30
        // more frames pass here, so the timing of a test has to hold with and without them.
        if (!std::getenv("SHOTS")) return;
        AwaitLoadingGone();
        RunFrames(30);
        Shot(name);
    }
    static void AwaitLoadingGone() {
        EXPECT_TRUE(RunUntil([] { return !UIController::Instance().isLoading; }, 10)) << "the loading screen goes";
    }
    /// The defenders stand and shoot no more.
    static void HoldDefenders() {
        for (const Ref<AIBase>& defender : Units()->defenderList)
            if (defender->HasCtrls()) defender->AiCtrl->BehavCtrl->StopBehavior();
    }
    /// The defenders' arrows miss it from now on.
    static void Untouchable(const Ref<GVEAIBase>& monster) {
        // Works on a copy, because the original row comes from shared data and changing it would
        // alter other monsters that use it.
        const auto row = New<MagickaMonsterData>(*monster->gveAIInfo->magickaMonsterData);
        row->accuracyRatio = 0;
        monster->gveAIInfo->magickaMonsterData = row;
    }
};

TEST_F(DefenceMonsters, AMinionWalksItsRouteAndStrikesTheFirstTargetInItsReach) {
    EnterFromPanel(kBronzeLevel);
    const Ref<GVEAIBase> felhunter = Spawn(AISubType::Felhunter, AIModelID::GVE_Felhunter, 11, 1);
    const auto hurt = [] {
        // Compares with the target's own maximum, so a bite on the crystal or on an obstacle
        // counts, whichever the monster meets first.
        const auto below = [](const Ref<GVETarget>& each) { return each && each->hp < each->maxHp; };
        return below(Crystal()) || Units()->obstavleList.Any(below);
    };
    ASSERT_TRUE(RunUntil(hurt, 40)) << "it reaches a defended target and bites it";
    BattleShot("gve-wave");
    // The pylon's shocks may have killed it since.
    if (!felhunter->isDead) EXPECT_EQ(felhunter->AiCtrl->BehavCtrl->BtName(), BehaviorName::Model_GVE_Attacker_Attack);
}

TEST_F(DefenceMonsters, EachClawingOrBitingMinionsDelayedStrikeLandsOnceWithItsDamage) {
    EnterFromPanel(kBronzeLevel);
    struct Kind {
        AISubType type;
        AIModelID model;
        int row;
    };
    const Ref<GVETarget> crystal = Crystal();
    for (const Kind& kind :
         {Kind{AISubType::Felhunter, AIModelID::GVE_Felhunter, 11},
          Kind{AISubType::Zombie_01, AIModelID::Zombie_01, 15}, Kind{AISubType::Zombie_02, AIModelID::Zombie_02, 16}}) {
        SCOPED_TRACE(ToString(kind.type));
        const Ref<GVEAIBase> monster = Spawn(kind.type, kind.model, kind.row, 1);
        ASSERT_TRUE(monster);
        // Read anew for each kind, since the crystal keeps the damage of the kinds before.
        const float before = crystal->hp;
        monster->Attack(crystal);
        // The blow lands some time after Attack. Three seconds are enough for it, and a repeated
        // strike would show as more than one share of damage.
        RunSeconds(3);
        // With the second zombie's banner, raised as it comes out.
        EXPECT_NEAR(before - crystal->hp, monster->battleRoleInfo.As<GVEAIBattleRoleInfo>()->GetDamage(), 0.01f);
        // Removes the monster before the next kind is measured, so that it can neither strike
        // again nor lend its banner to the next.
        monster->ForceDie();
    }
}

TEST_F(DefenceMonsters, AShotHurtsItsTargetOnceAndAPoisonShotWithoutGroundBelowStaysWhereItLands) {
    EnterFromPanel(kBronzeLevel);
    const Ref<GVETarget> crystal = Crystal();
    const float before = crystal->hp;
    const Ref<Entity> made = SpawnGVEPrefab("GVE/Prefab/YouMoBullet", crystal->view()->Position() + Vec3(0, 3, 6));
    const Ref<GVEAIBullet> bullet = made->Get<GVEAIBullet>();
    bullet->MoveTo(crystal->view()->Position() + Vec3(0, 3, 0));
    bullet->Init(nullptr, crystal, 7);
    // Waits a little past the flight, so the bullet has already struck by itself. The explosion
    // called afterwards stands for the touch on the crystal and must add nothing.
    RunSeconds(bullet->flyTime + 0.2f);
    bullet->Explosion();
    EXPECT_FLOAT_EQ(crystal->hp, before - 7) << "the flight's end and the touch on the crystal strike once";
    RunSeconds(1);
    // The local reference still exists, but it tests false once its entity has been destroyed.
    EXPECT_FALSE(made) << "its burst is gone a second after";

    // High in the air, with no ground for the pool to settle on, so it must keep the position
    // where it burst.
    const Vec3 high(40, 60, 40);
    const Ref<Entity> poison = SpawnGVEPrefab("GVE/Prefab/PoisonYouMoBullet", high);
    const Ref<PoisonYoumoBullet> pool = poison->Get<PoisonYoumoBullet>();
    pool->Init(nullptr, crystal, 3, 1, 0, 5, 1);
    pool->Explosion();
    EXPECT_EQ(poison->Position(), high);
    RunSeconds(5.2f);
    EXPECT_FALSE(poison) << "it lasts its time from when it was thrown";
}

TEST_F(DefenceMonsters, TheSelfDestructingFelhunterBurstsOnItsTargetOnceAndScoresForNobody) {
    EnterFromPanel(kBronzeLevel);
    const auto felhunter =
        Spawn(AISubType::SelfDestructFelhunter, AIModelID::GVE_FelhunterXL, 12, 1).As<SelfDestructFelhunter>();
    ASSERT_TRUE(felhunter);
    EXPECT_FLOAT_EQ(felhunter->chargeTime, 2.7f);
    const Ref<GVETarget> crystal = Crystal();
    const float before = crystal->hp;
    const int score = Scoring()->GetTotalScore();
    felhunter->Attack(crystal);
    // The second call must neither restart the charge nor add a burst. With a charge of 2.7
    // seconds the monster still lives at 2.5 and is dead at 2.9, having cost the crystal 40 once.
    felhunter->Attack(crystal);
    felhunter->GetElement<SpecialStateElement>()->AddTimerState(SpecialStateID::Shock, 5);
    EXPECT_FALSE(SpecialStateElement::Holds(felhunter, SpecialStateID::Shock)) << "no paralysis while it swells";
    RunSeconds(2.5f);
    EXPECT_FALSE(felhunter->isDead);
    RunSeconds(0.4f);
    EXPECT_TRUE(felhunter->isDead);
    EXPECT_FLOAT_EQ(crystal->hp, before - 40);
    // The monster ended itself, so nobody gets its score.
    EXPECT_EQ(Scoring()->GetTotalScore(), score);
}

TEST_F(DefenceMonsters, ADemonsThrowCalledOffInTimeFliesNotAndAPoisonDemonsBurstHealsTheMonstersNearIt) {
    EnterFromPanel(kBronzeLevel);
    // The first wave is removed, so that a change in the crystal's hit points can come from the
    // demon alone.
    KillStanding();
    const auto demon = Spawn(AISubType::Youmo, AIModelID::Youmo, 13, 1).As<Youmo>();
    const Ref<GVETarget> crystal = Crystal();
    const float before = crystal->hp;
    demon->Attack(crystal);
    // The demon lets go half a second into its attack. Stopping it at 0.3 comes before that, and
    // two more seconds would be enough for a bullet thrown all the same to arrive.
    RunSeconds(0.3f);
    demon->StopAttack();
    RunSeconds(2);
    EXPECT_FLOAT_EQ(crystal->hp, before) << "the throw was called off";
    demon->Attack(crystal);
    // Half a second until the throw, 0.8 of flight and 0.2 to spare.
    RunSeconds(0.5f + 0.8f + 0.2f);
    EXPECT_FLOAT_EQ(crystal->hp, before - 8);

    const Ref<GVEAIBase> poisoner = Spawn(AISubType::PoisonYoumo, AIModelID::PoisonYoumo, 14, 1);
    const Ref<GVEAIBase> wounded = Spawn(AISubType::Zombie_01, AIModelID::Zombie_01, 15, 1);
    wounded->view()->SetPosition(poisoner->view()->Position() + Vec3(1, 0, 0));
    // The neighbour is wounded first, because healing on full hit points would not show.
    HitPipeline::Resolve(
        Hit::Dealt(wounded, Role::Current(), HitMaterial::Body, New<DamageArrow>(Role::Current(), 100)));
    const float hp = wounded->hp;
    HitPipeline::Resolve(
        Hit::Dealt(poisoner, Role::Current(), HitMaterial::Body, New<DamageArrow>(Role::Current(), kLethal)));
    // Just over a second holds a single round of healing: 0.05 * 160 = 8 hit points.
    RunSeconds(1.1f);
    EXPECT_FLOAT_EQ(wounded->hp, hp + std::trunc(0.05f * 160)) << "a twentieth of its hit points each second";
}

TEST_F(DefenceMonsters, TheSecondZombiesBannerRaisesTheDamageNearItAndItsArmourTurnsArrowsAway) {
    EnterFromPanel(kBronzeLevel);
    const Ref<GVEAIBase> bannerman = Spawn(AISubType::Zombie_02, AIModelID::Zombie_02, 16, 1);
    const Ref<GVEAIBase> neighbour = Spawn(AISubType::Zombie_01, AIModelID::Zombie_01, 15, 1);
    neighbour->view()->SetPosition(bannerman->view()->Position() + Vec3(0.5f, 0, 0));
    // Gives the banner time to take effect on the neighbour, which has just been moved next to it.
    RunSeconds(0.6f);
    const auto banner = bannerman->effectPlay.Lock().As<GVEEffectPlay_Zoombie02>()->flagAnimator.Lock();
    EXPECT_TRUE(banner->IsInState("Base.Flag.zombie_02_zou_Q")) << "its banner flutters as it walks";
    const auto damage = [](const Ref<GVEAIBase>& ai) {
        return ai->battleRoleInfo.As<GVEAIBattleRoleInfo>()->GetDamage();
    };
    // 10 * 1.2 = 12 for the neighbour and 14 * 1.2 = 16.8 for the bearer, whose banner raises its
    // own damage too.
    EXPECT_FLOAT_EQ(damage(neighbour), 10 * 1.2f);
    EXPECT_FLOAT_EQ(damage(bannerman), 14 * 1.2f);

    const float hp = bannerman->hp;
    // The same arrow strikes twice. On the armour it costs nothing, on the body its full 50.
    HitPipeline::Resolve(
        Hit::Dealt(bannerman, Role::Current(), HitMaterial::Armor, New<DamageArrow>(Role::Current(), 50)));
    EXPECT_FLOAT_EQ(bannerman->hp, hp);
    HitPipeline::Resolve(
        Hit::Dealt(bannerman, Role::Current(), HitMaterial::Body, New<DamageArrow>(Role::Current(), 50)));
    EXPECT_FLOAT_EQ(bannerman->hp, hp - 50);
}

TEST_F(DefenceMonsters, TheShieldBossSoaksBlowsInItsShieldAndMovesOnAfterItsFallOnlyIfItStands) {
    EnterFromPanel(kBronzeLevel);
    // One boss survives the loss of its shield and a second one is killed right after it. The
    // first pass shows that the move does happen, without which the second would prove little.
    for (const bool killed : {false, true}) {
        const auto boss =
            Spawn(AISubType::BOSS_Rou_Dun, AIModelID::BOSS_rou_dun, 20, 1, {"2_1", "3"}).As<BOSS_Rou_Dun>();
        ASSERT_TRUE(boss);
        // The skill's row is put in by hand before the shield is raised, in place of the drop in
        // health that would otherwise choose it.
        boss->currentSkillData = boss->gveAIInfo->monsterSkillDatas2[0];
        boss->UseDun();
        if (!killed) {
            boss->view()->SetPosition(Vec3(-5, 0, 26));
            RunSeconds(1);
            BattleShot("gve-shield-boss");
        }
        const float hp = boss->hp;
        // The shield holds 15 percent of the boss's full health, cut to a whole number. With 1000
        // that is 150: a blow of 149 leaves 1, and the blow of 1 then breaks it.
        const float strength = std::trunc(0.15f * boss->MaxHp);
        HitPipeline::Resolve(
            Hit::Dealt(boss, Role::Current(), HitMaterial::Body, New<DamageArrow>(Role::Current(), strength - 1)));
        EXPECT_TRUE(boss->haveShield);
        HitPipeline::Resolve(
            Hit::Dealt(boss, Role::Current(), HitMaterial::Body, New<DamageArrow>(Role::Current(), 1)));
        EXPECT_FALSE(boss->haveShield) << "a blow of what is left breaks it";
        EXPECT_FLOAT_EQ(boss->hp, hp) << "and costs no hit points";
        // The boss dies before the pause that follows the shield's fall is over, so the move due
        // at its end must not happen.
        if (killed) boss->ForceDie();
        RunSeconds(0.7f);
        EXPECT_EQ(boss->gveAIInfo->actionItem->id, killed ? 1 : 2) << (killed ? "a dead boss stays" : "it moves on");
    }
}

TEST_F(DefenceMonsters, TheShieldBossRaisesTurretsThatScoreNothingAndFallWithIt) {
    EnterFromPanel(kBronzeLevel);
    const auto boss = Spawn(AISubType::BOSS_Rou_Dun, AIModelID::BOSS_rou_dun, 20, 1, {"2_1", "3"}).As<BOSS_Rou_Dun>();
    boss->currentSkillData = boss->gveAIInfo->monsterSkillDatas3[0];
    boss->SwitchBt(BOSS_Rou_Dun::SkillType::PaoTa);
    // The switch of behaviour only begins the skill, so the turrets are waited for.
    ASSERT_TRUE(RunUntil([&] { return boss->paoList.Count() == 2; }, 5));
    RunSeconds(3);
    BattleShot("gve-turrets");
    const Ref<GVEAIBase> turret = boss->paoList[0];
    EXPECT_FLOAT_EQ(turret->hp, boss->MaxHp * 0.05f);
    const auto marks = [] {
        return Windows().Get(defenceui::GVEHUDUI)->viewBase()->entity->GetAllInChildren<BreakableTipIcon>().Count();
    };
    EXPECT_EQ(marks(), 2) << "each standing turret is marked on the HUD";
    // Noted before the turret falls. Turrets are not part of the spawner's count, so their deaths
    // must not be taken for those of the wave's monsters.
    const int left = BattleCtrl<BattleGVEAISpawnerController>()->monsterCount;
    const int score = Scoring()->GetTotalScore();
    HitPipeline::Resolve(
        Hit::Dealt(turret, Role::Current(), HitMaterial::Body, New<DamageArrow>(Role::Current(), kLethal)));
    EXPECT_TRUE(turret->isDead);
    EXPECT_EQ(marks(), 1);
    EXPECT_EQ(Scoring()->GetTotalScore(), score);
    EXPECT_EQ(BattleCtrl<BattleGVEAISpawnerController>()->monsterCount, left);

    HitPipeline::Resolve(
        Hit::Dealt(boss, Role::Current(), HitMaterial::Body, New<DamageArrow>(Role::Current(), kLethal)));
    EXPECT_TRUE(boss->paoList[1]->isDead) << "its living turrets die with it";
}

TEST_F(DefenceMonsters, TheTwoDefendersStandReadyAndShootTheMonstersAndTheirKillsScoreForThem) {
    // Has to be set before the first Spawn, which would otherwise stop the defenders.
    defendersHit = true;
    EnterFromPanel(kBronzeLevel);
    ASSERT_EQ(Units()->defenderList.Count(), 2);
    for (const Ref<AIBase>& each : Units()->defenderList) {
        const auto defender = each.As<GVEAIDefender>();
        ASSERT_TRUE(defender);
        EXPECT_TRUE(defender->IsComplete());
        EXPECT_TRUE(defender->aiView);
        EXPECT_EQ(defender->AiCtrl->BehavCtrl->BtName(), BehaviorName::Model_GVE_Defender_Attack_Bow);
        EXPECT_TRUE(Scoring()->ScoreOf(defender)) << "a defender is scored and ranked as the player is";
    }
    // A monster that no defender can hit takes their arrows and stands.
    const Ref<GVEAIBase> untouchable = Spawn(AISubType::Zombie_01, AIModelID::Zombie_01, 15, 1);
    Untouchable(untouchable);
    int shots = 0;
    const auto counter = New<Object>();
    // Counts the arrows as they are fired, hit or miss, so shots can add up while the monster's
    // hit points stay the same.
    Events::Event_GVE_AfterArrowFire.Register({counter, [&](const Ref<IRole>&) { ++shots; }});
    const float hp = untouchable->hp;
    ASSERT_TRUE(RunUntil([&] { return shots >= 4; }, 30));
    EXPECT_FLOAT_EQ(untouchable->hp, hp);

    // Monsters they can hit fall to them, and each kill scores for its killer.
    untouchable->ForceDie();
    const auto defenderScore = [] {
        int score = 0;
        for (const Ref<AIBase>& each : Units()->defenderList) score += Scoring()->ScoreOf(each)->Score();
        return score;
    };
    ASSERT_TRUE(RunUntil(
        [&] {
            // Sends a new monster whenever none is alive, which includes an empty list, so that
            // the defenders do not run out of targets before one of them scores.
            if (Units()->curAIList.All([](const Ref<AIBase>& ai) { return ai->isDead; }))
                Spawn(AISubType::Felhunter, AIModelID::GVE_Felhunter, 11, 1);
            return defenderScore() > 0;
        },
        60));

    // The balance test keeps one record of each of them, from its draw and its score, and none of the player.
    const List<GVETestRoleData> records = GVETest::Instance().Records(true);
    ASSERT_EQ(records.Count(), 2);
    int recordedScore = 0;
    for (const GVETestRoleData& record : records) {
        EXPECT_EQ(record.levelID, kBronzeLevel);
        // The order of the records is not relied on. Each one must match some defender in both the
        // damage and the id drawn for it.
        EXPECT_TRUE(Units()->defenderList.Any([&](const Ref<AIBase>& each) {
            const Ref<GVEMatchDefenderInfo> match = each.As<GVEAIDefender>()->matchData;
            return match->damage == record.damage && match->aiID == record.aiID;
        }));
        EXPECT_EQ(record.bossHP, "0");
        recordedScore += record.score;
    }
    EXPECT_EQ(recordedScore, defenderScore());
    // The share is cut to a whole percent, not rounded: 99.6 percent would read 99%.
    EXPECT_EQ(records[0].crystalHP,
              Format("{0}%", static_cast<int>(Crystal()->hp / Crystal()->battleRoleInfo->GetMaxHp() * 100)));
    // The records of a lost battle are asked for in the same moment, so they show the outcome's
    // fixed values and not the crystal's real state.
    const List<GVETestRoleData> lost = GVETest::Instance().Records(false);
    EXPECT_EQ(lost[0].crystalHP, "0");
    EXPECT_EQ(lost[0].bossHP, "100%") << "without a boss standing";
}

TEST_F(DefenceMonsters, TheSpidersBeamStrikesAtItsIntervalForTheTimeThatItsHealthAllows) {
    EnterFromPanel(kBronzeLevel);
    // The picture waits for the loading screen, before the spider comes.
    AwaitLoadingGone();
    KillStanding();
    // No defender's arrow may be on its way to the spider as it comes.
    HoldDefenders();
    const auto spider =
        Spawn(AISubType::BOSS_Spider_Demon, AIModelID::BOSS_Spider_Demon, 21, 1, {"2_1"}).As<BOSS_Spider_Demon>();
    ASSERT_TRUE(spider);
    const Ref<GVETarget> crystal = Crystal();
    // The target is set on the fighting controller as well as passed to Attack, so that the beams
    // that follow have the same target.
    spider->AiCtrl->FightingCtrl->SetTarget(crystal);
    spider->view()->SetPosition(crystal->view()->Position() + Vec3(-2, 0, 10));
    spider->Attack(crystal);
    const float before = crystal->hp;
    // Its charge, then a hit every half second for three seconds while it is above half its health.
    RunSeconds(0.6f + 3 - 0.1f);
    // A first hit at 0.6 and one each half second after it gives 0.6, 1.1, 1.6, 2.1, 2.6 and 3.1:
    // six hits of 6, so 36 in the 3.5 seconds run.
    EXPECT_FLOAT_EQ(crystal->hp, before - 6 * 6);
    // Covers the end of the first beam, the rest and a new charge, and stops before the new beam's
    // second hit, so exactly one more 6 is due.
    RunSeconds(0.5f + 2 + 0.6f + 0.35f);
    EXPECT_FLOAT_EQ(crystal->hp, before - 7 * 6) << "after its rest it beams again";
    BattleShot("gve-spider-beam");
}

TEST_F(DefenceMonsters, TheSpidersFlashStrikesEveryTargetUnlessBlowsDuringItsChargeBreakIt) {
    EnterFromPanel(kBronzeLevel);
    KillStanding();
    // The broken flash is tried first and leaves the crystal as it was; the second spider is left
    // alone and shows that the flash would have struck.
    for (const bool broken : {true, false}) {
        const auto spider =
            Spawn(AISubType::BOSS_Spider_Demon, AIModelID::BOSS_Spider_Demon, 21, 1, {"2_1"}).As<BOSS_Spider_Demon>();
        const Ref<GVETarget> crystal = Crystal();
        spider->AiCtrl->FightingCtrl->SetTarget(crystal);
        spider->SwitchAttackType(GVEAIBossBase::BossAttackType::Normal);
        // A blow of a quarter of its health takes the spider down to 75 percent, which makes it
        // begin the flash at once.
        HitPipeline::Resolve(Hit::Dealt(spider, Role::Current(), HitMaterial::Body,
                                        New<DamageArrow>(Role::Current(), 0.25f * spider->MaxHp)));
        EXPECT_EQ(spider->AiCtrl->BehavCtrl->BtName(), BehaviorName::Model_BOSS_Spider_Flash);
        const float before = crystal->hp;
        RunSeconds(1.5f);
        // The blow comes 1.5 seconds into the charge, and a further tenth of its health is enough
        // to break it.
        if (broken)
            HitPipeline::Resolve(Hit::Dealt(spider, Role::Current(), HitMaterial::Body,
                                            New<DamageArrow>(Role::Current(), 0.1f * spider->MaxHp)));
        RunSeconds(2.3f);
        if (broken) {
            EXPECT_FLOAT_EQ(crystal->hp, before);
            EXPECT_EQ(spider->AiCtrl->BehavCtrl->BtName(), BehaviorName::Model_BOSS_Spider_Attack);
        } else {
            RunSeconds(1.5f);
            // Three strikes of 6 reach the crystal once the charge has run its course.
            EXPECT_FLOAT_EQ(crystal->hp, before - 3 * 6);
            EXPECT_EQ(spider->gveAIInfo->actionItem->id, 2) << "it leaps to the next route of its cycle";
        }
        // Removed so that the next pass has a single spider, starting at full health.
        spider->ForceDie();
    }
}

TEST_F(DefenceMonsters, TheHellHuntersPairAndTheirBallFallsOnTheCrystalForAShareOfItsHealthOnce) {
    EnterFromPanel(kBronzeLevel);
    KillStanding();
    const auto first = Spawn(AISubType::BOSS_Hell_Hunter, AIModelID::BOSS_Hell_Hunter1, 22, 1).As<BOSS_Hell_Hunter>();
    const auto second = Spawn(AISubType::BOSS_Hell_Hunter, AIModelID::BOSS_Hell_Hunter2, 22, 2).As<BOSS_Hell_Hunter>();
    ASSERT_TRUE(first && second);
    // Each finds the other as the second one comes. The link is weak on both sides, so the pair
    // does not keep itself alive.
    EXPECT_EQ(first->companion.Lock(), second);
    EXPECT_EQ(second->companion.Lock(), first);

    const Ref<GVETarget> crystal = Crystal();
    const float before = crystal->hp;
    // Both are told to use the skill, but the first to do so makes the ball and the second joins
    // it.
    first->UseGroupSkill();
    second->UseGroupSkill();
    EXPECT_FALSE(second->ball) << "the pair swells one ball";
    first->view()->SetPosition(Vec3(-3, 0, 16));
    second->view()->SetPosition(Vec3(3, 0, 16));
    RunSeconds(4);
    BattleShot("gve-hunters-ball");
    RunSeconds(1 + 1 + 0.2f);
    // The crystal loses 15 percent of its full health a single time, although two hunters took
    // part.
    EXPECT_FLOAT_EQ(crystal->hp, before - 0.15f * crystal->maxHp);
    EXPECT_FALSE(first->ball);
}

TEST_F(DefenceMonsters, AHellHuntersChargeBreaksOnAPricedHitOnceItHasLostItsShareSinceTheChargeBegan) {
    EnterFromPanel(kBronzeLevel);
    KillStanding();
    const auto first = Spawn(AISubType::BOSS_Hell_Hunter, AIModelID::BOSS_Hell_Hunter1, 22, 1).As<BOSS_Hell_Hunter>();
    Spawn(AISubType::BOSS_Hell_Hunter, AIModelID::BOSS_Hell_Hunter2, 22, 2);
    const Ref<GVETarget> crystal = Crystal();
    first->AiCtrl->FightingCtrl->SetTarget(crystal);
    first->Attack(crystal);
    RunFrames(2);
    EXPECT_TRUE(first->isAttack) << "it claws";
    // The first tenth lost takes it to 90 percent, where the charge begins. What it loses up to
    // this point does not count towards breaking the charge.
    HitPipeline::Resolve(
        Hit::Dealt(first, Role::Current(), HitMaterial::Body, New<DamageArrow>(Role::Current(), 0.1f * first->MaxHp)));
    RunFrames(2);
    EXPECT_TRUE(first->currentmMagickaSkillInfo) << "at nine tenths it charges";
    RunSeconds(1);
    EXPECT_EQ(first->currentAttackType, GVEAIBossBase::BossAttackType::Skill);

    // Most of the loss comes from fixed blows, which test nothing; the next priced hit breaks the charge.
    HitPipeline::Resolve(
        Hit::Dealt(first, Role::Current(), HitMaterial::Body, New<DamageArrow>(Role::Current(), 0.1f * first->MaxHp)));
    EXPECT_EQ(first->currentAttackType, GVEAIBossBase::BossAttackType::Skill);
    // Sent by hand and without an arrow, the event costs no hit points. It only makes the hunter
    // compare its health with that at the start of the charge, and the tenth lost since then is
    // enough.
    Events::Event_PVP_OnAfterRoleHurt.Dispatch(first, Role::Current(), HitMaterial::Body, nullptr);
    EXPECT_EQ(first->currentAttackType, GVEAIBossBase::BossAttackType::Normal);
}

TEST_F(DefenceMonsters, WhenOneHellHunterFallsTheOtherRagesAtTheCrystalAndEveryObstacle) {
    EnterFromPanel(kBronzeLevel);
    KillStanding();
    const auto first = Spawn(AISubType::BOSS_Hell_Hunter, AIModelID::BOSS_Hell_Hunter1, 22, 1).As<BOSS_Hell_Hunter>();
    const auto second = Spawn(AISubType::BOSS_Hell_Hunter, AIModelID::BOSS_Hell_Hunter2, 22, 2).As<BOSS_Hell_Hunter>();
    HitPipeline::Resolve(
        Hit::Dealt(first, Role::Current(), HitMaterial::Body, New<DamageArrow>(Role::Current(), kLethal)));
    EXPECT_TRUE(second->rage);
    EXPECT_EQ(second->AiCtrl->BehavCtrl->BtName(), BehaviorName::Model_BOSS_Hell_Hunter1);

    const Ref<GVETarget> crystal = Crystal();
    const Ref<GVETarget> barricade = Units()->obstavleList[0];
    const float crystalBefore = crystal->hp, barricadeBefore = barricade->hp;
    // Its claw gives way to its rage at once; the rage roars, then strikes every two seconds.
    RunSeconds(1 + 2 + 2 + 0.2f);
    // After a roar of one second the strikes come at 3 and 5 seconds. Each does twice 14, so 2 *
    // 28 = 56 by the time 5.2 seconds have passed.
    EXPECT_FLOAT_EQ(crystal->hp, crystalBefore - 2 * 2 * 14);
    // The obstacle factor counts only while its own target is an obstacle, and it has none.
    EXPECT_FLOAT_EQ(barricade->hp, barricadeBefore - 2 * 2 * 14);
}

/// Each difficulty's level played to a win by killing whatever stands: its waves come, its bosses fall, and it pays.
class DefenceLevels : public DefenceBattle, public testing::WithParamInterface<int> {};

TEST_P(DefenceLevels, IsWonOnceItsBossesHaveFallen) {
    EnterFromPanel(GetParam());
    bool bossSeen = false;
    ASSERT_TRUE(RunUntil(
        [&] {
            // Looks for a boss before the killing, since a boss that came and fell within one
            // check could otherwise be missed.
            bossSeen = bossSeen || Units()->curAIList.Any([](const Ref<AIBase>& ai) { return ai.Is<GVEAIBossBase>(); });
            KillStanding();
            return Battle().gameIsEnd;
        },
        120));
    EXPECT_TRUE(bossSeen);
    EXPECT_TRUE(Battle().isWon);
    EXPECT_EQ(Player::player->gveWinCount, 1);
}

TEST_P(DefenceLevels, IsWonOnceItsLastMonsterFallsLongAfterItsBosses) {
    EnterFromPanel(GetParam());
    const auto isBoss = [](const Ref<AIBase>& ai) { return ai.Is<GVEAIBossBase>(); };
    bool bossSeen = false;
    // The waves fall as they come; in the bosses' node only the bosses, until their bodies have sunk out of sight.
    ASSERT_TRUE(RunUntil(
        [&] {
            const Ref<GVENodeInfo> node = Battle().currentNodeInfo;
            // Returning false keeps the wait going, so the earlier nodes are played until the
            // bosses' node is reached.
            if (!node || !node->isBoss) {
                KillStanding();
                return false;
            }
            for (const Ref<AIBase>& ai : Units()->curAIList.Snapshot()) {
                if (!isBoss(ai)) continue;
                // Noted even for a boss already dead, because the condition below needs to know
                // that bosses came before it can trust their absence.
                bossSeen = true;
                if (!ai->isDead && ai->aiView)
                    HitPipeline::Resolve(
                        Hit::Dealt(ai, Role::Current(), HitMaterial::Body, New<DamageArrow>(Role::Current(), kLethal)));
            }
            // True once the bosses have come, their bodies have left the list and some minion
            // still lives. At that point the battle can no longer learn from the list that a boss
            // was there.
            return bossSeen && !Units()->curAIList.Any(isBoss) &&
                   Units()->curAIList.Any([](const Ref<AIBase>& ai) { return !ai->isDead; });
        },
        120));
    EXPECT_FALSE(Battle().gameIsEnd) << "its minions stand";
    ASSERT_TRUE(RunUntil(
        [] {
            KillStanding();
            return Battle().gameIsEnd;
        },
        60));
    EXPECT_TRUE(Battle().isWon);
}

// Both tests of the suite run once for each of the four levels, which makes eight.
INSTANTIATE_TEST_SUITE_P(EachDifficulty, DefenceLevels, testing::Values(700001, 700002, 700003, 700004));

TEST_F(DefenceRules, ABossSkillRowFiresOnceWhenItsHitPointsEnterItsBand) {
    const auto boss = New<GVEAIBossBase>(New<AIInfo>(), nullptr);
    // A full health of 100 makes the hit points below read as percent.
    boss->MaxHp = 100;
    const auto row = [](float low, float high) {
        const auto each = New<MagickaMonsterSkillData>();
        each->property1 = low;
        each->property2 = high;
        return each;
    };
    List<Ref<MagickaMonsterSkillData>> rows{row(0.5f, 0.8f), row(0.2f, 0.6f)};
    // TakeBandRow takes a fired row out of the list, so both are kept here for the comparison.
    const Ref<MagickaMonsterSkillData> first = rows[0], second = rows[1];
    struct Case {
        float hp;
        Ref<MagickaMonsterSkillData> fires;
    };
    // The upper bound is inside a band, the lower one outside; a row that fired is gone.
    for (const Case& each :
         {Case{90, nullptr}, Case{50, second}, Case{50, nullptr}, Case{80, first}, Case{55, nullptr}}) {
        boss->hp = each.hp;
        EXPECT_EQ(boss->TakeBandRow(rows), each.fires) << each.hp;
    }
}

}  // namespace
}  // namespace game
