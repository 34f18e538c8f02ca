#pragma once

#include "game/Prelude.h"
#include "game/fx/audio/Forward.h"

namespace game {

struct SoundConfig {
    std::string soundName;
    Ref<AudioClip> clip;
    float volume = 1;
    float pitch = 1;

    void Describe(Fields& fields);
};

/// Plays sounds that are controlled one by one after they start, such as the loops of skills. Playing gives a handle,
/// or `kNoHandle`; one whose sound has ended is ignored.
class SoundPlayer : public Component {
public:
    static constexpr int kNoHandle = -1;

    List<SoundConfig> soundConfigs;
    int initialPoolSize = 5;
    int maxAudioSources = 20;

    /// The one in the scene, else a copy of the prefab "Audio/SoundPlayer".
    static Ref<SoundPlayer> Instance();

    int Play(const std::string& soundName, bool loop = false);
    int Play(const std::string& soundName, float volume, bool loop = false);
    int Play(const Ref<AudioClip>& clip, bool loop = false, float volume = 1);
    int PlayByIndex(int index, bool loop = false);

    void Pause(int handle);
    void Resume(int handle);
    void Stop(int handle);
    void PauseAll();
    void ResumeAll();
    void StopAll();
    /// Stops whatever plays that name's clip.
    void StopByName(const std::string& soundName);
    bool IsPlaying(int handle) const;
    bool IsAnyPlaying() const;

    void SetVolume(int handle, float volume);
    void SetGlobalVolume(float volume);
    float GetGlobalVolume() const { return globalVolume; }

    void AddSoundConfig(const std::string& soundName, const Ref<AudioClip>& clip, float volume = 1, float pitch = 1);
    void RemoveSoundConfig(const std::string& soundName);
    List<std::string> GetAllSoundNames() const { return configsByName.Keys(); }

    void Describe(Fields& fields) override { FIELDS(soundConfigs, initialPoolSize, maxAudioSources); }

private:
    /// A pooled source, and the sound that it plays.
    struct AudioSourceWrapper {
        Ref<AudioSource> source;
        float baseVolume = 1;
        bool isPaused = false;
        int Handle = kNoHandle;

        bool IsBusy() const;
    };

    void OnCreate() override;
    void Update() override;
    void MuteAudio(bool mute);
    void FollowEffectVolume() { MuteAudio(false); }
    int PlayNamed(const std::string& soundName, std::optional<float> volume, bool loop);
    int PlayConfig(const SoundConfig& config, float volume, bool loop);
    AudioSourceWrapper& CreateSource();
    AudioSourceWrapper* TakeSource();
    /// Null for a handle that is not in use.
    AudioSourceWrapper* Find(int handle);

    static inline Weak<SoundPlayer> instance;

    float globalVolume = 1;
    OrderedMap<std::string, SoundConfig> configsByName;
    List<AudioSourceWrapper> pool;
    int lastHandle = 0;
};

}  // namespace game
