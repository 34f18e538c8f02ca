/*
 * Varies the look of vehicles and steers a mech's head. Both car classes pick one body at random
 * as they start, switch the others off and hand the chosen renderer to the VehicleTransform; they
 * differ in whether the bodies are searched for or listed by the model. JiJiaLookAt works in
 * LateUpdate, and only while SetLookAt has switched it on.
 */
#include "game/ai/actor/view/VehicleLooks.h"

#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "game/ai/actor/Battlefield.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/player/Role.h"

namespace game {

REGISTER_CLASS(RandomCar);
REGISTER_CLASS(C13RandomCar);
REGISTER_CLASS(JiJiaLookAt);

namespace {

/// A car without a body to choose keeps what it has.
void Choose(const Ref<VehicleTransform>& car, const Ref<Renderer>& shown) {
    if (car && shown) car->Render = shown;
}

}  // namespace

void RandomCar::Start() {
    vTrans = entity->Get<VehicleTransform>();
    meshRenderers.Clear();
    // A rider seated before the car's first frame is no look of the car: his bodies stay shown.
    const Ref<AITransform> car = entity->Get<AITransform>();
    for (const Ref<MeshRenderer>& renderer : entity->GetAllInChildren<MeshRenderer>()) {
        // The car's own entity is left out because switching it off would hide the whole car. The
        // nearest AITransform above a body tells whether it belongs to the car or to a rider.
        if (renderer->entity != entity && renderer->entity->GetInParents<AITransform>() == car)
            meshRenderers.Add(renderer);
    }
    RandomChangeMesh();
}

void RandomCar::RandomChangeMesh() {
    if (meshRenderers.IsEmpty()) return;
    // The pick serves as an index, from 0 to the count less one: three bodies give 0, 1 or 2. The
    // list keeps the hidden bodies too, so a later call can choose any of them.
    const int pick = Random::Range(0, meshRenderers.Count());
    for (int i = 0; i < meshRenderers.Count(); ++i) {
        if (meshRenderers[i]) meshRenderers[i]->entity->SetActive(i == pick);
    }
    Choose(vTrans.Lock(), meshRenderers[pick].Lock());
}

void C13RandomCar::Start() {
    vTrans = entity->Get<VehicleTransform>();
    RandomChangeMesh();
}

void C13RandomCar::RandomChangeMesh() {
    if (randomObj.IsEmpty()) return;
    const int pick = Random::Range(0, randomObj.Count());
    for (int i = 0; i < randomObj.Count(); ++i) {
        if (randomObj[i]) randomObj[i]->SetActive(i == pick);
    }
    // An emptied entry may be picked; then the listed bodies are all off and the car's Render
    // stays as it was.
    if (randomObj[pick]) Choose(vTrans.Lock(), randomObj[pick]->GetInChildren<Renderer>());
}

void JiJiaLookAt::Describe(Fields& fields) {
    FIELDS(turnSpeed);
    OPTIONAL_FIELDS(anim, jaw);
}

void JiJiaLookAt::DescribeMethods(Methods& methods) {
    // Clips and scene bindings switch it.
    METHOD(SetLookAt);
}

void JiJiaLookAt::Start() {
    aiView = entity->Get<AITransform>();
    // An animator set by the model wins; the search only fills a gap.
    if (!anim) anim = entity->GetInChildren<Animator>();
}

void JiJiaLookAt::LateUpdate() {
    const Ref<Role> role = Battlefield::PlayerRole();
    if (!lookAt || !role || !aiView || !aiView->ChestPoint || !jaw) return;
    const Ref<Entity> chest = aiView->ChestPoint.Lock();
    const Vec3 away = role->entity->Position() - chest->Position();
    // With the player exactly at the chest there is no direction to look in, so the head is left
    // as it is.
    if (away == Vec3(0)) return;
    jaw->SetLocalRotation(Slerp(chest->Rotation(), LookRotation(away), turnSpeed * Time::Delta()));
}

}  // namespace game
