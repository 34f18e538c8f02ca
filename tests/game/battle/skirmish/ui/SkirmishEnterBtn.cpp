/*
 * Registers the button's class and makes its press enter the skirmish through the menu's cover.
 */
#include "game/battle/skirmish/ui/SkirmishEnterBtn.h"

#include "game/battle/BattleController.h"
#include "game/battle/skirmish/Skirmish.h"

namespace game {

REGISTER_CLASS(SkirmishEnterBtn);

void SkirmishEnterBtn::DefaultListener() { Battle<Skirmish>()->UIEnterBattle(); }

}  // namespace game
