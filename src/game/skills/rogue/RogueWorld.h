#pragma once

#include "engine/render/Camera.h"
#include "game/Prelude.h"

namespace game {

class AIBase;
class BaseSkill;

class IAttackObject;
class Role;

/// What the roguelike skills ask of the battle around them. Each call has a harmless answer outside a battle.
namespace RogueWorld {

/// Every unit of the battle with a view, in the battle's order: enemies, friends and bystanders.
List<Ref<AIBase>> Units();
/// Alive, with a live view, and neither a friend nor a bystander.
bool IsHostile(const Ref<AIBase>& ai);
/// The nearest hostile unit within `reach` of `from` that passes the test, of equals the first in the battle's order.
/// The test (a ray, say) is asked of the nearest first, and of no unit farther than the first that passes.
Ref<AIBase> NearestHostile(Vec3 from, float reach, const std::function<bool(const Ref<AIBase>&)>& test);
/// Alive with a live view.
bool IsStanding(const Ref<AIBase>& ai);
Vec3 PositionOf(const Ref<AIBase>& ai);
/// The view's head point, or its position.
Vec3 HeadOf(const Ref<AIBase>& ai);
/// The enemy whose body a collider belongs to, whatever its side.
Ref<AIBase> UnitOn(const Ref<Entity>& hit);
/// Whether the attacker is one of the player's own arrows.
bool IsPlayerArrow(const Ref<IAttackObject>& attacker);
Ref<Role> Player();
/// The camera that draws the world, or the scene's main one.
Ref<Camera> WorldCamera();
/// No building lies between the two points.
bool ClearLine(Vec3 from, Vec3 to);
/// The point lies in the camera's picture.
bool InPicture(const Ref<Camera>& camera, Vec3 point);
/// The player is walking between the battle's nodes.
bool PlayerMoving();
/// A copy of the prefab at that path, in the battle's effects; empty when there is no such prefab.
Ref<Entity> Spawn(std::string_view prefab, Vec3 position, Quat rotation = Quat(1, 0, 0, 0));
/// Tells the HUD that the skill cools down for so many seconds.
void ShowCooldown(float seconds, const Ref<BaseSkill>& skill);

}  // namespace RogueWorld
}  // namespace game
