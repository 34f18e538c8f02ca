/*
 * Moves a play head along a timeline and makes the bound entities follow it. A step first sends
 * the signals that fall due, then poses and shows the targets at the time reached, then starts
 * sounds, and finishes last. Receivers run inside the step and may pause, seek, stop or destroy
 * the director, so state is checked again after each signal, and jumps are noticed by a counter.
 * Jumps and pauses silence the speakers, and play starts the current sounds again from the
 * matching offset.
 */
#include "engine/animation/timeline/TimelineDirector.h"

#include "engine/animation/AnimationRig.h"
#include "engine/animation/Players.h"
#include "engine/audio/AudioSource.h"

namespace engine {
namespace {

/// The index of the last item that has begun, or -1.
template <class Item>
int LastBegun(const List<Item>& items, float time) {
    // The count serves as an index only because the list is in order of time: with starts 0, 2 and
    // 5, time 3 counts two items and gives index 1.
    return items.CountIf([time](const Item& item) { return item.start <= time; }) - 1;
}

// Before the clip's turn the time is held at 0, so the first clip of a track shows its opening
// pose until it begins.
ClipSample SampleOf(const TimelineClip& turn, float time, float weight) {
    return {turn.clip.Get(), turn.clip->Wrap(Max(0, time - turn.start) * turn.speed), weight};
}

// During a fade both clips keep running, with weights that add up to 1: a clip that starts at 2
// with a fade of 0.5 has weight 0.2 at 2.1, and the one before it 0.8. The first clip has nothing
// to fade from, so it takes the full weight and its second sample counts for 0. `clips` must not
// be empty.
void BlendClips(AnimationRig& rig, const List<TimelineClip>& clips, float time) {
    const int index = Max(0, LastBegun(clips, time));
    const TimelineClip& turn = clips[index];
    const float share = index > 0 && turn.fade > 0 ? Clamp01((time - turn.start) / turn.fade) : 1;
    rig.BlendLayer({SampleOf(turn, time, share), SampleOf(clips[Max(0, index - 1)], time, 1 - share)});
}

// A span leaves out its end, except where it reaches the timeline's: in a timeline of 10 seconds,
// a span from 8 to 10 still shows the target at 10, where the last frame is held.
bool IsShownAt(const List<Vec2>& spans, float time, float duration) {
    return spans.Any([&](Vec2 span) { return span.x <= time && (time < span.y || span.y >= duration); });
}

}  // namespace

REGISTER_CLASS(TimelineDirector);

void TimelineDirector::OnCreate() {
    if (playOnCreate) Play();
}

void TimelineDirector::OnEnable() { detail::Players::directors.Add(this); }

void TimelineDirector::OnDisable() {
    detail::Players::directors.Remove(this);
    Silence();
}

void TimelineDirector::Play() {
    // The rewind comes before the new state, since `Seek` turns Finished into Stopped.
    if (state_ == State::Finished) Seek(0);
    state_ = State::Playing;
}

void TimelineDirector::Pause() {
    if (!IsPlaying()) return;
    state_ = State::Paused;
    Silence();
}

void TimelineDirector::Resume() {
    if (IsPaused()) state_ = State::Playing;
}

void TimelineDirector::Stop() {
    state_ = State::Stopped;
    Seek(0);
}

void TimelineDirector::Seek(float seconds) {
    ++seeks_;
    time_ = Clamp(seconds, 0, Duration());
    // Strictly earlier, so that a signal at the very moment sought is still sent. After `Seek(0)`,
    // one at 0 is the next.
    const auto isPast = [this](const Timeline::Signal& signal) { return signal.call->time < time_; };
    nextSignal_ = timeline ? timeline->Signals().CountIf(isPast) : 0;
    if (state_ == State::Finished) state_ = State::Stopped;
    Silence();
}

List<std::string> TimelineDirector::TrackNames() const {
    List<std::string> names;
    if (!timeline) return names;
    for (const TimelineTrack& track : timeline->tracks) names.Add(track.name);
    return names;
}

bool TimelineDirector::Bind(std::string_view trackName, const Ref<Entity>& target) {
    const int index = TrackNames().IndexOf(trackName);
    if (index >= 0) Tracks()[index].target = target;
    return index >= 0;
}

bool TimelineDirector::SetMuted(std::string_view trackName, bool muted) {
    const int index = TrackNames().IndexOf(trackName);
    if (index < 0) return false;
    TrackState& state = Tracks()[index];
    state.muted = muted;
    if (muted && state.speaker) state.speaker->Stop();
    return true;
}

bool TimelineDirector::IsMuted(std::string_view trackName) const {
    const int index = TrackNames().IndexOf(trackName);
    return index >= 0 && tracks_.HasIndex(index) && tracks_[index].muted;
}

// The states match the timeline's tracks by index and are made anew when `timeline` has been
// replaced, which forgets earlier bindings and mutes. A target that isn't found is reported once,
// as the states are made, and its track then acts on nothing.
List<TimelineDirector::TrackState>& TimelineDirector::Tracks() {
    if (boundTimeline_ == timeline) return tracks_;
    boundTimeline_ = timeline;
    tracks_.Clear();
    for (const TimelineTrack& track : timeline->tracks) {
        Ref<Entity> target;
        if (!track.target.empty()) {
            target = track.target == ClipTarget::kRoot ? entity : entity->FindDescendant(track.target);
            if (!target) Errors::Report(fmt::format("{} lacks \"{}\" for its timeline", entity->Path(), track.target));
        }
        tracks_.Add({target});
    }
    return tracks_;
}

// While paused, no time passes and no signal is sent, but the present moment is still shown, so
// that the pose holds against whatever else moves the targets.
void TimelineDirector::Advance(float seconds) {
    if (!timeline || !(IsPlaying() || IsPaused())) return;
    const float goal = time_ + seconds * speed;
    const bool ranFreely = IsPlaying() && SendSignalsUntil(Min(goal, Duration()));
    if (ranFreely) time_ = Clamp(goal, 0, Duration());
    if (!entity || state_ == State::Stopped) return;

    const bool ended = ranFreely && goal >= Duration();
    if (ended && atEnd == TimelineEnd::Loop) {
        // The surplus carries over into the new round: with a duration of 10, a goal of 10.3 goes
        // on at 0.3, once the signals from 0 to 0.3 have been sent. A duration of 0 is kept from
        // `fmod`, which would give NaN.
        Seek(0);
        const float surplus = Duration() > 0 ? std::fmod(goal, Duration()) : 0;
        if (SendSignalsUntil(surplus)) time_ = surplus;
    }
    Evaluate();
    for (int index = 0; IsPlaying() && IsRunning() && index < tracks_.Count(); ++index) {
        if (!tracks_[index].muted) PlaySound(timeline->tracks[index], tracks_[index]);
    }
    // Comes last, so that the final pose is in place before `onFinished` runs. With Hold the state
    // stays Playing and the time stays at the end.
    if (ended && atEnd == TimelineEnd::Stop) Finish();
}

bool TimelineDirector::SendSignalsUntil(float time) {
    // Keeps the list of signals alive while a receiver may replace `timeline`.
    const Ref<Timeline> played = timeline;
    const List<Timeline::Signal>& signals = played->Signals();
    const int seeks = seeks_;
    // A signal that changes the speed of time ends the step at its own moment: the rest of it was measured at the
    // old speed.
    const float scale = Time::Scale();
    while (signals.HasIndex(nextSignal_) && signals[nextSignal_].call->time <= time) {
        // The cursor and the time move on before the call, so a receiver sees the signal's own
        // moment, and a jump that it makes isn't overwritten afterwards.
        const auto [track, call] = signals[nextSignal_++];
        time_ = call->time;
        const Ref<Entity> receiver = Tracks()[track].muted ? nullptr : Tracks()[track].target;
        Guard(call->method, [&] {
            if (receiver && !receiver->CallMethod(call->method, call->argument)) {
                throw Error(fmt::format("nothing on {} takes the signal {}", receiver->Path(), call->method));
            }
        });
        // A jump can leave the state at Playing, so only the counter gives it away. On false the
        // time stays where the signal or its jump left it.
        if (!IsPlaying() || !IsRunning() || seeks_ != seeks) return false;
        if (!unscaledTime && Time::Scale() != scale) return false;
    }
    return true;
}

void TimelineDirector::Finish() {
    // Set before the callbacks, so that one which calls `Play` starts again from the beginning.
    state_ = State::Finished;
    onFinished();
}

void TimelineDirector::Evaluate() {
    if (!timeline || !entity) return;
    const Ref<Timeline> shown = timeline;
    // Tracks may share an entity, so each rig is applied only once all of them have had their say.
    List<Ref<AnimationRig>> rigs;
    for (int index = 0; index < Tracks().Count(); ++index) {
        const TimelineTrack& track = shown->tracks[index];
        const Ref<Entity> target = tracks_[index].muted ? nullptr : tracks_[index].target;
        if (target && !track.active.IsEmpty()) target->SetActive(IsShownAt(track.active, time_, shown->duration));
        if (!target || track.clips.IsEmpty()) continue;
        const Ref<AnimationRig> rig = target->GetOrAdd<AnimationRig>();
        BlendClips(*rig, track.clips, time_);
        if (!rigs.Contains(rig)) rigs.Add(rig);
    }
    for (const Ref<AnimationRig>& rig : rigs) {
        if (rig) rig->Apply();
    }
}

// Called every frame for the latest sound begun: the volume is refreshed each time, but the sound
// starts only when the index changes. After `Silence` has reset the index, a cue that began at 5
// is taken up at 7 from its second second.
void TimelineDirector::PlaySound(const TimelineTrack& track, TrackState& state) {
    const int index = LastBegun(track.sounds, time_);
    if (index < 0) return;
    if (!state.speaker) state.speaker = Entity::Create(track.name, entity)->AddComponent<AudioSource>();
    const TimelineSound& cue = track.sounds[index];
    state.speaker->volume = cue.volume * soundVolume;
    if (std::exchange(state.sounding, index) == index) return;
    state.speaker->clip = cue.sound;
    // A cue that is only a frame late keeps its attack.
    const float late = time_ - cue.start;
    state.speaker->Play(late > Time::UnscaledDelta() ? late : 0);
}

void TimelineDirector::Silence() {
    for (TrackState& state : tracks_) {
        if (state.speaker) state.speaker->Stop();
        state.sounding = -1;
    }
}

}  // namespace engine
