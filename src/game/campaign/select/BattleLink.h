#pragma once

#include "game/battle/layout/LevelInfo.h"
#include "game/campaign/Mission.h"

namespace game {

class UIViewBase;

/// Everything that the campaign's screens ask of the battle.
namespace BattleLink {

/// Starts the campaign's current mission.
void EnterBattle();
/// Covers the menu as the window that asks for a battle closes, before it asks.
void RaiseCover();
/// The mission being played; empty outside a campaign battle.
Ref<Mission> CurrentMission();
Ref<layout::NodeInfo> CurrentNode();
/// Pauses without the pause window.
void PauseQuietly();
void Continue();
void FreezeEnemies();
/// Lets the frozen battle run, as its briefing closes.
void Begin(const Ref<UIViewBase>& briefing);

}  // namespace BattleLink

}  // namespace game
