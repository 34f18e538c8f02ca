/*
 * Plays one four-second timeline and checks what it does to a camera, a bound actor, a sound and a
 * component that records signals. SetUp adds the content before it builds the entity, because the
 * director refers to Test/Show by name and plays on creation. The tests then move time by frames,
 * Advance or Seek, and several hook the first signal to disturb the director in mid-step.
 */
#include <gmock/gmock.h>

#include "engine/animation/timeline/TimelineDirector.h"
#include "engine/audio/AudioSource.h"
#include "support/Content.h"
#include "support/Frames.h"

namespace engine {
namespace {

using namespace support;
using testing::ElementsAre;

class CueWitness : public Component {
public:
    List<int> cues;
    std::function<void()> onFirstCue = [] {};

    void Cue(int number) {
        cues.Add(number);
        // The number is recorded before the hook runs, as the hook may destroy this component's
        // entity and the list is still read afterwards.
        if (number == 1) onFirstCue();
    }
    void DescribeMethods(Methods& methods) override { METHOD(Cue); }
};
REGISTER_CLASS(CueWitness);

class Timelines : public testing::Test {
protected:
    void SetUp() override {
        AddContent({{"sounds/test.yaml", "Test/Hum: {layers: {length: 3}}"}, {"animation/test.yaml", R"(
            Test/Low: {length: 1, base: {Hips.position: -1}}
            Test/High: {length: 1, base: {Hips.position: 1}}
            Test/Idler: {states: {Base.Idle: Test/High}}
            Test/Show:
              duration: 4
              tracks:
                Camera:
                  animate: {ease: Linear, curves: {.position: {0: 0, 4: 4}}}
                  active: [[0, 1], [3, 4]]
                Actor Track: {target: ~, clips: {0: Test/Low, 2: {clip: Test/High, fade: 1}}}
                Cues:
                  sounds: {0.5: Test/Hum}
                  signals: {1: [{Cue: 1}, {Cue: 2}], 2: {Cue: 3}, 4: {Cue: 4}}
        )"}});
        director = Build(R"(
            TimelineDirector: {timeline: Test/Show, playOnCreate: true}
            CueWitness:
            /Camera: {}
        )")
                       ->Get<TimelineDirector>();
        witness = director->entity->Get<CueWitness>();
        camera = director->entity->Find("Camera");
    }

    Ref<TimelineDirector> director;
    Ref<CueWitness> witness;
    Ref<Entity> camera;
};

TEST_F(Timelines, PlayToTheEndKeepTheLastFrameAndReplay) {
    RunSeconds(2);
    EXPECT_NEAR(camera->LocalPosition().y, 2, 1e-3f);
    EXPECT_FALSE(camera->IsActive());
    // This runs to 4.1, past the end, yet the last frame must be applied at exactly 4, where the
    // closing edge of [3, 4] still counts as active.
    RunSeconds(2.1f);
    EXPECT_FALSE(director->IsPlaying());
    EXPECT_EQ(camera->LocalPosition().y, 4);
    EXPECT_TRUE(camera->IsActive());
    EXPECT_THAT(witness->cues, ElementsAre(1, 2, 3, 4));

    director->atEnd = TimelineEnd::Loop;
    director->Play();
    RunSeconds(5.5f);
    EXPECT_NEAR(director->CurrentTime(), 1.5f, 1e-3f);
    // 5.5 seconds are one pass of 4 and 1.5 of the next: four old cues, four from the full pass,
    // and the two at time 1.
    EXPECT_EQ(witness->cues.Count(), 4 + 4 + 2);
}

TEST_F(Timelines, OverruleTheAnimatorOfABoundActorEvenWhilePaused) {
    const Ref<Entity> actor = Build("{Animator: Test/Idler, /Hips: {}}");
    EXPECT_TRUE(director->Bind("Actor Track", actor));
    EXPECT_FALSE(director->Bind("Absent", actor));
    director->Pause();
    RunFrames(3);
    EXPECT_EQ(actor->Find("Hips")->LocalPosition().y, -1);
    director->Seek(2.75f);
    director->Evaluate();
    // Test/High starts at 2 and fades in over 1, so at 2.75 it weighs 0.75: -1 + 0.75 * 2 = 0.5.
    // The idle state alone would give 1.
    EXPECT_FLOAT_EQ(actor->Find("Hips")->LocalPosition().y, 0.5f);
    EXPECT_TRUE(witness->cues.IsEmpty());
}

TEST_F(Timelines, ASignalPausesAtItsOwnTimeAndIsNotSentAgain) {
    witness->onFirstCue = [&] { director->Pause(); };
    RunSeconds(0.7f);
    const Ref<AudioSource> speaker = director->entity->GetInChildren<AudioSource>();
    EXPECT_TRUE(speaker->IsPlaying());
    // From 0.7 this step would reach 3.7, but the pause holds it at 1. Cue 2, due at that same
    // moment, waits for the resume, which must not repeat cue 1.
    director->Advance(3);
    EXPECT_EQ(director->CurrentTime(), 1);
    EXPECT_THAT(witness->cues, ElementsAre(1));
    EXPECT_FALSE(speaker->IsPlaying());

    director->Resume();
    RunSeconds(0.5f);
    EXPECT_THAT(witness->cues, ElementsAre(1, 2));
    EXPECT_NEAR(speaker->CurrentTime(), 1, 0.05f);
}

TEST_F(Timelines, ASignalThatChangesTheSpeedOfTimeEndsTheStepAtItsMoment) {
    witness->onFirstCue = [&] { Time::SetScale(0.01f); };
    director->Advance(3);
    Time::SetScale(1);
    EXPECT_EQ(director->CurrentTime(), 1);
    EXPECT_THAT(witness->cues, ElementsAre(1));
    director->Advance(0.5f);
    EXPECT_THAT(witness->cues, ElementsAre(1, 2));
}

TEST_F(Timelines, ASignalJumpsOverOthers) {
    witness->onFirstCue = [&] { director->Seek(director->Duration()); };
    RunSeconds(1.2f);
    // The jump drops cue 2, though it shares time 1, and cue 3, but cue 4 lies exactly where the
    // seek lands and is sent.
    EXPECT_THAT(witness->cues, ElementsAre(1, 4));
    EXPECT_FALSE(director->IsPlaying());
}

TEST_F(Timelines, ASignalDestroysItsDirector) {
    witness->onFirstCue = [&] { director->entity->DestroyNow(); };
    RunSeconds(3);
    EXPECT_THAT(witness.Get()->cues, ElementsAre(1));
}

}  // namespace
}  // namespace engine
