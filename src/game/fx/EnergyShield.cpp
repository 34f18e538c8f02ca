/*
 * Turns arrow hits into lost shield points. The trigger callback sends the arrow back to its
 * store, takes one point through `OnHit`, and only then announces that the boss was hurt. `Init`
 * has to come first, as it supplies the points, the callback and the boss.
 */
#include "game/fx/EnergyShield.h"

#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "game/ai/actor/AIBase.h"
#include "game/ai/actor/Battlefield.h"
#include "game/core/events/Events.h"
#include "game/fx/audio/AudioController.h"
#include "game/player/arrows/ArrowBase.h"

namespace game {

REGISTER_CLASS(EnergyShield);

void EnergyShield::Init(float points, const Callback<float>& hitCallback, const Ref<AIBase>& enemy) {
    value = points;
    onHit = hitCallback;
    ai = enemy;
}

void EnergyShield::OnTriggerEnter(const Ref<Collider>& other) {
    const Ref<ArrowBase> attacker = other->entity->Get<ArrowBase>();
    if (!attacker) return;
    attacker->ReturnToStore();
    OnHit();
    Events::Event_AiBeHurt.Dispatch(nullptr, ai, attacker);
}

void EnergyShield::OnHit() {
    // The point goes before the callback runs, so it receives what is left: from 3 points, three
    // hits report 2, 1 and 0, and the third destroys the entity.
    onHit(--value);
    m_renderer->OwnMaterial()->SetColor(Material::kColor, {1, 0, 0, 1});
    Battlefield::PlayEffect(EffectName::Mofazhao_exp, entity->Position());
    if (value > 0) return;
    AudioController::Instance().PlayOneShot(AudioName::Explode);
    Battlefield::PlayEffect(EffectName::Mofazhao_exp, entity->Position());
    entity->Destroy();
}

}  // namespace game
