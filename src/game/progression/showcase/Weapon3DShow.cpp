#include "game/progression/showcase/Weapon3DShow.h"

namespace game {

REGISTER_CLASS(Weapon3DShow);

}  // namespace game
