#pragma once

#include "game/core/pools/EffectName.h"

namespace game {

class AIBase;
class EffectAbstract;
class EffectPlay;
class IBattle;
class IAttackObject;
class IHitObject;
class Mission;
struct MissionData;
class Role;

/// What actors and their things ask of the battle around them. Each kind of battle lacks some controllers, and a body
/// may outlast its battle, so every call here has a harmless answer for that.
namespace Battlefield {

/// Empty outside a battle.
Ref<Role> PlayerRole();
Ref<Role> LivingPlayer();
/// What an enemy's killing blow deals, to the player or to an actor.
inline constexpr float kKillingBlow = 100;
/// The player's death at the hands of `killer`: it is told, and then the player, the battle's unless another is given,
/// takes the killing blow and the look of death.
void KillPlayer(const Ref<AIBase>& killer);
void KillPlayer(const Ref<AIBase>& killer, const Ref<Role>& player);
/// The rules of the battle being fought; outside one they are harmless.
IBattle& Running();
/// Empty outside the campaign.
Ref<Mission> CurrentMission();
/// Whether the running mission's row of the mission table sets that column; false outside the campaign.
bool MissionRowSays(bool MissionData::* column);
/// Whether the kill camera has been set off.
bool IsLastArrow();
bool NodeHasEndCutScene();

/// The parent of the actors' views.
Ref<Entity> ActorRoot();
using ActorTest = std::function<bool(const Ref<AIBase>&)>;
/// Those of the current node that pass the test, at most one for each UID.
List<Ref<AIBase>> Actors(const ActorTest& test);
/// Moves whenever `Actors` may give other actors for a test that looks only at who they are (their rows, kinds and
/// models), and never comes back to an earlier value; 0 outside a battle.
int64_t ActorsVersion();
Ref<AIBase> ActorWithUID(int uid);
/// Empty when the level has no such summon.
Ref<AIBase> Summon(int uid);

void AddBonus(const Ref<AIBase>& ai, const Ref<IHitObject>& hit);
void ShowIcon(const Ref<AIBase>& ai);

/// These two give nothing when no effect can be played.
Ref<EffectPlay> PlayEffect(EffectName name, Vec3 position, Vec3 euler = {}, float size = 1);
Ref<EffectPlay> PlayTracer(EffectName name, Vec3 position, Vec3 euler, float speed);
/// Under `parent`; in a battle the battle takes back whatever is still out when it ends.
Ref<EffectPlay> PlayEffectUnder(EffectName name, const Ref<Entity>& parent);
/// Gives an effect back to the battle that played it, or to the pools outside a battle.
void RecoverEffect(const Ref<EffectAbstract>& effect);

/// The battle destroys its dropped props when it ends.
void AddDropProp(const Ref<Entity>& prop);
void RemoveDropProp(const Ref<Entity>& prop);

}  // namespace Battlefield
}  // namespace game
