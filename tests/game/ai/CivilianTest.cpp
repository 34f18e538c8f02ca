/*
 * Plays out what unarmed townsfolk, a hostage and his captor, and walkers with scripted stops do
 * in a running mission. Rows are first written into the level data with Add, then Begin enters the
 * mission and starts the fight, and after that the actors are fetched by the UIDs given to Add.
 * The checks read the actor's tree, state, clip and position while time is run forward. The last
 * test adds nobody and follows a porter from another mission's own rows.
 */
#include "game/ai/actor/control/AiController.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/battle/aspects/BattleAICtrl.h"
#include "game/battle/aspects/BattlePropsCtrl.h"
#include "game/battle/aspects/BattleTimerCtrl.h"
#include "game/battle/layout/LevelInfo.h"
#include "game/campaign/ChapterController.h"
#include "game/core/events/Events.h"
#include "support/Battle.h"

namespace game {
namespace {

using namespace support;

/// The first mission of the harbour, with townspeople added to its sentries.
class Civilians : public BattleTest {
protected:
    static constexpr int kMission = 100101;

    /// `fields` of an `AIItem` in JSON, without braces; the person is a townsman who stands about.
    static void Add(int uid, const std::string& fields) {
        // These are only defaults, and a test may replace any of them: the captor below becomes an
        // enemy soldier with a kill time of 30.
        const std::string usual = R"("ID": 10, "type": "NoneAI", "model": "Worker", "camp": "Neutral",
                                     "defaultBT": "Model_Relax_Idel", "killTime": -1)";
        Json json = Json::Parse("{" + usual + "}");
        const Json changes = Json::Parse("{" + fields + "}");
        // The test's fields are set after the defaults, so on a shared key they win: "ID": 11 for
        // the hostage takes the place of 10.
        for (const Json::Member& member : changes.Members()) json.Set(member.key, member.value);
        const auto row = FromJson<Ref<AIItem>>(json);
        // The UID comes from the argument and is set after parsing, so one written in the fields
        // would be overwritten.
        row->UID = uid;
        List<Ref<AIItem>>& rows = Node()->aiInfo->aiItems;
        // A row that already has this UID gives way to the new one, which keeps a lookup by UID
        // from meeting two people.
        rows.RemoveIf([uid](const Ref<AIItem>& each) { return each->UID == uid; });
        rows.Add(row);
    }

    // Add edits the rows held by this node, so it has to run before Begin for the person to be
    // there when the mission is entered.
    static Ref<layout::NodeInfo> Node() { return ChapterController::GetLevelData(kMission)->nodeInfos.First(); }

    void Begin() {
        Enter(kMission);
        StartFight();
    }

