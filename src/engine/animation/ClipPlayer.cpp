/*
 * Moves the time of one clip forward each frame, poses the entity's rig from it and then raises
 * the events passed on the way.
 */
#include "engine/animation/ClipPlayer.h"

#include "engine/animation/AnimationRig.h"
#include "engine/animation/Players.h"

namespace engine {

REGISTER_CLASS(ClipPlayer);

void ClipPlayer::OnEnable() {
    detail::Players::clipPlayers.Add(this);
    if (playOnEnable) Play();
}

void ClipPlayer::OnDisable() {
    detail::Players::clipPlayers.Remove(this);
    Stop();
}

void ClipPlayer::Play() {
    elapsed_ = 0;
    playing_ = true;
}

void ClipPlayer::Advance(float seconds) {
    if (!playing_ || !clip) return;
    const Ref<AnimationClip> played = clip;
    const Ref<Entity> receiver = entity;
    const float from = elapsed_;
    const float to = elapsed_ += seconds * speed;
    // Settled before the events, so that a Play() called by one is not undone. A 2 second clip
    // that reaches 2.1 is still sampled this once.
    playing_ = played->loop || to <= played->length;
    receiver->GetOrAdd<AnimationRig>()->Sample(*played, played->Wrap(to));
    if (receiver) played->CallEvents(*receiver, from, to, [this, to] { return elapsed_ != to || !IsRunning(); });
}

}  // namespace engine
