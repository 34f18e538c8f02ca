/*
 * Runs tweens through simulated frames and checks the values, callbacks and handles they leave
 * behind. Most cases set up one or more tweens on the fixture's dial or entity, advance time with
 * RunFrames or RunSeconds, then compare the result with a figure worked out by hand. Callbacks
 * append words to the dial's notes, so one string comparison proves which ran, how often and in
 * what order. A frame lasts a thirtieth of a second, so a run of seconds may end a little past a
 * tween's end, and cases that read an end value leave it that margin.
 */
#include "engine/scene/tween/TweenComponent.h"
#include "support/Frames.h"

namespace engine {
namespace {

using support::RunFrames;
using support::RunSeconds;

// Tolerance for values read in mid-tween, which carry rounding from summed frame times. End values
// are mostly compared with EXPECT_EQ instead, because a tween must land on its end exactly.
constexpr float kClose = 1e-3f;

/// A tween's target that notes the callbacks it gets.
class Dial : public Object {
public:
    float value = 0;
    std::string notes;

    // The linear ease keeps expected values proportional to time: 0.3 seconds into a one-second
    // run from 0 to 10 gives 3. Tweens that set no ease follow a curve that has covered 0.75 of
    // the way at half time.
    Tween Linear(float end, float seconds) { return Tween::Field(this, value, end, seconds).SetEase(Ease::Linear); }
    Completion<> Note(std::string word) {
        return {this, [this, word] { notes += word + " "; }};
    }

