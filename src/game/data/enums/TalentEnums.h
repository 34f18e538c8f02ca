/*
 * Numbers the talents, the steps of PVP talents, the card-free skills and the card rarities. A
 * TalentName value doubles as the id of a row in the Genius table: the energy pools look up
 * PhysicalTraining under 10104, so a changed number cuts the talent off from its row. TalentType
 * counts up from 1, so a step inserted in the middle shifts the numbers after it.
 */
#pragma once

#include "game/Prelude.h"

namespace game {

/// The campaign talents.
ENUM(TalentName, BowHoldDraw = 10101, HiddenHoldDraw = 10102, HandCrossbowsHoldDraw = 10103, PhysicalTraining = 10104,
     BrokenArrow = 10106, HiddenEmitter = 10107, OpticesCoating = 10201, BowRapidFire = 10202, NanoArmor = 10203,
     TransactionMaster = 10204, SoundPerception = 10206, FalconEye = 10301, FalconNaturalForce = 10302,
     FalconProtection = 10303, FalconHunting = 10304, MasterOfHawk = 10306, ValduMaster = 10108, InvisibleArmor = 10208,
     InvestigateMaster = 10308, PhysicalTraining2 = 10110, TransactionMaster2 = 10210, FalconHunting2 = 10310);

/// What a step of a PVP talent raises.
ENUM(TalentType, AllHitBodyPower = 1, AllHeadShotPower, AllHpPercent, AllAttackDamage, AllDefensePercent, HitBodyPower,
     HeadShotPower, HpPercent, SkillSpeed, AttackDamage, DefensePercent, Passive, HeadShotGold, PVPGoldGet,
     ContinueKillGold, BulletCount, EquipmentLevelUpMax, EquipmentLevelUpTime, Passive_Attack, Passive_Trace,
     Passive_Defence, Passive_Eagle, Passive_Deruv, Passive_WuZang, Passive_Explode, Passive_Shield,
     Passive_Teleporting, Passive_Block, Passive_Poison);

/// The skills that need no card.
ENUM(SkillName, EagleEye = 1);

// Starts at 1, so a zero matches none of the rarities.
ENUM(CardRarity, White = 1, Green, Purple, Gold);

}  // namespace game
