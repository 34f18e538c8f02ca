/*
 * Ties a spawned part to its record, resets it when it moves to another point, and lends bone
 * parts an ancestor's skeleton.
 */
#include "game/player/weapons/WeaponPartObj.h"

#include "engine/render/MeshRenderer.h"
#include "game/core/util/Entities.h"
#include "game/progression/weapons/WeaponPartInfo.h"

namespace game {

REGISTER_CLASS(WeaponPartObj);
REGISTER_CLASS(UIWeaponPartTwinkleObj);
REGISTER_CLASS(RoleBonesPart);

void WeaponPartObj::Init(const Ref<WeaponPartInfo>& part) {
    info = part;
    partName = part->partID;
}

void WeaponPartObj::PlaceAt(const Ref<Entity>& point) {
    Util::SetParentZero(entity, point);
    entity->SetLocalScale(Vec3(1));
}

void RoleBonesPart::SetBonesToParent() {
    const Ref<Entity> parent = entity->Parent();
    // With `isSecondChild` set, the skeleton comes from two levels up instead of one.
    entity->Get<MeshRenderer>()->SetSkeleton(isSecondChild ? parent->Parent() : parent);
}

}  // namespace game
