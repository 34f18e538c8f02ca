#include <array>
#include <memory>

#include <gmock/gmock.h>

#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "support/Content.h"
#include "support/Frames.h"

namespace engine {
namespace {

using namespace support;
using testing::ElementsAre;
using testing::HasSubstr;

List<std::string> heard;

class StateWitness : public StateBehaviour {
public:
    std::string thenPlay;

    void Describe(Fields& fields) override { FIELDS(thenPlay); }
    void OnStateEnter(const Ref<Animator>& animator, const AnimatorState& state) override {
        heard.Add("enter " + state.name);
        if (!thenPlay.empty()) animator->Play(thenPlay);
    }
    void OnStateExit(const Ref<Animator>&, const AnimatorState& state) override { heard.Add("exit " + state.name); }
};
REGISTER_CLASS(StateWitness);

class StepWitness : public Component {
public:
    void Step(const std::string& foot) { heard.Add(foot); }
    void DescribeMethods(Methods& methods) override { METHOD(Step); }
};
REGISTER_CLASS(StepWitness);

/// What posing a track's moment alone at full weight turns a bone at `rest` to, by the library's own conversion and
/// product.
Quat PosedAlone(const ClipTrack& track, float time, Quat rest = Quat()) {
    const Quat turn = FromEuler(Vec3(track.Sample(time)));
    Vec4 laid(turn.x, turn.y, turn.z, turn.w);
    if (laid.w < 0) laid = -laid;
    const Vec4 blend = LaidAlone(NoChange(ClipChannel::Rotation), laid, 1);
    return glm::normalize(rest * Quat(blend.w, blend.x, blend.y, blend.z));
}

class Animation : public testing::Test {
protected:
    void SetUp() override {
        heard.Clear();
        AddContent({{"animation/test.yaml", R"(
            testReach: {pose: {ArmL: [40, 20, 0], ArmL.position: [1, 0, 0]}}
            Test/Still: {length: 1, loop: true}
            Test/Lift: {ease: Linear, keys: {0: ~, 1: {Hips.position: 2}}, events: {1: {Step: top}}}
            Test/Crouch: {length: 2, base: {Hips.position: -1}}
            Test/Walk:
              length: 1
              loop: true
              keys: {0: testReach, 0.5: mirror testReach}
              events: {0: {Step: left}, 0.5: {Step: right}}
            Test/Sink: {from: Test/Lift, length: 4, reverse: true, amount: 2, hold: {Arm*: [0, 0, 30]}}
            Test/Wave:
              length: 1
              loop: true
              keys: {0: {ArmL: [10, 0, 0]}, 0.4: {ArmL: [30, 5, 0], ease: OutQuad}, 0.7: {ArmL: 0, ease: Step}}
              curves:
                Hips.position: {0: 0, 0.3: 1, 0.9: {value: 0.5, ease: OutBack}}
                ArmR: {0: [0, 0, 0], 0.5: [0, 40, -10]}
                ArmR.position: {0: 0, 0.5: [0, 1, 0]}
                ArmR.scale: {0: 1}
            Test/Parent:
              states: {Base.Idle: Test/Still, Base.Move.Walk: Test/Still}
            Test/Figure:
              extends: Test/Parent
              layers: {Upper: 0}
              states:
                Base.Move.Walk: {clip: Test/Walk, to: {Base.Idle: {when: [tired, speed < 1], exit: 2, fade: 0}}}
                Base.Draw.0: {clip: Test/Lift, length: 0.5, next: Base.Idle, StateWitness: ~}
                Base.Lift: Test/Lift
                Base.Sink: Test/Sink
                Base.Crouch: {clip: Test/Crouch, StateWitness: ~}
                Base.Detour: {StateWitness: {thenPlay: Crouch}}
                Upper.Crouch: Test/Crouch
              any: {Base.Draw.0: draw, Base.Lift: mode == 2}
            Test/Crowd:
              states: {Base.Walk: Test/Walk, Base.Lift: Test/Lift}
            Test/Drift:
              length: 1
              loop: true
              curves:
                Hips.position: {0: 0, 0.5: [0, 1, 0]}
                ArmL.position: {0: 0, 0.5: [1, 0, 0]}
                ArmR.position: {0: [0, 1, 0], 0.6: 0}
                ArmR.scale: {0: 1, 0.5: 2}
                ArmR: {0: [0, 0, 0], 0.5: [0, 40, -10]}
            Test/Shifts:
              states: {Base.Walk: Test/Walk, Base.Wave: Test/Wave, Base.Drift: Test/Drift}
        )"}});
        figure = Build(R"(
            Animator: Test/Figure
            StepWitness:
            /Hips: {position: [0, 5, 0], /ArmL: {}, /ArmR: {}}
        )");
        animator = figure->Get<Animator>();
    }

    static float Height(const Ref<Entity>& of) { return of->Find("Hips")->LocalPosition().y - 5; }
    float HeightAfter(float seconds) {
        animator->Advance(seconds);
        return Height(figure);
    }
    float DegreesOff(std::string_view bone, Vec3 euler) {
        return Angle(figure->FindDescendant(bone)->LocalRotation(), FromEuler(euler));
    }

    Ref<Entity> figure;
    Ref<Animator> animator;
};

TEST_F(Animation, PlaysFromATimeAtItsSpeedAndHoldsTheEnd) {
    animator->Play("Base.Lift", 0, 0.25f);
    EXPECT_FLOAT_EQ(HeightAfter(0), 0.5f);
    animator->speed = 2;
    animator->Play("Lift");
    EXPECT_FLOAT_EQ(HeightAfter(0.25f), 1.5f);
    EXPECT_FLOAT_EQ(HeightAfter(1), 2);
    EXPECT_FLOAT_EQ(animator->NormalizedTime(), 2.75f);
    EXPECT_THAT(heard, ElementsAre("top"));

    EXPECT_FALSE(animator->Play("Base.Absent"));
    EXPECT_TRUE(animator->IsInState("Lift"));
    EXPECT_EQ(animator->LengthOf("Base.Draw.0"), 0.5f);
    EXPECT_EQ(animator->LengthOf("Sink"), 4);
    animator->Play("Idle");
    EXPECT_EQ(HeightAfter(0), 0);
}

TEST_F(Animation, DerivesPosesAndClipsFromOthers) {
    animator->Play("Walk");
    animator->Advance(1.5f);
    EXPECT_EQ(DegreesOff("ArmR", {40, -20, 0}), 0);
    EXPECT_EQ(DegreesOff("ArmL", {0, 0, 0}), 0);
    EXPECT_EQ(figure->FindDescendant("ArmR")->LocalPosition(), Vec3(-1, 0, 0));
    animator->Advance(0.25f);
    EXPECT_EQ(DegreesOff("ArmL", {20, 10, 0}), 0);

    animator->Play("Sink");
    EXPECT_FLOAT_EQ(HeightAfter(1), 3);
    EXPECT_EQ(DegreesOff("ArmR", {0, 0, -30}), 0);
}

TEST_F(Animation, ABoneThatStopsMovingRestsUntilMovedAgainFromScratch) {
    animator->Play("Walk");
    animator->Advance(0.25f);
    animator->Play("Lift");
    for (int frame = 0; frame < 2; ++frame) {
        animator->Advance(0.1f);
        EXPECT_NEAR(DegreesOff("ArmL", {0, 0, 0}), 0, 1e-3f);
        EXPECT_EQ(figure->FindDescendant("ArmL")->LocalPosition(), Vec3(0));
    }
    animator->Play("Walk");
    animator->Advance(0);
    EXPECT_NEAR(DegreesOff("ArmL", {40, 20, 0}), 0, 1e-3f);
    EXPECT_EQ(figure->FindDescendant("ArmL")->LocalPosition(), Vec3(1, 0, 0));
}

TEST_F(Animation, PosesAgainABoneThatCodeMovedBetweenFrames) {
    animator->Play("Sink");
    animator->Advance(0.5f);
    const Ref<Entity> arm = figure->FindDescendant("ArmR");
    const Quat held = arm->LocalRotation();
    const Quat heldInTheWorld = arm->Rotation();
    ASSERT_EQ(held.x, 0);
    // Each arm has a rotation and a position bound: a change of either channel must reach its own binding.
    const Ref<Entity> otherArm = figure->FindDescendant("ArmL");
    const Quat otherHeld = otherArm->LocalRotation();
    for (int frame = 0; frame < 2; ++frame) {
        arm->SetLocalEuler({0, 90, 0});
        otherArm->SetLocalPosition({3, 0, 0});
        EXPECT_GT(Angle(arm->Rotation(), heldInTheWorld), 45);
        animator->Advance(0.1f);
        EXPECT_EQ(arm->LocalRotation(), held);
        EXPECT_EQ(arm->Rotation(), heldInTheWorld) << "the world pose follows";
        EXPECT_EQ(otherArm->LocalPosition(), Vec3(0));
        EXPECT_EQ(otherArm->LocalRotation(), otherHeld);
    }

    Quat otherZero = held;
    otherZero.x = -otherZero.x;
    arm->SetLocalRotation(otherZero);
    animator->Advance(0.1f);
    EXPECT_EQ(std::signbit(arm->LocalRotation().x), std::signbit(held.x));
}

// An animator whose rig is destroyed makes a new one at its next pose, in the frame's round as in a call by code.
TEST_F(Animation, MakesANewRigOnceItsRigIsDestroyed) {
    animator->Play("Lift");
    RunFrames();
    for (const bool byTheRound : {true, false}) {
        const Ref<AnimationRig> gone = figure->Get<AnimationRig>();
        ASSERT_TRUE(gone);
        gone->DestroyNow();
        const float before = Height(figure);
        if (byTheRound) {
            RunFrames(3);
        } else {
            animator->Advance(0.1f);
        }
        const Ref<AnimationRig> made = figure->Get<AnimationRig>();
        ASSERT_TRUE(made);
        EXPECT_NE(made.Get(), gone.Get());
        EXPECT_GT(Height(figure), before);
    }
}

// A destroyed bone keeps the pose that it had, however its clip goes on, and the rest of the figure is posed as a twin
// that kept the bone is.
TEST_F(Animation, LeavesADestroyedBoneAsItWas) {
    const Ref<Entity> twin = Build(R"(
        Animator: Test/Figure
        StepWitness:
        /Hips: {position: [0, 5, 0], /ArmL: {}, /ArmR: {}}
    )");
    for (const Ref<Entity>& each : {figure, twin}) {
        each->Get<Animator>()->Play("Walk");
        each->Get<Animator>()->Advance(0.1f);
    }
    const Ref<Entity> arm = figure->FindDescendant("ArmL");
    arm->DestroyNow();
    // It keeps its world pose as it leaves the figure.
    const Vec3 position = arm->LocalPosition();
    const Quat rotation = arm->LocalRotation();
    for (const float seconds : {0.2f, 0.0f, 0.25f}) {
        for (const Ref<Entity>& each : {figure, twin}) each->Get<Animator>()->Advance(seconds);
        EXPECT_EQ(arm->LocalPosition(), position);
        EXPECT_EQ(arm->LocalRotation(), rotation);
        EXPECT_EQ(figure->FindDescendant("ArmR")->LocalRotation(), twin->FindDescendant("ArmR")->LocalRotation());
        EXPECT_NE(twin->FindDescendant("ArmL")->LocalRotation(), rotation);
    }
}

// A figure whose bones nothing reads between frames stands, once read, as a twin whose every bone is read each frame:
// after a pause, after code turns a bone, in a copy, once a bone or the rig is destroyed.
// With two layers the rig blends; with one it poses a clip alone, and may hold the moment back.
class UnreadTwin : public Animation, public testing::WithParamInterface<const char*> {};

TEST_P(UnreadTwin, StandsWhenReadAsIfEveryBoneHadBeenReadEachFrame) {
    const auto make = [] {
        return Build(fmt::format(R"(
            Animator: {}
            StepWitness:
            /Hips: {{position: [0, 5, 0], /ArmL: {{}}, /ArmR: {{rotation: [0, 10, 0]}}}}
        )",
                                 GetParam()));
    };
    const Ref<Entity> unread = make();
    const Ref<Entity> read = make();
    const auto poseOf = [](const Ref<Entity>& figure) {
        List<Quat> pose;
        for (const char* name : {"Hips", "ArmL", "ArmR"}) {
            const Ref<Entity> node = figure->FindDescendant(name);
            if (!node) continue;
            pose.Add(node->Rotation());
            pose.Add(node->LocalRotation());
            pose.Add(Quat(0, node->Position()));
        }
        return pose;
    };
    const auto samePose = [&](const Ref<Entity>& a, const Ref<Entity>& b) {
        const List<Quat> one = poseOf(a);
        const List<Quat> other = poseOf(b);
        return one.Count() == other.Count() && std::memcmp(one.data(), other.data(), one.size() * sizeof(Quat)) == 0;
    };
    const auto play = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            for (const Ref<Entity>& figure : {unread, read}) figure->Get<Animator>()->Advance(0.07f);
            poseOf(read);
        }
    };
    for (const Ref<Entity>& figure : {unread, read}) figure->Get<Animator>()->Play("Walk");
    play(5);
    EXPECT_TRUE(samePose(unread, read)) << "after a pause";

