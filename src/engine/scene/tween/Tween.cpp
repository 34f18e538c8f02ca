/*
 * Forwards calls on a handle to its playback, provided that is still live. Setters write straight
 * into the playback's public fields through With and hand back the same tween, so that calls can
 * be chained. The handle holds the playback weakly, so keeping one doesn't keep the tween going;
 * Live turns it into a strong reference for the length of a call.
 */
#include "engine/scene/tween/Tween.h"

#include "engine/scene/tween/TweenPlayback.h"

namespace engine {
namespace {

// The member pointer alone decides `Setting`, since type_identity_t keeps `value` out of the
// deduction.
template <class Setting>
Tween With(const Tween& tween, const Ref<TweenPlayback>& playback, Setting TweenPlayback::* setting,
           std::type_identity_t<Setting> value) {
    if (playback) (*playback).*setting = std::move(value);
    return tween;
}

}  // namespace

Tween::Tween(const Ref<TweenPlayback>& playback) : playback_(playback) {}

Tween Tween::Interval(const Ref<Object>& target, float seconds) {
    // The base playback shows nothing, so only its clock and callbacks run.
    return TweenPlayback::Launch(New<TweenPlayback>(target, seconds));
}

void Tween::KillAll(const Ref<Object>& target) { TweenPlayback::KillAll(target); }

Ref<TweenPlayback> Tween::Live() const {
    const Ref<TweenPlayback> playback = playback_;
    return playback && playback->IsLive() ? playback : nullptr;
}

// Clears the curve as well, because a curve with keys would win over the ease.
Tween Tween::SetEase(Ease ease) const { return With(*this, Live(), &TweenPlayback::ease, ease).SetEase(Curve()); }
Tween Tween::SetEase(const Curve& curve) const { return With(*this, Live(), &TweenPlayback::curve, curve); }
Tween Tween::SetDelay(float seconds) const { return With(*this, Live(), &TweenPlayback::delay, seconds); }
Tween Tween::SetUnscaled(bool unscaled) const { return With(*this, Live(), &TweenPlayback::unscaled, unscaled); }
Tween Tween::SetSpeed(float factor) const { return With(*this, Live(), &TweenPlayback::speed, factor); }
Tween Tween::SetRelative(bool relative) const { return With(*this, Live(), &TweenPlayback::relative, relative); }
Tween Tween::KeepAfterCompletion() const { return With(*this, Live(), &TweenPlayback::keptAfterCompletion, true); }
Tween Tween::OnPlay(Completion<> callback) const { return With(*this, Live(), &TweenPlayback::onPlay, callback); }
Tween Tween::OnUpdate(Completion<> callback) const { return With(*this, Live(), &TweenPlayback::onUpdate, callback); }
Tween Tween::OnLoop(Completion<> callback) const { return With(*this, Live(), &TweenPlayback::onLoop, callback); }
Tween Tween::OnComplete(Completion<> callback) const {
    return With(*this, Live(), &TweenPlayback::onComplete, callback);
}
Tween Tween::OnKill(Completion<> callback) const { return With(*this, Live(), &TweenPlayback::onKill, callback); }

// A negative count plays for ever, and 0 plays once, just as 1 does.
Tween Tween::SetLoops(int count, LoopType type) const {
    With(*this, Live(), &TweenPlayback::loops, count);
    return With(*this, Live(), &TweenPlayback::loopType, type);
}

Tween Tween::From() const {
    if (const auto playback = Live()) playback->Reverse();
    return *this;
}

void Tween::Play() const {
    if (const auto playback = Live()) playback->Resume();
}

void Tween::PlayForward() const {
    // Only the direction changes, so a tween stopped half-way goes on from there.
    if (const auto playback = Live()) playback->SetBackwards(false);
    Play();
}

void Tween::PlayBackwards() const {
    if (const auto playback = Live()) playback->SetBackwards(true);
    Play();
}

void Tween::Pause() const {
    if (const auto playback = Live()) playback->Pause();
}

void Tween::Restart() const {
    // Rewind leaves the tween paused, facing forwards and with its whole delay to run again, so
    // Play has to follow.
    Rewind();
    Play();
}

void Tween::Rewind() const {
    if (const auto playback = Live()) playback->Rewind();
}

void Tween::Complete() const {
    if (const auto playback = Live()) playback->Complete();
}

void Tween::Kill() const {
    if (const auto playback = Live()) playback->Kill();
}

Tween::operator bool() const { return static_cast<bool>(Live()); }
// The handle is tested first, so that playback_ is followed only while it is live.
bool Tween::IsPlaying() const { return *this && playback_->IsPlaying(); }
bool Tween::IsComplete() const { return *this && playback_->IsComplete(); }
float Tween::Elapsed() const { return *this ? static_cast<float>(playback_->Position()) : 0; }
// Infinite for an endless tween, unless its loops have no length.
float Tween::Duration() const { return *this ? static_cast<float>(playback_->TotalSeconds()) : 0; }

Wait Tween::operator co_await() const {
    // The lambda holds its own copy of the handle, so the caller's may go away. A kept tween stays
    // live after completing, hence the second test.
    return Until([tween = *this] { return !tween || tween.IsComplete(); });
}

}  // namespace engine
