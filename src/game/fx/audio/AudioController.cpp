/*
 * Routes sounds to channels, which are entities found by type and created on first use. `Init`
 * subscribes to the settings and applies them at once, which turns them into three volumes and
 * pushes these to the channels. A play call finds its clip, starts it on a channel and raises
 * `onPlayAudio`. Placed and stretched one-shots get a short-lived channel instead, and playlists
 * are routines that call `Play` for each name in turn.
 */
#include "game/fx/audio/AudioController.h"

#include "engine/audio/AudioSource.h"
#include "game/app/PlayerSetting.h"
#include "game/core/GameDebug.h"
#include "game/resources/ResMgr.h"

namespace game {
namespace {

constexpr float kPlacedSoundReach = 200;

/// The channels that exist from start-up on, and follow the settings.
constexpr AudioType kSettingsChannels[] = {
    AudioType::Effect,          AudioType::Music, AudioType::AI,         AudioType::CAR,
    AudioType::Helicopter,      AudioType::Fire,  AudioType::Dog,        AudioType::Button,
    AudioType::Guide,           AudioType::Skill, AudioType::BulletTime, AudioType::OverHot,
    AudioType::Electromagnetic, AudioType::UI};

float VolumeIf(bool isOn) { return isOn ? 1.0f : 0.0f; }

// Null when there is no list or it lacks the name, which sends `GetAudioClip` on to its cache.
Ref<AudioClip> ListedClip(AudioName name) {
    return AudioList::current ? AudioList::current->audioClip.GetOr(name) : nullptr;
}

}  // namespace

namespace FrameWork {

void AudioSource::OnCreate() {
    audioSource = entity->GetOrAdd<engine::AudioSource>();
    AudioController::Instance().onVolumeChanged += {this, &AudioSource::OnVolumeChanged};
    AudioController::Instance().onStopTypeAudio += {this, &AudioSource::OnStopTypeAudio};
}

// Catches up with the current volume, because a change announced before this channel subscribed
// did not reach it.
void AudioSource::Start() {
    if (type == AudioType::Effect) audioSource->volume = AudioController::Instance().EffectVolume();
    if (type == AudioType::Music) audioSource->volume = AudioController::Instance().MusicVolume();
}

void AudioSource::OnVolumeChanged(AudioType changed, float volume) {
    if (changed == type) audioSource->volume = volume;
}

void AudioSource::OnStopTypeAudio(AudioType stopped) {
    if (stopped == type) audioSource->Stop();
}

}  // namespace FrameWork

REGISTER_CLASS(AudioList);

void AudioList::Describe(Fields& fields) { FIELDS(audioClip); }

void AudioController::Init() {
    PlayerSetting::OnAudioSetChanged += {this, &AudioController::OnAudioSetChanged};
    OnAudioSetChanged();
}

// Recomputes the volumes from the settings and the pause flag. While paused with both settings on,
// music is 1, effects are 0 and buttons are 1. It also undoes `MuteAudio`, which writes only to
// the sources and leaves these fields alone.
void AudioController::OnAudioSetChanged() {
    musicVolume = VolumeIf(PlayerSetting::openAudio());
    effectVolume = VolumeIf(PlayerSetting::openEffect() && !isPause);
    uiBtnVolume = VolumeIf(PlayerSetting::openEffect());
    // The broadcast reaches every live channel of these types, temporary ones included, while the
    // loop at the end sets just the one registered for each type.
    for (AudioType type : {AudioType::Music, AudioType::Effect, AudioType::Button}) {
        onVolumeChanged(type, VolumeOf(type));
    }
    OnEffectVolumeChanged();
    // The lookup creates channels that don't exist yet, so the first call, from `Init`, builds the
    // whole set.
    for (AudioType type : kSettingsChannels) GetAudioSourceByType(type)->audioSource->volume = VolumeOf(type);
}

// Types other than music, button and UI count as effects.
float AudioController::VolumeOf(AudioType type) const {
    if (type == AudioType::Music) return musicVolume;
    return type == AudioType::Button || type == AudioType::UI ? uiBtnVolume : effectVolume;
}

// Paused effects run on at volume 0. They are not stopped, so a long one is heard again from a
// later point.
void AudioController::Pause(bool Ispause) {
    isPause = Ispause;
    OnAudioSetChanged();
}

void AudioController::MuteAudio() {
    for (AudioType type : kSettingsChannels) MuteAudio(type);
}

void AudioController::MuteAudio(AudioType type) { GetAudioSourceByType(type)->audioSource->volume = 0; }

Ref<AudioController::Channel> AudioController::GetAudioSourceByType(AudioType type) {
    // The map holds weak references, so a channel destroyed along with its parent reads as null
    // and is made anew.
    if (const Ref<Channel> existing = AudioSourceDic.GetOr(type)) return existing;

    const Ref<Entity> parent = AudioList::current ? AudioList::current->entity : nullptr;
    const Ref<Entity> holder = Entity::Create("AudioSource" + ToString(type), parent);
    // Without the list's entity as parent, the channel would be lost with the scene.
    if (!parent) holder->KeepAcrossScenes();
    const Ref<Channel> channel = holder->AddComponent<Channel>();
    // The stop and volume handlers compare against this field, which would otherwise stay
    // `Effect`.
    channel->type = type;
    AudioSourceDic.Set(type, channel);
    return channel;
}

// Looks in the list, then in the cache, and loads last. A failed load is not cached, so the next
// request for that name tries and logs again.
Ref<AudioClip> AudioController::GetAudioClip(AudioName name) {
    if (const Ref<AudioClip> listed = ListedClip(name)) return listed;
    if (const Ref<AudioClip> cached = AssestBundleAudioClip.GetOr(name)) return cached;

    const Ref<AudioClip> clip = ResMgr::Instance().LoadAudio(ToString(name));
    if (clip) {
        AssestBundleAudioClip.Set(name, clip);
    } else {
        GameDebug::LogError("{}不存在音频文件....", ToString(name));
    }
    return clip;
}

float AudioController::PlayOneShot(AudioName name, const Ref<Channel>& channel) {
    const Ref<AudioClip> clip = GetAudioClip(name);
    if (!clip) return 0;
    channel->audioSource->PlayOneShot(clip);
    onPlayAudio(channel);
    return clip->Length();
}

float AudioController::PlayOneShot(AudioName name, AudioType type) {
    return PlayOneShot(name, GetAudioSourceByType(type));
}

// Keeps the default type `Effect`, so the broadcasts for effects reach it. It is not entered in
// `AudioSourceDic`, so `StopAudioByType` does not. The caller has to destroy its entity.
Ref<AudioController::Channel> AudioController::CreateTemporaryChannel() {
    const Ref<Channel> channel = Entity::Create("audio")->AddComponent<Channel>();
    channel->audioSource->maxDistance = kPlacedSoundReach;
    channel->audioSource->volume = effectVolume;
    return channel;
}

float AudioController::PlayOneShot(AudioName name, Vec3 pos) {
    const Ref<Channel> channel = CreateTemporaryChannel();
    channel->entity->SetPosition(pos);
    channel->audioSource->spatial = true;
    channel->audioSource->rolloff = AudioRolloff::Linear;
    const float length = PlayOneShot(name, channel);
    // A missing clip gives length 0, so the unused channel goes without a wait.
    channel->entity->DestroyAfter(length);
    return length;
}

float AudioController::PlayOneShotChangeSpeed(AudioName name, float time) {
    const Ref<Channel> channel = CreateTemporaryChannel();
    const float length = PlayOneShot(name, channel);
    // A clip of 3 seconds squeezed into 2 gets pitch 1.5. The check avoids a division by zero, and
    // the returned length is that of the clip at normal speed.
    if (time > 0) channel->audioSource->pitch = length / time;
    channel->entity->DestroyAfter(time);
    return length;
}

float AudioController::Play(AudioName name, AudioType type, bool loop) {
    // Counted before the clip is looked up, so each call for a car pairs with one `Stop` even when
    // no clip is found.
    if (type == AudioType::CAR) ++carmoveNum;
    const Ref<AudioClip> clip = GetAudioClip(name);
    if (!clip) return 0;
    Play(clip, GetAudioSourceByType(type), loop);
    return clip->Length();
}

void AudioController::Play(const Ref<AudioClip>& clip, const Ref<Channel>& audio, bool loop) {
    audio->audioSource->clip = clip;
    audio->audioSource->loop = loop;
    audio->audioSource->Play();
    onPlayAudio(audio);
}

// The new entity has no owner here. The caller has to destroy it, as `LoopAudioCtrl::OnDestroy`
// does.
Ref<AudioSource> AudioController::PlayReturnAudiosource(AudioName name, bool loop) {
    const Ref<AudioSource> source = Entity::Create("AudioSource" + ToString(name))->AddComponent<AudioSource>();
    source->clip = GetAudioClip(name);
    source->loop = loop;
    source->Play();
    return source;
}

void AudioController::PlayList(List<AudioName> names, AudioType type, bool loop) {
    const RoutineHandle playlist = StartRoutine(RunPlaylist(std::move(names), type, loop));
    // Several lists can run on one type, and `Stop` needs all their handles.
    playlists.GetOrAdd(type).Add(playlist);
}

// Takes the names by value, since the routine outlives the call that started it. Each wait lasts
// as long as the clip just played, and a name without a clip waits 0 seconds.
Routine AudioController::RunPlaylist(List<AudioName> names, AudioType type, bool loop) {
    do {
        for (AudioName name : names) co_await Seconds(Play(name, type));
    } while (loop && !names.IsEmpty());
}

void AudioController::Stop(AudioType type, bool immediately) {
    if (type == AudioType::CAR) {
        // With two cars, the first `Stop` leaves 1 and returns with the sound still playing, and
        // the second reaches 0 and goes on. The lower bound keeps surplus calls from making the
        // count negative.
        carmoveNum = immediately ? 0 : std::max(carmoveNum - 1, 0);
        if (carmoveNum > 0) return;
    }
    const Ref<Channel> channel = GetAudioSourceByType(type);
    channel->audioSource->Stop();
    channel->audioSource->clip = nullptr;
    onStopAudio(channel);
    // Reading the handles also empties the stored list, so the next call finds no stopped ones.
    for (const RoutineHandle& playlist : std::exchange(playlists.GetOrAdd(type), {})) playlist.Stop();
}

void AudioController::StopAudioByType(AudioType type) {
    // Looks the channel up without creating it. Playlists and the car count stay as they are, so a
    // running list still goes on to its next name.
    if (const Ref<Channel> channel = AudioSourceDic.GetOr(type)) channel->audioSource->Stop();
}

}  // namespace game
