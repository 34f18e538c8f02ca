#pragma once

#include "game/core/AsyncLoadProcess.h"
#include "game/data/enums/GVEEnums.h"
#include "game/data/profile/Currencies.h"
#include "game/data/profile/EnergyValue.h"
#include "game/data/profile/ProfileEnums.h"
#include "game/data/profile/ProfileGoods.h"
#include "game/data/tables/PlayerData.h"
#include "game/net/season/ISeason.h"

namespace game {

class Level;
class PVPExpLevel;
class PlayerSkill;
class PlayerTalent;
class Role;
class RoleOutfit;
class VipGoods;
class VipPlusGoods;
struct PortraitData;

/// The profile of the one local player. What is stored is read from `data` and changed by the operations below, each of
/// which saves at once; the other fields last for the run.
///
///     if (Player::player->data->cup > 150) Player::player->gold->Earn(100);
class Player final : public Object, public ISeason {
public:
    /// What every new level gives besides.
    static constexpr int kLevelUpDiamonds = 10;
    static constexpr int kLevelUpPVPGold = 200;

    /// Empty before the start-up step.
    static inline Ref<Player> player;

    /// The player's row. Do not keep it: restoring a cloud save replaces it.
    Ref<const PlayerData> data;

    static void Init(const Ref<AsyncLoadProcess>& process);

    /// Sets and saves any column: `Write(&PlayerData::SignTime, now)`.
    template <class T>
    void Write(T PlayerData::* column, std::type_identity_t<T> value) {
        (*row).*column = std::move(value);
        Save();
    }
    template <class T>
    void Increase(T PlayerData::* column, std::type_identity_t<T> amount = 1) {
        Write(column, (*row).*column + amount);
    }

    // Identity

    /// By portrait id; a portrait that the configuration no longer has is empty.
    OrderedMap<int, Ref<PortraitData>> OwnHead;
    Chain<> changeNameCallback;
    Chain<> replaceHeadImageCallback;
    UIplayerName PlayerGVEModelName = UIplayerName::player_UI_GVE;

    /// Picks a name at random.
    void InitName();
    void ChangeName(const std::string& name, bool upload);
    void UpdateUID();
    /// Grants a portrait.
    void GetHeadImage(int id);
    /// Looks a portrait up, owned or not.
    static Ref<PortraitData> CheckHeadImage(int id);
    void ReplaceHeadImage(const std::string& headName);
    UIplayerName PlayerModelName() const;
    void SetPVPModelName(UIplayerName name) { Write(&PlayerData::PlayerModelName, ToString(name)); }
    void SetUpDateDataVersion(std::string version) { Write(&PlayerData::UpDateDataVersion, std::move(version)); }

    // Currencies and stamina

    const Ref<Gold> gold = New<Gold>();
    const Ref<Diamond> diamond = New<Diamond>();
    const Ref<PVPGold> pvpGold = New<PVPGold>();
    const Ref<SkillPoint> skillPoint = New<SkillPoint>();
    const Ref<Vip> vip = New<Vip>();
    Ref<EnergyValue> energyValue;
    Ref<EnergyValue> pvpEnergyValue;
    /// Empty for as long as GVE is locked.
    Ref<EnergyValue> gveEnergyValue;

    /// Gold, diamonds or PVP gold; empty for any other type.
    Ref<Currency> CurrencyOf(PurchaseType type) const;
    Ref<EnergyValue> EnergyOf(energyType type) const;
    /// Only for a VIP: fills the campaign pool, or adds the VIP bonus to a full one.
    void AddEnergyToMax();
    /// These two add a whole pool's worth.
    void AddPvpEnergyToMax();
    void AddGVEEnergyToMax();

    // Levels and progression

    Ref<Level> level;
    Ref<PVPExpLevel> PVPLevel;
    Ref<PlayerSkill> skill;
    Ref<PlayerTalent> talent;

    void ResetTalent() { Increase(&PlayerData::talentResetTimes); }
    void OnBuyTalent() { Increase(&PlayerData::TalentBuyNum); }
    void SetPassGovenMode(int chapterId) { Write(&PlayerData::PassGovenMode, chapterId); }
    void SetPassChapterTask(bool isReset);
    void AddPartRemoveTimerTimes() { Increase(&PlayerData::PartRemoveTimer); }
    void UpdateWeaponTryUseTime();

    // Daily counters and login days

