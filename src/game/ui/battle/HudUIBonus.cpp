#include "game/ui/battle/HudUIBonus.h"

namespace game {

REGISTER_CLASS(HudUIBonus);

}  // namespace game
