#include "game/ai/bosses/SuoLuoMen.h"

#include "game/core/events/Events.h"

namespace game {

REGISTER_AI(SuoLuoMen);

void SuoLuoMen::Construct() {
    RosterBoss::Construct();
    Events::Event_InteractiveObject_ZhiShengJi.Register({this, &SuoLuoMen::OnZhiShengJi});
}

/// Each strike on the lift's machinery costs him a hit point.
void SuoLuoMen::OnZhiShengJi() { Hurt(1); }

void SuoLuoMen::Dispose() {
    RosterBoss::Dispose();
    Events::Event_InteractiveObject_ZhiShengJi.Unregister({this, &SuoLuoMen::OnZhiShengJi});
}

}  // namespace game