    void UpPlayerWeaponUpCount() { SetWeaponUpCount(data->weaponUpCount + 1); }
    void RecycleWeaponUpCount() { SetWeaponUpCount(0); }
    /// Starts the count of seal chests afresh on a new day.
    void CheckGetSealNum();
    void SetSealGetNum(int num);
    int MagickaGetNum();
    void SetMagickaGetNum(int num);
    /// Whether an advertisement can still earn a chest today, and how many.
    bool CanGetSealformVideo(int& remaining) const;
    bool CanGetMagickaformVideo(int& remaining);
    bool CanGetMagickaFree();
    /// Reads and counts up `PVPCompleteInfo` or `PVECompleteInfo`, the battles finished today.
    static int GetThisDayFinishNum(std::string_view text);
    void SetThisDayFinishNum(std::string PlayerData::* column);
    void UpPlayerShopAdCount() { Increase(&PlayerData::shopPlayAdCount); }
    void ResetPlayerShopAdCount() { Write(&PlayerData::shopPlayAdCount, 0); }
    void SetLoginTime(int loginDay);
    void SetTotalLoginTime(int totalLoginDay);

    // Shop and offers

    bool showSelf = false;

    /// Also counts a login day.
    void SetSpeacialFlashTime(DateTime time);
    void SetSpeacialGiftID(int id);
    void SetSuperSpecialSoldOut() { Write(&PlayerData::SpecialGiftSoldOut, true); }
    void SetlastBuyGiftID(int id) { Write(&PlayerData::lastBuyGiftID, id); }
    void SetUnAD(bool removed) { Write(&PlayerData::UnAdVertising, removed); }
    /// Stores the pumpkins owned and spent.
    void SavePumpkins();
    void SetGiftPVESpecialTime();
    void SetGiftPVPSpecialTime();
    /// Keeps the price if it is the highest yet.
    void SetMaxPrice(const std::string& price);
    void UpDataIapExpenditure(float spent);
    void ChangeIsPopEndNoAd(bool shown) { Write(&PlayerData::isPopEndNoAd, shown); }
    void ChangeisPopEndVipWeapon(bool shown) { Write(&PlayerData::isPopEndVipWeapon, shown); }
    void SetPlayerUnlockEndDoubleReward() { Write(&PlayerData::isUnlockEndDoubleReward, true); }

    // VIP, in PlayerSubscriptions.cpp

    /// What VIP adds to the campaign pool's maximum.
    static constexpr int kVipEnergyBonus = 2;
    /// Counts on during a battle, until `SavePlayerDataSQL`.
    int headKillCountForVip = 0;

    static Ref<VipGoods> vipGoods();
    bool IsVip() const { return data->IsVipServer; }
    void VIPChange(bool haveVIP, VipMode mode, bool freeVip);
    static void OnNativeVIPStateChanged(bool state);
    /// Grants a period of either subscription as a reward. The text is "count_mode".
    void SetLocalVip(SubscribeGoodsType vipType, std::string_view text);
    void SetOpenChallengeForVip(bool open) { Write(&PlayerData::isOpenVipChallenge, open); }
    void SetHeadKillCount() { ++headKillCountForVip; }
    void SavePlayerDataSQL() { Write(&PlayerData::headKillCountForVip, headKillCountForVip); }
    void SetPlayerSelfOpenChange() { Write(&PlayerData::isSelfOpenVipChange, true); }
    void SetVipGiftPushTime(DateTime time) { Write(&PlayerData::VipGiftPushTime, time); }

    // VIP-plus, also called PVP premium, and the PVP pass, in PlayerSubscriptions.cpp

    bool getPVPPremiumFromNet = false;
    /// When premium's free magicka chest was last taken.
    DateTime GetVIPChestTime() const { return row->GetVIPChestTime; }
    int GVE_Soul() const { return row->GVE_Soul; }
    DateTime GVE_ActivityTime() const { return row->GVE_ActivityTime; }
    void SetGVEActivityTime(DateTime time) { Write(&PlayerData::GVE_ActivityTime, time); }
    void SetGetVIPChestTime(DateTime time);

