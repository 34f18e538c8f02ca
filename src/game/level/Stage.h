#pragma once

#include "game/ai/actor/Battlefield.h"
#include "game/battle/hit/Hit.h"
#include "game/data/enums/TalentEnums.h"
#include "game/fx/audio/AudioName.h"

namespace game {

class ArrowBase;

/// What props and scenery ask of the game beyond `Battlefield`. Outside a battle they find it empty.
namespace Stage {

/// The arrow on the collider's entity, if any; the second also looks at its parents. The collider may be absent.
Ref<ArrowBase> ArrowOn(const Ref<Collider>& collider);
Ref<ArrowBase> ArrowAbove(const Ref<Collider>& collider);
/// Hands an arrow back to the player's weapon.
void ReturnArrow(const Ref<ArrowBase>& arrow);
/// An electrified dart discharges where it sticks: from the skill's trap level on it leaves a paralysis trap there, and
/// below it a spark, unless `sparks` is false. Any other arrow does nothing.
void LeaveElectricTrap(const Ref<ArrowBase>& arrow, Vec3 position, bool sparks = true);

/// Everybody in the current node, dead or alive.
List<Ref<AIBase>> EveryActor();
/// The props that the layout has placed.
List<Ref<Entity>> PlacedProps();
/// 0 outside a mission.
int MissionID();

/// Empty while there is no player.
Ref<Entity> PlayerView();
void HurtPlayer(float damage);
/// Slows the whole battle to `timeScale` at once, unless a stronger slowing holds; the second undoes it.
void SlowTime(float timeScale, int order);
void RestoreTime(int order);
bool HasTalent(TalentName talent);

/// The HUD marks things that are worth shooting. Both are safe to repeat.
void ShowBreakableTip(const Ref<Entity>& anchor, Vec3 offset);
void HideBreakableTip(const Ref<Entity>& anchor);

/// `AudioName::None` plays nothing.
void PlaySound(AudioName name);
void PlaySound(AudioName name, Vec3 position);
/// Makes a noise for enemies to hear; the player hears nothing of it.
void MakeNoise(AudioName name, Vec3 from, float radius, float seconds = 1, AudioType type = AudioType::Environmental);

}  // namespace Stage
}  // namespace game
