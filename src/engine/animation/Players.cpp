/*
 * Advances the listed players in the animation phase: animators first, then clip players, then
 * directors. A ClipPlayer joins its list when enabled and leaves it when disabled. The
 * unscaledTime of each player picks the clock it is advanced by.
 */
#include "engine/animation/Players.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/timeline/TimelineDirector.h"

namespace engine::detail {

LiveList<Animator> Players::animators;
LiveList<ClipPlayer> Players::clipPlayers;
LiveList<TimelineDirector> Players::directors;

namespace {

template <class Player>
float DeltaOf(const Player& player) {
    return player.unscaledTime ? Time::UnscaledDelta() : Time::Delta();
}

template <class Player>
void AdvanceAll(LiveList<Player>& players) {
    // The guard goes round each player's call, not round the whole walk.
    players.ForEach([](Player& player) { Guard("animation", [&] { player.Advance(DeltaOf(player)); }); });
}

void Animate() {
    Players::animators.ForEach(
        [](Animator& animator) { Guard("animation", [&] { animator.AdvanceFrame(DeltaOf(animator)); }); });
    AdvanceAll(Players::clipPlayers);
    // Last, so that a cut-scene overrules the animators of its actors.
    AdvanceAll(Players::directors);
}

FRAME_SYSTEM(Phase::Animation, Animate);

}  // namespace
}  // namespace engine::detail
