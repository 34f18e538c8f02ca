#include "game/guide/GuideUIController.h"

namespace game {

REGISTER_CLASS(GuideUIController);

}  // namespace game
