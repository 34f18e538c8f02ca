#pragma once

#include "game/core/Singleton.h"
#include "game/fx/audio/AudioName.h"
#include "game/fx/audio/Forward.h"

namespace game {

namespace FrameWork {

/// A channel: an engine source that follows the volume and the stop calls of its type.
class AudioSource : public Component {
public:
    Ref<engine::AudioSource> audioSource;
    AudioType type = AudioType::Effect;

    void Describe(Fields& fields) override { FIELDS(type); }

private:
    void OnCreate() override;
    void Start() override;
    void OnVolumeChanged(AudioType changed, float volume);
    void OnStopTypeAudio(AudioType stopped);
};

}  // namespace FrameWork

/// The home of the channels in the UI root, with clips that are preferred to those loaded by name.
class AudioList : public Component {
public:
    static inline Weak<AudioList> current;

    OrderedMap<AudioName, Ref<AudioClip>> audioClip;

    void Describe(Fields& fields) override;

private:
    void OnCreate() override { current = this; }
};

/// Plays every sound, on one channel per `AudioType`, at the volumes that the player's settings allow. The operations
/// that return a number return the clip's length in seconds, and 0 for a name without a clip.
class AudioController : public Singleton<AudioController> {
public:
    using Channel = FrameWork::AudioSource;

    Chain<AudioType, float> onVolumeChanged;
    /// Whenever the settings have been applied, for components with sources of their own.
    Chain<> OnEffectVolumeChanged;
    Chain<AudioType> onStopTypeAudio;
    Chain<Ref<Channel>> onPlayAudio;
    Chain<Ref<Channel>> onStopAudio;

    void Init();

    float MusicVolume() const { return musicVolume; }
    float EffectVolume() const { return effectVolume; }
    Ref<Channel> GetAudioSourceByType(AudioType type);
    Ref<AudioClip> GetAudioClip(AudioName name);

    /// Mixes with whatever the channel plays.
    float PlayOneShot(AudioName name, AudioType type = AudioType::Effect);
    float PlayOneShot(AudioName name, Vec3 pos);
    /// Pitched so as to last `time` seconds.
    float PlayOneShotChangeSpeed(AudioName name, float time);

    /// Replaces what the channel plays.
    float Play(AudioName name, AudioType type, bool loop = false);
    void Play(AudioName name, bool loop = false) { Play(name, AudioType::Music, loop); }
    void Play(const Ref<AudioClip>& clip, const Ref<Channel>& audio, bool loop);
    /// On a new source that belongs to the caller, and that no volume rule reaches.
    Ref<AudioSource> PlayReturnAudiosource(AudioName name, bool loop = false);
    /// One after another; only `Stop` ends a list that loops.
    void PlayList(List<AudioName> names, AudioType type, bool loop);

    /// Stops a channel and its playlists. The cars' channel stops with its last car, or `immediately`.
    void Stop(AudioType type, bool immediately = false);
    /// Stops only what the channel plays now.
    void StopAudioByType(AudioType type);
    /// Also stops the placed and stretched one-shots, for `Effect`.
    void StopAudio(AudioType type) { onStopTypeAudio(type); }

    /// Silences channels until the settings are next applied.
    void MuteAudio();
    void MuteAudio(AudioType type);
    void RevertAudio() { OnAudioSetChanged(); }
    /// Silences the effects, but neither the music nor the buttons.
    void Pause(bool Ispause);

private:
    void OnAudioSetChanged();
    float VolumeOf(AudioType type) const;
    float PlayOneShot(AudioName name, const Ref<Channel>& channel);
    Ref<Channel> CreateTemporaryChannel();
    Routine RunPlaylist(List<AudioName> names, AudioType type, bool loop);

    float musicVolume = 1;
    float effectVolume = 1;
    float uiBtnVolume = 1;
    bool isPause = false;
    int carmoveNum = 0;
    OrderedMap<AudioType, Weak<Channel>> AudioSourceDic;
    OrderedMap<AudioName, Ref<AudioClip>> AssestBundleAudioClip;
    OrderedMap<AudioType, List<RoutineHandle>> playlists;
};

}  // namespace game
