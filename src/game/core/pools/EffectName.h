#pragma once

#include "game/Prelude.h"

namespace game {

/// The pooled effects. Each is the prefab "Effect/" + its name.
ENUM(EffectName, Blood, Bloodstain, BottleBroken, AiShot, AiShotSmoke, Hit_lose, HidderDartsHit, Explosion_DiaoDeng,
     ExploreLantern, Explosion002, Hit_Glow, Hit_BianYaQi, Smoke_Box, BianYaQi_HuoXing, Hit_Concrete, Smoke_MieHuoQi,
     ShanGuangDan_Glow, XiangJi_Glow, BOSS_Yanwudan, Smoke_YanWuDan, GouTouMao, Mummy_smoke, ShuiJingExp, Guangqiu_Exp,
     Hit_Mummy, Rain01, Guangqiu_Black, Guangqiu_BlackExp, Guangqiu_juji, Exp_blood, Exp_Rouqiu, Mofazhao, Mofazhao_exp,
     Mofazhao_glow, FaZhang_Glow, FaZhang_GlowLoop, YongBingSaoMiao, Exp_glass, Muzzle_jijia, Hit_jijiaguai,
     FangYuTa_C_GongJi, gongjizhe_hited, fangyuta_up, diyu_guaiwu_hited, tiantang_guaiwu_hited, Hit_metal,
     FireBall_Burst3, ShaShengWanDaoGuang, FengLing_Broken, YanWu, FloorFire, LongRiseEffect, LongDiveEffect, ZhiLiao,
     Smoke_Helicopter, Explosion_Helicopter, Hit_GeDang, SaoMiao, WangYueFenShen, DianDeng_Spark, AiSangDuoHurt,
     ChiXuDianJi, JiaTeLinFire, ZombieThrow_Exp, Paralysis_Start_End, DelayExploreItem, ParalysisTrap, BlastWave,
     ParalysisTrapStart, ExplosionArrow, Explosion_ICE, ExplosionN2, RapidShot_Camera, RapidShot_Camera_End,
     Explosion_Zombie, PrecisionPierceItem_Pierce_Ripple, ShotGun_Muzzle_effect, BurstStone_s01, Stone_Thrown_Start,
     Stone_Thrown_Continue, Stone_Thrown, speedupbuff, energyshield, TitanArmExplosion, TitanExplosion, laser_charge,
     laser_Explosion, ScreechEcho, PlayerScreechEcho, laser, captain2Hurt, BoreShield, BoreJiaoYin, RanShao, Hit_Wood,
     Hit_Dirt, Hit_Water);

}  // namespace game
