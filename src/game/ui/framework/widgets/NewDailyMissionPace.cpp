#include "game/ui/framework/widgets/NewDailyMissionPace.h"

#include "engine/animation/particles/ParticleSystem.h"
#include "engine/ui/Image.h"

namespace game {

void NewDailyMissionPace::Describe(Fields& fields) {
    FIELDS(fillImage);
    OPTIONAL_FIELDS(fullEffect, holdingEffect);
}

void NewDailyMissionPace::RefreshFillPace(float fill, bool holding) {
    if (fillImage) fillImage->SetFillAmount(std::clamp(fill, 0.0f, 1.0f));
    if (holdingEffect) holdingEffect->SetActive(holding && fill < 1);
}

void NewDailyMissionPace::ShowFullEffect() {
    if (fillImage) fillImage->SetFillAmount(1);
    if (holdingEffect) holdingEffect->SetActive(false);
    if (!fullEffect) return;
    fullEffect->SetActive(true);
    for (const Ref<ParticleSystem>& burst : fullEffect->GetAllInChildren<ParticleSystem>()) burst->Restart();
}

void NewDailyMissionPace::ResetFillPace() {
    if (fillImage) fillImage->SetFillAmount(0);
    if (holdingEffect) holdingEffect->SetActive(false);
    if (fullEffect) fullEffect->SetActive(false);
}

float NewDailyMissionPace::Fill() const { return fillImage ? fillImage->FillAmount() : 0; }

REGISTER_CLASS(NewDailyMissionPace);

}  // namespace game
