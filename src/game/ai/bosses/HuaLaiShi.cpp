#include "game/ai/bosses/HuaLaiShi.h"

namespace game {

REGISTER_AI(HuaLaiShi);

}  // namespace game