    static Ref<VipPlusGoods> vipPlusGoods();
    /// As far as the store has said. Perks ask `CheckHavePVPPremium`.
    bool IsVipPlus() const { return data->IsVipPlusServer; }
    /// By the store's word, a period bought or a period granted. Ends a period that has run out.
    bool CheckHavePVPPremium();
    void VIPPlusChange(bool haveVipPlus, VipPlusMode mode, bool showTip);
    static void OnNativeVIPPlusStateChanged(bool state);
    /// A purchase.
    void ChangeVIPPlus(VipPlusMode mode);
    void PVPPremiumPlusEnd(bool showTip) { VIPPlusChange(false, VipPlusMode::NoSelect, showTip); }
    void SetHavePVPPremiumPlus(DateTime endTime);
    void GetPVPPremiumFromNet();
    /// Bought, or included in premium.
    bool HaveCheckPass() { return CheckHavePVPPremium() || data->HaveCheckPass; }
    /// Grants the pass until the end of the season.
    void GetCheckPass();
    void ReSetCheckPass() { SetCheckPass(false, DateTime::Min()); }

    // PVP standing, in PlayerStanding.cpp

    /// The cups that the next season starts with.
    int PassSeasonCup = 0;

    bool PVPLock() const;
    float GetPVPGoldAdd() const;
    /// Not a number before the first match.
    float WinRate() const;
    void SetCupNum(int num);
    void OnNewSeasonStart() override;
    void SetPromotion(int count, int winCount);
    void UpdateRankPromotion(std::string text);
    void SetRankProtection(bool value);
    void UpdateCampStrength(int offset);
    void SetUseWeaknessAI(bool value) { Write(&PlayerData::UseWeaknessAI, value); }
    void SetPVPWeekRankListOpenChestIndex(int index) { Write(&PlayerData::PVPWeekRankListOpenChestIndex, index); }
    void SetPVPWeekRankEndTime(DateTime time) { Write(&PlayerData::PVPWeekRankEndTime, time); }
    void SetPVPWeekRankPurchaseMode(std::string mode) { Write(&PlayerData::purchaseMode, std::move(mode)); }

    /// Counts a battle, which may unlock a rank list.
    void AddPVPNewBattleNum();
    void UnlockPVPMutipleMode();
    void UnlockEquipment();
    void UnlockSeal();
    void UnlockNewPVPActivity() { Write(&PlayerData::NewPVPActivityUnlock, true); }
    void SetPlayerUnlockPVPgold();
    void CheckFirstPVP() const;

    void AddTotalPVPCount() { Increase(&PlayerData::pvpTotalCount); }
    /// A match of that season has begun: until it is scored or charged, the next start charges it as lost.
    void OpenPVPMatch(int season) { Write(&PlayerData::pvpOpenMatchSeason, std::max(season, 1)); }
    void ClosePVPMatch() { Write(&PlayerData::pvpOpenMatchSeason, 0); }
    void AddWinPVPCount() { Increase(&PlayerData::pvpWinCount); }
    void AddPVPDeadCount(int count) { Increase(&PlayerData::pvpDeadCount, count); }
    void AddPVPKillCount(int count) { Increase(&PlayerData::pvpKillCount, count); }
    void PvPMaxScore(int record) { Write(&PlayerData::maxScore, record); }
    void PvPBlowHeadNum(int record) { Write(&PlayerData::blowHeadNum, record); }
    void PvPContinousKillNum(int record) { Write(&PlayerData::continousKillNum, record); }
    void PvPHitNum(int record) { Write(&PlayerData::hitNum, record); }
    void PvPRevengeNum(int record) { Write(&PlayerData::revengeNum, record); }
    void PvPMaxKillNum(int record) { Write(&PlayerData::maxKillNum, record); }
    void PvPBlowHeadKillNum(int record) { Write(&PlayerData::blowHeadKillNum, record); }

    // GVE counts, of which only the finished battles' (`data->gveEndTotalCount`) is stored

    int gveTotalCount = 0;
    int gveWinCount = 0;
    int gveShotHeadCount = 0;
    int gveKillCount = 0;
    int gveKillBossCount = 0;
    /// The best place this season; 0 for none.
    int gveSeasonMaxRank = 0;
    int GveOneDayCount = 0;
    DateTime GveOneDaytime;
    void SetGveOneDayCount(int count) { GveOneDayCount = count; }
    void SetGveOneDaytime(DateTime time) { GveOneDaytime = time; }
    GVELevelMode MaxWinGVEMode = GVELevelMode::none;
    bool NotShowGVEModeTip = false;
    bool gvefirstBuyChest() const { return row->gvefirstBuyChest; }
    void SetGvefirstBuyChest();

