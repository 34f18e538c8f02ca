#pragma once

#include "game/Prelude.h"

namespace game {

/// The currencies that prices are in.
ENUM(PurchaseType, Gold = 1, Diamond, PVPGold = 7, HeadFrame = 14, ThankIntegral, CurrencyIntegral);

ENUM(PurchaseItemType, Gold = 1, Diamond, GiftPackage, Vip, Special, SuperSpecialGift, pvpGold, HolidayTimeLimit,
     notShow, CheckPass, Equipment, SealChest, VIPPlus, ThanksSpecialItem, ThanksGold, ThanksDiamond, ThanksPvPGold,
     ThanksSeal, RolePoint, ShopActivityItem, Halloween_2022 = 23, AdGift, PrivilegeCard, SkillCard);

/// The kind of battle after which a gift is pushed.
ENUM(GigtPushEnum, PVE = 1, PVP);

/// What a slot of the special shop offers.
ENUM(SpecialType, Weapon = 1, Gift, Equipment, Seal, talent, VipWeapon, SkillCard);

/// A pig pays diamonds, a safe gold.
ENUM(SavingPotType, GoldPig = 1, SafeBox);

/// The ad ladders: stamina, gold, diamonds, gold with diamonds, card packs.
ENUM(ShopAdRewardType, T1 = 1, T2, T3, T4, T5);

ENUM(PrivilegeCardType, Week, Month);

/// The tabs of the shop.
ENUM(NewGiftType, None, Packages, GigBag, Special, Diamonds, Coins, PvpGold, adGift);

}  // namespace game
