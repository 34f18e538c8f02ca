#include "game/progression/showcase/UI3DParent.h"

namespace game {

REGISTER_CLASS(UI3DParent);

}  // namespace game
