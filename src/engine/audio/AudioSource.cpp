#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioListener.h"

namespace engine {
namespace {

LiveList<AudioSource> runningSources;

}  // namespace

REGISTER_CLASS(AudioSource);
FRAME_SYSTEM(Phase::Audio, AudioSource::AdvanceAll);

void AudioSource::Describe(Fields& fields) {
    FIELDS(clip, loop, playOnEnable, volume, pitch, mute, spatial, minDistance, maxDistance, rolloff);
}

void AudioSource::OnEnable() {
    runningSources.Add(this);
    if (playOnEnable) Play();
}

void AudioSource::OnDisable() {
    runningSources.Remove(this);
    Stop();
}

void AudioSource::Play(float fromSeconds) {
    std::erase_if(voices_, [](const Voice& voice) { return !voice.isOneShot; });
    Add({.sound = clip, .position = Max(0, fromSeconds)});
}

void AudioSource::PlayOneShot(const Ref<AudioClip>& sound, float volumeScale) {
    Add({.sound = sound, .volumeScale = volumeScale, .isOneShot = true});
}

void AudioSource::Add(Voice voice) {
    if (!IsRunning() || !voice.sound || voice.position >= voice.sound->Length()) return;
    paused_ = false;
    voices_.push_back(std::move(voice));
}

void AudioSource::Stop() {
    voices_.clear();
    paused_ = false;
}

float AudioSource::CurrentTime() const {
    const auto main = std::ranges::find(voices_, false, &Voice::isOneShot);
    return main == voices_.end() ? 0 : main->position;
}

float AudioSource::GainAt(float distance) const {
    if (!spatial || distance <= minDistance) return 1;
    if (rolloff == AudioRolloff::Linear) return 1 - InverseLerp(minDistance, maxDistance, distance);
    return minDistance / Clamp(distance, minDistance, Max(minDistance, maxDistance));
}

void AudioSource::AdvanceAll() {
    runningSources.ForEach([](AudioSource& source) { source.Advance(Time::UnscaledDelta()); });
}

void AudioSource::Advance(float seconds) {
    const float step = paused_ ? 0 : seconds * Max(0, pitch);
    for (Voice& voice : voices_) {
        const bool starts = !std::exchange(voice.begun, true);
        if (!starts) voice.position += step;
        if (loop && !voice.isOneShot) voice.position = std::fmod(voice.position, voice.sound->Length());

        if (voice.position >= voice.sound->Length()) {
            voice.channel.RingOut();
            voice.sound = nullptr;
        } else if (AudioDevice::IsOpen()) {
            if (starts) voice.channel = AudioDevice::Channel(voice.sound, voice.position);
            voice.channel.Set(MixOf(voice));
        }
    }
    std::erase_if(voices_, [](const Voice& voice) { return !voice.sound; });
}

AudioDevice::Mix AudioSource::MixOf(const Voice& voice) const {
    const Ref<AudioListener> listener = spatial ? AudioListener::Current() : nullptr;
    const Vec3 offset =
        listener ? listener->entity->InverseTransformDirection(entity->Position() - listener->entity->Position())
                 : Vec3(0);
    return {.gain = mute ? 0 : Clamp01(volume) * voice.volumeScale * GainAt(Length(offset)) * AudioListener::volume,
            .pitch = pitch,
            .direction = Normalized(offset),
            .loop = loop && !voice.isOneShot,
            .paused = paused_ || pitch <= 0};
}

}  // namespace engine
