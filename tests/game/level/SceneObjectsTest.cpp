/*
 * Checks scene pieces that answer to events, missions and time: curves, doors, machines, view
 * blockers, cones, cut scenes and cameras. Most tests build a small scene from text, let frames or
 * seconds run, dispatch an event and read positions or visibility. No mission is entered, so
 * whatever asks for the current one gets 0.
 */
#include "game/battle/camera/CameraController.h"
#include "game/battle/camera/PlayerCameraCtrl.h"
#include "game/core/events/Events.h"
#include "game/level/scene/AnimatorObject.h"
#include "game/level/scene/BezierPath.h"
#include "game/level/scene/LevelObjects.h"
#include "support/Content.h"
#include "support/Frames.h"

namespace game {
namespace {

using support::Build;
using support::RunFrames;
using support::RunSeconds;

TEST(BezierPath, SamplesByAddingSinglePrecisionSteps) {
    const List<Vec3> anchors{{0, 0, 0}, {2, 4, 0}, {4, 0, 0}};
    // Samples run from 0 to 1 with both ends counted if reached. Ten single-precision steps of 0.1
    // add up to slightly more than 1, so the end is missed and 10 remain, while four steps of 0.25
    // hit it exactly and give 5.
    for (const auto& [step, count] : {std::pair{0.1f, 10}, {0.25f, 5}, {0.02f, 51}}) {
        EXPECT_EQ(BezierPath(anchors, step).GetBezierCurves().Count(), count) << step;
    }
    // Halfway, the anchors weigh 0.25, 0.5 and 0.25: x is 0.5 * 2 + 0.25 * 4 = 2, and y is 0.5 * 4
    // = 2.
    EXPECT_EQ(BezierPath(anchors, 1).BezierInterpolation(0.5f), Vec3(2, 2, 0));
}

TEST(SceneObjects, ADoorTurnsForItsOwnKeyAndARestartStopsIt) {
    const Ref<Entity> door = Build("NeedRotateObjByEvent: {eventStr: Unlock, indexStr: b, rotation: [0, 90, 0]}");
    const Event<std::string> unlock{"Unlock"};
    unlock.Dispatch("a");
    RunSeconds(0.5f);
    EXPECT_EQ(door->LocalEuler().y, 0);

    unlock.Dispatch("b");
    RunSeconds(0.5f);
    EXPECT_GT(door->LocalEuler().y, 30);
    Events::Event_GameRestart.Dispatch();
    // The restart comes in the middle of the turn. Running on for a second shows that the turn was
    // stopped and not only set back.
    RunSeconds(1);
    EXPECT_EQ(door->LocalEuler().y, 0);
}

TEST(SceneObjects, AnObjectIsShownOrHiddenByTheMissionsItLists) {
    // Outside a mission the current id is 0.
    struct Case {
        std::string missions;
        bool normalShow;
        bool shown;
    };
    // A listed mission reverses normalShow, and any other keeps it. In the third case the entry
    // has a leading space, so it does not match 0 and the object stays shown.
    const List<Case> cases = {
        {"101;0", true, false}, {"101;102", true, true}, {" 0;101", true, true}, {"0", false, true}, {"", false, false},
    };
    for (const Case& c : cases) {
        const Ref<Entity> object = Build(Format("LevelObjectHide: {{MissionID: '{0}', normalShow: {1}}}", c.missions,
                                                c.normalShow ? "true" : "false"));
        RunFrames();
        EXPECT_EQ(object->IsActiveSelf(), c.shown) << "'" << c.missions << "' " << c.normalShow;
    }
}

TEST(SceneObjects, AMachineTakesItsMissionsPlaceAndAMovingOneSlidesOnceTheFightStarts) {
    const auto machine = [](const std::string& state) {
        // The dictionary goes from mission id to state, and its only key is 0, the id outside a
        // mission. An empty state leaves the machine unlisted.
        return Build(
            Format("{{position: [5, 0, 0], MachineObject: {{dictionary: {0}, openPos: [1, 0, 0], "
                   "closePos: [2, 0, 0], offset: [0, 3, 0], sleepTime: 1, duration: 0.5}}}}",
                   state.empty() ? "{}" : "{0: " + state + "}"));
    };
    const Ref<Entity> open = machine("Open"), shut = machine("Close"), hidden = machine("Hidden");
    const Ref<Entity> unlisted = machine(""), moving = machine("Move");
    RunFrames();
    EXPECT_EQ(open->Position(), Vec3(1, 0, 0));
    EXPECT_EQ(shut->Position(), Vec3(2, 0, 0));
    EXPECT_FALSE(hidden->IsActiveSelf());
    EXPECT_EQ(moving->Position(), Vec3(5, 0, 0));

    Events::Event_Start_BT.Dispatch(nullptr);
    RunSeconds(0.9f);
    // The slide waits for sleepTime, so nothing has moved after 0.9 of its 1 second.
    EXPECT_EQ(moving->Position(), Vec3(5, 0, 0));
    RunSeconds(0.8f);
    // At 1.7 seconds the wait of 1 and the slide of 0.5 are both over. The end is closePos plus
    // offset: (2, 0, 0) + (0, 3, 0).
    EXPECT_EQ(moving->Position(), Vec3(2, 3, 0));
    EXPECT_EQ(unlisted->Position(), Vec3(5, 0, 0));
    Events::Event_GameRestart.Dispatch();
    // A restart returns the moving machine to closePos, not to the (5, 0, 0) where it was built.
    EXPECT_EQ(moving->Position(), Vec3(2, 0, 0));
    EXPECT_EQ(open->Position(), Vec3(1, 0, 0));
}

TEST(SceneObjects, OnlyAnUntaggedColliderBlocksTheViewAndNothingChangesBeforeThereIsAPlayer) {
    const Ref<Entity> object = Build("{VisibleOrInvisible: {tips: [Lamp]}, /Lamp: {BoxCollider: [1, 1, 1]}}");
    const auto view = object->Get<VisibleOrInvisible>();
    const Vec3 player{20, 0, 0};
    RunFrames();
    EXPECT_TRUE(view->CanSee(player));
    EXPECT_TRUE(object->Find("Lamp")->Get<BoxCollider>()->IsEnabled());

    const Ref<Entity> wall = Build("{position: [10, 2, 0], BoxCollider: [1, 10, 10]}");
    RunFrames();
    EXPECT_FALSE(view->CanSee(player));
    wall->tag = "Wall";
    // No frame runs after the tag changes, so CanSee has to read the tag anew at each call.
    EXPECT_TRUE(view->CanSee(player));
    wall->tag = "Untagged";
    EXPECT_FALSE(view->CanSee(player));
}

TEST(SceneObjects, AConeKeepsItsSizeUnderAScaledParent) {
    const Ref<Entity> parent = Build("scale: 2");
    Build("ConeCollider: {m_angle: 45, m_distance: 4}", parent);
    // This point is 38 degrees off the axis, so m_angle is measured from the axis to the side. It
    // is also more than 4 from the tip, so m_distance is measured along the axis.
    EXPECT_FALSE(Physics::OverlapSphere({3, 0, 3.8f}, 0.05f).IsEmpty());
    EXPECT_TRUE(Physics::OverlapSphere({3, 0, 1}, 0.05f).IsEmpty());
    // Under the parent's scale the cone would reach to 8 and cover this point; it must end at 4.
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 4.5f}, 0.05f).IsEmpty());
}

