#pragma once

#include "game/Prelude.h"

namespace game {

/// The play modes.
ENUM(ModeType, Main = 1, BlackList, DailyMission, MultipleHits, Reward, BossGovern, PlayerGovern, BloodyBattle, SneakIn,
     PVP, PrecisionKill, Gamble, GVE, Christmas, Land);

/// The difficulty of a beach landing: normal or hard.
ENUM(BattleHard, H1 = 1, H2);

/// A Running mission is open but not yet won.
ENUM(MissionStation, Locked = 1, Running, Complete);

/// The mood of a chapter that the player has taken: under Govern its tax is due, under Wait it is collected.
ENUM(PlayerGovernState, None, Govern, PreRebellion, Wait, Rebellion);

ENUM(DailyModifierModeType, BerserkEraModifier = 1, SpeedPotionModifier, EnduranceTrialModifier,
     ExperienceTrialModifier, TriggerDisciplineModifier, DisableActiveSkillModifier, RougelSkillChoiceModifier,
     DarknessDescendsModifier);

}  // namespace game
