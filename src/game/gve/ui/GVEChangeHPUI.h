#pragma once

#include "game/core/BattleStatic.h"
#include "game/gve/ui/HPSliderController.h"
#include "game/gve/ui/HpTips.h"
#include "game/ui/framework/UIViewPartBase.h"

namespace game {

/// The layer of the defence battle's HUD on which the tips over the monsters float. The monsters and the battle's
/// controllers show the tips through its pools.
class GVEChangeHPUI : public UIViewPartBase {
public:
    // TODO(gve): the templates and containers, the pools made from them when the layer starts, and their emptying at
    // the end of the battle.
    static inline BattleStatic<Ref<HPSliderController<HPSlider>>> sliderController;
    static inline BattleStatic<Ref<HPSliderController<HPChange>>> hpChangeController;
    static inline BattleStatic<Ref<HPSliderController<ScoreChange>>> scoreChangeController;
};

}  // namespace game
