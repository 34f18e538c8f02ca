#pragma once

#include "game/activities/rank/RankedActivity.h"

namespace game {

class Clock;
class GiftActivityItem;

/// The weekly list: the sum of the week's rank tasks. Beyond the daily list it has a configuration (place rewards,
/// score chests, gift packs, banner and tasks), fetched with the first user info of a run and again after a claim,
/// chests that open as the week's score grows, and a countdown to the week's end.
class WeekRankListSystem : public Singleton<WeekRankListSystem>, public ScoreListActivity {
public:
    static constexpr int kWeekHours = 168;
    static constexpr int64_t kWeekSeconds = 604800;

    /// The first place behind the listed thousand and the player just outside them.
    static constexpr int kFirstEstimatedPlace = 1002;

    WeekRankListPictureConfig pictureConfig;
    /// By rising order and demand.
    List<WeekRankListChestInfo> rewardChestList;
    List<Ref<GiftActivityItem>> giftActivityItemList;
    /// The configuration has arrived in this run and no claim has been made since.
    bool getTaskAndReward = false;
    Json purchaseData, rankListRewardData, rankListChestData;
    Ref<Clock> clock;

    WeekRankListSystem() : ScoreListActivity("api/v1/activity/week", kWeekHours, kFirstEstimatedPlace) {}

    bool CheckUnlock() const override;
    void PostScore() override;
    void RequestConfig(Completion<> callback);
    void SetEndClock(DateTime endTime);
    void DispatchEnd();

    // The score chests
    /// Null when the week has no chest of that order.
    const WeekRankListChestInfo* GetChestRewardInfo(int order) const;
    /// Some chest that the score has reached is still closed.
    bool CheckCanGetChestReward() const;
    /// Opens every chest that the score has reached, one after another, then runs `callback`. False when none opened.
    bool CheckCanGetChestReward(Completion<> callback);
    void GetChestReward(const WeekRankListChestInfo& info, Completion<> callback);

    // The gift packs
    bool IsContainiapid(const std::string& iapid) const;
    /// How the gift pack of that product is paid for; empty when the week offers none.
    std::string PurchaseModeOf(const std::string& iapID) const;
    /// The week's packs not bought yet, in the server's order.
    List<Ref<GiftActivityItem>> GetGiftActivityItemList() const;
    /// A pack is left and the week runs.
    bool CheckGiftActity() const;
    /// The pack of that product, bought or not; empty when the week has none.
    Ref<GiftActivityItem> GetGiftActivityItem(const std::string& iapID) const;
    /// The dearest pack within what the player has paid before, else the cheapest.
    Ref<GiftActivityItem> GetPopGiftActivityItem() const;
    /// Grants a bought pack's rewards, shows them and records the pack as bought, in one transaction.
    void GetGiftReward(const Ref<GiftActivityItem>& pack);
    /// Asks the server for the week's packs to deliver a paid order that the store reported late.
    void RequestPurchaseData(const std::string& iapID, const std::string& orderId);

private:
    void ReadUserInfo(const Json& data) override;
    void LoadConfig(Completion<> then) override;
    void ReadConfig(const Json& data);
    void ReadRankList(const Json& data) override;
    /// The week's forms name the best cups too, and put the cups before the level.
    HttpArgs UserInfoForm() const override;
    HttpArgs ScoreForm(int score) const override;
    void GrantReward(const ChallengeActivityRewardInfo& reward, int score) override;
    void OnClaimStart() override { getTaskAndReward = false; }
};

}  // namespace game
