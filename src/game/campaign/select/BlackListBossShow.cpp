#include "game/campaign/select/BlackListBossShow.h"

namespace game {

REGISTER_CLASS(BlackListBossShow);

}  // namespace game
