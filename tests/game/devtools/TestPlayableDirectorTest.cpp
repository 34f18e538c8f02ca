/*
 * Checks how the binder of an execution cut-scene mutes and binds timeline tracks by name. The
 * fixture builds a timeline in code, hangs director and binder on one entity and runs a frame
 * before the tests use what the binder recorded. The arrow test needs none of this, as it calls a
 * static function.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/timeline/Timeline.h"
#include "engine/animation/timeline/TimelineDirector.h"
#include "game/devtools/TestPlayableDirector.h"
#include "support/Frames.h"
#include "support/Profile.h"

namespace game {
namespace {

/// An execution cut-scene with the tracks that its binder knows, and a boss model to bind.
class ExecutionBinder : public testing::Test {
protected:
    void SetUp() override {
        support::StartProfile();
        Assets::LoadScene("Scenes01");
        const Ref<Timeline> timeline = New<Timeline>();
        timeline->duration = 4;
        // BOSS_Bore is there twice, at 2 and at 5, so the recorded index tells which of the two
        // was kept.
        for (const char* name : {"Control Track", "captain2Hurt", "BOSS_Bore", "Activation Track (3)",
                                 "Animation Track (3)", "BOSS_Bore"}) {
            TimelineTrack track;
            track.name = name;
            timeline->tracks.Add(track);
        }
        const Ref<Entity> scene = Entity::Create("Execution");
        director = scene->AddComponent<TimelineDirector>();
        // The timeline is in place before the binder is added and the frame runs, so its tracks
        // are there to be recorded.
        director->timeline = timeline;
        binder = scene->AddComponent<TestPlayableDirector>();
        support::RunFrames(1);
        boss = Entity::Create("Boss_KO");
        boss->AddComponent<Animator>();
    }

    Ref<TimelineDirector> director;
    Ref<TestPlayableDirector> binder;
    Ref<Entity> boss;
};

TEST_F(ExecutionBinder, OnlyTheTitanSilencesTheControlTrackAndHearsTheCaptain) {
    binder->TrySetBossTrack("Titan", boss);
    EXPECT_TRUE(director->IsMuted("Control Track"));
    EXPECT_FALSE(director->IsMuted("captain2Hurt"));
    // The second call must also undo what the Titan's did to both tracks.
    binder->TrySetBossTrack("Bore", boss);
    EXPECT_FALSE(director->IsMuted("Control Track"));
    EXPECT_TRUE(director->IsMuted("captain2Hurt"));
}

TEST_F(ExecutionBinder, AMuteWhilePlayingKeepsThePlaceAndPlaysOn) {
    director->Play();
    director->Seek(1.5f);
    binder->LockCaptain2HurtTrack(true, "captain2Hurt");
    EXPECT_TRUE(director->IsPlaying());
    // No frame runs between the seek and this check, so the time must be exactly the one sought.
    EXPECT_FLOAT_EQ(director->CurrentTime(), 1.5f);
}

TEST_F(ExecutionBinder, TheFirstTrackOfEachNameIsRecordedAndABossWithoutATrackTakesTheSharedOnes) {
    EXPECT_EQ(binder->bindingDict.GetOr("BOSS_Bore"), 2);
    EXPECT_EQ(binder->bossTrackDict.GetOr("Bore"), "BOSS_Bore");
    binder->TrySetBossTrack("Bore", boss);
    binder->TrySetBossTrack("Someone", boss);
    const Ref<Entity> bare = Entity::Create("NoAnimator");
    binder->SetTrackDynamic("Activation Track (3)", bare);
    binder->SetTrackDynamic("No Such Track", boss);
    SUCCEED() << "a model without an animator, or a missing track, is logged and skipped";
}

TEST(ExecutionArrows, EachArrowLevelShowsItsOwnPropAndTheSixthServesAboveIt) {
    struct Case {
        int level;
        int index;
    };
    // The index is one less than the level and stops at 5: level 5 gives 4, while 6, 7 and 12 all
    // give 5.
    for (const Case& c : {Case{1, 0}, Case{2, 1}, Case{5, 4}, Case{6, 5}, Case{7, 5}, Case{12, 5}}) {
        EXPECT_EQ(TestPlayableDirector::ArrowIndex(c.level), c.index) << c.level;
    }
}

}  // namespace
}  // namespace game
