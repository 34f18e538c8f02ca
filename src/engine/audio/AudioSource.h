#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"

namespace engine {

/// How a spatial sound fades beyond its minimum distance: inversely to the distance until the maximum, or evenly to
/// silence at the maximum.
ENUM(AudioRolloff, Logarithmic, Linear);

/// Plays its clip and any number of one-shots. What is playing follows the frame loop's real time, with or without a
/// sound device. It plays only while it is running, and falls silent when it is disabled or hidden.
class AudioSource : public Component {
public:
    Ref<AudioClip> clip;
    bool loop = false;
    bool playOnEnable = false;
    // These also act on what is already playing.
    float volume = 1;
    float pitch = 1;
    bool mute = false;
    /// Whether it is heard from where it is.
    bool spatial = false;
    float minDistance = 1;
    float maxDistance = 500;
    AudioRolloff rolloff = AudioRolloff::Logarithmic;

    /// Starts `clip` anew, some seconds in. One-shots go on.
    void Play(float fromSeconds = 0);
    void PlayOneShot(const Ref<AudioClip>& sound, float volumeScale = 1);
    // These reach one-shots too.
    void Stop();
    void Pause() { paused_ = true; }
    void Resume() { paused_ = false; }
    bool IsPlaying() const { return !paused_ && !voices_.empty(); }
    /// The seconds into `clip`; 0 when that is not playing.
    float CurrentTime() const;
    /// The share of its volume that reaches a listener so far away.
    float GainAt(float distance) const;

    void Describe(Fields& fields) override;
    /// The audio phase of a frame.
    static void AdvanceAll();

private:
    struct Voice {
        Ref<AudioClip> sound;
        float position = 0;
        float volumeScale = 1;
        bool isOneShot = false;
        /// The frame in which a voice starts is not time that it has played.
        bool begun = false;
        AudioDevice::Channel channel;
    };

    void OnEnable() override;
    void OnDisable() override;
    static void CloseGaps();
    /// Tells the list of enabled sources whether this one has voices, after anything that may have changed them.
    void NoteSounding() const;
    void Add(Voice voice);
    void Advance(float seconds);
    AudioDevice::Mix MixOf(const Voice& voice) const;

    std::vector<Voice> voices_;
    bool paused_ = false;
    /// Its place among the enabled sources.
    size_t runningSlot_ = 0;
};

}  // namespace engine
