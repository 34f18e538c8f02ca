/*
 * Makes the pools for the floating bars, damage numbers and scores, and empties them when the
 * battle ends or the layer closes. The pools are static so that other code can reach them without
 * this object.
 */
#include "game/gve/ui/GVEChangeHPUI.h"

#include "game/core/events/Events.h"

namespace game {

REGISTER_CLASS(GVEChangeHPUI);

void GVEChangeHPUI::OnChildStart() {
    // What an earlier battle left is replaced.
    sliderController = New<HPSliderController<HPSlider>>(sliderTemplate.Lock(), sliderParent.Lock());
    hpChangeController = New<HPSliderController<HPChange>>(hpTemplate.Lock(), numberParent.Lock());
    scoreChangeController = New<HPSliderController<ScoreChange>>(scoreTemplate.Lock(), numberParent.Lock());
    Events::Event_EndGVEGame.Register({this, &GVEChangeHPUI::EndGVEGame});
}

void GVEChangeHPUI::EndGVEGame(bool) { ClearAll(); }

void GVEChangeHPUI::OnCloseStart() {
    ClearAll();
    Events::Event_EndGVEGame.Unregister({this, &GVEChangeHPUI::EndGVEGame});
}

void GVEChangeHPUI::ClearAll() {
    // A pool that has not been made is skipped, so clearing is harmless at that point.
    if (const auto& bars = sliderController) bars->ClearAll();
    if (const auto& numbers = hpChangeController) numbers->ClearAll();
    if (const auto& scores = scoreChangeController) scores->ClearAll();
}

}  // namespace game
