/*
 * Drives the shared AudioController and SoundPlayer, then reads volume and playing state from the
 * AudioSources behind them. A source is reached either by its AudioType through the controller or
 * by its entity's name in the scene, so a test depends on those names. The fixture runs Init on
 * the controller singleton before the test body. Tests that depend on time let seconds pass with
 * RunSeconds between a command and its check.
 */
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "game/core/events/Events.h"
#include "game/fx/audio/AudioController.h"
#include "game/fx/audio/SoundPlayer.h"
#include "support/Content.h"
#include "support/Frames.h"

namespace game {
namespace {

using namespace support;

class Sounds : public testing::Test {
protected:
    void SetUp() override { audio.Init(); }

    Ref<AudioSource> Source(AudioType type) { return audio.GetAudioSourceByType(type)->audioSource; }
    static Ref<AudioSource> SourceNamed(std::string_view name) { return Scene::Find(name)->Get<AudioSource>(); }

    AudioController& audio = AudioController::Instance();
};

TEST_F(Sounds, EveryNameHasAClip) {
    for (AudioName name : EnumValues<AudioName>()) {
        // Two enumerators stand for silence. Comparing the two flags with EXPECT_NE demands a clip
        // for a name exactly when it is neither of them.
        const bool meansSilence = name == AudioName::None || name == AudioName::none;
        EXPECT_NE(static_cast<bool>(audio.GetAudioClip(name)), meansSilence) << ToString(name);
    }
    EXPECT_EQ(audio.PlayOneShot(AudioName::None), 0);
}

TEST_F(Sounds, APauseSilencesTheEffectsButNotMusicOrButtons) {
    audio.Pause(true);
    // The effect starts while the pause is on, so a sound begun after Pause must come out silent
    // too.
    audio.PlayOneShot(AudioName::blast, Vec3(1, 2, 3));
    EXPECT_EQ(SourceNamed("audio")->volume, 0);
    EXPECT_EQ(Source(AudioType::AI)->volume, 0);
    EXPECT_EQ(Source(AudioType::Button)->volume, 1);
    EXPECT_EQ(Source(AudioType::Music)->volume, 1);

    audio.Pause(false);
    EXPECT_EQ(SourceNamed("audio")->volume, 1);
    // MuteAudio reaches the music, which Pause had left at 1.
    audio.MuteAudio();
    EXPECT_EQ(Source(AudioType::Music)->volume, 0);
    audio.RevertAudio();
    EXPECT_EQ(Source(AudioType::AI)->volume, 1);
}

TEST_F(Sounds, TheEngineStopsWithTheLastCarEvenAfterAStrayStop) {
    // Nothing plays yet. If this stop were counted as -1, the two plays would bring the count to 1
    // and the first of the later stops would already silence the engine.
    audio.Stop(AudioType::CAR);
    audio.Play(AudioName::Car_move, AudioType::CAR, true);
    audio.Play(AudioName::Car_move, AudioType::CAR, true);
    audio.Stop(AudioType::CAR);
    EXPECT_TRUE(Source(AudioType::CAR)->IsPlaying());
    audio.Stop(AudioType::CAR);
    EXPECT_FALSE(Source(AudioType::CAR)->IsPlaying());
}

TEST_F(Sounds, AStretchedOneShotLastsItsTimeAndAPlaylistUntilStopped) {
    const float length = audio.PlayOneShotChangeSpeed(AudioName::Draw, 3);
    // The returned length is the clip's own, whatever time the call stretches the sound to.
    EXPECT_EQ(length, audio.GetAudioClip(AudioName::Draw)->Length());
    int plays = 0;
    // Subscribed after the one-shot, so the counter sees the playlist's sounds alone.
    audio.onPlayAudio += [&](const Ref<AudioController::Channel>&) { ++plays; };
    audio.PlayList({AudioName::Draw, AudioName::Fire}, AudioType::Guide, true);
    RunSeconds(2.8f);
    EXPECT_TRUE(SourceNamed("audio")->IsPlaying());
    // The list has two clips, so a third play means that it has begun again.
    EXPECT_GT(plays, 2);

    audio.Stop(AudioType::Guide);
    plays = 0;
    RunSeconds(1);
    EXPECT_EQ(plays, 0);
    EXPECT_FALSE(Scene::Find("audio"));
}

TEST_F(Sounds, ALoopFollowsItsObjectAndCutScenes) {
    const Ref<Entity> fire = Build("LoopAudioWaitCtrl: {audioName: Fire_Loop, waitForSeconds: 1}");
    fire->SetActive(false);
    RunSeconds(2);
    EXPECT_FALSE(Scene::Find("AudioSourceFire_Loop"));

    fire->SetActive(true);
    RunSeconds(2);
    const Ref<AudioSource> source = SourceNamed("AudioSourceFire_Loop");
    Events::Event_BGMuteAudio.Dispatch(true);
    // RevertAudio undoes MuteAudio but must not lift the background mute, which holds until its
    // own event says false.
    audio.RevertAudio();
    EXPECT_EQ(source->volume, 0);
    Events::Event_BGMuteAudio.Dispatch(false);
    EXPECT_EQ(source->volume, 1);
    EXPECT_TRUE(source->IsPlaying());

    fire->SetActive(false);
    // Lifting the mute once more must not restart a loop whose object is inactive.
    Events::Event_BGMuteAudio.Dispatch(false);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(Sounds, TheListenerOfHighestPriorityHears) {
    List<Ref<Entity>> ears;
    // The highest priority is built second, so neither the first nor the last listener made may
    // win by its order.
    for (int priority : {1, 3, 2}) ears.Add(Build(Format("AudioLinsenerMgr: {0}", priority)));
    EXPECT_EQ(AudioListener::Current()->entity, ears[1]);
    ears[1]->SetActive(false);
    EXPECT_EQ(AudioListener::Current()->entity, ears[2]);
    ears[1]->SetActive(true);
    EXPECT_EQ(AudioListener::Current()->entity, ears[1]);
}

TEST_F(Sounds, HandlesControlSingleSoundsOfALimitedPool) {
    const Ref<SoundPlayer> player = SoundPlayer::Instance();
    const int loop = player->Play("sfx_skill_rapidShotLoop", 0.5f, true);
    EXPECT_EQ(loop, 1);
    audio.Pause(true);
    EXPECT_EQ(SourceNamed("AudioSource_0")->volume, 0);
    audio.Pause(false);
    EXPECT_EQ(SourceNamed("AudioSource_0")->volume, 0.5f);

    // A paused loop keeps its source. With handle 1 held, handles 2 to 20 fill the rest of a pool
    // of twenty and the next play is refused. The refusal uses up no number, so the first play
    // after the clicks have ended gets 21.
    player->Pause(loop);
    const Ref<AudioClip> click = audio.GetAudioClip(AudioName::UI_Button);
    for (int handle = 2; handle <= 20; ++handle) EXPECT_EQ(player->Play(click), handle);
    EXPECT_EQ(player->Play(click), SoundPlayer::kNoHandle);
    RunSeconds(1);
    EXPECT_FALSE(player->IsAnyPlaying());
    EXPECT_EQ(player->Play(click), 21);

    player->Resume(loop);
    player->Stop(2);
    EXPECT_TRUE(player->IsPlaying(21)) << "an old handle must not reach the source's next sound";
    player->StopByName("sfx_skill_rapidShotLoop");
    EXPECT_FALSE(player->IsPlaying(loop));
}

}  // namespace
}  // namespace game
