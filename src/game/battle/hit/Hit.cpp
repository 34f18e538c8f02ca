/*
 * Both interfaces reach their entity by a cast across to `Component`, which gives null for objects
 * that are not components.
 */
#include "game/battle/hit/Hit.h"

namespace game {
namespace {

Ref<Entity> EntityOf(const Component* component) { return component ? component->entity : nullptr; }

}  // namespace

Ref<Entity> IAttackObject::gameObject() const { return EntityOf(dynamic_cast<const Component*>(this)); }

Ref<Entity> IHitObject::gameObject() const { return EntityOf(dynamic_cast<const Component*>(this)); }

}  // namespace game
