#pragma once

#include "game/Prelude.h"

namespace game {

class ArrowBase;
class IBattle;
class LastArrow;

/// What the role and its weapons ask of the battle around them. Every call has a harmless answer outside a battle.
namespace PlayerBattle {

/// The rules of the battle being fought; outside one they are harmless.
IBattle& Running();
bool HasResult();
/// Gives up a battle that cannot start, and returns to the hub.
void Abandon();

/// The player's arrows that are in flight or lodged.
List<Weak<ArrowBase>>& arrowList();
/// The kill that ends the mission, if the shot just predicted is that one.
Ref<LastArrow> GetLastArrow();
/// The kill shot has ended without a result: the fight goes on, and its HUD comes back.
void KillShotEnded();

/// Slows time until it is released with an order at least as high.
void FreezeEnvironment(float timeScale, int order);
void UnFreezeEnvironment(int order);
void FreezeAllAIOnLastArrow();
void UnFreezeAllAIOnLastArrow();

/// Lets the player turn all the way round from these angles.
void FreeAim(Vec3 euler);
int EnemyRowsOfNode();

/// The eagle eye: some objectives forbid it, and it marks the enemies and props.
void NoteEagleEyeUsed();
void ShowIcons();
/// Pauses the battle and hides the HUD; and undoes that, with the role alive again.
void PauseForDeath();
void ResumeAfterRevival();
/// From the lethal blow on a beach landing until the revival or the fall.
bool IsInRevival();

}  // namespace PlayerBattle

}  // namespace game
