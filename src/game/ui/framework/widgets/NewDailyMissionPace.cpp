/*
 * Shows a mission segment's progress by sliding its fill across the background, with the position
 * itself as the only record of how full it is. A full segment swaps its plain look for the lit one
 * and drains, and `ResetFillPace` puts the plain, empty look back.
 */
#include "game/ui/framework/widgets/NewDailyMissionPace.h"

#include "engine/animation/particles/ParticleSystem.h"
#include "engine/ui/Widget.h"

namespace game {
namespace {

/// The seconds that a full segment takes to run back to empty.
constexpr float kDrainSeconds = 0.2f;

}  // namespace

void NewDailyMissionPace::Describe(Fields& fields) {
    FIELDS(fillRectBg, fillRect, whiteObj, lightPoint, shadowObj, effectObj);
    OPTIONAL_FIELDS(guangObj);
}

void NewDailyMissionPace::RefreshFillPace(float value, bool isHolding) {
    if (!fillRectBg || !fillRect) return;
    // A drain still running would go on moving the fill against the new position.
    fillTween.Kill();
    if (isHolding) {
        fillRect->SetAnchoredPosition({fillRectBg->Width() * value, 0});
    } else {
        // The time shrinks with the value: 0.5 drains in 0.1 seconds, a full segment in 0.2.
        fillTween = fillRect->TweenAnchoredPosition({0, fillRect->AnchoredPosition().y}, value * kDrainSeconds);
    }
}

bool NewDailyMissionPace::HasLooks() const { return shadowObj && lightPoint && whiteObj && fillRect && effectObj; }

void NewDailyMissionPace::ShowFullEffect() {
    if (!HasLooks()) return;
    lightPoint->SetActive(true);
    shadowObj->SetActive(true);
    effectObj->SetActive(true);
    // Restarting makes the bursts play from the beginning even if the effect was already active.
    for (const Ref<ParticleSystem>& burst : effectObj->GetAllInChildren<ParticleSystem>()) burst->Restart();
    if (guangObj) guangObj->SetActive(true);
    whiteObj->SetActive(false);
    RefreshFillPace(1, false);
}

void NewDailyMissionPace::ResetFillPace() {
    if (!HasLooks()) return;
    fillTween.Kill();
    if (guangObj) guangObj->SetActive(false);
    shadowObj->SetActive(false);
    lightPoint->SetActive(false);
    effectObj->SetActive(false);
    whiteObj->SetActive(true);
    fillRect->SetAnchoredPosition({0, 0});
}

float NewDailyMissionPace::Fill() const {
    if (!fillRectBg || !fillRect || fillRectBg->Width() <= 0) return 0;
    // Read from the moving fill, so during a drain this gives the share still showing: 30 of 120
    // is 0.25.
    return std::clamp(fillRect->AnchoredPosition().x / fillRectBg->Width(), 0.0f, 1.0f);
}

REGISTER_CLASS(NewDailyMissionPace);

}  // namespace game
