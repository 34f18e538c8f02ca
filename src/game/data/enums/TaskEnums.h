#pragma once

#include "game/Prelude.h"

namespace game {

/// The kinds of mission objective, each named after its class.
ENUM(TaskID, KillSpecialNpc, KillAllEnemy, KillKeyAI, KillSomeKeyAI, KillNumberEnemy, FriendDie, KeyAIFleeSuccess,
     PlayerDead, HeadKillSomeBody, BodyKillSomeBody, LimbsKillSomeBody, PropKillSomeBody, SmashNSceneProp,
     NoUseEagleEye, NTimeVictory, NAmmoVictory, NoAlertEnemyVictory, KillNSomeBodyVictory, UseCompositeBowVictory,
     UseHandCrossbowVictory, UseHiddenVictory, LevelComplete, BombExplode, NTimeSkip, HeadShotNEnemy, FriendDieDelay,
     BreakNSceneProp, QTESucceed, QTEFail, DontKillAnyone, CampKillSomeBody, HitKeyAINumber, RotatingPointerMiniGame,
     PasswordCrackMiniGame, MatrixPasswordMiniGame, SubmarineDrainageMiniGame, ConnectCircuitMiniGame, ReachPosition);

/// The kinds of rank-list task, each named after its class.
ENUM(PVPRankListTaskEnum, SingleMaxScore = 1, SingleMaxKill, SingleMaxContinuousKilling, SingleMaxHeadShot,
     SingleMaxHeadShotKill, SingleMaxSurvivalTime, OpenSealChest, OpenSealSeniorChest, SingleMaxRank,
     SingleMaxContinuousRank, TeamMaxRank, TeamMaxContinuousRank, SingleHeadShotKill, SingleHit, SingleHeadShot,
     SingleSurvivalTime, SingleKill, SingleContinuousKill, GetAnySeal, UpAnyEquipment, UpAppointEquipment, UpAnySeal,
     CupAchieve, UpAnyQualitySeal, CompleteBattle, HourRank, PayWithDiamond, PayForLife, GetNewPlayer, Uptalent,
     UpAnyTalent, EquipmentLevel, UseEngine, UseEquipmentMaxLevelMaxScore, UseEquipmentMaxLevelMaxHeadShot,
     UseEquipmentMaxLevelHit, UseEquipmentMaxLevelTime, UseEquipmentMaxLevelCompleteSingleBattle,
     UseEquipmentMaxLevelCompleteSingleBattleNum, UseEquipmentMaxLevelCompleteTeamBattle,
     UseEquipmentMaxLevelCompleteTeamBattleNum, UseEquipmentMaxLevelCompleteBattle,
     UseEquipmentMaxLevelCompleteBattleNum, UseQualitySealMaxScore, UseQualitySealMaxHeadShot, UseQualitySealMaxHit,
     UseQualitySealMaxTime, UseQualitySealCompleteSingleBattle, UseQualitySealCompleteSingleBattleNum,
     UseQualitySealCompleteteamBattle, UseQualitySealCompleteteamBattleNum, UseQualitySealCompleteBattle,
     UseQualitySealCompleteBattleNum, LookAds, GetSelectSeal, UseNameSealMaxScore, UseNameSealMaxHeadShot,
     UseNameSealMaxHit, UseNameSealMaxTime, UseNameSealCompleteSingleBattle, UseNameSealCompleteSingleBattleNum,
     UseNameSealCompleteteamBattle, UseNameSealCompleteteamBattleNum, UseNameSealCompleteBattle,
     UseNameSealCompleteBattleNum, SingleTotalSurvivalTime, SingleMaxHit, AnyEquipmentLevel,
     UseQualityNumSealCompleteBattleNum, MapSingleMaxScore, MapSingleBattle, MapTeamBattle, MapSingleMaxKill,
     MapSingleMaxHit, MapSingleMaxHeadShot, MapSingleMaxHeadShotKill, MapSingleMaxSurvivalTime, MapSingleMaxRank,
     MapTeamMaxRank, MapPayForLife, MapSingleScore, MapSingleSurvivalTime, MapSingleKill, MapSingleHeadShotKill,
     MapSingleMaxContinuousRank, MapTeamMaxContinuousRank, MapSingleHeadShot, MapSingleHit);

}  // namespace game
