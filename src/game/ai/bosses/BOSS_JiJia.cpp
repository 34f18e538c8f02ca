#include "game/ai/bosses/BOSS_JiJia.h"

namespace game {

// The walking mech can be placed already: its trees walk it and fire its guns, though it has no rules of its own yet.
REGISTER_AI(BOSS_JiJia);

}  // namespace game
