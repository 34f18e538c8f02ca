/*
 * Plays sounds on a pool of sources and identifies each playback by a number. The play calls end
 * in `PlayConfig`, which takes an idle source, gives it a new handle and starts it. Later calls
 * find the source again through that handle, and `Update` clears it once the sound has ended.
 * Volumes are kept unscaled for each source and multiplied by one global volume, which follows the
 * effect volume and the mute event.
 */
#include "game/fx/audio/SoundPlayer.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Assets.h"
#include "game/core/events/Events.h"
#include "game/fx/audio/AudioController.h"

namespace game {
namespace {

constexpr char kPrefab[] = "Audio/SoundPlayer";

}  // namespace

REGISTER_CLASS(SoundPlayer);

void SoundConfig::Describe(Fields& fields) { FIELDS(soundName, clip, volume, pitch); }

// A paused source does not count as playing, so without the flag `TakeSource` would hand it to
// another sound.
bool SoundPlayer::AudioSourceWrapper::IsBusy() const { return isPaused || source->IsPlaying(); }

// Prefers a player already in the scene and instantiates the prefab only when there is none.
Ref<SoundPlayer> SoundPlayer::Instance() {
    if (!instance) instance = Scene::FindComponent<SoundPlayer>();
    if (!instance) instance = Instantiate(Assets::Load<SoundPlayer>(kPrefab));
    return instance;
}

void SoundPlayer::OnCreate() {
    instance = this;
    for (const SoundConfig& config : soundConfigs) {
        if (!config.clip || config.soundName.empty()) continue;
        // The first config with a name wins. A later one is logged and can still be reached
        // through `PlayByIndex`.
        if (configsByName.Contains(config.soundName)) {
            Log::Error("[SoundPlayer] 重复的音效名称: {}", config.soundName);
        } else {
            configsByName.Set(config.soundName, config);
        }
    }
    while (pool.Count() < initialPoolSize) CreateSource();

    AudioController::Instance().OnEffectVolumeChanged += {this, &SoundPlayer::FollowEffectVolume};
    Events::Event_BGMuteAudio.Register({this, &SoundPlayer::MuteAudio});
    // The subscriptions report later changes only, so the present volume is fetched once here.
    FollowEffectVolume();
    entity->KeepAcrossScenes();
}

void SoundPlayer::Update() {
    for (AudioSourceWrapper& wrapper : pool) {
        // From here on, the old handle finds nothing, and calls that still use it do nothing.
        if (!wrapper.IsBusy()) wrapper.Handle = kNoHandle;
    }
}

SoundPlayer::AudioSourceWrapper& SoundPlayer::CreateSource() {
    const Ref<Entity> holder = Entity::Create(Format("AudioSource_{0}", pool.Count()), entity);
    pool.Add({holder->AddComponent<AudioSource>()});
    return pool.Last();
}

// Reuses the first idle source, then grows the pool up to `maxAudioSources`. With a limit of 8 and
// all 8 busy, a ninth sound is refused with null, and no running one is cut off.
SoundPlayer::AudioSourceWrapper* SoundPlayer::TakeSource() {
    for (AudioSourceWrapper& wrapper : pool) {
        if (!wrapper.IsBusy()) return &wrapper;
    }
    if (pool.Count() < maxAudioSources) return &CreateSource();
    Log::Error("[SoundPlayer] 已达到最大音频源数量限制");
    return nullptr;
}

SoundPlayer::AudioSourceWrapper* SoundPlayer::Find(int handle) {
    const auto found = std::ranges::find(pool, handle, &AudioSourceWrapper::Handle);
    // Idle sources carry `kNoHandle` too, so a search for it would otherwise return one of them.
    return handle == kNoHandle || found == pool.end() ? nullptr : &*found;
}

int SoundPlayer::Play(const std::string& soundName, bool loop) { return PlayNamed(soundName, std::nullopt, loop); }

int SoundPlayer::Play(const std::string& soundName, float volume, bool loop) {
    return PlayNamed(soundName, volume, loop);
}

int SoundPlayer::PlayNamed(const std::string& soundName, std::optional<float> volume, bool loop) {
    if (const SoundConfig* config = configsByName.Find(soundName)) {
        // An absent volume means the configured one, while an explicit 0 stays 0.
        return PlayConfig(*config, volume.value_or(config->volume), loop);
    }
    Log::Error("[SoundPlayer] 未找到音效: {}", soundName);
    return kNoHandle;
}

int SoundPlayer::Play(const Ref<AudioClip>& clip, bool loop, float volume) {
    // The temporary config is not registered, so the clip does not become playable by name.
    if (clip) return PlayConfig({.soundName = clip->Name(), .clip = clip}, volume, loop);
    Log::Error("[SoundPlayer] AudioClip为空");
    return kNoHandle;
}

int SoundPlayer::PlayByIndex(int index, bool loop) {
    if (soundConfigs.HasIndex(index)) return PlayConfig(soundConfigs[index], soundConfigs[index].volume, loop);
    Log::Error("[SoundPlayer] 无效的音效索引: {}", index);
    return kNoHandle;
}

int SoundPlayer::PlayConfig(const SoundConfig& config, float volume, bool loop) {
    AudioSourceWrapper* wrapper = TakeSource();
    if (!wrapper) return kNoHandle;
    // A new number for each playback keeps a handle from an earlier sound from reaching the one
    // that now uses its source.
    wrapper->Handle = ++lastHandle;
    // `SetVolume` looks the source up by handle, so the handle must be assigned first.
    SetVolume(wrapper->Handle, volume);
    wrapper->source->clip = config.clip;
    wrapper->source->loop = loop;
    wrapper->source->pitch = config.pitch;
    wrapper->source->Play();
    return wrapper->Handle;
}

void SoundPlayer::Pause(int handle) {
    AudioSourceWrapper* wrapper = Find(handle);
    // Marking a finished sound as paused would keep its source busy although nothing plays.
    if (!wrapper || !wrapper->source->IsPlaying()) return;
    wrapper->source->Pause();
    wrapper->isPaused = true;
}

void SoundPlayer::Resume(int handle) {
    AudioSourceWrapper* wrapper = Find(handle);
    // Clears the flag and resumes only if it was set, so a second call does nothing.
    if (wrapper && std::exchange(wrapper->isPaused, false)) wrapper->source->Resume();
}

void SoundPlayer::Stop(int handle) {
    AudioSourceWrapper* wrapper = Find(handle);
    if (!wrapper) return;
    // The wrapper is then rebuilt from its source alone, which drops the handle and the pause flag
    // and frees the source without waiting for `Update`.
    wrapper->source->Stop();
    *wrapper = {wrapper->source};
}

void SoundPlayer::PauseAll() {
    // Sources cleared by `Update` hold `kNoHandle`, which `Find` rejects, so the handles can be
    // passed on unchecked.
    for (const AudioSourceWrapper& wrapper : pool) Pause(wrapper.Handle);
}

void SoundPlayer::ResumeAll() {
    for (const AudioSourceWrapper& wrapper : pool) Resume(wrapper.Handle);
}

void SoundPlayer::StopAll() {
    // `Stop` overwrites entries in place and removes none, so the pool can be walked meanwhile.
    for (const AudioSourceWrapper& wrapper : pool) Stop(wrapper.Handle);
}

// Compares clips, not names, so it also stops the same clip when it was started directly or under
// another name.
void SoundPlayer::StopByName(const std::string& soundName) {
    const SoundConfig* config = configsByName.Find(soundName);
    if (!config) return;
    for (const AudioSourceWrapper& wrapper : pool) {
        if (wrapper.source->clip == config->clip) Stop(wrapper.Handle);
    }
}

// False for a paused sound, although its handle remains valid.
bool SoundPlayer::IsPlaying(int handle) const {
    return pool.Any([&](const AudioSourceWrapper& each) { return each.Handle == handle && each.source->IsPlaying(); });
}

bool SoundPlayer::IsAnyPlaying() const {
    return pool.Any([](const AudioSourceWrapper& each) { return each.source->IsPlaying(); });
}

void SoundPlayer::SetVolume(int handle, float volume) {
    AudioSourceWrapper* wrapper = Find(handle);
    if (!wrapper) return;
    // Stores the volume before scaling. At a global volume of 0.4, a base of 0.5 plays at 0.2, and
    // it returns to 0.5 when the global volume is 1 again. Storing the scaled value would shrink
    // it with each change.
    wrapper->baseVolume = volume;
    wrapper->source->volume = volume * globalVolume;
}

void SoundPlayer::SetGlobalVolume(float volume) {
    globalVolume = std::clamp(volume, 0.0f, 1.0f);
    // Idle sources are passed over here and get the new factor when `PlayConfig` next uses them.
    for (const AudioSourceWrapper& wrapper : pool) SetVolume(wrapper.Handle, wrapper.baseVolume);
}

// Unmuting reads the effect volume afresh, so a settings change made during the mute takes effect.
// It also replaces a value given to `SetGlobalVolume` earlier.
void SoundPlayer::MuteAudio(bool mute) { SetGlobalVolume(mute ? 0 : AudioController::Instance().EffectVolume()); }

void SoundPlayer::AddSoundConfig(const std::string& soundName, const Ref<AudioClip>& clip, float volume, float pitch) {
    if (soundName.empty() || !clip) return Log::Error("[SoundPlayer] 无效的音效配置");
    const SoundConfig config{soundName, clip, volume, pitch};
    // Only a new name is appended, so the positions that `PlayByIndex` relies on don't shift.
    if (!configsByName.Contains(soundName)) soundConfigs.Add(config);
    configsByName.Set(soundName, config);
}

// Removes every listed config of that name, duplicates included, and moves the indexes of those
// behind them down. A sound already playing goes on, but `StopByName` no longer finds it.
void SoundPlayer::RemoveSoundConfig(const std::string& soundName) {
    if (!configsByName.Remove(soundName)) return;
    soundConfigs.RemoveIf([&](const SoundConfig& config) { return config.soundName == soundName; });
}

}  // namespace game
