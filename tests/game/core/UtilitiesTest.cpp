/*
 * Pins down the exact results of small helpers for lists, linked structures, moving entities,
 * camera work and profiling, edge cases included. Chance and time are under the tests' control: a
 * fixed random source, a set time scale or wall clock, and frames that advance through RunFrames
 * and RunSeconds. These settings are static, so they are made before the code whose result depends
 * on them.
 */
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/core/presentation/CameraShakeTools.h"
#include "game/core/presentation/DeveloperTools.h"
#include "game/core/structures/DisposeTools.h"
#include "game/core/structures/Nodes.h"
#include "game/core/structures/PredicateList.h"
#include "game/core/time/TimerMgr.h"
#include "game/core/util/Collections.h"
#include "game/core/util/Entities.h"
#include "support/Hooks.h"
#include "support/Store.h"

namespace game {
namespace {

using support::RunFrames;
using support::RunSeconds;
using Numbers = List<int>;

TEST(Collections, ADrawNeverGivesTheLastOfSeveral) {
    Random::SetSource([] { return 1.0; });
    // With the source at 1.0 the draw gives the last but one, here index 1 of three. With a
    // condition this holds among the matches 1, 3 and 5, so the answer is 3; with no match it is
    // the default value 0, while an empty list throws.
    EXPECT_EQ(Util::Random(Numbers{1, 2, 3}), 2);
    EXPECT_EQ(Util::Random(Numbers{7}), 7);
    EXPECT_EQ(Util::Random(Numbers{1, 2, 3, 5}, [](int n) { return n % 2 == 1; }), 3);
    EXPECT_EQ(Util::Random(Numbers{1}, [](int n) { return n > 1; }), 0);
    EXPECT_THROW(Util::Random(Numbers{}), Error);
}

TEST(Collections, NeighboursMovesAndDifferences) {
    Numbers list = {1, 2, 3, 4};
    EXPECT_EQ(Util::GetNext(list, 4, false), 4);
    EXPECT_EQ(Util::GetNext(list, 4, true), 1);
    // A value that is not in the list counts as standing at the front, so its next is the second
    // element.
    EXPECT_EQ(Util::GetNext(list, 9, true), 2);
    EXPECT_EQ(Util::GetPrevious(list, 1, false), 1);
    EXPECT_EQ(Util::GetPrevious(list, 1, true), 4);
    // A positive offset turns the list to the right, a negative one to the left. Both calls see 1,
    // 2, 3, 4, as the result is a new list.
    EXPECT_EQ(Tools::OffectArray(list, 1), (Numbers{4, 1, 2, 3}));
    EXPECT_EQ(Tools::OffectArray(list, -1), (Numbers{2, 3, 4, 1}));

    // Move takes a value and the index it should end at, so the 2 goes to index 3.
    Util::Move(list, 2, 3);
    EXPECT_EQ(list, (Numbers{1, 3, 4, 2}));
    Util::Move(list, 4, 0);
    list.Add(4);
    // Only the last 4 goes: 4, 1, 3, 2, 4 loses its end and keeps its front.
    Util::RemoveBack(list, 4);
    EXPECT_EQ(list, (Numbers{4, 1, 3, 2}));

    const auto changes = Tools::CompareList(Numbers{1, 2, 3}, Numbers{2, 3, 4});
    EXPECT_EQ(changes.added, Numbers{4});
    EXPECT_EQ(changes.kept, (Numbers{2, 3}));
    EXPECT_EQ(changes.removed, Numbers{1});
}

TEST(Structures, ConditionsStopAtTheFirstAnswerThatSettlesThem) {
    PredicateList conditions;
    EXPECT_TRUE(conditions.IsReachAnd());
    EXPECT_FALSE(conditions.IsReachOr());
    int asked = 0;
    conditions.Add("first", [] { return false; });
    conditions.Add("second", [&] { return ++asked > 0; });
    EXPECT_FALSE(conditions.IsReachAnd());
    EXPECT_EQ(asked, 0);
    // Replacing takes the old entry out and puts the new one at the end. The second condition is
    // now asked first, which is why asked rises to 1 although the answer stays false.
    conditions.Replace("first", [] { return false; });
    EXPECT_FALSE(conditions.IsReachAnd());
    EXPECT_EQ(asked, 1);
}

TEST(Structures, NodesLinkOnceAndOneWay) {
    const auto from = New<Net<int>>("from");
    const auto to = New<Net<int>>("to");
    from->AddNextNode(to);
    from->AddNextNode(to);
    EXPECT_EQ(from->nextNodes.Count(), 1);
    EXPECT_TRUE(to->previousNodes.IsEmpty());

    const auto tree = New<Tree>();
    tree->Add("leaf", New<Tree>());
    EXPECT_EQ((*tree)["leaf"]->Parent(), tree);
    EXPECT_THROW(tree->Add("leaf", New<Tree>()), Error);
}

TEST(Structures, DisposingEndsTimersTweensAndRoutines) {
    support::RelayFrameHooks();
    support::OpenStore();
    TimerMgr::Instance().Init(New<AsyncLoadProcess>());
    const Ref<Entity> box = Entity::Create("Box");
    const Ref<Timer> timer = New<Timer>(1);
    timer->OnComplete += [] { ADD_FAILURE(); };
    timer->Start();
    // Holds three kinds of running work, each due after one second. The two seconds run after
    // Dispose would let any survivor fire its failure or move the box.
    DisposeTools pending;
    pending.AddItem(timer);
    pending.AddItem(box->TweenPosition({9, 0, 0}, 1));
    pending.AddItem(Delay::Seconds(1, [] { ADD_FAILURE(); }));
    pending.Dispose();
    RunSeconds(2);
    EXPECT_EQ(box->Position(), Vec3(0));
}

TEST(Entities, AFlightTooFastForItsGoalStillArrivesAndWaitsOutAPause) {
    const Ref<Entity> bird = Entity::Create("Bird");
    const Ref<Entity> perch = Entity::Create("Perch");
    perch->SetPosition({0, 0, 15});
    int arrivals = 0;
    Time::SetScale(0);
    RunFrames();
    // The target is the perch plus the offset kUp, hence the height of 1 on arrival. At scale 0
    // the bird stays put; once time runs again it must stop at the goal, not fly past it, and
    // report arrival once though frames go on.
    Util::DoTarget(bird, perch, 300, true, [&] { ++arrivals; }, kUp);
    RunFrames(5);
    EXPECT_EQ(bird->Position(), Vec3(0));

    Time::SetScale(1);
    RunFrames(5);
    EXPECT_EQ(bird->Position(), Vec3(0, 1, 15));
    EXPECT_EQ(arrivals, 1);
}

TEST(Presentation, TheSwayRunsOnceAFrameChangesSidesAndStaysWhereItStops) {
    support::RelayFrameHooks();
    Random::SetSource([] { return 0.5; });
    const Ref<Entity> role = Entity::Create("Role");
    // Turns the Euler angle into a signed one, so that a small tilt below zero does not read as
    // nearly 360.
    const auto pitch = [&] { return DeltaAngle(0, role->LocalEuler().x); };
    const Ref<CameraShakeTools> shake = CameraShakeTools::GetCameraShake(role);
    shake->PlayShake(2, 1);
    // A second call while the sway runs must not add a second one: one frame moves the pitch by 2
    // degrees a second, not by 4.
    shake->PlayShake(2, 1);
    RunFrames();
    EXPECT_NEAR(pitch(), -2 * support::kFrameSeconds, 1e-3);

    RunSeconds(0.5f);
    const float turningPoint = pitch();
    RunFrames(5);
    EXPECT_GT(pitch(), turningPoint);

    shake->StopPlayShake();
    const float reached = pitch();
    RunSeconds(1);
    EXPECT_EQ(pitch(), reached);
}

TEST(Presentation, TheCornersOfAView) {
    Screen::SetSize(100, 100);
    const Ref<Camera> camera = Entity::Create("Camera")->AddComponent<Camera>();
    camera->fieldOfView = 90;
    // With a 90 degree view the half height at distance 1 is tan(45°) = 1, and the square screen
    // makes the half width the same.
    const auto corners = Tools::GetCorners(camera, 1);
    EXPECT_TRUE(Approximately(corners[0], Vec3(-1, 1, 1)));
    EXPECT_TRUE(Approximately(corners[3], Vec3(1, -1, 1)));
}

TEST(Presentation, OneProfilerRecordingAtATimeWritesOneFile) {
    ProfilerUtils::BeginRecord();
    RunSeconds(2);
    // Falls into the running recording and starts no other. The clock is set only after this, so
    // the file's name shows that its time stamp is taken when the recording is saved.
    ProfilerUtils::BeginRecord();
    WallClock::Set(DateTime(2025, 1, 1));
    RunSeconds(20);
    EXPECT_FALSE(Scene::Find("Profiler(Clone)"));
    EXPECT_NEAR(Split(Files::Read(Paths::Data("profiler_20250101120000.log")), '\n').Count(), 150, 10);
}

}  // namespace
}  // namespace game
