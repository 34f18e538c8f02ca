/*
 * Plays animator states by the clock rather than by asking the animator when they end. A
 * controller first has to learn the states and their lengths; after that a request looks up its
 * state, ends a running play of the same kind and starts a routine for the new one. That routine
 * waits for the end of the frame, starts the state, sleeps for the play time and then reports
 * completion. The plays of a controller share the speed of one animator, so rising keys decide
 * whose setting counts.
 */
#include "game/player/animation/AnimPlay.h"

#include "engine/animation/Animator.h"

namespace game {
namespace {

/// "Base.Draw." of "Base.Draw.0".
std::string_view KindPrefix(std::string_view fullName) { return fullName.substr(0, fullName.rfind('.') + 1); }

/// The length of the state and of those of its kind that follow it without a condition.
float SequenceLength(const AnimatorController& controller, const AnimatorState& first) {
    float length = 0;
    List<const AnimatorState*> counted;
    // Ends at a state already counted, so states that lead back to one another are added once.
    // With Base.Draw.0 of 0.4 s passing on freely to Base.Draw.1 of 0.6 s, the sum is 1.0 s.
    for (const AnimatorState* state = &first; state && !counted.Contains(state);) {
        counted.Add(state);
        length += state->length;
        const AnimatorTransition next = state->transitions.Find([&](const AnimatorTransition& transition) {
            return transition.conditions.IsEmpty() && KindPrefix(transition.state) == KindPrefix(first.name);
        });
        state = next.state.empty() ? nullptr : controller.FindState(next.state);
    }
    return length;
}

}  // namespace

AnimPlay::AnimPlay(const Ref<AnimCtrlBase>& controller, AnimStateInfo state)
    : playTime(state.totalTime),
      animCtrlBase(controller),
      stateInfo(std::move(state)),
      totalTimeAfterBlend(stateInfo.totalTime) {}

Ref<AnimPlay> AnimPlay::SetPlayTime(float time) {
    if (Disposed) return this;
    playTime = time;
    // One above the last key used, so this play outranks the earlier settings of the speed. A
    // state of 1.2 s asked to last 0.6 s runs at speed 2.
    setSpeedKey = animCtrlBase->CurrentSetSpeedKey + 1;
    if (time > 0) animCtrlBase->SetSpeed(setSpeedKey, static_cast<float>(Round(totalTimeAfterBlend, 2)) / time);
    if (boundPlay) boundPlay->SetPlayTime(time);
    return this;
}

Ref<AnimPlay> AnimPlay::SetBlendTime(float value) {
    const float playing = Disposed ? 0 : animCtrlBase->animator->CurrentLength();
    if (playing == 0) return this;
    // The fade lengthens the total by a share of the state playing now: 0.2 of a 0.5 s state adds
    // 0.1 s. SetPlayTime divides this total, so the blend has to be set before it to count in the
    // speed.
    totalTimeAfterBlend += playing * value;
    blendTime = value;
    if (boundPlay) boundPlay->SetBlendTime(value);
    return this;
}

Ref<AnimPlay> AnimPlay::SetForcePlay(bool value) {
    forcePlay = value;
    if (boundPlay) boundPlay->SetForcePlay(value);
    return this;
}

Ref<AnimPlay> AnimPlay::SetTimeScale(bool value) {
    if (animCtrlBase) animCtrlBase->SetTimeScale(value);
    if (boundPlay) boundPlay->SetTimeScale(value);
    return this;
}

Ref<AnimPlay> AnimPlay::OnStart(const Callback<>& callback) {
    // Removed first, so that adding the same callback again doesn't make it run twice.
    onStartPlay -= callback;
    onStartPlay += callback;
    return this;
}

Ref<AnimPlay> AnimPlay::OnComplete(const Callback<>& callback) {
    onEndPlay -= callback;
    onEndPlay += callback;
    return this;
}

void AnimPlay::ResetSpeed() {
    if (animCtrlBase) animCtrlBase->SetSpeed(setSpeedKey, 1);
    if (boundPlay) boundPlay->ResetSpeed();
}

void AnimPlay::Dispose() {
    Disposed = true;
    routine.Stop();
    onStartPlay.Clear();
    onEndPlay.Clear();
    if (boundPlay) boundPlay->Dispose();
}

Routine AnimPlay::Run() {
    co_await EndOfFrame();
    if (!animCtrlBase || !animCtrlBase->animator) co_return;
    const Ref<Animator> animator = animCtrlBase->animator;
    if (forcePlay) {
        animator->Play(stateInfo.fullName, 0, blendTime);
    } else {
        animator->CrossFade(stateInfo.fullName, blendTime);
    }
    onStartPlay();
    co_await (animator->unscaledTime ? RealSeconds(playTime) : Seconds(playTime));
    if (animator) Stop();
}

void AnimPlay::Stop() {
    if (Disposed) return;
    ResetSpeed();
    // Copied because Dispose clears the chain. The callbacks run last, so one that starts a play
    // of the same kind finds this one disposed and doesn't stop it again.
    const Chain<> ended = onEndPlay;
    Dispose();
    ended();
}

AnimCtrlBase::AnimCtrlBase(const Ref<Animator>& animator) : animator(animator) {}

void AnimCtrlBase::InitAnimsData() {
    states.Clear();
    const Ref<AnimatorController> controller = animator->Controller();
    if (!controller) return;
    for (const AnimatorState& state : controller->layers.First().states) {
        states.Set(state.name, {state.name, SequenceLength(*controller, state)});
    }
}

Ref<AnimPlay> AnimCtrlBase::Play(RoleAnimType animType, const std::string& subAnimType, bool forcePlay) {
    const std::string fullName = "Base." + ToString(animType) + (subAnimType.empty() ? "" : "." + subAnimType);
    if (const Ref<AnimPlay> running = plays.GetOr(animType); running && !running->Disposed) {
        if (!forcePlay && running->stateInfo.fullName == fullName) return running;
        running->Stop();
    }
    if (!states.Contains(fullName)) return nullptr;

    const auto play = New<AnimPlay>(this, states[fullName]);
    plays.Set(animType, play);
    play->routine = StartRoutine(play->Run());
    return play;
}

void AnimCtrlBase::SetSpeed(int key, float value) {
    // After key 4 has set the speed, a reset from key 3 is dropped, so an old play can't undo a
    // newer one. kAnyKey passes without changing the current key.
    if (key != kAnyKey) {
        if (key < CurrentSetSpeedKey) return;
        CurrentSetSpeedKey = key;
    }
    if (animator) animator->speed = value;
}

void AnimCtrlBase::SetTimeScale(bool active) { animator->unscaledTime = !active; }

void AnimCtrlBase::CancelAll() {
    for (const Ref<AnimPlay>& play : plays.Values()) play->Dispose();
    SetSpeed(kAnyKey, 1);
}

}  // namespace game
