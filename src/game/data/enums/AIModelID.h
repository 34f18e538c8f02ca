#pragma once

#include "game/Prelude.h"

namespace game {

/// Each is the prefab "AI/" + its name. Tables and layouts store the values, so a new model takes a free number.
ENUM(AIModelID, Soldier, Guard, Heavy, Sniper, Captain, Brawler, Worker, Civilian, Hostage, PVPAttacker = 93,
     GVEAttacker = 159, GVE_Felhunter, GVE_FelhunterXL, BOSS_Hell_Hunter1, BOSS_Hell_Hunter2, Zombie_01, Zombie_02,
     Youmo, PoisonYoumo, BOSS_Spider_Demon, BOSS_rou_dun, shashengwan_01 = 250, Aisangduo, GuiZhong, Lin = 254,
     WangYue = 257, Zombie_Melee = 269, Zombie_Remote, Zombie_Raider, Zombie_Melee_Big, Zombie_Armor, Zombie_Thrower,
     Zombie_Crusher, Zombie_Bomber, Zombie_Buffer, Zombie_Screecher, MercLeader, Agent = 281, Boss_Revival_1,
     Boss_Revival_2, Maunder, Falcon, ExoskeletonGuard = 290, Mechanic = 293, Dog = 300, Bear, Cow, Camel, Elephant,
     Mummy, Ogre, Yeti, Werewolf, Armour, ArmourBig, TreeMonster, Snowman, Target, Eagle, Shark, Jeep = 320, Pickup,
     Lorry, Motorbike, Biker, Tank, Gunner, JiJia, ArmouredGuard = 400, BombCarrier, Cultist, WolfHead, StoneZombie,
     RockCreature, BossMagma, JDMaster, Gatling = 420, GatlingPickup, GunBoss02, GunBoss04, Warden, Anubis, AXiuLuo,
     YaoLingRen, Faraday, Bishop, HaiGuai, CrystalGunman, BOSS_JiJia = 440, BOSS_India_GangsterBoss, BOSS_Vampire,
     War_Machine, Boss_Nurman, Satan, Gargoyle, GhostSoldiers, Yinbing_general, GhostShielded, Bore = 460, BoreAvatar,
     YeCha, XiuLuo, Long, Titan = 470, ExoskeletonSoldier, BigGuy, CrazyScientist, BanRuo, GodToDie, HuaLaiShi,
     JiaTeLinValdu, SuoLuoMen, MechanicDrone);

}  // namespace game
