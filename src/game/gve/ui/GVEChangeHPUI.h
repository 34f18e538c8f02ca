#pragma once

#include "game/core/BattleStatic.h"
#include "game/gve/ui/HPSliderController.h"
#include "game/gve/ui/HpTips.h"
#include "game/ui/framework/UIViewPartBase.h"

namespace game {

/// The layer of the defence battle's HUD on which the tips over the monsters float. The monsters and the battle's
/// controllers show the tips through its pools, which it makes as it starts and empties at the battle's decision and
/// as its window closes.
class GVEChangeHPUI : public UIViewPartBase {
public:
    static inline BattleStatic<Ref<HPSliderController<HPSlider>>> sliderController;
    static inline BattleStatic<Ref<HPSliderController<HPChange>>> hpChangeController;
    static inline BattleStatic<Ref<HPSliderController<ScoreChange>>> scoreChangeController;

    /// The three templates, the bars' container and the numbers' container.
    Weak<Entity> sliderTemplate, hpTemplate, scoreTemplate, sliderParent, numberParent;

    void Describe(Fields& fields) override {
        FIELDS(sliderTemplate, hpTemplate, scoreTemplate, sliderParent, numberParent);
    }
    void OnChildStart() override;
    void OnCloseStart() override;
    void EndGVEGame(bool result);

private:
    static void ClearAll();
};

}  // namespace game
