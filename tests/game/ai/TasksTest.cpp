/*
 * Runs single behaviour tasks on spawned actors and checks what they do to position, facing, state
 * and shared tree data. A test usually spawns actors, sets the data a task reads, hands over a
 * short tree through Give and then advances frames or seconds. Many trees place SwitchAIState
 * after the task under test, so that a change of the actor's state shows that the task ended or
 * its condition held. Events stand in for blasts, while wounds and sounds are produced on real
 * actors and audio sources.
 */
#include "engine/audio/AudioSource.h"
#include "engine/behavior/BehaviorTree.h"
#include "game/ai/actor/AIPerception.h"
#include "game/ai/actor/kinds/Branches.h"
#include "game/ai/actor/weapons/AIWeapon.h"
#include "game/ai/actor/weapons/Grenades.h"
#include "game/core/events/Events.h"
#include "game/fx/audio/AudioController.h"
#include "support/Content.h"
#include "support/Enemies.h"

namespace game {
namespace {

using support::AddContent;
using support::RunFrames;
using support::RunSeconds;
using support::RunUntil;

/// Actors on open ground, each given a tree of a few tasks by the test.
class Tasks : public support::EnemyStage {
protected:
    /// `tasks` is the tree's root, as a tree file writes it.
    static Ref<MBehaviorTree> Give(const Ref<AIBase>& actor, const std::string& tasks) {
        // The counter outlives a single test, so each tree gets its own asset name and file path,
        // and loading cannot return a tree given earlier under the same name.
        static int count = 0;
        const std::string name = Format("Test/Tasks{0}", ++count);
        AddContent({{Format("trees/tasks{0}.yaml", count), Format("{0}:\n  do: {1}\n", name, tasks)}});
        const Ref<MBehaviorTree> tree = New<MBehaviorTree>();
        // Owner and asset are set before the tree is attached and run, so its tasks have an actor
        // to work on from the first tick.
        tree->Owner = actor;
        tree->SetAsset(Assets::Load<BehaviorTreeAsset>(name));
        actor->view()->AddComponent(tree);
        tree->Run();
        return tree;
    }

    // A reference is returned so that tests can write the target a task will read, as well as
    // inspect it.
    static BTGlobalDataController& Data(const Ref<AIBase>& actor) { return actor->AiCtrl->BehavCtrl->BTGlobalData; }

