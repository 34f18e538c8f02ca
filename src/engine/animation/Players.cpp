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
void AdvanceAll(LiveList<Player>& players) {
    players.ForEach([](Player& player) {
        Guard("animation", [&] { player.Advance(player.unscaledTime ? Time::UnscaledDelta() : Time::Delta()); });
    });
}

void Animate() {
    AdvanceAll(Players::animators);
    AdvanceAll(Players::clipPlayers);
    // Last, so that a cut-scene overrules the animators of its actors.
    AdvanceAll(Players::directors);
}

FRAME_SYSTEM(Phase::Animation, Animate);

}  // namespace
}  // namespace engine::detail
