/*
 * Plays clips through OpenAL on one device, with a fixed pool of sources that channels borrow. A
 * `Channel` claims a source as it is made, starts, pauses and steers it through `Set`, and gives
 * it back when destroyed or left to ring out. Without a device, or with all sources sounding, it
 * holds none and its calls do nothing. The count of openings tells a channel whether its source
 * belongs to the device now open, so channels may outlive `Close`.
 */
#include "engine/audio/AudioDevice.h"

#include <cstdio>

#include <unistd.h>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

namespace engine::AudioDevice {
namespace {

constexpr int kMostChannels = 64;

ALint StateOf(ALuint source) {
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state;
}

/// The open device, with the sources and buffers made on it.
class Output {
public:
    explicit Output(ALCcontext* context) : context_(context) {
        alcMakeContextCurrent(context_);
        // Sources work out their own roll-off, since game logic must agree with it.
        alDistanceModel(AL_NONE);
        alGenSources(kMostChannels, sources_.data());
        unclaimed_.assign(sources_.begin(), sources_.end());
    }

    // The order matters: a buffer can't be deleted while a source still uses it, the device must
    // be asked for while the context exists, and the context must no longer be current when it is
    // destroyed.
    ~Output() {
        alDeleteSources(kMostChannels, sources_.data());
        for (const auto& [address, buffer] : buffers_) alDeleteBuffers(1, &buffer.name);
        ALCdevice* device = alcGetContextsDevice(context_);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
        alcCloseDevice(device);
    }

    /// 0 when all are sounding.
    ALuint Claim() {
        // An unclaimed source may still be ringing out, so only one that isn't playing is handed
        // over.
        const int index = unclaimed_.FindIndex([](ALuint source) { return StateOf(source) != AL_PLAYING; });
        return index < 0 ? 0 : unclaimed_.TakeAt(index);
    }
    void Release(ALuint source) { unclaimed_.Add(source); }

    void SetSuspended(bool suspended) {
        if (std::exchange(suspended_, suspended) == suspended) return;
        ALCdevice* device = alcGetContextsDevice(context_);
        suspended ? alcDevicePauseSOFT(device) : alcDeviceResumeSOFT(device);
    }

    ALuint BufferOf(const Ref<AudioClip>& clip) {
        // Each clip is uploaded once, at its first use, and its buffer lasts until the device
        // closes. The entry holds a reference to the clip, so the address that serves as key can't
        // pass to another clip meanwhile.
        Buffer& buffer = buffers_[clip.Get()];
        if (buffer.clip) return buffer.name;
        buffer.clip = clip;
        alGenBuffers(1, &buffer.name);
        alBufferData(buffer.name, AL_FORMAT_MONO16, clip->samples.data(),
                     static_cast<ALsizei>(std::span(clip->samples).size_bytes()), clip->sampleRate);
        return buffer.name;
    }

private:
    struct Buffer {
        Ref<AudioClip> clip;
        ALuint name = 0;
    };

    ALCcontext* context_;
    bool suspended_ = false;
    std::array<ALuint, kMostChannels> sources_{};
    List<ALuint> unclaimed_;
    std::unordered_map<const AudioClip*, Buffer> buffers_;
};

/// Holds back what the sound libraries print while they look for a device. Without a sound card they print many lines
/// of their own, where the game says in one that it is silent; then what they said goes to the log's lowest level.
/// With a device found, it is printed after all.
class QuietLibraries {
public:
    QuietLibraries() {
        // Text already buffered must go out before the descriptor is turned to the temporary file,
        // or it would be captured too. If any step fails, `Restore` leaves the error stream as it
        // was.
        std::fflush(stderr);
        captured_ = std::tmpfile();
        saved_ = captured_ ? dup(STDERR_FILENO) : -1;
        if (saved_ < 0 || dup2(fileno(captured_), STDERR_FILENO) < 0) Restore();
    }
    QuietLibraries(const QuietLibraries&) = delete;
    QuietLibraries& operator=(const QuietLibraries&) = delete;
    ~QuietLibraries() {
        const std::string said = Restore();
        if (said.empty()) return;
        if (isFound) {
            std::fputs(said.c_str(), stderr);
        } else {
            Log::Info("Looking for a sound device, the sound libraries said: {}", Trim(said));
        }
    }

