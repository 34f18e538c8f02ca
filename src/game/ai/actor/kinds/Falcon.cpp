/*
 * Replaces the death clips of all six body-part lists with falcon_die alone.
 */
#include "game/ai/actor/kinds/Falcon.h"

namespace game {

void Falcon::Construct() {
    HumanAttacker::Construct();
    const List<std::string> fall = {"falcon_die"};
    chestList = armLList = armRList = headList = legLList = legRList = fall;
}

REGISTER_AI(Falcon);

}  // namespace game
