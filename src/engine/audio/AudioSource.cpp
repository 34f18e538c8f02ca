#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioListener.h"

namespace engine {
namespace {

/// An enabled source, and whether it has voices, so that the phase passes the silent ones, most of a fight's, without
/// reading them.
struct RunningSource {
    Ref<AudioSource> source;
    bool sounding = false;
};

// The enabled sources, in the order they were enabled. Each knows its place, so that they join and leave without a
// search; a leaver leaves a gap, closed once gaps are half the list.
std::vector<RunningSource> runningSources;
size_t runningGaps = 0;

}  // namespace

REGISTER_CLASS(AudioSource);
FRAME_SYSTEM(Phase::Audio, AudioSource::AdvanceAll);

void AudioSource::Describe(Fields& fields) {
    FIELDS(clip, loop, playOnEnable, volume, pitch, mute, spatial, minDistance, maxDistance, rolloff);
}

void AudioSource::OnEnable() {
    runningSlot_ = runningSources.size();
    runningSources.push_back({this});
    if (playOnEnable) Play();
}

void AudioSource::OnDisable() {
    runningSources[runningSlot_] = {};
    ++runningGaps;
    Stop();
}

void AudioSource::NoteSounding() const {
    if (runningSlot_ < runningSources.size() && runningSources[runningSlot_].source.Get() == this)
        runningSources[runningSlot_].sounding = !voices_.empty();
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
    NoteSounding();
}

void AudioSource::Stop() {
    voices_.clear();
    paused_ = false;
    NoteSounding();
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
    const float seconds = Time::UnscaledDelta();
    // Those enabled during the walk wait for the next frame. Advancing a source runs none of the game's code, so none
    // is enabled, disabled or destroyed meanwhile; one that is destroyed is disabled first, which empties its slot.
    for (size_t slot = 0, count = runningSources.size(); slot < count; ++slot) {
        RunningSource& running = runningSources[slot];
        AudioSource* const source = running.source.Get();
        if (!running.sounding || !source) continue;
        source->Advance(seconds);
        running.sounding = !source->voices_.empty();
    }
    CloseGaps();
}

void AudioSource::CloseGaps() {
    if (runningGaps * 2 < runningSources.size()) return;
    std::erase_if(runningSources, [](const RunningSource& running) { return !running.source; });
    for (size_t slot = 0; slot < runningSources.size(); ++slot) runningSources[slot].source->runningSlot_ = slot;
    runningGaps = 0;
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
