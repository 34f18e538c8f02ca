#pragma once

#include "engine/base/LiveList.h"

namespace engine {

class Animator;
class ClipPlayer;
class TimelineDirector;

namespace detail {

/// The running components that the animation phase advances.
struct Players {
    static LiveList<Animator> animators;
    static LiveList<ClipPlayer> clipPlayers;
    static LiveList<TimelineDirector> directors;
};

}  // namespace detail
}  // namespace engine