    bool GVEUnLock() const { return false; }
    bool CheckGVEMagickaUnlock() const { return data->gveEndTotalCount > 1; }
    bool CheckGVEOneDay(int num) const { return GveOneDayCount >= num; }
    void GetSoul(int num);
    void AddGveEndTotalCount();
    /// These two keep only an improvement.
    void SetGveSeasonMaxRank(int rank);
    void SetMaxWinGVEMode(GVELevelMode mode);

    // Holidays, kept in `data`

    const Ref<game::CurrencyIntegral> CurrencyIntegral = New<game::CurrencyIntegral>();
    const Ref<ThanksGivingIntegral> ThanksgivingDayIntegral = New<ThanksGivingIntegral>(0, 0);
    /// Kept with the profile, in and out of Halloween.
    Ref<Pumpkin> pumpkin;

    int PlayerCurrencyIntegral() const { return data->CurrencyIntegral1; }
    /// Raises Event_RefThanksIntegral before the change; a negative amount spends.
    void AddCurrencyIntegral(int num);
    void ClearCurrencyIntegral() { AddCurrencyIntegral(-PlayerCurrencyIntegral()); }
    void AddThanksGivingDayNum(int64_t num);
    void AddThanksGivingCost(int64_t num) { Increase(&PlayerData::ThanksgivingDayIntegralCost, num); }
    void SetChristmasNum(int count) { Write(&PlayerData::ChristmasAdsNum, count); }
    void SetChristmastime(DateTime time) { Write(&PlayerData::ChristmasDiamtime, time); }
    /// The one after the last starts over at the first.
    void SetChristmasLevel(int christmasLevel);
    /// Stamps the day too.
    void SetChristmasBattleWin(int wins);
    void SetGetChristmasReward(bool taken) { Write(&PlayerData::GetChristmasReward, taken); }
    void SetGetHalloweenGVEReward(bool taken) { Write(&PlayerData::GetHalloweenGVEReward, taken); }
    void SetBuyChestGetReward(bool taken) { Write(&PlayerData::BuyChestGetReward, taken); }
    void SetBuyChestGetState(bool bought) { Write(&PlayerData::IsBuyChest, bought); }
    void Add2022Ads() { Increase(&PlayerData::Christmas_2022Ads); }
    void Add2022gve() { Increase(&PlayerData::Christmas_2022gve); }
    void Add2022battle() { Increase(&PlayerData::Christmas_2022battle); }
    void Add2022pvp() { Increase(&PlayerData::Christmas_2022pvp); }
    void SetPVPState(int added) { Increase(&PlayerData::PVPFirstNum, added); }
    void SetPVPGetReward(bool taken) { Write(&PlayerData::PVPGetReward, taken); }
    void SetPvPFirstDaytime(DateTime time) { Write(&PlayerData::PvPFirstDaytime, time); }

    // The player's figure in a scene, in PlayerRole.cpp

    /// The one placed last.
    Weak<Role> role;
    /// False from the start of a PVP or GVE load until its last piece of equipment is on.
    bool LoadRoleEquipComplete = false;

    Ref<Role> LoadRole(const Ref<Entity>& parent);
    void LoadPVPRole(const Ref<Entity>& parent);
    void LoadGVERole(const Ref<Entity>& parent);
    void SetPlayerMaterial(bool isInvisible);

private:
    void Construct() override;
    void Load();
    void OnSaveReplaced();
    void Save() const;
    void LoadLevels();
    void InitPlayerHead();
    void InitUID();
    void JoinSeasons();
    void AddLevelUpReward(int newLevel);
    void AddPVPLevelUpReward(int newLevel, AddMode addMode);
    void SetWeaponUpCount(int count);

    void SetVipInfoWhenGetVip(VipMode mode, bool freeVip);
    void UpdateVipPlus();
    void ClearVIPPlusInfo(bool showTip);
    bool CheckClientVipPlusByTime();
    bool CheckLocalPVPPremiumByTime();
    void SetCheckPass(bool have, DateTime endTime);

    Ref<Role> PlaceRole(const Ref<Entity>& prefab, const Ref<Entity>& parent);
    void LoadDressedRole(const std::string& bodyPath, const Ref<Entity>& parent, List<std::string> rolePaths);

    Ref<PlayerData> row;
    Ref<RoleOutfit> outfit;
};

}  // namespace game
