#pragma once

#include "game/Prelude.h"

namespace game {

/// Every window. The name is also that of its prefab under "UI/"; tutorials store the values, so they never change.
/// A kind of battle adds the windows of its own with `ENUM_MEMBERS` in its screens' folder
/// (`pvp/ui/MatchWindowNames.h`), so a number that is missing here belongs to one of those, and a new member takes a
/// number that none of them has.
ENUM(WinName, None, MainUI, SubpageUI, BuyingWeaponsUI, HudUI, LevelUpUI, WeaponTypeUI, LevelSelectUI,
     BuyWeaponPartWindowUI, BuyWeaponWindowUI, GamePauseUI, GoldBuyUnlockWeaponWindowUI, DiamondBuyUnlockWeaponWindowUI,
     ChallengePopUI, BuySuccessWindowUI, VictorySettlementUI, FailedSettlementUI, StageTaskPageUI, EnergyUI, GiftBagUI,
     BuyItemUI, FileUI, CommandExhibitionUI, GovernWindowUI, FileSubpageWindowUI, RewardTipWindowUI,
     GoldCoinConversionWindowUI, SettingWindowUI, StarChallengeWindowUI, TalentUI, UnlockChapterWindowUI,
     ChangeGovernorWindowUI, PlayerLevelUpWindowUI, MoneyNotEnoughWindowUI, DiamondBuyConfirmWindowUI, GeneralPopWindow,
     GeneralPaymentWindowUI, DownloadPopUI, LoseRecommandWeaponWindowUI, CurrencyRecommendationPopUI,
     WinRecommandWeaponWindowUI, RecommandWeaponTipWindowUI, SignInPopUI, DailyWeaponShowWindowUI,
     DailyRecommandWeaponWindowUI, PremiumPopUI, VIPComfirm, GoldPigTipWindowUI, SafeBoxTipWindowUI, TalentPopUI,
     pushGift, PlayAdsRewardWindowUI, giftPopWin, GoogleCloudPopUI, ExitGamePopWindow, GeneralTipWindowUI,
     SpecialPopWin, SubscriptionTipsUI, PVPmainUI, BuyingEquipmentsUI, BuyEquipmentsTypeUI, PlayerInfoUI,
     ChangeNamePopUI, ChangeHeadImagePopUI, SealUI, SealDetailPopWin, SealSilkBagPopWin, ShowGetSealsPopWin,
     EquipedSealDetailPopWin, NewSeasonPopWin, UniversalPopWin, TipPopWin, ChristmasShowUI, BuyChristmasWeaponUI,
     MailUI, ShowRankPopWin, PVPSeasonAwardUI = 78, PVPSeasonAwardPopWin, PVPSearchWindowUI, SeasonEndGiftPopWin,
     PVPDownloadUI, BuyEquipmentWindowUI, NewSeasonRankPopWin, BuyWindowUI, BuyEquipmentFormShopWindowUI,
     ShowGoodsFormShopWindowUI, PlayerPVPLevelUpWindowUI, PVPActivityUI, PVPActivityDetailUI, SealRecommendationPopWin,
     HandBookDetailPopWin, BossUI, ActivityRuleWIn, NewMapPopWin, IOSTipPopWin, BuyRoleShowUI,
     PVPIntroducePremiumPopUI = 101, PVPDetailPremiumPopUI, QTEUI = 106, FirstBuyPopWin, VIPPlusComfirm,
     SelectMapPopWin, HuaWeiTipWindowUI, GVEmainUI, GVEMagickaUI, GVEMagickaDetailPopWin, ReplaceMagickaPopWin,
     GVEMagickaEquipedTips, GVEMagickaUnEquipedTips, MagickaChestPopWin, ShowGetMagickaPopWin, GVEChallengePopUI = 120,
     GVEDifSelectPopWin, GVEEnterGamePopWin = 123, GVEActivityDetailUI, GVEDownloadUI, GVESeasonEndGiftPopWin,
     GVESeasonAwardUI, UPGVESkillWindowUI = 129, GVESeasonAwardPopWin, BuyMagickaWindowUI, HalloweenShowUI,
     HalloweenPopUI, RuleWindow, CurrencyHolidayShowUI, BuyCurrencyGoodWindowUI, SignInPlayerPopUI, ReportPopWin,
     ReportSuccessPopWin, PVPHourRankingUI, PVPLevelRewardUI, SealDetailDazzlePopWin, PVPTalentUI,
     ShowGetSealDazzlePopWin, PVPDayRankingUI, RankListAwardPopWin, PVPRewardShowPopWin, GiftShopRolePointPopWin,
     PVPWeekRankingUI, ShowChestDetailPopWin, GiftSpecialPopWin, CheckPassActivityWin, NewbieTaskWindowUI,
     GiftActivityPopWin = 155, ShowTalentDetailPopWin, MessagePopUI, MessageTwoPopUI, NewWeaponGiftUI,
     CumulativeAdRewardUI, HeadShotRewardUI, NewSignWindowUI, DoubleComfirmRewardUI, AdRefashEagleEyeUI, GMPop, NoAdPop,
     GovernInfoPop, PlotWindowUI, BeachLandingUI, RebirthPop, ShowCardPop, CardPopTips, CardPackGiftPop, SkillSelectPop,
     RougeLikeSkillInfo, CommonSelectPop, LoginPop, NewDailyMissionUI, MissionMiniGamePop, LockSuccessPop,
     ShowCardPackRewardPop, GVEGiftPopWin);

/// What an opening does to the window stack.
/// - `Ignore` pushes the window unless it is on top.
/// - `CheckRepeat` cuts the stack back to the window, or pushes it.
/// - `MoveIndex` moves its topmost entry to the top, or pushes it.
/// - `Popup` removes all its entries and pushes it.
ENUM(OpenFlag, Ignore, CheckRepeat, MoveIndex, Popup);

}  // namespace game