    play(3);
    for (const Ref<Entity>& figure : {unread, read}) figure->FindDescendant("ArmR")->Rotate({0, 0, 25});
    EXPECT_TRUE(samePose(unread, read)) << "turned by code";
    play(2);
    EXPECT_TRUE(samePose(unread, read)) << "posed again after code turned a bone";

    for (const Ref<Entity>& figure : {unread, read}) figure->Get<Animator>()->CrossFade("Lift", 0.5f);
    play(2);
    EXPECT_TRUE(samePose(unread, read)) << "while fading into another state";
    play(8);
    EXPECT_TRUE(samePose(unread, read)) << "after the fade";
    for (const Ref<Entity>& figure : {unread, read}) figure->Get<Animator>()->Play("Walk");
    play(4);
    EXPECT_TRUE(samePose(unread, read)) << "after a cut to another state";

    play(3);
    const Ref<Entity> copy = Instantiate(unread);
    EXPECT_TRUE(samePose(copy, read)) << "a copy";
    play(3);
    const Ref<Entity> planned = Instantiate(unread);
    EXPECT_TRUE(samePose(planned, read)) << "a copy by the plan of the first";

    play(3);
    for (const Ref<Entity>& figure : {unread, read}) figure->FindDescendant("ArmL")->DestroyNow();
    play(2);
    EXPECT_TRUE(samePose(unread, read)) << "with a bone destroyed";