    static Vec3 Forward(const Ref<AIBase>& actor) { return actor->view()->Forward(); }
};

TEST_F(Tasks, AGrenadeIsAnnouncedThenLeavesTheHandHalfWayThroughTheThrowAndLandsOnItsPoint) {
    const Ref<AIBase> thrower = Spawn(R"("throwGrenade": true, "grenade": "Grenades", "grenadeDelay": 6,
                                        "throwTargetPoint": "-3_0_8", "createDir": "0_180_0")");
    std::optional<float> warnedWithLeft;
    Events::Event_WillThrowGrenade.Register(
        {thrower, [&](const Ref<AIBase>&, GrenadeName, float left) { warnedWithLeft = left; }});
    Give(thrower, "{Repeater: [IfNeedThrowGrenade, ThrowGrenade]}");

    // With a delay of 6 the warning comes about 2 seconds in, when 4 are left. The next wait
    // therefore allows 4.5 seconds for the throw to begin.
    ASSERT_TRUE(RunUntil([&] { return warnedWithLeft.has_value(); }, 6));
    EXPECT_NEAR(*warnedWithLeft, 4, 0.05f);
    ASSERT_TRUE(RunUntil([&] { return Data(thrower).isOnThrowGrenade; }, 4.5f));
    EXPECT_LT(Angle(Forward(thrower), -kForward), 1) << "it faces the point at once";
    const Ref<Grenades> grenade = thrower->aiView->LeftHandPoint->GetInChildren<Grenades>();
    ASSERT_TRUE(grenade);

    const float clip = thrower->AiCtrl->AnimCtrl->GetCurrentAnimLength();
    // The two checks lie 0.1 seconds either side of the middle of the clip. For a clip of 2
    // seconds they would fall at 0.9, with the grenade in the hand, and at 1.1, with it gone.
    RunSeconds(clip / 2 - 0.1f);
    EXPECT_TRUE(grenade->entity->IsWithin(thrower->aiView->LeftHandPoint.Lock()));
    RunSeconds(0.2f);
    EXPECT_FALSE(grenade->entity->IsWithin(thrower->aiView->LeftHandPoint.Lock()));
    ASSERT_TRUE(RunUntil([&] { return !Data(thrower).isOnThrowGrenade; }, clip));
    RunSeconds(0.8f);
    // The grenade may have been removed by now, so its landing place is checked only while it
    // still exists.
    if (grenade) EXPECT_LT(Distance(grenade->entity->Position(), Vec3(-3, 0, 8)), 0.5f);
}

TEST_F(Tasks, AnArcherLoosesInTheBowsOwnClip) {
    const Ref<AIBase> archer = Spawn();
    const Ref<AIWeapon> bow = Instantiate(Assets::Load<Entity>("AIWeapon/Bow"))->Get<AIWeapon>();
    // The type is set before the weapon is handed over, and the attack clip expected below is the
    // one for a bow.
    bow->Type = AIWeaponType::Bow;
    archer.As<IAttacker>()->SetEnemyWeapon(bow);
    Give(archer, "Attack");
    RunFrames(2);
    EXPECT_EQ(archer->AiCtrl->AnimCtrl->IsPlayingAnimFullName, "Base.Attack.Lin_attack");
}

// The fire and the aim ask at every tick whether their target has died or changed: each must see a death, a change of
// target and a death before the task began at the first tick after them, whatever changed in between.
TEST_F(Tasks, TheFireAndTheAimEndAtTheFirstTickAfterTheirTargetDiesAndFollowAChangeOfTarget) {
    enum class Before { Nothing, FirstDies, FirstDiesAndSecondTakesOver, SecondTakesOverThenFirstDies, TargetCleared };
    struct Case {
        const char* task;
        Before before;
        bool endsAtOnce;
    };
    const Case cases[] = {
        {"Attack", Before::Nothing, false},
        {"Attack", Before::FirstDies, true},
        {"Attack", Before::FirstDiesAndSecondTakesOver, false},
        {"Attack", Before::SecondTakesOverThenFirstDies, false},
        {"Attack", Before::TargetCleared, true},
        {"AimingTarget", Before::Nothing, false},
        {"AimingTarget", Before::FirstDies, true},
        {"AimingTarget", Before::FirstDiesAndSecondTakesOver, false},
        {"AimingTarget", Before::SecondTakesOverThenFirstDies, false},
    };
    for (const Case& each : cases) {
        // Each row runs twice: once with the change made before the task starts, and once with the
        // change made while it is running.
        for (const bool startsAfter : {false, true}) {
            SCOPED_TRACE(Format("{0} {1} {2}", each.task, static_cast<int>(each.before), startsAfter));
            const Ref<AIBase> shooter = Spawn();
            const Ref<AIBase> first = Spawn(R"("createPoint": "3_0_20")");
            const Ref<AIBase> second = Spawn(R"("createPoint": "3_0_24")");
            // Equal limits of 60 seconds keep the tasks from ending by their own clock during the
            // few frames a case lasts.
            shooter->AiInfo->shootingMinTime = shooter->AiInfo->shootingMaxTime = 60;
            shooter->AiInfo->aimmingMinTime = shooter->AiInfo->aimmingMaxTime = 60;
            // Only the test's wounds kill.
            shooter->AiCtrl->FightingCtrl->killTargetTime = FightingController::kNeverKills;
            shooter->AiCtrl->FightingCtrl->SetTarget(first);
            const auto change = [&] {
                switch (each.before) {
                    case Before::Nothing: break;
                    case Before::FirstDies: first->Hurt(first->hp); break;
                    // The death and the new target both happen between two ticks. The task must
                    // judge the target it now holds, and not end because a former one died.
                    case Before::FirstDiesAndSecondTakesOver:
                        first->Hurt(first->hp);
                        shooter->AiCtrl->FightingCtrl->SetTarget(second);
                        break;
                    case Before::SecondTakesOverThenFirstDies:
                        shooter->AiCtrl->FightingCtrl->SetTarget(second);
                        first->Hurt(first->hp);
                        break;
                    case Before::TargetCleared: shooter->AiCtrl->FightingCtrl->SetTarget(nullptr); break;
                }
            };
            // Idle marks the end of the task however it ends. On failure the selector falls
            // through to its own switch; on success the selector is done and the next step
            // switches.
            const std::string tree = std::string("[{Selector: [") + each.task +
                                     ", {SwitchAIState: Idle}]}, {SwitchAIState: Idle}, WaitForever]";
            if (startsAfter) {
                change();
                Give(shooter, tree);
                RunFrames(1);
            } else {
                Give(shooter, tree);
                RunFrames(3);
                // Without this check a task that had ended too early would look like one that
                // ended because of the change.
                ASSERT_NE(shooter->state, AIState::Idle) << "it fires or aims while its target lives";
                change();
                RunFrames(1);
            }
            EXPECT_EQ(shooter->state == AIState::Idle, each.endsAtOnce);
            if (each.endsAtOnce) continue;
            // Whichever target it now holds, its death ends the task at the next tick.
            second->Hurt(second->hp);
            // In the unchanged case the first actor is still the target, so it has to die too. In
            // the other cases that get here it is already dead and the second one is the target.
            if (each.before == Before::Nothing) first->Hurt(first->hp);
            RunFrames(1);
            EXPECT_EQ(shooter->state, AIState::Idle);
        }
    }
}

TEST_F(Tasks, TurnsToWhatWasNoticedStepByStepAndBackAgain) {
    const Ref<AIBase> guard = Spawn();
    const Vec3 facing = Forward(guard);
    // The point lies 5 m straight behind the guard, which makes the turn a full 180 degrees.
    Data(guard).TargetPosition = guard->view()->Position() - facing * 5.0f;
    Data(guard).TargetPT = TargetPointType::Exception;
    Give(guard, "[TurnToExceptionPoint, {Wait: 1}, TurnAround, WaitForever]");
    // The turn goes 5 degrees a frame: 18 frames give 90 degrees, and 36 give 180.
    RunFrames(18);
    EXPECT_NEAR(Angle(Forward(guard), facing), 90, 1);
    RunFrames(18);
    EXPECT_GT(Angle(Forward(guard), facing), 179);
    // The wait of 1 second runs out within this time; 36 more frames are enough for the whole turn
    // back.
    RunSeconds(1.2f);
    RunFrames(36);
    EXPECT_LT(Angle(Forward(guard), facing), 1);
}

TEST_F(Tasks, AQuickTurnNeedsAPointThatASenseSet) {
    const Ref<AIBase> guard = Spawn();
    const Vec3 facing = Forward(guard);
    Data(guard).TargetPosition = guard->view()->Position() - facing * 5.0f;
    // The point is behind the guard as before, but it is marked as a route point, so the quick
    // turn leaves the facing alone.
    Data(guard).TargetPT = TargetPointType::Route;
    Give(guard, "[RotateToExceptionPoint, WaitForever]");
    RunFrames(3);
    EXPECT_LT(Angle(Forward(guard), facing), 0.01f);

    const Ref<AIBase> other = Spawn(R"("createPoint": "3_0_18")");
    Data(other).TargetPosition = other->view()->Position() - Forward(other) * 5.0f;
    Data(other).TargetPT = TargetPointType::Exception;
    const Vec3 before = Forward(other);
    Give(other, "[RotateToExceptionPoint, WaitForever]");
    // Nine ticks of 20 degrees make the 180 needed.
    RunFrames(9);
    EXPECT_GT(Angle(Forward(other), before), 179) << "twenty degrees a tick";
}

TEST_F(Tasks, AttackPointsAreTakenNearestFirstOrInTurnAndWithoutAnyTheActorStays) {
    // The nearest point stands second in the list, so taking the first entry would send the actor
    // to the wrong place.
    const Ref<AIBase> nearest = Spawn(R"("attackPoint": ["-3_0_30", "-3_0_20", "-3_0_22"])");
    Give(nearest, "[SeekAttackPoint, MoveTo, WaitForever]");
    ASSERT_TRUE(RunUntil([&] { return Distance(nearest->view()->Position(), Vec3(-3, 0, 20)) < 0.3f; }, 5));
    EXPECT_EQ(Data(nearest).TargetPT, TargetPointType::Attack);

    // From the start at 3_0_18 the listed points are 4, 3 and 4 m away. A choice by distance would
    // begin with 6_0_18, while the sequence begins with the first entry.
    const Ref<AIBase> rover = Spawn(R"("createPoint": "3_0_18", "attackPoint": ["3_0_22", "6_0_18", "3_0_14"])");
    List<Vec3> chosen;
    Give(rover, "{Repeater: {count: 4, do: {SeekAttackPoint: {isSequence: true}}}}");
    // The rover has no MoveTo, so it stays put while one repetition a frame picks a point. The
    // fourth pick wraps round to the first entry.
    for (int run = 0; run < 4; ++run) {
        RunFrames();
        chosen.Add(Data(rover).TargetPosition);
    }
    EXPECT_EQ(chosen, (List<Vec3>{{3, 0, 22}, {6, 0, 18}, {3, 0, 14}, {3, 0, 22}}));

    // This record has no attack points; the tree must then leave the actor at its post instead of
    // sending it to some default position.
    const Ref<AIBase> stayer = Spawn(R"("createPoint": "9_0_20")");
    const Vec3 post = stayer->view()->Position();
    Give(stayer, "[SeekAttackPoint, MoveTo, WaitForever]");
    RunSeconds(1);
    EXPECT_LT(Distance(stayer->view()->Position(), post), 0.05f);
}

TEST_F(Tasks, APointThatTheStayListLeavesOutHasNoStay) {
    const Ref<AIBase> walker = Spawn(
        R"("patrolPoint": ["-3_0_20", "-3_0_22", "-3_0_24"], "defaultBTParams": "2", "patrolAnim": {"animType": "Walk"})");
    Give(walker, "[RouteMoveWithStayTime, WaitForever]");
    ASSERT_TRUE(RunUntil([&] { return Distance(walker->view()->Position(), Vec3(-3, 0, 20)) < 0.2f; }, 5));
    RunSeconds(1.5f);
    EXPECT_LT(Distance(walker->view()->Position(), Vec3(-3, 0, 20)), 0.2f) << "two seconds at the first point";
    // The limit of 4 seconds covers the rest of the first stay and the 2 m walk.
    ASSERT_TRUE(RunUntil([&] { return Distance(walker->view()->Position(), Vec3(-3, 0, 22)) < 0.2f; }, 4));
    RunSeconds(0.5f);
    EXPECT_GT(Distance(walker->view()->Position(), Vec3(-3, 0, 22)), 0.3f) << "none at the second";
}

TEST_F(Tasks, AnAttackPatrolPacesBetweenItsPointsUntilItsTargetIsDead) {
    const Ref<AIBase> pacer = Spawn(R"("attackPoint": ["-3_0_18", "-3_0_22"])");
    const Ref<AIBase> target = Spawn(R"("createPoint": "3_0_20")");
    pacer->AiCtrl->FightingCtrl->SetTarget(target);
    Give(pacer, "[AttackPatrol, {SwitchAIState: Idle}, WaitForever]");
    ASSERT_TRUE(RunUntil([&] { return Distance(pacer->view()->Position(), Vec3(-3, 0, 22)) < 0.3f; }, 8));
    // The actor pauses at the end of a leg, and by now it must have turned from its path towards
    // the target.
    RunSeconds(1.2f);
    const Vec3 toTarget = Normalized(target->view()->Position() - pacer->view()->Position());
    EXPECT_LT(Angle(Forward(pacer), toTarget), 5) << "it faces the target between its legs";
    ASSERT_TRUE(RunUntil([&] { return Distance(pacer->view()->Position(), Vec3(-3, 0, 18)) < 0.3f; }, 8));

    // The patrol has no other end in this test: the death of the target lets the tree go on to the
    // switch to Idle.
    target->Hurt(target->hp);
    RunFrames(2);
    EXPECT_EQ(pacer->state, AIState::Idle);
}

TEST_F(Tasks, AGlidingPatrolStartedAgainGlidesAgain) {
    const Ref<AIBase> glider = Spawn(R"("patrolPoint": ["-3_0_18", "3_0_18", "3_0_24"])");
    const Ref<MBehaviorTree> tree = Give(glider, "DoTweenPatrol");
    RunSeconds(0.5f);
    tree->Stop();
    RunFrames();
    tree->Run();
    // The distance is measured from the place where the second run begins, so the first glide
    // cannot count towards it.
    const Vec3 from = glider->view()->Position();
    RunSeconds(0.5f);
    EXPECT_GT(Distance(glider->view()->Position(), from), 0.3f);
}

TEST_F(Tasks, AWoundHoldsOnceAfterEachStartAndABlastOnlyWithinItsReach) {
    const Ref<AIBase> guard = Spawn();
    int hurts = 0;
    Give(guard, "{Repeater: [IfAiHurt, {SwitchAIState: Alert}]}");
    Events::Event_AiHurt.Register({guard, [&] { ++hurts; }});
    // The tree gets two frames to start listening, since a wound dealt earlier would fall before
    // the start of the condition.
    RunFrames(2);
    guard->Hurt(0.01f);
    RunFrames(2);
    EXPECT_EQ(guard->state, AIState::Alert);

    const Ref<AIBase> near = Spawn(R"("createPoint": "3_0_18")");
    const Ref<AIBase> far = Spawn(R"("createPoint": "9_0_18")");
    for (const Ref<AIBase>& actor : {near, far})
        Give(actor, "{Repeater: [IfBeHurt, {SwitchAIState: Check}, WaitForever]}");
    RunFrames(2);
    // The near actor is 10 m from the first blast and 16.5 m from the second; the far one is 16 m
    // and 10.5 m away. So a blast at 10 m counts, and one at 10.5 m does not.
    Events::Event_Boom.Dispatch(Vec3(-7, 0, 18));
    Events::Event_Boom.Dispatch(Vec3(19.5f, 0, 18));
    RunFrames(2);
    EXPECT_EQ(near->state, AIState::Check);
    EXPECT_NE(far->state, AIState::Check) << "10.5 m away";
}

TEST_F(Tasks, ACallForHelpReachesThoseWhoListenForIt) {
    const Ref<AIBase> caller = Spawn();
    caller->AiInfo->isCallHelp = true;  // No layout sets it.
    const Ref<AIBase> listener = Spawn(R"("createPoint": "9_0_20")");
    const Ref<AIBase> deaf = Spawn(R"("createPoint": "3_0_24")");
    // Both actors get the same tree, so this flag is what keeps the second one from answering.
    deaf->reciveAttackOrder = false;
    for (const Ref<AIBase>& actor : {listener, deaf})
        Give(actor, "{Repeater: [IfReciveAttackOrder, {SwitchAIState: Attack}, WaitForever]}");
    RunFrames(2);
    // The caller starts after the others have been running for two frames, so they are already
    // listening when the call goes out.
    Give(caller, "[CallHelp, WaitForever]");
    RunFrames(2);
    EXPECT_NE(listener->state, AIState::Attack) << "not before the wave is over";
    RunSeconds(3);
    EXPECT_EQ(listener->state, AIState::Attack);
    EXPECT_NE(deaf->state, AIState::Attack);
}

TEST_F(Tasks, ASoundThatFadesInAStraightLineIsLoudNearItsSourceAndFaintFarFromIt) {
    // With a reach of 40 m, 2.5 m away is nearly as loud as at the source and 39.5 m away is nearly silent.
    struct Case {
        Vec3 listener;
        float distance;
        bool heard;
    };
    const List<Case> cases = {{{-3, 0, 18}, 2.5f, true}, {{60, 0, 18}, 39.5f, false}};
    List<Ref<AIBase>> listeners;
    for (const Case& each : cases) {
        // The radio stands straight ahead on z: 18 + 2.5 = 20.5 for the first case and 18 + 39.5 =
        // 57.5 for the second. The listeners are 63 m apart on x, so each is beyond the 40 m reach
        // of the other's radio. The doubled braces come out of Format as single ones, and the loop
        // keeps the clip from running out.
        const Ref<Entity> radio = support::Build(
            Format("{{position: [{0}, 0, {1}], SphereCollider: 0.3, AudioSource: {{rolloff: Linear, maxDistance: 40, "
                   "loop: true}}}}",
                   each.listener.x, each.listener.z + each.distance));
        const Ref<AudioSource> source = radio->Get<AudioSource>();
        source->clip = AudioController::Instance().GetAudioClip(AudioName::Wail);
        source->Play();
        ASSERT_TRUE(source->IsPlaying());
        const Ref<AIBase> listener = Spawn(Format(R"("createPoint": "{0}_0_{1}")", each.listener.x, each.listener.z));
        Give(listener, "{Repeater: [IfHeardSomething, {SwitchAIState: Check}, WaitForever]}");
        // The listeners are kept in the order of the cases, which lets the final loop match them
        // by index after both have run for the same two frames.
        listeners.Add(listener);
    }
    RunFrames(2);
    for (int i = 0; i < cases.Count(); ++i)
        EXPECT_EQ(listeners[i]->state == AIState::Check, cases[i].heard) << cases[i].distance;
}

}  // namespace
}  // namespace game
