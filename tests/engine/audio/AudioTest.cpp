/*
 * Checks how sources keep playing time, how loud they are at a distance, and how YAML recipes
 * become samples. Sound turns a recipe into a loaded clip, and SourceOfOneSecond puts such a clip
 * on a new source. The source tests let frames run and compare the elapsed seconds with the
 * source's state, while the content tests measure the samples themselves by length, peak and zero
 * crossings.
 */
#include <gmock/gmock.h>

#include "engine/audio/AudioSource.h"
#include "support/Content.h"
#include "support/Frames.h"

namespace engine {
namespace {

using namespace support;
using testing::HasSubstr;

Ref<AudioClip> Sound(const std::string& recipe) {
    // The counter gives each call a new file and asset name, such as Test/Sound1, so one recipe
    // never replaces or returns another's clip.
    static int count = 0;
    const std::string path = fmt::format("Test/Sound{}", ++count);
    AddContent({{fmt::format("sounds/test{}.yaml", count), path + ": " + recipe}});
    return Assets::Load<AudioClip>(path);
}

Ref<AudioSource> SourceOfOneSecond() {
    const auto source = Entity::Create("Speaker")->AddComponent<AudioSource>();
    // The recipe's loop flag does not make the source repeat: the tests expect silence after one
    // second unless the source's own loop is set.
    source->clip = Sound("{loop: true, layers: {length: 1}}");
    return source;
}

/// Counts the upward crossings of zero in one second.
int HertzAt(const AudioClip& clip, int second) {
    int crossings = 0;
    // Starts one sample late because each sample is compared with the one before it. A clip that
    // ends before this second does makes at() throw.
    for (int index = second * clip.sampleRate + 1; index < (second + 1) * clip.sampleRate; ++index) {
        crossings += clip.samples.at(index - 1) <= 0 && clip.samples.at(index) > 0;
    }
    return crossings;
}

TEST(AudioSource, PlaysForTheClipsLengthInRealTimeAtItsPitch) {
    const Ref<AudioSource> source = SourceOfOneSecond();
    Time::SetScale(0);
    source->Play();
    source->pitch = 0.5f;
    // At half pitch the one-second clip lasts two. 1.9 seconds pass here, the paused second adds
    // nothing, and the 0.2 after resuming crosses the end, all with game time stopped.
    RunSeconds(1.9f);
    source->Pause();
    RunSeconds(1);
    EXPECT_FALSE(source->IsPlaying());
    source->Resume();
    RunFrames();
    EXPECT_TRUE(source->IsPlaying());
    RunSeconds(0.2f);
    EXPECT_FALSE(source->IsPlaying());

    source->loop = true;
    source->Play();
    RunSeconds(5);
    // Five seconds at half pitch play 2.5 seconds of clip, which wraps to 0.5.
    EXPECT_NEAR(source->CurrentTime(), 0.5f, 0.05f);
    source->entity->SetActive(false);
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
}

TEST(AudioSource, OneShotsOutlastTheClipAndNeverLoop) {
    const Ref<AudioSource> source = SourceOfOneSecond();
    source->PlayOneShot(Sound("{layers: {length: 2}}"));
    source->Play();
    RunSeconds(1.5f);
    EXPECT_TRUE(source->IsPlaying());
    // The main clip ended at 1, so setting loop now must neither revive it nor repeat the
    // one-shot, which ends at 2, before the check at 2.2.
    source->loop = true;
    RunSeconds(0.7f);
    EXPECT_FALSE(source->IsPlaying());
}

TEST(AudioSource, EachKeepsItsOwnTimeAmongSilentSourcesThatComeAndGo) {
    std::vector<Ref<AudioSource>> sources;
    for (int count = 0; count < 8; ++count) sources.push_back(SourceOfOneSecond());
    for (const int index : {0, 3, 6}) sources[index]->Play();
    RunSeconds(0.3f);
    sources[1]->entity->SetActive(false);
    sources[2]->entity->Destroy();
    sources[4]->entity->SetActive(false);
    sources[5]->Play();
    RunSeconds(0.2f);
    sources[1]->entity->SetActive(true);
    sources[1]->Play();
    sources[3]->Stop();
    // A source that has fallen silent sounds again when it is given a voice.
    RunSeconds(0.2f);
    sources[3]->PlayOneShot(sources[3]->clip);
    RunSeconds(0.2f);
    // 0.9 seconds have passed. Sources 0 and 6 began at 0, source 5 at 0.3 and source 1 at 0.5, so
    // a position handed to the wrong source would show up here.
    EXPECT_NEAR(sources[0]->CurrentTime(), 0.9f, 0.05f);
    EXPECT_NEAR(sources[6]->CurrentTime(), 0.9f, 0.05f);
    EXPECT_NEAR(sources[5]->CurrentTime(), 0.6f, 0.05f);
    EXPECT_NEAR(sources[1]->CurrentTime(), 0.4f, 0.05f);
    EXPECT_TRUE(sources[3]->IsPlaying());
    EXPECT_FALSE(sources[4]->IsPlaying());
    EXPECT_FALSE(sources[7]->IsPlaying());
    RunSeconds(0.2f);
    EXPECT_FALSE(sources[0]->IsPlaying()) << "its clip has ended";
    EXPECT_TRUE(sources[1]->IsPlaying());
    for (const Ref<AudioSource>& source : sources) {
        // Source 2 was destroyed above, so its reference tests false and must be skipped.
        if (source) source->entity->Destroy();
    }
}

TEST(AudioSource, FadesWithDistanceOnlyWhenSpatial) {
    const auto source = Build("AudioSource: {minDistance: 2, maxDistance: 10}")->Get<AudioSource>();
    EXPECT_EQ(source->GainAt(50), 1);
    source->spatial = true;
    // The default rolloff is minDistance / distance, 2 / 8 here, and it stops falling at
    // maxDistance, 2 / 10. The linear one is (10 - 4) / (10 - 2) = 0.75 at distance 4.
    EXPECT_EQ(source->GainAt(8), 0.25f);
    EXPECT_EQ(source->GainAt(50), 0.2f);
    source->rolloff = AudioRolloff::Linear;
    EXPECT_EQ(source->GainAt(4), 0.75f);
    EXPECT_EQ(source->GainAt(50), 0);
}

TEST(AudioDevice, SourcesOutliveItsClosing) {
    // OpenAL Soft's null driver needs no sound hardware. It must be chosen before the device is
    // opened.
    setenv("ALSOFT_DRIVERS", "null", true);
    ASSERT_TRUE(AudioDevice::Open());
    const Ref<AudioSource> source = SourceOfOneSecond();
    for (int count = 0; count < 100; ++count) source->PlayOneShot(source->clip);
    RunFrames(2);
    AudioDevice::Close();
    RunFrames(2);
    EXPECT_TRUE(source->IsPlaying());
    source->Stop();
}

TEST(SoundContent, NotesAreInTuneAndInTimeAndALoopIsExactlyItsBars) {
    const Ref<AudioClip> tune = Sound(R"({tempo: 120, loop: true, volume: 0.5, layers: {notes: "A4:2 | -:2 C#4:2"}})");
    // At 120 beats a minute a beat lasts half a second, so the six beats make exactly 3 seconds:
    // A4, a rest, then C#4, one second each.
    EXPECT_EQ(tune->Length(), 3);
    EXPECT_NEAR(HertzAt(*tune, 0), 440, 6);
    EXPECT_LT(HertzAt(*tune, 1), 20);
    EXPECT_NEAR(HertzAt(*tune, 2), 277, 2);
    // Half of the 16-bit full scale: 0.5 * 32768 = 16384.
    EXPECT_NEAR(std::ranges::max(tune->samples), 16384, 200);
}

TEST(SoundContent, VariantsAndAliasesShareARecipe) {
    AddContent({{"sounds/test.yaml", R"(
        Test/Low: {layers: {like: {wave: Triangle, pitch: 300}, pitch: 100, length: 4}, aliases: Drone}
        Test/High: {from: Test/Low, speed: 2}
    )"}});
    EXPECT_NEAR(HertzAt(*Assets::Load<AudioClip>("Test/Drone"), 0), 100, 1);
    // Double speed raises the pitch from 100 to 200 and halves the length from 4 to 2.
    EXPECT_NEAR(HertzAt(*Assets::Load<AudioClip>("Test/High"), 0), 200, 1);
    EXPECT_NEAR(Assets::Load<AudioClip>("Test/High")->Length(), 2, 0.05f);
}

TEST(SoundContent, NamesTheLineOfAFault) {
    const std::pair<std::string, std::string> cases[] = {
        {"layers: {wave: Kazoo, length: 1}", "Kazoo"}, {"layers: {notes: C4 H4}", "H4"},
        {"layers: {pitch: 200}", "needs a length"},    {"layers: {length: 1, colour: 2}", "colour"},
        {"from: Test/Absent", "Test/Absent"},
    };
    for (const auto& [body, cause] : cases) {
        // The body is put on the second line, hence the 2 in the expected position. ElementsAre
        // with one matcher also demands that a fault is reported just once.
        EXPECT_THAT(ContentProblems({{"sounds/bad.yaml", "Test/Bad:\n  " + body}}),
                    testing::ElementsAre(testing::AllOf(HasSubstr("sounds/bad.yaml:2:"), HasSubstr(cause))));
    }
}

}  // namespace
}  // namespace engine
