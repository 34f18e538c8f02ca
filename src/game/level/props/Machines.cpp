/*
 * Spins a fan's blades until the fan breaks, and switches an instrument's light as it enters and
 * leaves ore. Ore looks for a ProspectingInstrument on the entity of the collider that crossed its
 * trigger and calls OpenEff or CloseEff on it. The instrument also listens to the global hurt
 * event between Start and OnDestroy, which must pass the same object and method pair.
 */
#include "game/level/props/Machines.h"

#include "engine/physics/Collider.h"
#include "game/ai/actor/view/AIGoods.h"
#include "game/core/events/Events.h"
#include "game/core/util/Parsing.h"

namespace game {

void DianFengShan::Start() {
    if (!shanye) return;
    // A turn a second about the world's vertical, whichever way the fan stands.
    const auto turn = [blades = shanye, from = shanye->Rotation()](float degrees) {
        if (blades) blades->SetRotation(FromEuler(Vec3(0, degrees, 0)) * from);
    };
    // This loop never ends by itself, so the handle is kept for OnBroken and OnDestroy to kill.
    tween = Tween::Between(shanye.Lock(), 0.0f, 360.0f, 1, turn)
                .SetEase(Ease::Linear)
                .SetLoops(Tween::kForever, LoopType::Incremental);
}

void DianFengShan::OnBroken() {
    tween.Kill();
    BrokenPropObject::Release(*entity);
}

void ProspectingInstrument::Describe(Fields& fields) { OPTIONAL_FIELDS(goods, Eff); }

void ProspectingInstrument::Start() { Events::Event_AiBeHurt.Register({this, &ProspectingInstrument::OnAiHurt}); }

void ProspectingInstrument::OnDestroy() { Events::Event_AiBeHurt.Unregister({this, &ProspectingInstrument::OnAiHurt}); }

void ProspectingInstrument::SetLight(bool on) {
    if (Eff) Eff->SetActive(on);
}

void ProspectingInstrument::OnAiHurt(const Ref<IHitObject>&, const Ref<AIBase>& ai, const Ref<IAttackObject>&) {
    // Every hurt actor arrives here, so only the owner of `goods` puts the light out. It stays out
    // until OpenEff is called again.
    if (goods && ai && goods->owner.Lock() == ai) CloseEff();
}

void Ore::Start() {
    const Ref<SphereCollider> sphere = entity->Get<SphereCollider>();
    if (!sphere) return;
    if (!Parameter1.empty()) sphere->SetRadius(Util::ToFloat(Parameter1));
    // Read back from the collider, so it is right whether Parameter1 replaced the radius or was
    // empty.
    Radius = sphere->Radius();
}

void Ore::OnTriggerEnter(const Ref<Collider>& other) {
    if (const Ref<ProspectingInstrument> instrument = other ? other->entity->Get<ProspectingInstrument>() : nullptr)
        instrument->OpenEff();
}

void Ore::OnTriggerExit(const Ref<Collider>& other) {
    if (const Ref<ProspectingInstrument> instrument = other ? other->entity->Get<ProspectingInstrument>() : nullptr)
        instrument->CloseEff();
}

REGISTER_CLASS(DianFengShan);
REGISTER_CLASS(ProspectingInstrument);
REGISTER_CLASS(Ore);

}  // namespace game