    play(3);
    for (const Ref<Entity>& figure : {unread, read}) figure->Get<AnimationRig>()->DestroyNow();
    EXPECT_TRUE(samePose(unread, read)) << "with the rig destroyed";
}

INSTANTIATE_TEST_SUITE_P(Animation, UnreadTwin, testing::Values("Test/Figure", "Test/Crowd"));

/// Counts what a node's watcher hears of its offsets, and where the node stood each time.
class OffsetWitness : public PoseWatcher {
public:
    explicit OffsetWitness(Ref<Entity> node) : node_(std::move(node)) { node_->AddWatcher(*this); }
    ~OffsetWitness() override { node_->RemoveWatcher(*this); }
    void OnPoseChanged() override {}
    void OnOffsetChanged() override { heard.Add(node_->LocalPosition()); }

    List<Vec3> heard;

private:
    Ref<Entity> node_;
};

// A figure that nothing reads keeps its moment back, but a watcher of a bone that the clip shifts hears of each shift
// as it happens, at the place that the bone takes, as beside a twin that is read after every frame; both watchers
// are asked before anything reads either figure.
TEST_F(Animation, TellsTheWatchersOfABoneThatNothingReadsOfEachShiftAtOnce) {
    const auto make = [] {
        return Build(R"(
            Animator: Test/Crowd
            StepWitness:
            /Hips: {position: [0, 5, 0], /ArmL: {}, /ArmR: {}}
        )");
    };
    const Ref<Entity> unread = make();
    const Ref<Entity> read = make();
    const OffsetWitness unreadArm(unread->FindDescendant("ArmL"));
    const OffsetWitness readArm(read->FindDescendant("ArmL"));
    for (const Ref<Entity>& figure : {unread, read}) figure->Get<Animator>()->Play("Walk");
    for (int frame = 0; frame < 12; ++frame) {
        for (const Ref<Entity>& figure : {unread, read}) figure->Get<Animator>()->Advance(0.07f);
        ASSERT_EQ(unreadArm.heard, readArm.heard) << "frame " << frame;
        for (const char* name : {"Hips", "ArmL", "ArmR"}) read->FindDescendant(name)->Position();
    }
    EXPECT_GE(unreadArm.heard.Count(), 10);
    // The rig goes while it holds a moment back, which the bones still take.
    for (const Ref<Entity>& figure : {unread, read}) figure->Get<AnimationRig>()->DestroyNow();
    for (const char* name : {"Hips", "ArmL", "ArmR"}) {
        const Ref<Entity> one = unread->FindDescendant(name);
        const Ref<Entity> other = read->FindDescendant(name);
        EXPECT_EQ(one->LocalToWorld(), other->LocalToWorld()) << name;
    }
}

// The same for clips that shift one bone, two, and more than a rig keeps at hand from one hold to the next, through a
// shift by code between two frames and a change of state.
TEST_F(Animation, TellsTheWatchersOfEveryShiftOfAClipHeldFrameAfterFrame) {
    for (const char* state : {"Walk", "Wave", "Drift"}) {
        const auto make = [] {
            return Build(R"(
                Animator: Test/Shifts
                StepWitness:
                /Hips: {position: [0, 5, 0], /ArmL: {}, /ArmR: {}}
            )");
        };
        const Ref<Entity> unread = make();
        const Ref<Entity> read = make();
        const std::array<const char*, 3> bones = {"Hips", "ArmL", "ArmR"};
        std::vector<std::unique_ptr<OffsetWitness>> witnesses;
        for (const Ref<Entity>& figure : {unread, read}) {
            for (const char* name : bones)
                witnesses.push_back(std::make_unique<OffsetWitness>(figure->FindDescendant(name)));
        }
        const auto play = [&](int frames, const char* when) {
            for (int frame = 0; frame < frames; ++frame) {
                for (const Ref<Entity>& figure : {unread, read}) figure->Get<Animator>()->Advance(0.07f);
                for (size_t bone = 0; bone < bones.size(); ++bone) {
                    ASSERT_EQ(witnesses[bone]->heard, witnesses[bone + bones.size()]->heard)
                        << state << ", " << bones[bone] << ", " << when << ", frame " << frame;
                }
                for (const char* name : bones) read->FindDescendant(name)->Position();
            }
        };
        for (const Ref<Entity>& figure : {unread, read}) figure->Get<Animator>()->Play(state);
        play(8, "held");
        for (const Ref<Entity>& figure : {unread, read}) figure->FindDescendant("ArmR")->SetLocalPosition({0, 0, 3});
        play(4, "after a shift by code");
        for (const Ref<Entity>& figure : {unread, read}) figure->Get<Animator>()->Play("Walk");
        play(4, "after a cut");
        for (const char* name : bones) {
            EXPECT_EQ(unread->FindDescendant(name)->LocalToWorld(), read->FindDescendant(name)->LocalToWorld())
                << state << ", " << name;
        }
        size_t heard = 0;
        for (size_t bone = 0; bone < bones.size(); ++bone) heard += witnesses[bone]->heard.size();
        EXPECT_GE(heard, 8u) << state;
    }
}

TEST_F(Animation, PosesAgainABoneThatAnotherRigMoved) {
    // Both rigs find the arm at rest.
    animator->Advance(0);
    const Ref<AnimationRig> inner = figure->Find("Hips")->AddComponent<AnimationRig>();
    const Ref<AnimationClip> walk = Assets::Load<AnimationClip>("Test/Walk");
    ASSERT_TRUE(walk);
    inner->Sample(*walk, 0);
    animator->Play("Sink");
    animator->Advance(0.5f);
    const Ref<Entity> arm = figure->FindDescendant("ArmL");
    const Quat held = arm->LocalRotation();
    for (int frame = 0; frame < 2; ++frame) {
        inner->Sample(*walk, 0);
        EXPECT_NEAR(DegreesOff("ArmL", {40, 20, 0}), 0, 1e-3f);
        EXPECT_EQ(arm->LocalPosition(), Vec3(1, 0, 0));
        animator->Advance(0.1f);
        EXPECT_EQ(arm->LocalRotation(), held);
        EXPECT_EQ(arm->LocalPosition(), Vec3(0));
    }
}

TEST_F(Animation, FadesOverAFractionOfTheNewStateAndMixesLayers) {
    animator->Play("Lift", 0, 1);
    animator->Advance(0);
    animator->CrossFade("Base.Crouch", 0.5f);
    EXPECT_FLOAT_EQ(HeightAfter(0.25f), 2 * 0.75f - 0.25f);
    EXPECT_FLOAT_EQ(HeightAfter(0.75f), -1);
    EXPECT_FALSE(animator->IsFading());

    animator->Play("Lift", 0, 1);
    animator->SetLayerWeight(animator->LayerIndex("Upper"), 0.5f);
    EXPECT_FLOAT_EQ(HeightAfter(0), 0.5f);
}

// A last layer laid and posed at once must pose exactly as blending it and then posing would, whether or not other
// layers came first, frame after frame.
TEST_F(Animation, PosesALastLayerAsBlendingAndPosingWould) {
    const Ref<AnimationClip> walk = Assets::Load<AnimationClip>("Test/Walk");
    const Ref<AnimationClip> lift = Assets::Load<AnimationClip>("Test/Lift");
    const Ref<AnimationClip> sink = Assets::Load<AnimationClip>("Test/Sink");
    // Its tracks are keyed at different times, with eases and a step.
    const Ref<AnimationClip> wave = Assets::Load<AnimationClip>("Test/Wave");
    ASSERT_TRUE(walk && lift && sink && wave);
    const auto makeRig = [] {
        return Build("/Hips: {position: [0, 5, 0], /ArmL: {}, /ArmR: {rotation: [0, 10, 0]}}")
            ->AddComponent<AnimationRig>();
    };
    const Ref<AnimationRig> laid = makeRig();
    const Ref<AnimationRig> blended = makeRig();
    const auto poseOf = [](const Ref<AnimationRig>& rig) {
        List<Vec4> pose;
        for (const char* name : {"Hips", "ArmL", "ArmR"}) {
            const Ref<Entity> node = rig->entity->FindDescendant(name);
            pose.Add({node->LocalPosition(), 0});
            const Quat rotation = node->LocalRotation();
            pose.Add({rotation.x, rotation.y, rotation.z, rotation.w});
        }
        return pose;
    };
    const auto samePose = [&] {
        return std::memcmp(poseOf(laid).data(), poseOf(blended).data(), 6 * sizeof(Vec4)) == 0;
    };

    for (const float time : {0.1f, 0.3f, 0.3f, 0.7f, 0.95f}) {
        // One clip alone, with a fade's silent partner, as most figures play.
        const std::pair<Ref<AnimationClip>, float> alone[] = {{walk, 1}, {sink, 0.8f}, {lift, 1}, {walk, 0.7f},
                                                              {wave, 1}, {sink, 1},    {sink, 1}, {wave, 0.6f}};
        for (const auto& [clip, weight] : alone) {
            laid->ApplyLayer({{clip.Get(), time, weight}, {sink.Get(), time, 0}});
            blended->BlendLayer({{clip.Get(), time, weight}, {sink.Get(), time, 0}});
            blended->Apply();
            EXPECT_TRUE(samePose()) << clip->path << " alone at " << time;
            // Code turns a held bone between two poses of the same clip.
            if (clip != sink) continue;
            for (const Ref<AnimationRig>& rig : {laid, blended})
                rig->entity->Find("Hips/ArmR")->SetLocalEuler({0, 90, 0});
        }

        laid->ApplyLayer({{walk.Get(), time, 0.6f}, {sink.Get(), time, 0.4f}});
        blended->BlendLayer({{walk.Get(), time, 0.6f}, {sink.Get(), time, 0.4f}});
        blended->Apply();
        EXPECT_TRUE(samePose()) << "one layer at " << time;

        for (const Ref<AnimationRig>& rig : {laid, blended}) rig->BlendLayer({{lift.Get(), time, 0.5f}});
        laid->ApplyLayer({{walk.Get(), time, 0.5f}});
        blended->BlendLayer({{walk.Get(), time, 0.5f}});
        blended->Apply();
        EXPECT_TRUE(samePose()) << "two layers at " << time;
    }
    // The bones of a layer that leaves return to rest.
    laid->ApplyLayer({{lift.Get(), 0.5f}});
    EXPECT_NEAR(Angle(laid->entity->FindDescendant("ArmR")->LocalRotation(), FromEuler({0, 10, 0})), 0, 1e-3f);
}

// Posing finds the bindings that it must look at among many, past the first 64 too.
TEST(AnimationRig, ReturnsEveryBoneOfALargeRigToRest) {
    constexpr int kBones = 70;
    std::string curves;
    std::string bones;
    for (int bone = 0; bone < kBones; ++bone) {
        curves += fmt::format("    B{}: {{0: 0, 1: [{}, 0, 0]}}\n", bone, bone + 1);
        bones += fmt::format("{}/B{}: {{rotation: [0, {}, 0]}}", bone ? ", " : "", bone, bone);
    }
    AddContent({{"animation/test.yaml",
                 "Test/All:\n  length: 1\n  curves:\n" + curves + "Test/First: {length: 1, curves: {B0: {0: 5}}}\n"}});
    const Ref<AnimationClip> all = Assets::Load<AnimationClip>("Test/All");
    const Ref<AnimationClip> first = Assets::Load<AnimationClip>("Test/First");
    ASSERT_TRUE(all && first);
    const Ref<AnimationRig> laid = Build("{" + bones + "}")->AddComponent<AnimationRig>();
    const Ref<AnimationRig> blended = Build("{" + bones + "}")->AddComponent<AnimationRig>();
    const auto rotationOf = [](const Ref<AnimationRig>& rig, int bone) {
        return rig->entity->Find(fmt::format("B{}", bone))->LocalRotation();
    };

    for (const float time : {0.5f, 1.0f}) {
        laid->Sample(*all, time);
        blended->BlendLayer({{all.Get(), time}});
        blended->Apply();
        for (const int bone : {0, 63, 64, kBones - 1}) {
            EXPECT_EQ(rotationOf(laid, bone), rotationOf(blended, bone)) << bone;
            EXPECT_NEAR(Angle(rotationOf(laid, bone), FromEuler({time * (bone + 1), bone, 0})), 0, 1e-3f) << bone;
        }
    }
    laid->Sample(*first, 0);
    for (const int bone : {1, 63, 64, kBones - 1}) {
        EXPECT_NEAR(Angle(rotationOf(laid, bone), FromEuler({0, bone, 0})), 0, 1e-3f) << bone << " rests";
    }
    EXPECT_NEAR(Angle(rotationOf(laid, 0), FromEuler({5, 0, 0})), 0, 1e-3f);
}

// Figures of a crowd that play one clip at one moment lay what the first of them worked out, and a figure that shows
// the same moment again writes only what something else moved since.
TEST(AnimationRig, PosesFiguresAtOneMomentAsEachAlone) {
    AddContent({{"animation/test.yaml", R"(
        Test/Stride:
          length: 1
          loop: true
          curves:
            Hips.position: {0: 0, 0.5: [0, 1, 0]}
            ArmL: {0: [10, 0, 0], 0.4: [50, 0, 0], 0.8: [-20, 0, 0]}
            ArmR: {0: [0, -30, 5], 0.6: [0, 40, -10]}
            Tail: {0: [0, 0, 20], 0.3: [0, 0, -20]}
            Hips.scale: {0: 1}
    )"}});
    const Ref<AnimationClip> stride = Assets::Load<AnimationClip>("Test/Stride");
    ASSERT_TRUE(stride);
    const auto makeRig = [](bool withTail) {
        return Build(std::string("/Hips: {/ArmL: {}, /ArmR: {rotation: [0, 10, 0]}") +
                     (withTail ? ", /Tail: {}}" : "}"))
            ->AddComponent<AnimationRig>();
    };
    // The first to play each moment lacks a bone that the others have.
    const Ref<AnimationRig> first = makeRig(false);
    const Ref<AnimationRig> second = makeRig(true);
    const Ref<AnimationRig> third = makeRig(true);
    const Ref<AnimationRig> blended = makeRig(true);
    const auto poseOf = [](const Ref<AnimationRig>& rig) {
        List<Vec4> pose;
        for (const char* name : {"Hips", "ArmL", "ArmR", "Tail"}) {
            const Ref<Entity> node = rig->entity->FindDescendant(name);
            if (!node) continue;
            const Quat rotation = node->LocalRotation();
            pose.AddAll({Vec4(node->LocalPosition(), 0), Vec4(node->LocalScale(), 0),
                         Vec4(rotation.x, rotation.y, rotation.z, rotation.w)});
        }
        return pose;
    };
    const auto samePose = [&](const Ref<AnimationRig>& one, const Ref<AnimationRig>& other) {
        const List<Vec4> a = poseOf(one);
        const List<Vec4> b = poseOf(other);
        return a.Count() == b.Count() && std::memcmp(a.data(), b.data(), a.Count() * sizeof(Vec4)) == 0;
    };

    for (const float time : {0.1f, 0.1f, 0.35f, 0.1f, 0.7f, 0.7f, 0.7f}) {
        for (const Ref<AnimationRig>& rig : {first, second, third}) rig->Sample(*stride, time);
        blended->BlendLayer({{stride.Get(), time}});
        blended->Apply();
        EXPECT_TRUE(samePose(second, blended)) << time;
        EXPECT_TRUE(samePose(third, blended)) << time;
        EXPECT_EQ(first->entity->Find("Hips/ArmR")->LocalRotation(),
                  blended->entity->Find("Hips/ArmR")->LocalRotation());
        // Code turns a moving bone and moves the hips between two showings of the same moment.
        third->entity->Find("Hips/ArmL")->SetLocalEuler({0, 90, 0});
        third->entity->Find("Hips")->SetLocalPosition({0, 3, 0});
    }
    // Level at both keys around it: 50 - 70 * (3 - 2 * 0.75) * 0.75 * 0.75.
    EXPECT_NEAR(Angle(second->entity->Find("Hips/ArmL")->LocalRotation(), FromEuler({-9.0625f, 0, 0})), 0, 1e-3f);
}

// A crowd that shows one clip at more moments than the clip keeps, in and out of turn and again, poses each figure as
// the clip gives that moment, whichever moments the others pushed out.
TEST(AnimationRig, PosesACrowdAtManyMomentsAsTheClipGivesEach) {
    AddContent({{"animation/test.yaml", R"(
        Test/March:
          length: 2
          loop: true
          curves:
            ArmL: {0: [10, 0, 0], 0.7: [50, 0, 0], 1.4: [-20, 0, 0], 2: [10, 0, 0]}
            ArmR: {0: [0, -30, 5], 1.2: [0, 40, -10]}
            Head: {0: [0, 0, 20], 0.9: [4, 0, -20]}
    )"}});
    const Ref<AnimationClip> march = Assets::Load<AnimationClip>("Test/March");
    ASSERT_TRUE(march);
    List<Ref<AnimationRig>> crowd;
    for (int figure = 0; figure < 12; ++figure)
        crowd.Add(Build("{/ArmL: {}, /ArmR: {}, /Head: {}}")->AddComponent<AnimationRig>());
    constexpr int kMoments = 300;
    for (int pass = 0; pass < 3; ++pass) {
        for (int each = 0; each < kMoments; ++each) {
            // The passes visit the moments in different orders.
            const int moment = (each * (pass * 2 + 1) + pass * 7) % kMoments;
            const float time = static_cast<float>(moment) / kMoments * 2;
            const Ref<AnimationRig>& rig = crowd[each % crowd.Count()];
            rig->Sample(*march, time);
            for (const ClipTrack& track : march->tracks) {
                const Quat expected = PosedAlone(track, time);
                const Quat posed = rig->entity->Find(track.target.node)->LocalRotation();
                ASSERT_EQ(std::memcmp(&posed, &expected, sizeof(Quat)), 0)
                    << track.target.node << " at " << time << " in pass " << pass;
            }
        }
    }
}

/// A clip that the tests of mixing and fading share, to which each adds curves of its own.
constexpr std::string_view kReach = R"(
        Test/Reach:
          length: 1
          curves:
            ArmL: {0: [0, 200, 0], 1: [0, 320, 0]}
            ArmR: {0: [-0.0, 0, 40], 1: [10, 0, -20]}
            Hips.position: {0: [0, -0.0, 1], 1: [0, 1, -0.0]})";

// A figure that mixes two clips lays what each gives alone at full weight at that moment, which figures that play the
// clip alone share, yet poses its bones to the bits that mixing each track's own value gives: a rotation past a half
// turn from rest, turned the short way from rest when laid alone, is turned again the short way from what it mixes
// with, and zeros of either sign add up alike.
TEST(AnimationRig, MixesClipsFromTheirSharedMomentsAsFromEachTrack) {
    AddContent({{"animation/test.yaml", std::string(kReach) + R"(
            Head: {0: [0, 30, 0]}
        Test/Duck:
          length: 1
          curves:
            ArmL: {0: [0, 60, 0], 1: [0, 80, 0]}
            ArmR: {0: [0, -0.0, -30], 1: [0, 0, 30]}
            Hips.position: {0: -0.0, 1: [0, -1, 0]}
            Head: {0: [20, 0, 0], 1: [0, 0, 0]}
    )"}});
    const Ref<AnimationClip> reach = Assets::Load<AnimationClip>("Test/Reach");
    const Ref<AnimationClip> duck = Assets::Load<AnimationClip>("Test/Duck");
    ASSERT_TRUE(reach && duck);
    const char* kFigure = "/Hips: {position: [0, 5, 0], /ArmL: {rotation: [0, 0, 10]}, /ArmR: {}, /Head: {}}";
    const Ref<AnimationRig> alone = Build(kFigure)->AddComponent<AnimationRig>();
    const Ref<AnimationRig> mixing = Build(kFigure)->AddComponent<AnimationRig>();
    const Ref<Entity> rest = Build(kFigure);

    // What mixing each track's own value gives, by the rig's own rules.
    const auto expected = [&](const char* node, float time, float reachWeight) {
        const Ref<Entity> bone = rest->FindDescendant(node);
        Vec4 sum(0);
        float weight = 0;
        const bool isRotation = std::string_view(node) != "Hips";
        for (const auto& [clip, share] : {std::pair{reach, reachWeight}, std::pair{duck, 1 - reachWeight}}) {
            for (const ClipTrack& track : clip->tracks) {
                if (track.target.node != node) continue;
                Vec4 value = track.Sample(time);
                if (isRotation) {
                    const Quat turn = FromEuler(Vec3(value));
                    value = {turn.x, turn.y, turn.z, turn.w};
                    if (glm::dot(value, weight > 0 ? sum : NoChange(ClipChannel::Rotation)) < 0) value = -value;
                }
                sum += value * share;
                weight += share;
            }
        }
        const Vec4 blend = NoChange(isRotation ? ClipChannel::Rotation : ClipChannel::Position) * (1 - weight) + sum;
        if (!isRotation) return Vec4(bone->LocalPosition(), 0) + blend;
        const Quat rotation = bone->LocalRotation();
        const Quat posed = glm::normalize(rotation * Quat(blend.w, blend.x, blend.y, blend.z));
        return Vec4(posed.x, posed.y, posed.z, posed.w);
    };
    const auto posed = [&](const char* node) {
        const Ref<Entity> bone = mixing->entity->FindDescendant(node);
        if (std::string_view(node) == "Hips") return Vec4(bone->LocalPosition(), 0);
        const Quat rotation = bone->LocalRotation();
        return Vec4(rotation.x, rotation.y, rotation.z, rotation.w);
    };

    for (const float time : {0.0f, 0.3f, 0.3f, 0.75f, 1.0f}) {
        // Another figure has laid this moment of one clip alone, and so have neither.
        alone->Sample(time < 0.5f ? *reach : *duck, time);
        for (const float reachWeight : {0.7f, 0.25f}) {
            mixing->ApplyLayer({{reach.Get(), time, reachWeight}, {duck.Get(), time, 1 - reachWeight}});
            for (const char* node : {"Hips", "ArmL", "ArmR", "Head"}) {
                const Vec4 want = expected(node, time, reachWeight);
                const Vec4 got = posed(node);
                EXPECT_EQ(std::memcmp(&got, &want, sizeof(Vec4)), 0)
                    << node << " at " << time << " with " << reachWeight << ": " << got.x << " " << got.y << " "
                    << got.z << " " << got.w << " against " << want.x << " " << want.y << " " << want.z << " "
                    << want.w;
            }
        }
    }
}

// Figures that show one fade of two clips at the same moments and weights lay what the first of them to bind every
// bone worked out, and pose each bone as blending both clips would: a figure that lacks a bone, one whose bone that
// the fade leaves at rest another clip turns between two showings, and one whose bone code turns.
TEST(AnimationRig, PosesFiguresThatShowOneFadeAsBlendingEach) {
    AddContent({{"animation/test.yaml", std::string(kReach) + R"(
        Test/Duck:
          length: 1
          curves:
            ArmL: {0: [0, 60, 0], 1: [0, 80, 0]}
            Hips.position: {0: -0.0, 1: [0, -1, 0]}
            Head: {0: [20, 0, 0], 1: [0, 0, 0]}
        Test/Wag:
          length: 1
          curves:
            Tail: {0: [0, 0, 30]}
    )"}});
    const Ref<AnimationClip> reach = Assets::Load<AnimationClip>("Test/Reach");
    const Ref<AnimationClip> duck = Assets::Load<AnimationClip>("Test/Duck");
    const Ref<AnimationClip> wag = Assets::Load<AnimationClip>("Test/Wag");
    ASSERT_TRUE(reach && duck && wag);
    const auto makeRig = [](bool withHead) {
        return Build(std::string("/Hips: {position: [0, 5, 0], /ArmL: {rotation: [0, 0, 10]}, /ArmR: {}, /Tail: {}") +
                     (withHead ? ", /Head: {}}" : "}"))
            ->AddComponent<AnimationRig>();
    };
    // The first to show each moment lacks a bone, so the second is the first to keep it.
    const List<Ref<AnimationRig>> crowd = {makeRig(false), makeRig(true), makeRig(true), makeRig(false), makeRig(true)};
    const Ref<AnimationRig> blended = makeRig(true);
    for (const Ref<AnimationRig>& rig : crowd) rig->Sample(*wag, 0);
    blended->Sample(*wag, 0);
    const auto poseOf = [](const Ref<AnimationRig>& rig) {
        List<Vec4> pose;
        for (const char* name : {"Hips", "ArmL", "ArmR", "Tail", "Head"}) {
            const Ref<Entity> node = rig->entity->FindDescendant(name);
            if (!node) continue;
            const Quat rotation = node->LocalRotation();
            pose.AddAll({Vec4(node->LocalPosition(), 0), Vec4(rotation.x, rotation.y, rotation.z, rotation.w)});
        }
        return pose;
    };
    const auto samePose = [&](const Ref<AnimationRig>& rig) {
        List<Vec4> want = poseOf(blended);
        if (!rig->entity->FindDescendant("Head")) want.erase(want.end() - 2, want.end());
        const List<Vec4> got = poseOf(rig);
        return want.Count() == got.Count() && std::memcmp(want.data(), got.data(), got.Count() * sizeof(Vec4)) == 0;
    };

    for (const auto& [time, share] : {std::pair{0.0f, 0.25f}, std::pair{0.3f, 0.5f}, std::pair{0.3f, 0.5f},
                                      std::pair{0.75f, 0.9f}, std::pair{0.3f, 0.5f}}) {
        const std::initializer_list<ClipSample> fade = {{duck.Get(), time, share}, {reach.Get(), 1, 1 - share}};
        for (const Ref<AnimationRig>& rig : crowd) rig->ApplyLayer(fade);
        blended->BlendLayer(fade);
        blended->Apply();
        for (int figure = 0; figure < crowd.Count(); ++figure)
            EXPECT_TRUE(samePose(crowd[figure])) << "figure " << figure << " at " << time;
        crowd[2]->entity->Find("Hips/ArmL")->SetLocalEuler({0, 90, 0});
        crowd[4]->entity->Find("Hips/Head")->SetLocalEuler({5, 0, 0});
        crowd[3]->Sample(*wag, 0);
    }
    EXPECT_NEAR(Angle(crowd[1]->entity->Find("Hips/Tail")->LocalRotation(), Quat()), 0, 1e-3f);
}

// A bone whose keys turn about one axis is turned with one sine, to the bits that the full conversion gives, through a
// zero angle and zeros of either sign about the other axes.
TEST(AnimationRig, TurnsABoneAboutOneAxisAsTheFullConversionWould) {
    AddContent({{"animation/test.yaml", R"(
        Test/Swing:
          length: 1
          curves:
            ArmL: {0: [-20, 0, 0], 1: [20, 0, 0]}
            ArmR: {0: [0, -0.0, 35], 0.5: [0, 0, -35], 1: [0, -0.0, 10]}
            Head: {0: [0, 170, 0], 1: [0, -170, 0]}
    )"}});
    const Ref<AnimationClip> swing = Assets::Load<AnimationClip>("Test/Swing");
    ASSERT_TRUE(swing);
    const Ref<AnimationRig> rig = Build("{/ArmL: {}, /ArmR: {}, /Head: {}}")->AddComponent<AnimationRig>();
    for (const float time : {0.0f, 0.25f, 0.5f, 0.8f, 1.0f}) {
        rig->Sample(*swing, time);
        for (const ClipTrack& track : swing->tracks) {
            // As posing lays the turn over a bone at rest.
            const Quat expected = PosedAlone(track, time);
            const Quat posed = rig->entity->Find(track.target.node)->LocalRotation();
            EXPECT_EQ(std::memcmp(&posed, &expected, sizeof(Quat)), 0) << track.target.node << " at " << time;
        }
    }
}

// Posing turns each bone's rest by its blend as the library's product of two rotations would, to the bit, whether the
// rig keeps the bone or another rig keeps it, for rests and turns about every axis and through zeros of either sign.
TEST(AnimationRig, TurnsEachRestAsTheLibrarysProductWould) {
    AddContent({{"animation/test.yaml", R"(
        Test/Tumble:
          length: 1
          curves:
            ArmL: {0: [-0.0, 35, -120], 0.5: [80, -0.0, 15], 1: [-45, 170, 0]}
            ArmR: {0: [10, -60, 25], 1: [0, -0.0, -90]}
    )"}});
    const Ref<AnimationClip> tumble = Assets::Load<AnimationClip>("Test/Tumble");
    ASSERT_TRUE(tumble);
    const char* kFigure = "{/Body: {/ArmL: {rotation: [30, -50, 70]}, /ArmR: {rotation: [-0.0, 120, -15]}}}";
    const Ref<Entity> figure = Build(kFigure);
    const Ref<Entity> rest = Build(kFigure);
    const Ref<AnimationRig> outer = figure->AddComponent<AnimationRig>();
    const Ref<AnimationRig> inner = figure->Find("Body")->AddComponent<AnimationRig>();
    // The outer rig keeps the arms, so the inner one writes them as it would any node.
    for (const ClipTrack& track : tumble->tracks) outer->Bind(track);
    for (const ClipTrack& track : tumble->tracks) inner->Bind(track);
    for (const float time : {0.0f, 0.3f, 0.5f, 0.9f}) {
        for (const Ref<AnimationRig>& rig : {outer, inner}) {
            rig->Sample(*tumble, time);
            for (const ClipTrack& track : tumble->tracks) {
                const Quat expected = PosedAlone(track, time, rest->FindDescendant(track.target.node)->LocalRotation());
                const Quat posed = figure->FindDescendant(track.target.node)->LocalRotation();
                EXPECT_EQ(std::memcmp(&posed, &expected, sizeof(Quat)), 0)
                    << track.target.node << " at " << time << (rig == outer ? " kept" : " written");
            }
        }
    }
}

TEST_F(Animation, FollowsTriggersConditionsAndExitTimes) {
    animator->SetTrigger("draw");
    RunFrames();
    EXPECT_TRUE(animator->IsInState("Base.Draw.0"));
    RunSeconds(0.8f);
    EXPECT_THAT(heard, ElementsAre("enter Base.Draw.0", "top", "exit Base.Draw.0"));

    animator->Play("Walk");
    animator->SetBool("tired", true);
    animator->Advance(1.5f);
    animator->SetFloat("speed", 3);
    animator->Advance(1);
    EXPECT_TRUE(animator->IsInState("Walk"));
    animator->SetFloat("speed", 0);
    animator->Advance(0);
    EXPECT_TRUE(animator->IsInState("Idle"));

    animator->SetInteger("mode", 2);
    RunSeconds(2);
    EXPECT_FLOAT_EQ(Height(figure), 2) << "a lasting condition must not keep restarting its state";
}

TEST_F(Animation, CallsEachEventOncePerRoundHoweverLongTheFrame) {
    animator->Play("Walk");
    for (const float seconds : {0.0f, 0.5f, 0.25f, 1.5f}) animator->Advance(seconds);
    EXPECT_THAT(heard, ElementsAre("left", "right", "left", "right", "left"));
}

TEST_F(Animation, TellsBehavioursOfReplaysAndLetsThemRedirect) {
    animator->Play("Base.Draw.0");
    animator->Play("Detour");
    RunFrames();
    animator->Play("Crouch", 0, 0);
    RunFrames();
    EXPECT_THAT(heard, ElementsAre("enter Base.Detour", "exit Base.Detour", "enter Base.Crouch", "exit Base.Crouch",
                                   "enter Base.Crouch"));
}

TEST_F(Animation, KeepsItsStateWhenDisabledButNotWhenHidden) {
    animator->Play("Lift");
    Time::SetScale(0);
    RunSeconds(0.5f);
    EXPECT_EQ(Height(figure), 0);
    animator->unscaledTime = true;
    RunSeconds(0.5f);
    animator->SetEnabled(false);
    RunSeconds(0.5f);
    EXPECT_NEAR(Height(figure), 1, 1e-4f);
    EXPECT_TRUE(animator->IsInState("Lift"));

    const Ref<Entity> copy = Instantiate(figure);
    copy->Get<Animator>()->Advance(0);
    EXPECT_EQ(Height(copy), 0) << "a copy made in mid-pose has the same rest pose";

    animator->SetEnabled(true);
    figure->SetActive(false);
    figure->SetActive(true);
    EXPECT_TRUE(animator->IsInState("Idle"));
}

TEST_F(Animation, PosesFiguresOutOfViewOrFarAwayLessOftenButPlaysThemOn) {
    Screen::SetSize(2000, 1000);
    Build("Camera: {fieldOfView: 60}");
    animator->hiddenPoseEvery = 3;
    animator->farPoseEvery = 2;
    animator->farPoseRange = 20;
    animator->Play("Lift");
    RunFrames();

    struct Case {
        const char* where;
        Vec3 position;
        int every;
    };
    const Case cases[] = {{"near, in view", {0, 0, 10}, 1},
                          {"just past the picture's edge", {13, 0, 10}, 1},
                          {"far, in view", {0, 0, 40}, 2},
                          {"behind the camera", {0, 0, -10}, 3},
                          {"off to the side", {30, 0, 10}, 3}};
    for (const Case& each : cases) {
        figure->SetPosition(each.position);
        animator->Play("Lift", 0, 0);
        RunFrames();
        int posed = 0;
        for (int frame = 0; frame < 12; ++frame) {
            const float before = Height(figure);
            RunFrames();
            if (Height(figure) == before) continue;
            ++posed;
            // A pose, when it comes, is the state's at that moment.
            EXPECT_NEAR(Height(figure), 2 * animator->NormalizedTime(), 1e-4f) << each.where;
        }
        EXPECT_EQ(posed, 12 / each.every) << each.where;
    }
    EXPECT_NEAR(animator->NormalizedTime(), 13 * kFrameSeconds, 1e-4f) << "the state plays on between poses";
}

TEST(ClipPlayer, AnimatesWidgetsFlagsAndFields) {
    AddContent({{"animation/test.yaml", R"(
        Test/Pop:
          ease: Linear
          curves:
            Icon.position: {0: 0, 1: [100, 0]}
            Icon.Image.color: {0: "#ffffff", 1: "#ffffff00"}
            Icon.active: {0: true, 1: false}
            .scale: {0: 1, 0.75: {value: 2, ease: Step}}
    )"}});
    const Ref<Entity> root = Build("{class: Widget, ClipPlayer: Test/Pop, /Icon: {Image: ~}}");
    const Ref<Widget> icon = root->Find("Icon").As<Widget>();
    icon->SetAnchoredPosition({10, 20});
    root->Get<ClipPlayer>()->Advance(0.5f);
    EXPECT_EQ(icon->AnchoredPosition(), Vec2(60, 20));
    EXPECT_EQ(icon->Get<Image>()->color.a, 0.5f);
    EXPECT_EQ(root->LocalScale(), Vec3(1));
    EXPECT_TRUE(icon->IsActive());
    RunSeconds(1);
    EXPECT_EQ(root->LocalScale(), Vec3(2));
    EXPECT_FALSE(icon->IsActive() || root->Get<ClipPlayer>()->IsPlaying());
}

TEST(AnimationContent, NamesTheLineOfAFault) {
    const std::pair<std::string, std::string> cases[] = {
        {"keys: {0: nowhere}", "nowhere"},
        {"from: Test/Bad", "built on itself"},
        {"{length: 1, keys: {2: {Head: 5}}}", "beyond the length"},
        {"keys: {0: {Head.twist: 5}}", "twist"},
        {"states: {Base.A: Test/Absent}", "Test/Absent"},
        {"states: {Base.A: {next: Base.B}}", "Base.B"},
        {"states: {Base.A: {NoSuchBehaviour: ~}}", "NoSuchBehaviour"},
        {"states: {Base.A: {to: {Base.A: speed is 3}}}", "expected a condition"},
        {"{duration: 1, tracks: {Cues: {sounds: {0: Test/Absent}}}}", "Test/Absent"},
    };
    for (const auto& [body, cause] : cases) {
        EXPECT_THAT(ContentProblems({{"animation/bad.yaml", "Test/Bad:\n  " + body}}),
                    ElementsAre(testing::AllOf(HasSubstr("animation/bad.yaml:2:"), HasSubstr(cause))));
    }
}

}  // namespace
}  // namespace engine
