#pragma once

#include "game/Prelude.h"

namespace game {

/// The placements: the spots of the game that offer an ad.
ENUM(RewardAdsType, DoubleMainReward, DoubleSideReward, Energy, DiamondWindow, UIButton, SkipLevel = 6, Shop,
     CompleteInterstitial, SealChest, Holiday, PVPWinInterstitial, PVPEnergy, PVPMainAds, PVPResultAds, PVPMainWindow,
     PVPAdsmilepost, MagickaChest, GambleFree, PlayerGoven, GVEResultAds, GVEUIButton, GVEEnergy, DailyShopAds,
     NewbieTaskAds, WeaponLevelUpCdAds, EndSkipLevel, SignAds, PlayerLevelUpAds, EagleEyeResetCdAds, AdRebirth,
     AdRefreshSkill, AdGetAllSkill, AdRefreshDailyModifier);

ENUM(AdsType, Reward, Interstitial);

}  // namespace game
