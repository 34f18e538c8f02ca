/*
 * Registers the player's profile table, describes its columns and builds the single row that a
 * profile starts from. The member list is long enough to be given in two parts, both feeding the
 * same description. Values that must not start at zero, false or empty are set in the default row;
 * the rest come from the initializers in the struct.
 */
#include "game/data/tables/PlayerData.h"

#include "game/core/util/Formatting.h"
#include "game/data/store/Tables.h"
#include "game/data/tables/StartingIds.h"

namespace game {

PLAYER_TABLE(PlayerData);

// Written out by hand here, where the other tables use SQL_COLUMNS, so it has to call the base
// itself. Without that call, whatever SqlData describes would be absent from the row.
void PlayerData::Describe(Fields& fields) {
    SqlData::Describe(fields);
    // A new member has to be named in one of the two lists to be described at all, and in only
    // one, or it would be described twice. The order need not follow the struct: gveEndTotalCount
    // closes this list but stands beside the other GVE members there.
    FIELDS(nickName, gold, diamond, PVPGold, skillPoint, energyValue, energyTime, pvpEnergyValue, pvpEnergyTime, level,
           Exp, PVPLevel, PVPExp, equipWeapon, equipKnife, talentUnlock, SignTime, time, SignInID, FreeEnergy,
           talentResetTimes, VipTime, HadFreeVip, IsVip, VipTips, VipName, TalentBuyNum, PassGovenMode, LoginTime,
           LoginDay, HaveReceiveGovern, OrderTotal, CashConsume, GemConsume, PVPGlodConsume, WinTotal, LoseTotal,
           RewardModeNum, totalLoginDay, UnAdVertising, SpecialFlashTime, SpecialGiftID, SpecialGiftSoldOut,
           DiamondFirstBuy, CashFirstBuy, PlayerModelName, HeadImage, OwnHeadImage, LastSealGetTime, SealGetNum,
           LastMagickaGetTime, MagickaGetNum, gvefirstBuyChest, GetVIPChestTime, GVE_Soul, GVE_ActivityTime, Eyes, Face,
           Head, Neck, Body, Elbow, Hand, Waist, Legs, Knee, Foot, Sex, Skin, cup, maxcup, currentRankMaxcup,
           currentWearSuit, Role1State, Role2State, Role3State, Role4State, PromotionCount, PromotionWinCount,
           SealUnlock, EquipmentUnlock, NewPVPActivityUnlock, HaveCheckPass, PVPPremiumPlusEndTime, CheckPassTime,
           PlayerUnlockPVPgold, pvpTotalCount, pvpWinCount, rank, lastBuyGiftID, rankPercent, VipGiftPushTime,
           PartRemoveTimer, UID, UserVersion, pvpDeadCount, pvpKillCount, currentMaxRank, RankPromotion, RankProtection,
           UseWeaknessAI, FreePvpEnergyVip, PvpVipFreeReveive, UpDateDataVersion, IsVipPlus, platform, adsAllNum,
           watchAdLoopCount, cdkNum, FirstLoginTime, maxWeaponDamage, maxWeaponDamageID, MaxStage, buyPrice, pvpMaxRank,
           PVPFirstNum, PVPGetReward, PvPFirstDaytime, maxScore, blowHeadNum, continousKillNum, hitNum, revengeNum,
           blowHeadKillNum, maxKillNum, pvpCampStrength, unlockPVPMutipleMode, PVPNewBattleNum, pvpOpenMatchSeason,
           UnlockPVPHourRankList, UnlockPVPDayRankList, UnlockPVPWeekRankList, boughtVIPPlus,
           PVPWeekRankListOpenChestIndex, giftPVETime, giftPVPTime, PVPCompleteInfo, PVECompleteInfo, GVECompleteInfo,
           PVPWeekRankEndTime, purchaseMode, buyMaxPrice, newbieTaskStartTime, PVPPremiumPlusLocalEndTime, VipLocalTime,
           IsVipServer, IsVipLocal, IsVipPlusServer, isPVPRemiumPlusLocal, Christmas_2022pvp, unlockWeaponTryUse,
           hadBeVip, isOpenVipChallenge, headKillCountForVip, weaponUpCount, shopPlayAdCount, isSelfOpenVipChange,
           isPopEndVipWeapon, newSignTime, isUnlockEndDoubleReward, weaponEveryDayUpDateTime, taskStartTime, vipVigor,
           isPopEndNoAd, passChapterTaskCount, skillCardPacks, buyIapExpenditure, deliveredOrders, pumpkinCount,
           pumpkinCostCount, gveEndTotalCount);
    FIELDS(CurrencyIntegral1, ThanksgivingDayIntegral, ThanksgivingDayIntegralCost, ChristmasAdsNum, ChristmasDiamtime,
           ChristmasLevel, ChristmasBattleWinNum, ChristmasBattletime, GetChristmasReward, GetHalloweenGVEReward,
           BuyChestGetReward, IsBuyChest, Christmas_2022Ads, Christmas_2022gve, Christmas_2022battle, pendingPurchases);
}

// Gold, diamonds and the other currencies are not set, so they start at 0.
List<Ref<PlayerData>> PlayerData::DefineDefault() {
    auto row = New<PlayerData>();
    row->nickName = "Player";
    // The player starts with 10 campaign stamina and 5 for PVP, while both recovery times keep
    // their defaults.
    row->energyValue = 10;
    row->pvpEnergyValue = 5;
    // Levels count from 1, but the initializers are 0, so both have to be set.
    row->level = 1;
    row->PVPLevel = 1;
    row->equipWeapon = starting::kWeapon;
    // No chapter's govern mode has been passed yet. The initializer's 0 would read as a chapter
    // number.
    row->PassGovenMode = -1;
    row->PlayerModelName = "player_UI_PVP";
    row->OwnHeadImage = "123";
    // Stamps the running version, so that a new profile does not look as if an older app had last
    // started it.
    row->UserVersion = Util::VersionToInt();
    row->RankProtection = true;
    row->UseWeaknessAI = true;
    // This price is kept as text, so its zero is written out; the sum in buyPrice is an int and
    // starts at 0 by itself.
    row->buyMaxPrice = "0";
    return {row};
}
}  // namespace game
