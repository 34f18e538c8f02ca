/*
 * Turns a row of the modifier table into the object for its kind, and holds the two rules that do
 * more than carry a number: locking random skill slots and drawing in the fog. The fog methods act
 * on the current scene's lighting and do nothing without one that has fog.
 */
#include "game/campaign/daily/DailyModifier.h"

#include "engine/render/Light.h"

namespace game {
namespace {

constexpr float kClearFogEnd = 65;
constexpr float kBeachFogEnd = 26.22f;

void SetFogEnd(float distance) {
    const Ref<SceneLighting> lighting = SceneLighting::Current();
    if (lighting && lighting->fog) lighting->fogEnd = distance;
}

}  // namespace

Ref<DailyModifier> DailyModifier::Create(const Ref<DailyModifierData>& data) {
    using Kind = DailyModifierModeType;
    switch (data->modeType) {
        case Kind::BerserkEraModifier: return New<BerserkEraModifier>(data);
        case Kind::SpeedPotionModifier: return New<SpeedPotionModifier>(data);
        case Kind::EnduranceTrialModifier: return New<EnduranceTrialModifier>(data);
        case Kind::ExperienceTrialModifier: return New<ExperienceTrialModifier>(data);
        case Kind::TriggerDisciplineModifier: return New<TriggerDisciplineModifier>(data);
        case Kind::DisableActiveSkillModifier: return New<DisableActiveSkillModifier>(data);
        case Kind::RougelSkillChoiceModifier: return New<RougelSkillChoiceModifier>(data);
        case Kind::DarknessDescendsModifier: return New<DarknessDescendsModifier>(data);
    }
    return New<DailyModifier>(data);
}

List<int> DisableActiveSkillModifier::GetRandomDisableSkillIndex() const {
    // A drawn slot leaves the candidates, so none comes twice and a count above three yields just
    // the three.
    List<int> candidates{0, 1, 2};
    List<int> slots;
    while (slots.Count() < disableActiveSkillCount && !candidates.IsEmpty())
        slots.Add(candidates.TakeAt(Random::Range(0, candidates.Count())));
    return slots;
}

// A share of 0.4 puts the end of the fog at 0.6 * 65 = 39.
void DarknessDescendsModifier::AddFogEffect() const { SetFogEnd((1 - fogChange) * kClearFogEnd); }

void DarknessDescendsModifier::ResetFogEffect() { SetFogEnd(kBeachFogEnd); }

}  // namespace game