    // The tween is taken by value, so the handle lives in the coroutine's own frame while it is
    // suspended.
    Routine NoteAfter(Tween tween) {
        co_await tween;
        notes += "resumed ";
    }
};

// Each test gets a new fixture, so the dial starts at 0 with empty notes and the entity at the
// origin with scale 1.
class Tweens : public testing::Test {
protected:
    const Ref<Dial> dial = New<Dial>();
    const Ref<Entity> entity = Entity::Create("Mover");
};

TEST(Ease, EveryEaseRunsFromZeroToOneWithoutJumps) {
    constexpr int kSteps = 1000;
    for (const Ease ease : EnumValues<Ease>()) {
        if (ease == Ease::Zero) continue;
        // A float counter makes step / kSteps a real division; with two integers every quotient
        // below the end would be 0. Whole numbers up to 1000 are exact in a float.
        for (float step = 0; step < kSteps; ++step) {
            ASSERT_NEAR(Evaluate(ease, step / kSteps), Evaluate(ease, (step + 1) / kSteps), 0.05)
                << ToString(ease) << " " << step;
        }
    }
}

TEST(Ease, StoredNumbersHaveTheirShapes) {
    // Each pair is an Ease's number and its progress at a quarter of the time. The numbers are
    // cast straight to Ease, so renumbering the enumerators fails here even if every curve is
    // still right.
    const std::pair<int, float> atAQuarter[] = {{0, 0.4375f},  {1, 0.25f},    {3, 0.3827f},  {7, 0.125f},
                                                {11, 0.0039f}, {18, 0.8232f}, {24, 0.9116f}, {26, -0.0641f},
                                                {30, 0.4727f}, {36, 1}};
    for (const auto& [number, progress] : atAQuarter)
        EXPECT_NEAR(Evaluate(static_cast<Ease>(number), 0.25f), progress, kClose) << number;
}

TEST_F(Tweens, ReadsTheStartAfterTheDelayAndEndsExactly) {
    const Tween tween = Tween::Field(dial, dial->value, 0.3f, 1)
                            .SetDelay(0.5f)
                            .OnPlay(dial->Note("play"))
                            .OnComplete(dial->Note("complete"))
                            .OnKill(dial->Note("kill"));
    RunSeconds(0.4f);
    EXPECT_EQ(dial->notes, "");
    // Written during the delay, at 0.4 of 0.5 seconds, so a start captured at creation would show
    // up as a wrong value below.
    dial->value = 100.3f;
    RunSeconds(0.6f);
    // At one second the tween is halfway, with 0.75 of the distance done: 100.3 - 0.75 * 100 =
    // 25.3.
    EXPECT_NEAR(dial->value, 25.3f, kClose);
    RunSeconds(0.6f);
    EXPECT_EQ(dial->value, 0.3f);
    EXPECT_EQ(dial->notes, "play complete kill ");

    EXPECT_FALSE(tween);
    // The tween has ended and its handle is empty, so these calls must do nothing: the value stays
    // put in the next frame.
    tween.SetLoops(2).Restart();
    RunFrames();
    EXPECT_EQ(dial->value, 0.3f);
}

TEST_F(Tweens, LoopsOfEachType) {
    const struct {
        LoopType type;
        float inSecondLoop;
        float atEnd;
    } cases[] = {{LoopType::Restart, 2, 10}, {LoopType::Yoyo, 8, 0}, {LoopType::Incremental, 12, 20}};
    for (const auto& [type, inSecondLoop, atEnd] : cases) {
        dial->value = 0;
        dial->notes.clear();
        dial->Linear(10, 1).SetLoops(2, type).OnLoop(dial->Note("loop"));
        RunSeconds(1.2f);
        EXPECT_NEAR(dial->value, inSecondLoop, kClose);
        RunSeconds(1);
        EXPECT_EQ(dial->value, atEnd);
        // The end of the last loop counts as well, hence two notes for two loops.
        EXPECT_EQ(dial->notes, "loop loop ");
    }
}

TEST_F(Tweens, LargeIntegersKeepEveryDigitAndCurvesMayEndAnywhere) {
    // A double holds every integer only up to 2^53, about 9e15, so interpolating the value itself
    // in floating point would lose the last digits.
    constexpr int64_t kStart = 9'000'000'000'000'000'001;
    int64_t shown = 0;
    Tween::Between(dial, kStart, kStart + 10, 1, [&](int64_t value) {
        // The curve's own time span is stretched over the tween: halfway is time 2 of 4, where the
        // curve is at 0.3, so 3 of the 10 are added. It ends at 0.6, so the tween stops at 6 of 10
        // and not at the given end.
        shown = value;
    }).SetEase(Curve::Linear(0, 0, 4, 0.6f));
    RunSeconds(0.5f);
    EXPECT_EQ(shown, kStart + 3);
    RunSeconds(1);
    EXPECT_EQ(shown, kStart + 6);
}

TEST_F(Tweens, StoppedTimeHoldsAllButUnscaledAndInstantTweens) {
    Time::SetScale(0);
    entity->TweenScale(2, 1).OnPlay(dial->Note("scaled"));
    Tween::Interval(dial, 0).OnComplete(dial->Note("instant"));
    dial->Linear(10, 1).SetUnscaled().SetSpeed(2);
    RunSeconds(0.2f);
    // Unscaled time runs on at double speed: 0.2 * 2 = 0.4 of the way to 10.
    EXPECT_NEAR(dial->value, 4, kClose);
    EXPECT_EQ(dial->notes, "instant ");
}

TEST_F(Tweens, PausesPlaysBackwardsAndRestarts) {
    // Without KeepAfterCompletion the tween would be gone after Complete, and the later calls
    // through this handle would have no effect.
    const Tween tween = dial->Linear(10, 1).KeepAfterCompletion().OnComplete(dial->Note("complete"));
    RunSeconds(0.3f);
    tween.Pause();
    RunSeconds(1);
    EXPECT_NEAR(dial->value, 3, kClose);
    tween.Complete();
    tween.PlayBackwards();
    RunSeconds(0.4f);
    EXPECT_NEAR(dial->value, 6, kClose);
    RunSeconds(1);
    EXPECT_EQ(dial->value, 0);
    EXPECT_FALSE(tween.IsPlaying());
    tween.Restart();
    RunSeconds(1.1f);
    // One note comes from Complete and one from the restarted run; arriving back at the start
    // while playing backwards adds none.
    EXPECT_EQ(dial->notes, "complete complete ");
    tween.Rewind();
    RunFrames();
    EXPECT_EQ(dial->value, 0);
}

TEST_F(Tweens, KilledTweensDoNotCompleteButReleaseTheirWaiters) {
    StartRoutine(dial->NoteAfter(entity->TweenScale(2, 1).OnComplete(dial->Note("complete"))));
    const Tween other = dial->Linear(1, 5);
    RunSeconds(0.5f);
    EXPECT_EQ(dial->notes, "");
    entity->KillTweens();
    RunSeconds(1);
    // The scale stays where the kill caught it: 1 + 0.75 * (2 - 1).
    EXPECT_NEAR(entity->LocalScale().x, 1.75f, kClose);
    EXPECT_EQ(dial->notes, "resumed ");
    EXPECT_TRUE(other);
}

TEST_F(Tweens, DiesWithItsTargetEvenInsideItsOwnCallback) {
    const Tween tween = entity->TweenScale(2, 0)
                            .OnUpdate({entity, &Entity::DestroyNow})
                            .OnComplete(dial->Note("complete"))
                            .OnKill(dial->Note("kill"));
    RunFrames(2);
    EXPECT_FALSE(tween);
    EXPECT_EQ(dial->notes, "kill ");
}

TEST_F(Tweens, KeepsAPlainTargetOnlyWhileItRuns) {
    Weak<Dial> observed;
    {
        // The only named reference ends with this block; after that the running tween alone keeps
        // the object alive.
        const auto owner = New<Dial>();
        owner->Linear(1, 0.5f).OnComplete(owner->Note("complete"));
        observed = owner;
    }
    RunSeconds(0.3f);
    EXPECT_TRUE(observed);
    RunSeconds(0.3f);
    EXPECT_FALSE(observed);
}

TEST_F(Tweens, AFailingSetterIsReportedOnceAndSparesTheRest) {
    const Tween broken = Tween::Between(dial, 0, 1, 1, [](int) { throw Error("jammed"); });
    dial->Linear(30, 1);
    RunFrames();
    EXPECT_TRUE(support::TookError("jammed"));
    EXPECT_FALSE(broken);
    // The other tween still gets its frame: 30 * 1/30 = 1.
    EXPECT_NEAR(dial->value, 1, kClose);
}

TEST_F(Tweens, ASequenceLaysOutItsSteps) {
    // The first step fills 0 to 1. The joined one starts with it but waits a second, so it fills 1
    // to 2 and moves the end to 2. The empty tween adds nothing, the interval lasts to 3 and the
    // last step to 4.
    const Tween sequence = TweenSequence(dial)
                               .AppendCallback(dial->Note("first"))
                               .Append(dial->Linear(10, 1))
                               .Join(entity->TweenScale(3, 1).SetDelay(1).OnPlay(dial->Note("joined")))
                               .Append(Tween())
                               .AppendInterval(1)
                               .Append(dial->Linear(20, 1))
                               .AppendCallback(dial->Note("last"))
                               .InsertCallback(0.5f, dial->Note("inserted"))
                               .OnComplete(dial->Note("complete"))
                               .SetUnscaled();
    // The steps are not unscaled themselves; they advance because the sequence drives them with
    // its own clock.
    Time::SetScale(0);
    EXPECT_EQ(sequence.Duration(), 4);
    RunSeconds(1.5f);
    EXPECT_NEAR(entity->LocalScale().x, 2.5f, kClose);
    RunSeconds(2);
    EXPECT_NEAR(dial->value, 15, kClose);
    RunSeconds(0.6f);
    EXPECT_EQ(dial->notes, "first inserted joined last complete ");
}

TEST_F(Tweens, ALoopingSequenceStartsAfreshAndMissesNoCallback) {
    const Tween sequence = TweenSequence(dial)
                               .AppendCallback(dial->Note("a"))
                               .Append(dial->Linear(10, 1))
                               .Append(dial->Linear(30, 1))
                               .AppendCallback(dial->Note("b"))
                               .SetLoops(Tween::kForever);
    RunSeconds(4.5f);
    // One pass takes 2 seconds, so 4.5 is half a second into the third. The first step must start
    // from 0 again, not from the 30 the last pass left.
    EXPECT_NEAR(dial->value, 5, kClose);
    EXPECT_EQ(dial->notes, "a b a b a ");
    RunSeconds(1);
    sequence.Rewind();
    EXPECT_EQ(dial->value, 0);
}

TEST_F(Tweens, ASequenceKilledByItsOwnCallbackGoesNoFurther) {
    const TweenSequence sequence(dial);
    // The callback holds a handle to its own sequence. The zero-length step after it is due in the
    // same frame, and must still not be applied.
    sequence.AppendCallback([sequence] { sequence.Kill(); })
        .Append(dial->Linear(10, 0))
        .AppendCallback(dial->Note("late"));
    RunFrames(2);
    EXPECT_EQ(dial->value, 0);
    EXPECT_EQ(dial->notes, "");
}

TEST_F(Tweens, AnEndlessStepKeepsItsSequenceGoing) {
    TweenSequence(dial).AppendInterval(1).Append(dial->Linear(10, 1).SetLoops(Tween::kForever));
    RunSeconds(3.5f);
    // The looping step starts at 1, so at 3.5 it is 2.5 loops in.
    EXPECT_NEAR(dial->value, 5, kClose);
}

TEST_F(Tweens, RotationsTakeTheShortWayUnlessToldOtherwise) {
    const struct {
        Vec3 start, end;
        RotateMode mode;
        Vec3 halfWay;
    } cases[] = {{{0, 10, 0}, {0, 330, 0}, RotateMode::Shortest, {0, 350, 0}},
                 {{0, 10, 0}, {0, 450, 0}, RotateMode::Beyond360, {0, 230, 0}},
                 {{120, 0, 0}, {40, 0, 0}, RotateMode::Shortest, {80, 0, 0}}};
    for (const auto& [start, end, mode, halfWay] : cases) {
        entity->SetLocalEuler(start);
        entity->TweenLocalRotation(end, 1, mode).SetEase(Ease::Linear);
        RunSeconds(0.5f);
        EXPECT_EQ(Angle(entity->LocalRotation(), FromEuler(halfWay)), 0) << halfWay.y;
        // The tween is only half done and would go on turning the entity during the next case.
        entity->KillTweens();
    }
    entity->TweenLookAt({-5, 5, 0}, 1).Complete();
    EXPECT_LT(Angle(entity->Forward(), Vec3(-1, 1, 0)), 0.01f);
}

TEST_F(Tweens, ShakesAndPunchesStayInBoundsAndComeHome) {
    const Vec3 home(1, 2, 3);
    entity->SetLocalPosition(home);
    entity->ShakePosition({.strength = {0.5f, 0.5f, 0}}, 1);
    entity->PunchScale({.offset = Vec3(1), .elasticity = 0}, 1);
    float farthest = 0;
    float largest = 0;
    // Thirty-one frames pass the one-second end of both tweens, so the exact checks after the loop
    // see them finished.
    for (int frame = 0; frame < 31; ++frame) {
        RunFrames();
        farthest = Max(farthest, Distance(entity->LocalPosition(), home));
        largest = Max(largest, entity->LocalScale().x);
        EXPECT_EQ(entity->LocalPosition().z, home.z);
        EXPECT_GE(entity->LocalScale().x, 1);
    }
    EXPECT_NEAR(farthest, 0.35f, 0.15f);
    EXPECT_NEAR(largest, 1.75f, 0.25f);
    EXPECT_EQ(entity->LocalPosition(), home);
    EXPECT_EQ(entity->LocalScale(), Vec3(1));
}

TEST_F(Tweens, APathStartsWhereTheEntityIsAndKeepsAnEvenPace) {
    const PathOptions options{.faceForward = true,
                              .onWaypoint = {dial, [this](int index) { dial->notes += ToText(index); }}};
    entity->TweenAlong({{0, 0, 1}, {9, 0, 1}}, 1, options).SetEase(Ease::Linear);
    RunSeconds(0.5f);
    // The path is 1 + 9 = 10 long with the entity's position as its start, so half the time covers
    // 5: 1 to the first corner and 4 along the second leg.
    EXPECT_LT(Distance(entity->Position(), Vec3(4, 0, 1)), kClose);
    EXPECT_LT(Angle(entity->Forward(), kRight), 0.1f);
    RunSeconds(0.6f);
    EXPECT_EQ(entity->Position(), Vec3(9, 0, 1));
    // The start counts as waypoint 0, so two given points report three indices.
    EXPECT_EQ(dial->notes, "012");
}

TEST_F(Tweens, AClosedSmoothPathRoundsItsCorners) {
    entity->SetPosition(kRight);
    entity->TweenAlong({kForward, -kRight, -kForward}, 4, {.smooth = true, .closed = true})
        .SetEase(Ease::Linear)
        .SetLoops(Tween::kForever);
    for (int frame = 0; frame < 150; ++frame) {
        RunFrames();
        // Straight lines would come as near as 0.71.
        ASSERT_NEAR(Length(entity->Position()), 0.94f, 0.07f);
    }
    // 150 frames are 5 seconds, one round of 4 and a quarter of the next, which ends on the first
    // given point.
    EXPECT_LT(Distance(entity->Position(), kForward), kClose);
}

TEST_F(Tweens, AnAuthoredTweenIsClonedAndCanBeReplayed) {
    const auto authored = Classes::Create<TweenComponent>("MoveTween");
    const char* const settings =
        R"({"to": [0, 10, 0], "from": true, "relative": true, "ease": "Linear", "autoPlay": false})";
    JsonReader().ReadFields(Fields::Of(*authored), Json::Parse(settings));
    const auto prefab = New<Entity>();
    prefab->SetLocalPosition({0, 1, 0});
    prefab->AddComponent(authored);
    const auto copy = Instantiate(authored);
    prefab->DestroyNow();

    RunSeconds(0.5f);
    // Relative and from together put the start at 1 + 10 and the end at the entity's own 1. The
    // start pose is applied even though nothing has played yet.
    EXPECT_EQ(copy->entity->LocalPosition().y, 11);
    copy->Play();
    RunSeconds(1.1f);
    EXPECT_EQ(copy->entity->LocalPosition().y, 1);
    copy->entity->CallMethod("Restart");
    RunSeconds(0.3f);
    // The restarted run is 0.3 of the way down from 11 to 1.
    EXPECT_NEAR(copy->entity->LocalPosition().y, 8, kClose);

    const Tween handle = copy->Handle();
    copy->DestroyNow();
    EXPECT_FALSE(handle);
}

}  // namespace
}  // namespace engine
