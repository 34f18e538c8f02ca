#include "game/ai/bosses/CrazyScientist.h"

namespace game {

REGISTER_AI(CrazyScientist);

}  // namespace game
