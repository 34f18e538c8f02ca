#pragma once

#include "engine/physics/Listeners.h"
#include "game/data/enums/WeaponEnums.h"
#include "game/skills/SkillBehavior.h"

namespace game {

class AIBase;
class EffectAbstract;
class Buff;
class Role;
class Weapon;

/// What the card skills share: their level steps' values, the player's weapon and their log lines.
namespace CardSkill {

/// The value `index` of the step at `level` (0, 5, ... 30), as a number; 0 when the row has none.
float Param(const SkillBehavior& skill, int level, int index = 0);
/// The same read as a whole number, so that "2.5" gives 0.
int IntParam(const SkillBehavior& skill, int level, int index = 0);
/// Whether the card has reached the step at `level`.
bool Reached(const SkillBehavior& skill, int level);
/// The values of the row's `args`, each empty when missing.
List<std::string> Args(const SkillBehavior& skill);
/// The value `index` of those as a number; 0 when there is none.
float Arg(const List<std::string>& args, int index);
/// The same read as a whole number, so that "2.5" gives 0.
int IntArg(const List<std::string>& args, int index);

/// Empty outside a battle.
Ref<Role> Player();
Ref<Weapon> PlayerWeapon();
/// The type of the weapon in the player's hands, or of the chosen one outside a battle.
WeaponType CurrentWeaponType();
/// Whether a player's buff is the shot of the weapon that the skill needs.
bool IsOwnShot(const SkillBehavior& skill, const Ref<Buff>& buff);

/// The hostile enemy whose body the collider is part of: only colliders on the ragdoll layer count, and friends and
/// bystanders are none.
Ref<AIBase> EnemyOn(const Ref<Collider>& collider);
/// An enemy in play that is neither a friend nor a bystander.
bool IsHostile(const Ref<AIBase>& ai);
/// Every enemy of the battle, in its order.
List<Ref<AIBase>> Enemies();

/// Gives a pooled effect back to the battle's pool.
void RecoverEffect(const Ref<EffectAbstract>& effect);

/// A developer log line under the skill's name.
void Log(const SkillBehavior& skill, std::string_view what, float before, float after);
void Log(const SkillBehavior& skill, std::string_view what);

/// A value set to `to`, with a log line of before and after.
template <typename T>
void Change(const SkillBehavior& skill, std::string_view what, T& value, std::type_identity_t<T> to) {
    const T before = value;
    value = to;
    Log(skill, what, before, value);
}
/// A level step that takes `seconds` off the cool-down, never below none, with its log line.
void ShortenCD(SkillBehavior& skill, float seconds);
/// A level step that sets the skill's duration, with its log line.
void ChangeDuration(SkillBehavior& skill, std::string_view what, float seconds);

}  // namespace CardSkill
}  // namespace game