    bool isFound = false;

private:
    // May run twice, in a failed constructor and again in the destructor: each handle is cleared
    // as it is closed, so the second call returns nothing. The flush comes before the descriptor
    // is put back, so that the last lines still reach the file.
    std::string Restore() {
        std::string said;
        if (saved_ >= 0) {
            std::fflush(stderr);
            dup2(saved_, STDERR_FILENO);
            close(std::exchange(saved_, -1));
            std::rewind(captured_);
            char chunk[512];
            for (size_t read; (read = std::fread(chunk, 1, sizeof chunk, captured_)) > 0;) said.append(chunk, read);
        }
        if (captured_) std::fclose(std::exchange(captured_, nullptr));
        return said;
    }

    std::FILE* captured_ = nullptr;
    int saved_ = -1;
};

// A plain pointer, because channels in other statics may still ask for it while the program exits.
Output* output = nullptr;
int openings = 0;

}  // namespace

bool Open() {
    if (output) return true;
    ALCcontext* context = nullptr;
    {
        // The block ends the capture before the output is made; on the early return `isFound` is
        // still false, so what was said goes to the log.
        QuietLibraries quiet;
        ALCdevice* device = alcOpenDevice(nullptr);
        context = device ? alcCreateContext(device, nullptr) : nullptr;
        if (!context) {
            if (device) alcCloseDevice(device);
            return false;
        }
        quiet.isFound = true;
    }
    output = new Output(context);
    ++openings;
    return true;
}

void Close() { delete std::exchange(output, nullptr); }

bool IsOpen() { return output != nullptr; }

void SetSuspended(bool suspended) {
    if (output) output->SetSuspended(suspended);
}

Channel::Channel(const Ref<AudioClip>& clip, float fromSeconds)
    : source_(output ? output->Claim() : 0), opening_(openings) {
    if (!IsLive()) return;
    // Brings a used source back to the initial state, from which `Set` starts it.
    alSourceRewind(source_);
    alSourcei(source_, AL_BUFFER, static_cast<ALint>(output->BufferOf(clip)));
    alSourcei(source_, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcef(source_, AL_SEC_OFFSET, fromSeconds);
}

// The argument takes over the old source and, as it is destroyed, stops and releases it.
Channel& Channel::operator=(Channel other) noexcept {
    Swap(other);
    return *this;
}

Channel::~Channel() {
    if (!IsLive()) return;
    alSourceStop(source_);
    output->Release(source_);
}

void Channel::Set(const Mix& mix) {
    if (!IsLive()) return;
    alSourcef(source_, AL_GAIN, mix.gain);
    if (mix.pitch > 0) alSourcef(source_, AL_PITCH, mix.pitch);
    // The device's space is right-handed.
    alSource3f(source_, AL_POSITION, mix.direction.x, mix.direction.y, -mix.direction.z);
    alSourcei(source_, AL_LOOPING, mix.loop);

    const ALint state = StateOf(source_);
    if (mix.paused && state == AL_PLAYING) alSourcePause(source_);
    // A source that has stopped is left alone, so a sound that has reached its end isn't started
    // again by the next `Set`.
    if (!mix.paused && (state == AL_INITIAL || state == AL_PAUSED)) alSourcePlay(source_);
}

// The source goes back while it still sounds, and `Claim` passes it over until it ends. Looping
// must be off, or it would never become free. With `source_` at 0, the destructor doesn't cut it
// short.
void Channel::RingOut() {
    if (!IsLive()) return;
    alSourcei(source_, AL_LOOPING, AL_FALSE);
    output->Release(std::exchange(source_, 0));
}

void Channel::Swap(Channel& other) noexcept {
    std::swap(source_, other.source_);
    std::swap(opening_, other.opening_);
}

// Source names mean something only on the device that made them: a channel from the first opening
// is dead once a second has been made, even if the new device uses the same name.
bool Channel::IsLive() const { return source_ != 0 && output && opening_ == openings; }

}  // namespace engine::AudioDevice
