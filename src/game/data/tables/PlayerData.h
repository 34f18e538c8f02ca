#pragma once

#include "game/data/store/SqlData.h"

namespace game {

/// The one row of the player's profile. A day count is "ticks of the day|count", or empty.
struct PlayerData : SqlData {
    std::string nickName;
    int64_t gold = 0;
    int64_t diamond = 0;
    int64_t PVPGold = 0;
    int64_t skillPoint = 0;
    int energyValue = 0;  ///< Campaign stamina.
    DateTime energyTime;  ///< Where its recovery stands.
    int pvpEnergyValue = 0;
    DateTime pvpEnergyTime;
    int level = 0;
    int Exp = 0;
    int PVPLevel = 0;
    int PVPExp = 0;
    int equipWeapon = 0;
    int equipKnife = 0;
    int talentUnlock = 0;  ///< The chapter whose talents were unlocked last.
    DateTime SignTime;
    int time = 0;  ///< Of the sign-in calendar.
    int SignInID = 0;
    int FreeEnergy = 0;  ///< 1 once the free refill is used.
    int talentResetTimes = 0;
    DateTime VipTime;  ///< When VIP ends.
    bool HadFreeVip = false;
    bool IsVip = false;
    bool VipTips = false;
    std::string VipName;  ///< Text key of the VIP kind.
    int TalentBuyNum = 0;
    int PassGovenMode = 0;  ///< The chapter whose govern mode was passed, or -1.
    DateTime LoginTime;
    int LoginDay = 0;
    bool HaveReceiveGovern = false;
    int OrderTotal = 0;       ///< Store orders completed.
    int64_t CashConsume = 0;  ///< Gold spent.
    int64_t GemConsume = 0;   ///< Diamonds spent.
    int64_t PVPGlodConsume = 0;
    int WinTotal = 0;
    int LoseTotal = 0;
    int RewardModeNum = 0;
    int totalLoginDay = 0;
    bool UnAdVertising = false;  ///< Ads are removed.
    DateTime SpecialFlashTime;
    int SpecialGiftID = 0;
    bool SpecialGiftSoldOut = false;
    bool DiamondFirstBuy = false;
    bool CashFirstBuy = false;
    std::string PlayerModelName;
    std::string HeadImage;  ///< The `icon` of the chosen portrait.
    std::string OwnHeadImage;
    DateTime LastSealGetTime;
    int SealGetNum = 0;  ///< Chests taken on the day of `LastSealGetTime`.
    DateTime LastMagickaGetTime;
    int MagickaGetNum = 0;          ///< Magicka chests taken for a video on the day of `LastMagickaGetTime`.
    bool gvefirstBuyChest = false;  ///< The diamond magicka chest's free first opening has been used.
    DateTime GetVIPChestTime;       ///< When premium's daily magicka chest was last taken.
    int GVE_Soul = 0;               ///< Souls won in the defence activity's current period.
    DateTime GVE_ActivityTime;      ///< When the souls were last reset, which dates them to a period.
    int gveEndTotalCount = 0;       ///< Defence battles finished, won or lost: with three a season's end pays.
    int Eyes = 0;
    int Face = 0;
    int Head = 0;
    int Neck = 0;
    int Body = 0;
    int Elbow = 0;
    int Hand = 0;
    int Waist = 0;
    int Legs = 0;
    int Knee = 0;
    int Foot = 0;
    int Sex = 0;
    int Skin = 0;
    int cup = 0;
    int maxcup = 0;             ///< Best ever.
    int currentRankMaxcup = 0;  ///< Best this season.
    int currentWearSuit = 0;
    int Role1State = 0;
    int Role2State = 0;
    int Role3State = 0;
    int Role4State = 0;
    int PromotionCount = 0;
    int PromotionWinCount = 0;
    bool SealUnlock = false;
    bool EquipmentUnlock = false;
    bool NewPVPActivityUnlock = false;
    bool HaveCheckPass = false;  ///< The season's PVP pass is bought.
    DateTime PVPPremiumPlusEndTime;
    DateTime CheckPassTime;  ///< When that pass ends.
    bool PlayerUnlockPVPgold = false;
    int pvpTotalCount = 0;
    int pvpWinCount = 0;
    int rank = 0;  ///< Place on the PVP leaderboard.
    int lastBuyGiftID = 0;
    double rankPercent = 0;
    DateTime VipGiftPushTime;
    int PartRemoveTimer = 0;
    std::string UID;
    int UserVersion = 0;  ///< App version of the last start.
    int pvpDeadCount = 0;
    int pvpKillCount = 0;
    int currentMaxRank = 0;  ///< Best RankData id this season.
    std::string RankPromotion;
    bool RankProtection = false;
    bool UseWeaknessAI = false;
    std::string FreePvpEnergyVip;   ///< Day count of free PVP stamina.
    std::string PvpVipFreeReveive;  ///< Day count of free PVP revives.
    std::string UpDateDataVersion;  ///< Version of the cloud archive.
    bool IsVipPlus = false;
    std::string platform;
    int adsAllNum = 0;
    int watchAdLoopCount = 0;
    int cdkNum = 0;  ///< Codes redeemed.
    DateTime FirstLoginTime;
    int maxWeaponDamage = 0;
    int maxWeaponDamageID = 0;
    int MaxStage = 0;
    int buyPrice = 0;  ///< Sum of all purchase prices.
    int pvpMaxRank = 0;
    int PVPFirstNum = 0;
    bool PVPGetReward = false;
    DateTime PvPFirstDaytime;
    int maxScore = 0;
    int blowHeadNum = 0;  ///< Head-shot record.
    int continousKillNum = 0;
    int hitNum = 0;
    int revengeNum = 0;
    int blowHeadKillNum = 0;
    int maxKillNum = 0;
    int pvpCampStrength = 0;  ///< -2 to 2.
    bool unlockPVPMutipleMode = false;
    int PVPNewBattleNum = 0;
    /// The season of a PVP match that was begun and has not been scored or charged; 0 when there is none.
    int pvpOpenMatchSeason = 0;
    bool UnlockPVPHourRankList = false;
    bool UnlockPVPDayRankList = false;
    bool UnlockPVPWeekRankList = false;
    bool boughtVIPPlus = false;
    int PVPWeekRankListOpenChestIndex = 0;
    DateTime giftPVETime;
    DateTime giftPVPTime;
    std::string PVPCompleteInfo;  ///< Day count of PVP battles.
    std::string PVECompleteInfo;  ///< Day count of campaign battles.
    std::string GVECompleteInfo;  ///< Day count of defence battles.
    DateTime PVPWeekRankEndTime;
    std::string purchaseMode;
    /// The store orders granted, joined by "_", as older saves kept them: they are kept in a table of their own now.
    std::string deliveredOrders;
    /// What each product that the store has not yet answered for is to deliver, by SKU, as JSON: recorded before
    /// the store is asked, so that an order delivered late pays what the player chose.
    std::string pendingPurchases;
    int64_t pumpkinCount = 0;      ///< Halloween's pumpkins.
    int64_t pumpkinCostCount = 0;  ///< The pumpkins spent in all.
    std::string buyMaxPrice;       ///< Dearest single purchase.
    DateTime newbieTaskStartTime;
    DateTime PVPPremiumPlusLocalEndTime;
    DateTime VipLocalTime;
    bool IsVipServer = false;
    bool IsVipLocal = false;
    bool IsVipPlusServer = false;
    bool isPVPRemiumPlusLocal = false;
    int Christmas_2022pvp = 0;
    DateTime unlockWeaponTryUse;
    bool hadBeVip = false;
    bool isOpenVipChallenge = false;
    int headKillCountForVip = 0;
    int weaponUpCount = 0;  ///< Upgrades on the day of `weaponEveryDayUpDateTime`.
    int shopPlayAdCount = 0;
    bool isSelfOpenVipChange = false;
    bool isPopEndVipWeapon = false;
    DateTime newSignTime;
    bool isUnlockEndDoubleReward = false;
    DateTime weaponEveryDayUpDateTime;
    DateTime taskStartTime;
    int vipVigor = 0;  ///< Stamina that VIP adds, 2 or 0.
    bool isPopEndNoAd = false;
    int passChapterTaskCount = 0;
    int skillCardPacks = 0;  ///< Unopened.
    double buyIapExpenditure = 0;

    // Holiday events. A day counter holds for the calendar day of its stamp.
    int CurrencyIntegral1 = 0;  ///< Points of the holiday-currency event.
    int64_t ThanksgivingDayIntegral = 0;
    int64_t ThanksgivingDayIntegralCost = 0;  ///< Thanksgiving points spent.
    int ChristmasAdsNum = 0;                  ///< Holiday ads watched.
    DateTime ChristmasDiamtime;
    int ChristmasLevel = 0;  ///< The next mission of the Christmas mode.
    int ChristmasBattleWinNum = 0;
    DateTime ChristmasBattletime;
    bool GetChristmasReward = false;
    bool GetHalloweenGVEReward = false;
    bool BuyChestGetReward = false;
    bool IsBuyChest = false;    ///< A Thanksgiving offer was bought.
    int Christmas_2022Ads = 0;  ///< Claims of each task, for good.
    int Christmas_2022gve = 0;
    int Christmas_2022battle = 0;

    static List<Ref<PlayerData>> DefineDefault();
    void Describe(Fields& fields) override;
};

}  // namespace game
