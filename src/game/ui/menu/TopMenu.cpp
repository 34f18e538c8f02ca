#include "game/ui/menu/TopMenu.h"

namespace game {

REGISTER_CLASS(TopMenu);

}  // namespace game
