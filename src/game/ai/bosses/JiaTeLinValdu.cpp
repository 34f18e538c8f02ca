#include "game/ai/bosses/JiaTeLinValdu.h"

#include "game/core/events/Events.h"

namespace game {

REGISTER_AI(JiaTeLinValdu);

/// His gun falls silent with him; a hit on the fallen says so again.
void JiaTeLinValdu::OnHurtEvents(Hit&) {
    if (hp <= 0) Events::Event_JiaTeLinStateChange.Dispatch(false);
}

}  // namespace game
