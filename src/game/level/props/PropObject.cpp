/*
 * Gives props their common reactions to being broken, heard and shot. Release works downwards from
 * a prop to its loads and markers, while BreakOwner works upwards from a part to its prop.
 * VocalizationObject keeps a sphere, given or loaded, that stays hidden until ShowEffect, and
 * HittableProp turns an arrow's trigger contact into OnHit.
 */
#include "game/level/props/PropObject.h"

#include "game/level/Stage.h"
#include "game/level/props/DropMode.h"
#include "game/level/props/Tips.h"
#include "game/player/arrows/ArrowBase.h"
#include "game/resources/ResMgr.h"

namespace game {

REGISTER_CLASS(PropObject);
REGISTER_CLASS(BrokenPropObject);
REGISTER_CLASS(VocalizationObject);

void BrokenPropObject::Release(Entity& prop) {
    for (const Ref<DropMode>& load : prop.GetAllInChildren<DropMode>()) load->DropDown();
    for (const Ref<EagleTipProp>& tip : prop.GetAllInChildren<EagleTipProp>()) tip->OnBroken();
    for (const Ref<BrokenTipObject>& tip : prop.GetAllInChildren<BrokenTipObject>()) tip->OnBroken();
}

void BrokenPropObject::BreakOwner(const Ref<Entity>& part) {
    // Only the nearest PropObject is asked. If it can't break, nothing happens, even when a
    // breakable one stands higher up.
    if (const auto owner = part->GetInParents<PropObject>().As<IBroekenProp>()) owner->OnBroken();
}

void VocalizationObject::Describe(Fields& fields) {
    BrokenPropObject::Describe(fields);
    FIELDS(SoundRadius, ParticleOffset, showRadius);
    OPTIONAL_FIELDS(particle);
}

void VocalizationObject::Start() {
    // A sphere given by content keeps its own size; only a loaded one is scaled to SoundRadius.
    if (particle) return CloseEffect();
    if (showRadius) ResMgr::Instance().PreloadPrefab("Effect/Baozha_glow", {this, &VocalizationObject::OnLoadParticle});
}

void VocalizationObject::OnLoadParticle(const Ref<Entity>& loaded) {
    if (!loaded || !entity) return;
    particle = Instantiate(loaded, entity);
    particle->SetName(ToText(SoundRadius));
    particle->SetLocalPosition(kUp * ParticleOffset);
    // The sphere is a child of the prop, so the prop's scale is divided out: radius 5 on a prop
    // scaled by 2 gives 2.5. Only x is used, which suits evenly scaled props.
    particle->SetLocalScale(Vec3(SoundRadius / entity->LocalScale().x));
    CloseEffect();
}

void VocalizationObject::ShowEffect() {
    if (particle) particle->SetActive(showRadius && Stage::HasTalent(TalentName::SoundPerception));
}

void VocalizationObject::CloseEffect() {
    if (particle) particle->SetActive(false);
}

void VocalizationObject::MakeNoise(AudioName name, float seconds) const {
    Stage::MakeNoise(name, entity->LocalPosition(), SoundRadius, seconds);
}

void HittableProp::Describe(Fields& fields) {
    VocalizationObject::Describe(fields);
    FIELDS(hitMaterial);
}

void HittableProp::OnTriggerEnter(const Ref<Collider>& other) {
    const Ref<ArrowBase> arrow = Stage::ArrowOn(other);
    if (!arrow) return;
    Stage::ReturnArrow(arrow);
    // The hit is empty on this path, so an OnHit override can't take a real strike point from it.
    OnHit(arrow, {});
}

void HittableProp::Report(const Ref<IAttackObject>& attacker, const RaycastHit& hit) {
    if (attacker) attacker->OnAttack(hit, {Ref<IHitObject>(this)});
}

}  // namespace game