    static Ref<AIBase> WithUID(int uid) {
        // Matches the UID in the actor's info, which is the one Add wrote to his row.
        return BattleCtrl<BattleAICtrl>()->GetAiByUID([uid](const Ref<AIBase>& ai) { return ai->AiInfo->UID == uid; });
    }
    static BehaviorName TreeOf(const Ref<AIBase>& actor) { return actor->AiCtrl->BehavCtrl->BtName(); }
    static Vec3 Feet(const Ref<AIBase>& actor) { return actor->aiView->entity->Position(); }
};

TEST_F(Civilians, ABystanderRunsForHisRefugeWhenShootingStartsAndIsGone) {
    // Points in the rows are written x_y_z, so this is the same place as the "-11_0_34" of his
    // fleePoint.
    const Vec3 refuge(-11, 0, 34);
    // He looks at the nearest sentry, whom the player shoots down.
    Add(1, R"("createPoint": "-1_0_13", "createDir": "0_338_0", "fleePoint": ["-11_0_34"])");
    Begin();
    const Ref<AIBase> townsman = WithUID(1);
    RunSeconds(2);
    // Two seconds of the fight alone must not move him; what sets him off is the shot that
    // follows.
    EXPECT_EQ(TreeOf(townsman), BehaviorName::Model_Relax_Idel);
    EXPECT_LT(Distance(Feet(townsman), Vec3(-1, 0, 13)), 0.5f);

    ShootAt(LivingEnemies().First());
    ASSERT_TRUE(RunUntil([&] { return TreeOf(townsman) == BehaviorName::Model_Flee; }, 15));
    // The tree's name changes first, and two frames let the new tree run before the state is read.
    RunFrames(2);
    EXPECT_EQ(townsman->state, AIState::Evacuate);
    const float before = Distance(Feet(townsman), refuge);
    RunSeconds(1.5f);
    Shot("civilian-flees");
    RunSeconds(0.5f);
    // The two runs above make 2 seconds, so he has to come more than 4 units nearer, over 2 a
    // second. From his start the refuge is about 23 units away.
    EXPECT_LT(Distance(Feet(townsman), refuge), before - 4) << "runs";
    // Reaching the refuge switches his entity off, and he is not marked as dead, so a check of
    // isDead alone can't tell that he has gone.
    ASSERT_TRUE(RunUntil([&] { return !townsman->aiView->entity->IsActive(); }, 20));
    EXPECT_LT(Distance(Feet(townsman), refuge), 1.5f);
    EXPECT_FALSE(townsman->isDead);
}

TEST_F(Civilians, AHostageKneelsUntilHisCaptorDiesAndThenRuns) {
    Add(1, R"("ID": 11, "model": "Hostage", "camp": "Friend", "defaultBT": "Model_Idle",
              "idleAnim": {"animType": "Idle_Hostage"}, "createPoint": "6.8_0_22.8", "createDir": "0_200_0",
              "fleePoint": ["-11_0_34"])");
    // The "1" in defaultBTParams is the UID under which the hostage was added.
    Add(2, R"("ID": 1, "type": "HostageTaker", "model": "Soldier", "camp": "Enemy", "killQueue": "1",
              "killTime": 30, "defaultBT": "Model_Threatened", "defaultBTParams": "1", "createPoint": "7.6_0_21.7",
              "createDir": "0_320_0")");
    Begin();
    const Ref<AIBase> hostage = WithUID(1);
    const Ref<AIBase> captor = WithUID(2);
    RunSeconds(1);
    EXPECT_EQ(hostage->AiCtrl->AnimCtrl->IsPlayingAnimFullName, "Base.Idle.Idle_Hostage");
    EXPECT_EQ(captor->AiCtrl->AnimCtrl->IsPlayingAnimFullName, "Base.Aiming.HeldAiming");
    Shot("hostage");

    // A shot among the sentries does not move the hostage; his captor turns on the player.
    const Ref<AIBase> sentry = LivingEnemies().First();
    // Half of the sentry's health is taken, so it is a wound that draws the captor away from his
    // hostage.
    sentry->Hurt(sentry->hp / 2);
    ASSERT_TRUE(RunUntil([&] { return TreeOf(captor) == BehaviorName::Model_Attacker_Attack; }, 20));
    EXPECT_EQ(TreeOf(hostage), BehaviorName::Model_Idle);

    captor->Hurt(captor->hp);
    // No frame is run between the captor's death and this check, so the hostage's tree has to
    // change within the call to Hurt itself.
    EXPECT_EQ(TreeOf(hostage), BehaviorName::Model_Flee);
    const Vec3 start = Feet(hostage);
    RunSeconds(2);
    EXPECT_GT(Distance(Feet(hostage), start), 3);
}

TEST_F(Civilians, ARouteActsOutTheEventsAtEachOfItsPoints) {
    // The porter stops at his first point to talk to a friend, turns round at the second and calls the level's
    // event there, then takes up his watch at the third.
    Add(1, R"("defaultBT": "Model_NPC_RouteMove", "createPoint": "-6_0_20",
              "patrolPoint": ["-6_0_20", "-1_0_21", "4_0_21.5"],
              "pointEvents": [
                [{"evenType": "NPCInteract", "InteractType": "Self", "NPCInteractAnim": "Base.Idle.Talk",
                  "npcRecivers": [{"UID": 2, "anim": "Base.Idle.Wave"}]}],
                [{"evenType": "DOAction", "actionName": "AITurnAround", "param": ["180"]},
                 {"evenType": "SendEvent", "pointEventEnum": "E2"}],
                [{"evenType": "PlayAnim", "AnimName": "Idle.Idle_LookAround", "AnimTime": 1},
                 {"evenType": "DOAction", "actionName": "SwitchAIState", "param": ["Vigilance"]}]
              ])");
    Add(2, R"("defaultBT": "Model_Idle", "createPoint": "-6_0_22", "createDir": "0_90_0")");
    bool raised = false;
    // Registered before the fight begins, so a raise that comes too early is caught as well. The
    // handler writes to a local of this test by reference.
    Event<>{"E2"}.Register([&] { raised = true; });
    Begin();
    const Ref<AIBase> porter = WithUID(1);
    const Ref<AIBase> friendly = WithUID(2);

    // The wave belongs to the friend, not the porter: the first point's event starts a clip on the
    // receiver and marks him as interacting until it is over.
    ASSERT_TRUE(RunUntil([&] { return friendly->AiCtrl->AnimCtrl->IsPlayingAnimFullName == "Base.Idle.Wave"; }, 5));
    EXPECT_TRUE(friendly->AiCtrl->InteractCtrl->IsInteracting);
    EXPECT_LT(Distance(Feet(porter), Vec3(-6, 0, 20)), 0.5f);
    ASSERT_TRUE(RunUntil([&] { return !friendly->AiCtrl->InteractCtrl->IsInteracting; }, 5));

    ASSERT_TRUE(RunUntil([&] { return Distance(Feet(porter), Vec3(-1, 0, 21)) < 0.5f; }, 10));
    RunSeconds(1.5f);
    // The events of a point run one after another, so "E2" has to wait while the turn still takes
    // its time.
    EXPECT_FALSE(raised) << "the turn comes first";
    // The way from x -6, z 20 to x -1, z 21 heads at about 79 degrees. The "180" is therefore the
    // heading to end on, as a turn by 180 would leave him near 259.
    EXPECT_NEAR(porter->view()->Euler().y, 180, 2);
    ASSERT_TRUE(RunUntil([&] { return raised; }, 8));

    ASSERT_TRUE(RunUntil([&] { return porter->state == AIState::Vigilance; }, 10));
    EXPECT_LT(Distance(Feet(porter), Vec3(4, 0, 21.5f)), 0.5f);
    // SwitchAIState changes the state alone, and the route's tree stays in charge.
    EXPECT_EQ(TreeOf(porter), BehaviorName::Model_NPC_RouteMove);
}

TEST_F(Civilians, AScriptedKillAndAMissingPartnerNeitherStallNorFail) {
    // UID 99 is the missing partner, named by the first and the last event of the first point. The
    // route must get past both to reach the second point, where SwitchBT ends it.
    Add(1, R"("defaultBT": "Model_NPC_RouteMove", "createPoint": "-6_0_20", "patrolPoint": ["-6_0_20", "-1_0_21"],
              "pointEvents": [
                [{"evenType": "NPCInteract", "npcRecivers": [{"UID": 99, "anim": "Base.Idle.Wave"}]},
                 {"evenType": "DOAction", "actionName": "KillNPC", "param": ["2", "Default", "0.5"]},
                 {"evenType": "DOAction", "actionName": "LetAIPlayAnimation", "param": ["99", "Base.Idle.Wave"]}],
                [{"evenType": "DOAction", "actionName": "SwitchBT", "param": ["Model_Idle"]}]
              ])");
    Add(2, R"("defaultBT": "Model_Idle", "createPoint": "-3_0_22")");
    Begin();
    const Ref<AIBase> killer = WithUID(1);
    // The victim is looked up again at each step, so he must still be found by his UID once he is
    // dead.
    ASSERT_TRUE(RunUntil([&] { return WithUID(2)->isDead; }, 5));
    ASSERT_TRUE(RunUntil([&] { return TreeOf(killer) == BehaviorName::Model_Idle; }, 10));
    // The two points have the indexes 0 and 1, so 2 means that the route already counted the last
    // point as passed when its tree was replaced.
    EXPECT_EQ(killer->AiCtrl->BehavCtrl->BTGlobalData.moveIndex, 2) << "a route would go on after the point";
}

TEST_F(Civilians, ActionsReadTheirTextsStrictlyAndAFailedOneHoldsThePoint) {
    Add(1,
        R"("ID": 1, "type": "NormalAttacker", "model": "Soldier", "camp": "Enemy", "defaultBT": "Model_NPC_RouteMove",
              "createPoint": "-6_0_20", "patrolPoint": ["-6_0_20", "-1_0_21"],
              "pointEvents": [[{"evenType": "DOAction", "actionName": "SetIsDefined", "param": ["TRUE"]},
                               {"evenType": "DOAction", "actionName": "SetIsDefined", "param": ["yes"]},
                               {"evenType": "DOAction", "actionName": "SwitchBT", "param": ["model_idle"]}]])");
    Begin();
    const Ref<AIBase> porter = WithUID(1);
    RunSeconds(4);
    // "TRUE" sets the flag and "yes" must leave it as it was; were "yes" read as false, this would
    // fail.
    EXPECT_TRUE(porter->AiCtrl->FightingCtrl->IsDefined) << "only true or false, in any case";
    EXPECT_EQ(TreeOf(porter), BehaviorName::Model_NPC_RouteMove);
    // The next point is about 5 units off, and after 4 seconds he hasn't set out for it, because
    // "model_idle" names no tree in that spelling.
    EXPECT_LT(Distance(Feet(porter), Vec3(-6, 0, 20)), 0.5f) << "a tree's name is written exactly";
}

TEST_F(Civilians, ARestartCancelsAPauseThatWasUnderWay) {
    Add(1, R"("defaultBT": "Model_NPC_RouteMove", "createPoint": "-6_0_20", "patrolPoint": ["-6_0_20"],
              "pointEvents": [[{"evenType": "PlayAnim", "AnimName": "Idle.Talk", "AnimTime": 2.5},
                               {"evenType": "SendEvent", "pointEventEnum": "E3"}]])");
    bool raised = false;
    Event<>{"E3"}.Register([&] { raised = true; });
    Begin();
    RunSeconds(1);
    // PlayAnim is given the name without its layer, and "Idle.Talk" plays as "Base.Idle.Talk".
    EXPECT_EQ(WithUID(1)->AiCtrl->AnimCtrl->IsPlayingAnimFullName, "Base.Idle.Talk");
    BattleCtrl<BattleTimerCtrl>()->OnRestartCallback();
    // The pause of 2.5 seconds had about 1.5 left at the restart. Three more seconds would bring
    // "E3" if the pause had survived.
    RunSeconds(3);
    EXPECT_FALSE(raised);
}

TEST_F(Civilians, APorterHandsHisBoxToAFriendWhoWaitsForItAndPutsItDown) {
    // The two stand 1.5 units apart and face each other, at headings 90 and 270.
    Add(1,
        R"("createPoint": "-6_0_20", "createDir": "0_90_0", "leftHandProp": "Box", "defaultBT": "Model_NPC_RouteMove",
              "patrolPoint": ["-6_0_20"], "pointEvents": [[{"evenType": "DOAction", "actionName": "SendBox", "param": ["2"]}]])");
    Add(2, R"("createPoint": "-4.5_0_20", "createDir": "0_270_0", "defaultBT": "Model_NPC_RouteMove",
              "patrolPoint": ["-4.5_0_20"],
              "pointEvents": [[{"evenType": "DOAction", "actionName": "WaitingInteract", "param": ["Idle.Wave"]},
                               {"evenType": "DOAction", "actionName": "DropBox"}]])");
    Begin();
    const Ref<AIBase> porter = WithUID(1);
    const Ref<AIBase> friendly = WithUID(2);
    ASSERT_TRUE(RunUntil([&] { return !porter->aiView->LeftHandPoint->Children().IsEmpty(); }, 3));
    // The box is kept here so that the later checks follow this very entity from hand to hand; a
    // copy in the friend's hand would not pass.
    const Ref<Entity> box = porter->aiView->LeftHandPoint->Children().First();
    ASSERT_TRUE(RunUntil([&] { return friendly->AiCtrl->InteractCtrl->IsWaitingInteract; }, 3));
    EXPECT_EQ(friendly->AiCtrl->AnimCtrl->IsPlayingAnimFullName, "Base.Idle.Wave");

    // The friend's wait ends with the hand-over, and only then can his second event, DropBox, run.
    ASSERT_TRUE(RunUntil([&] { return box->IsWithin(friendly->aiView->LeftHandPoint.Lock()); }, 6));
    ASSERT_TRUE(RunUntil([&] { return !box->Parent(); }, 3)) << "set down once the hand-over is over";
    // The box is left without a parent, half a unit above the feet of the one who dropped it: with
    // feet at height 0 it rests at 0.5.
    EXPECT_NEAR(box->Position().y, Feet(friendly).y + 0.5f, 0.01f);
    EXPECT_TRUE(BattleCtrl<BattlePropsCtrl>()->dropProps.Contains(box));
    EXPECT_FALSE(friendly->AiCtrl->InteractCtrl->IsWaitingInteract);
}

TEST_F(Civilians, TheMarketPorterTalksAtOneEndOfHisBeatAndLooksRoundAtTheOther) {
    Enter(100106);
    StartFight();
    // This mission's rows are used as they are, so the porter is found by his type rather than by
    // a UID.
    const Ref<AIBase> porter = BattleCtrl<BattleAICtrl>()->GetAiByUID(
        [](const Ref<AIBase>& ai) { return ai->AiInfo->aiType == AIType::Neutral; });
    ASSERT_TRUE(RunUntil([&] { return porter->AiCtrl->AnimCtrl->IsPlayingAnimFullName == "Base.Idle.Talk"; }, 3));
    const Vec3 farEnd(-5, 0, 41);
    ASSERT_TRUE(RunUntil([&] { return Distance(Feet(porter), farEnd) < 0.5f; }, 15));
    ASSERT_TRUE(
        RunUntil([&] { return porter->AiCtrl->AnimCtrl->IsPlayingAnimFullName == "Base.Idle.Idle_LookAround"; }, 10));
    Shot("market-porter");
    // Neither way along his beat has this heading: out is about 247 degrees and back about 67. It
    // is one he takes for the look round, so it must be read before he walks on.
    EXPECT_NEAR(porter->view()->Euler().y, 300, 2);
    ASSERT_TRUE(RunUntil([&] { return Distance(Feet(porter), Vec3(2, 0, 44)) < 0.5f; }, 15)) << "and back";
}

}  // namespace
}  // namespace game
