#pragma once

#include "engine/animation/timeline/Timeline.h"

namespace engine {

class AudioSource;

/// What a director does at the end. After Stop the last pose stays until something else moves it; Hold goes on
/// playing the last frame.
ENUM(TimelineEnd, Stop, Hold, Loop);

/// Plays a timeline on the entities that its tracks are bound to. A signal may pause, move or destroy its director.
class TimelineDirector : public Component {
public:
    /// Scales the sounds of every timeline, for the player's sound setting.
    static inline float soundVolume = 1;

    Ref<Timeline> timeline;
    bool playOnCreate = false;
    TimelineEnd atEnd = TimelineEnd::Stop;
    bool unscaledTime = false;
    float speed = 1;
    /// Called when play reaches the end and stops there.
    Chain<> onFinished;

    /// From the present time, or from the start after it has finished.
    void Play();
    /// Keeps showing the present moment.
    void Pause();
    /// Undoes `Pause`, and nothing else.
    void Resume();
    /// Also rewinds.
    void Stop();
    bool IsPlaying() const { return state_ == State::Playing; }
    bool IsPaused() const { return state_ == State::Paused; }

    float Duration() const { return timeline ? timeline->duration : 0; }
    float CurrentTime() const { return time_; }
    /// Signals that are jumped over are not sent.
    void Seek(float seconds);
    /// Shows the present moment now, playing or not.
    void Evaluate();
    /// Plays on, as every frame does.
    void Advance(float seconds);

    List<std::string> TrackNames() const;
    /// Makes the first track of that name act on `target`; false when there is no such track.
    bool Bind(std::string_view trackName, const Ref<Entity>& target);
    /// A muted track moves, shows, sounds and signals nothing. False when there is no track of that name.
    bool SetMuted(std::string_view trackName, bool muted);
    bool IsMuted(std::string_view trackName) const;

    void Describe(Fields& fields) override { FIELDS(timeline, playOnCreate, atEnd, unscaledTime, speed); }

private:
    enum class State { Stopped, Playing, Paused, Finished };

    struct TrackState {
        Weak<Entity> target;
        Weak<AudioSource> speaker;
        /// The index of the sound that was started last.
        int sounding = -1;
        bool muted = false;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    List<TrackState>& Tracks();
    /// False when a signal took control.
    bool SendSignalsUntil(float time);
    void Finish();
    void PlaySound(const TimelineTrack& track, TrackState& state);
    void Silence();

    State state_ = State::Stopped;
    float time_ = 0;
    int nextSignal_ = 0;
    /// Counts jumps, by which play notices that a signal has made one.
    int seeks_ = 0;
    List<TrackState> tracks_;
    Weak<Timeline> boundTimeline_;
};

}  // namespace engine
