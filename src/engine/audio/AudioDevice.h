#pragma once

#include "engine/audio/AudioClip.h"

/// The sound output. It stays closed, and the game silent, until a host opens it.
namespace engine::AudioDevice {

/// False when the machine has no sound device.
bool Open();
void Close();
bool IsOpen();
/// Holds every sound where it is, for while no frames run.
void SetSuspended(bool suspended);

/// How a channel sounds.
struct Mix {
    float gain = 1;
    float pitch = 1;
    /// In the listener's space; zero for a flat sound.
    Vec3 direction;
    bool loop = false;
    bool paused = false;
};

/// One sound on the device, which stops with this handle. It is empty and harmless when the device is closed or busy.
class Channel {
public:
    Channel() = default;
    /// Ready to sound at the first `Set`.
    Channel(const Ref<AudioClip>& clip, float fromSeconds);
    Channel(Channel&& other) noexcept { Swap(other); }
    Channel& operator=(Channel other) noexcept;
    ~Channel();

    void Set(const Mix& mix);
    /// Lets go of the sound without cutting off the little that the device has yet to play.
    void RingOut();

private:
    void Swap(Channel& other) noexcept;
    bool IsLive() const;

    unsigned source_ = 0;
    /// Which opening of the device `source_` belongs to.
    int opening_ = 0;
};

}  // namespace engine::AudioDevice