TEST(CutScenes, CompleteOnceAfterAPauseAndNeverLeaveTheBackgroundMuted) {
    support::AddContent({{"animation/a.yaml", "TimeLine/Short: {duration: 1, tracks: {}}"}});
    const Ref<Entity> scenery = Build("NodeEvent: {}");
    List<bool> mutes;
    Events::Event_BGMuteAudio.Register({scenery, [&](bool muted) { mutes.Add(muted); }});
    int completions = 0;
    const auto play = [&] {
        const auto scene =
            Build("{TimelineDirector: TimeLine/Short, AnimatorObject: Timeline_Boss6}")->Get<AnimatorObject>();
        scene->OnComplete({scenery, [&] { ++completions; }});
        RunFrames();
        scene->Play();
        return scene;
    };

    const Ref<AnimatorObject> watched = play();
    watched->Pause();
    RunSeconds(2);
    // Two seconds exceed the scene's length of 1, yet the pause holds it open and the scenery
    // stays hidden.
    EXPECT_FALSE(scenery->IsActive());
    watched->Resume();
    RunSeconds(2);
    EXPECT_TRUE(scenery->IsActive());
    EXPECT_FALSE(watched);

    play()->entity->Destroy();
    RunFrames();
    EXPECT_EQ(completions, 1);
    // Both scenes mute and unmute, though the second is destroyed while it plays. Only the watched
    // one counts as complete.
    EXPECT_EQ(mutes, (List<bool>{true, false, true, false}));
}

TEST(CameraRig, ReportsWhatHasBeenAimedAtForHalfASecondOnce) {
    const Ref<Entity> rig = Build(R"(
        PlayerCameraCtrl:
        /PlayerCamera: {Camera: {}, PlayerCamera: {}}
        /EnvironCamera: {Camera: {}, EnvironCamera: {}}
        /Bow: {layer: Player, position: [0, 0, 2], BoxCollider: 1})");
    const Ref<Entity> wall = Build("{position: [0, 0, 10], BoxCollider: 1, Obstacle: {}}");
    List<Ref<IHitObject>> reported;
    Events::OnRoleTargetChanged.Register({rig, [&](const Ref<IHitObject>& target, float) { reported.Add(target); }});

    RunSeconds(0.45f);
    // The aim has to rest on the wall for half a second, and 0.45 is still too short. Afterwards
    // the same target is not reported again.
    EXPECT_TRUE(reported.IsEmpty());
    RunSeconds(2);
    ASSERT_EQ(reported.Count(), 1);
    // The bow stands nearer on the same line, so the aim must pass through the Player layer to
    // reach the wall.
    EXPECT_EQ(reported[0]->gameObject(), wall);
}

TEST(CameraEffects, OnePlaysAtATimeAndATimedOneEndsByItself) {
    CameraController& controller = CameraController::Instance();
    controller.Init(New<AsyncLoadProcess>());
    const auto camera = Build("/Eye: {Camera: {}, GameCamera: {}}")->GetInChildren<GameCamera>();
    controller.Play("Nobody", PostProcessID::Bloom);
    controller.Play("Eye", PostProcessID::WaterWave);
    // Neither an unknown camera nor this effect on a known one starts anything.
    EXPECT_FALSE(controller.isPlaying() || camera->IsEnabled());

    controller.Play("Eye", PostProcessID::Bloom, {0.2f});
    controller.Play("Eye", PostProcessID::RadiaBlur);
    // The second request came while Bloom was playing and must not replace it.
    EXPECT_EQ(controller.currentEffect->name, PostProcessID::Bloom);
    EXPECT_TRUE(controller.currentEffect->material && camera->IsEnabled());
    RunSeconds(0.3f);
    EXPECT_FALSE(controller.isPlaying() || camera->IsEnabled());

    controller.Play("Eye", PostProcessID::RadiaBlur);
    camera->entity->Destroy();
    RunFrames();
    // The camera is gone while its effect still plays, and Stop must cope with that.
    controller.Stop();
    EXPECT_FALSE(controller.isPlaying());
}

}  // namespace
}  // namespace game
