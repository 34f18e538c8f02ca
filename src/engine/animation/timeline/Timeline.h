#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/audio/AudioClip.h"

namespace engine {

/// A clip's turn on a track. It lasts until the next one begins.
struct TimelineClip {
    float start = 0;
    Ref<AnimationClip> clip;
    float speed = 1;
    /// The seconds over which it takes over from the clip before.
    float fade = 0;

    void Describe(Fields& fields) { FIELDS(start, clip, speed, fade); }
};

struct TimelineSound {
    float start = 0;
    Ref<AudioClip> sound;
    float volume = 1;

    void Describe(Fields& fields) { FIELDS(start, sound, volume); }
};

/// What happens to one entity. Each list is in order of time, and any may be empty.
struct TimelineTrack {
    std::string name;
    /// The descendant of the director that it acts on until another entity is bound, "." for the director's own, or
    /// empty for none.
    std::string target;
    List<TimelineClip> clips;
    /// The spans, from x to y seconds, outside which the target is hidden.
    List<Vec2> active;
    List<TimelineSound> sounds;
    List<TimedCall> signals;

    void Describe(Fields& fields) { FIELDS(name, target, clips, active, sounds, signals); }
};

/// A cut-scene, which a `TimelineDirector` plays. See docs/content/animation.md.
class Timeline : public Asset {
public:
    struct Signal {
        int track;
        const TimedCall* call;
    };

    float duration = 0;
    List<TimelineTrack> tracks;

    /// Those of all tracks, in order of time.
    const List<Signal>& Signals() const { return signals_; }

    void Describe(Fields& fields) override { FIELDS(duration, tracks); }
    void OnLoaded() override;

private:
    List<Signal> signals_;
};

}  // namespace engine
