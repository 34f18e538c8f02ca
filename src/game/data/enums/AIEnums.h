/*
 * Names the sides, camps, grenades, character kinds and behaviour trees that the AI code refers
 * to. CampIndex assigns separate bits, so several camps fit in one mask: A and C together are 2 |
 * 8 = 10. AISubType and BehaviorName double as text, since their members match class names and
 * tree paths. Their spelling is therefore data: changing Patral, Idel or PropReciver here means
 * changing the class or tree of that name as well.
 */
#pragma once

#include "game/Prelude.h"

namespace game {

/// The side that a character is on.
ENUM(AIType, Enemy, Friend, Neutral, Player);

/// Flags for characters that fight one another.
ENUM(CampIndex, A = 2, B = 4, C = 8, D = 16);

// Many members are an AISubType name followed by Throw, such as YeChaThrow, BanRuoThrow and
// Boss_Revival_2Throw. The pattern is not exact, so one name cannot be built from the other:
// ZombieThrowerThrow lacks the underscore of Zombie_Thrower, and RPG and Shotgun have no
// counterpart there. Tank is a member of both enums, so that word alone does not tell which one is
// meant.
ENUM(GrenadeName, SmokeGrenade, FlashGrenade, Grenades, RPG, Tank, BurningBottle, LongThrow, YeChaThrow, WangYueThrow,
     GuiZhongThrow, AiSangDuoThrow, XiuLuoThrow, BanRuoThrow, ZombieThrow, ZombieThrowerThrow, Boss_Revival_2Throw,
     Shotgun);

/// Each is the name of a class of character.
ENUM(AISubType, NoneAI, Waiter, Guest, Suspiciouser, Security, Commander, NormalAttacker, JDMaster, UAV, PropSender,
     PropReciver, Killer, Helicopter, Car, Boss02, MilitaryTruck, PrisonWarden, KillerChina, Dog, Boss04, Mummy, LuoTuo,
     LangTouRen, Chapter5Boss4, Boss_Anubis, PVPAttacker, Bear, Cultists, Wampa, Monster, Cow, Satan, BOSS_Bishop,
     YaoLingRen, GhostSoldiers, BossAXiuLuo, Yinbing_general, BOSS_JiJia, BOSS_Faraday, War_Machine, AnBao,
     HostageTaker, Hijackee, Mercenary, AIEagle, Boat, PassengerAttacker, Shark, AIHelicopter, Boss_Nurman,
     BOSS_haiguai, GVEAIBase, GVEAIDefender, Felhunter, SelfDestructFelhunter, BOSS_Hell_Hunter, Zombie_01, Zombie_02,
     Youmo, PoisonYoumo, BOSS_Spider_Demon, BOSS_Rou_Dun, Bomberman, Elephant, BOSS_India_GangsterBoss, IndiaMoto,
     MotoDriver, Zombie, Werewolf, Gargoyle, Claus, ShengDanShu, Snowman, Armour, BOSS_Vampire, BaZi, ArmourBig,
     BossMagma, Chapter12_rock, Chapter12_rock_Delay, Tank, DestructibleCar, Chapter13_boss01, C13_Boss_pickup,
     DriverlessCar, Long, ShaShengWan, YeCha, WangYue, GuiZhong, HuaLaiShi, AiSangDuo, SuoLuoMen, XiuLuo, BanRuo,
     GodToDie, JiaTeLinValdu, Lin, Zombie_BeachLanding, Zombie_Raider, Zombie_Armor, Zombie_Thrower, Zombie_Crusher,
     Zombie_Bomber, Zombie_Buffer, Zombie_Screecher, MercLeader, Researcher, Agent, Boss_Revival_1, Boss_Revival_2,
     ExoskeletonGuard, Mechanic, Titan, Maunder, ExoskeletonSoldier, BigGuy, Captain, CrazyScientist, Falcon, Bore,
     BoreAvatar);

/// Each but None is the tree "Behaviors/" + its name.
ENUM(BehaviorName, None, Model_Attacker_Relax_Idel, Model_Attacker_Relax_Patral, Model_Attacker_FoundException,
     Model_Attacker_FoundDanger, Model_Attacker_Attack, Model_Relax_Idel, Model_Relax_Patral,
     Model_Light_FoundException, Model_Severely_FoundException, Model_Threatened, Model_FoundDanger, Model_Flee,
     Model_Relax_Move_Idel, Model_Attacker_Relax_Move_Idel, Model_Attacker_Melee_Attack, Model_Attacker_Attack1,
     Model_Attacker_Idle2Attack, Model_Relax_Move_Dispear, Model_Relax_MoveToFlee_Dispear, Model_UAV, Model_UAV_Attack,
     Model_Prop_Reciver, Model_Prop_Sender, Model_Killer, Model_RouteMoveWithStayTime, Model_Evacuate,
     MoveToOnePointIdleNSecondSwitchBT, Model_Idle2Other, Model_Sniper_Attack, VehicleIdle, HelicopterPatral,
     CarRouteMove, HelicopterRouteMove, HelicopterRouteMoveIdle, Model_NPC_RouteMove, Model_Attacker_LightException,
     Model_LightException, Model_Attacker_IdleAttack, Model_Boss02_Attack, Model_Friend_FoundException, Model_Idle,
     Model_Boss03_Attack, Model_Relax_Idel2Other, Model_Attacker_Dog_Idle_Judge, Model_Attacker_Dog_Relax_Move_Idel,
     Model_Fly, Model_Dog_Attack, Model_Boss04_Attack, Model_LangTou_Attack, Model_Chapter5Boss4_Attack,
     Model_PVP_Attacker_Attack, Model_PVP_Attacker_Search, Model_PVP_Attacker_Bron, Model_PVP_Attacker_Skill,
     Model_Cultists_Attack, Model_Cultists_Idel, Model_Cultists_Idle_Judge, Model_Special_Melee_Attack,
     Model_Cultists_Shapeshifting, Model_Cultists_Relax_Patral, Model_Cultists_Idel2Other,
     Model_Special_Melee_Attack_Start, Model_Attacker_Melee_IdleAttack, Model_Bishop_Idle, Model_Bishop_Fly,
     Model_Bishop_Lie, Model_Summoner_Summon, Model_SpecialAttacker_Idle_Judge, Model_SpecialAttacker_FoundException,
     Model_SpecialAttacker_LightException, Model_SpecialAttacker_Relax_Idel, Model_GhostBow_BowAttack,
     Model_Ghost_Melee_Attack, Model_SpecialAttacker_Relax_Patral, Model_Summoner_Attack,
     Model_SpecialAttacker_Relax_Move_Idel, Model_PVP_Attacker_SNAttack, Model_PVP_Attacker_SNSearch,
     Model_AttackerSeverely_FoundException, Model_CultistsSeverely_FoundException, Model_JiJia_Attack,
     Model_War_Machine_FirstStage, Model_WarMachine_SecondStageAttack1, Model_WarMachine_SecondStageAttack2,
     Model_JiJia_Relax_Patral, Model_JiJia_Relax_Idel, Model_XieChi, Model_Attacker_Mercenary_FoundException,
     Model_AttackerSeverely_Mercenary_FoundException, Model_Eagle, Model_Passenger_Attack, Model_Shark_Attack,
     Model_GVE_Attacker_Attack, Model_GVE_RouteMove, Model_GVE_Defender_Search_Bow, Model_GVE_Defender_Attack_Bow,
     Model_BOSS_Hell_Hunter, Model_BOSS_Spider_Demon, Model_BOSS_Hell_Hunter1, Model_GVE_RouDun_Dun,
     Model_BOSS_Spider_Attack, Model_BOSS_Spider_Flash, Model_BOSS_Spider_Recover, Model_SpecialSkill_Melee,
     Model_SpecialSkill_FoundException, SpecialIdle, Model_Biker, Model_Biker_Idle_Judge, Model_Elephant_FoundException,
     Model_Elephant_Idle_Judge, Model_Elephant_LightException, Model_Elephant_Melee_Attack,
     Model_Elephant_Melee_Attack_Start, Model_Elephant_Relax_Idel, Model_Elephant_Relax_Move_Idel,
     Model_Elephant_Relax_Patral, MotoRouteMove, Model_SpecialSkill_Attack, Model_Flee_Immediately,
     Model_GVE_Defender_Knife, Model_Doctor_IdleAttack, Model_Attacker_Relax_Idel_CanSeeFriend,
     Model_Attacker_CanSeeFriend, PickupRouteMove, Valdu2_AiSangDuo, Valdu2_BanRuo, Valdu2_Chase_Melee_Attack,
     Valdu2_GuiZhong, Valdu2_Lin_InSituMonitoring, Valdu2_Long, Valdu2_ShaShengWan, Valdu2_WangYue, Valdu2_XiuLuo,
     Valdu2_YeCha, Valdu2_NoMove_Attack, Valdu2_Move_Attack, Valdu2_Lin_InSituMonitoring01,
     Model_Attacker_Dog_Relax_Move_Idel01, Valdu2_ShaShengWanShow, Model_Relax_Flee, Model_Relax_Move_Flee,
     Model_Relax_Flee2Other, Model_Relax_Flee_Judge, Model_Attacker_Relax_FoundException_Idel,
     Model_Attacker_FoundException_Idel_Judge, Model_Attacker_FoundException_Idel, Valdu2_Zombie_Melee,
     Valdu2_Zombie_Remote, Valdu2_Zombie_Melee_Idle, Valdu2_Zombie_Raider, Model_Relax_Idle_Judge01,
     Model_Relax_Move_Idel01, Model_Attacker_Relax_Idel01, Model_Attacker_Idle_Judge01, Model_Attacker_Relax_Idel02,
     Model_Attacker_Idle_Judge02, Model_Attacker_Attack02, Valdu2_Chase_Zombie_Melee_Attack, Valdu2_Zombie_Melee_Idle01,
     Valdu2_Agent, Valdu2_Boss_Revival_1, Valdu2_Boss_Revival_2, Valdu2_MercLeader, Valdu2_Researcher,
     Valdu2_Zombie_Armor, Valdu2_Zombie_Crusher, Valdu2_Zombie_Screecher, Valdu2_Zombie_Thrower, Valdu2_Maunder,
     Valdu2_ExoskeletonGuard, Valdu2_LiuDanAttackerAttack, Valdu2_Titan, Valdu2_Mechanic, Valdu2_Captain, Valdu2_Bore,
     Valdu2_FalconAid, Model_Tank_Attack, Model_JDMaster_Attack);

}  // namespace game
