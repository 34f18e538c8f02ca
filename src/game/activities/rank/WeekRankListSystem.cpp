/*
 * Runs the client's side of the weekly ranking: it posts the summed task score, reads the week's
 * configuration, opens score chests and hands out gift packs. User info has to come first, because
 * its createdTime fixes the week's end and its team goes into the configuration request.
 * ReadConfig then fills the lists that the chest and pack methods search. What the player has
 * opened or bought is kept in the saved profile and the GiftShopActivity table, and a changed end
 * time resets both.
 */
#include "game/activities/rank/WeekRankListSystem.h"

#include "game/activities/rank/RankTaskLists.h"
#include "game/core/ConstKey.h"
#include "game/core/GameDebug.h"
#include "game/core/events/Events.h"
#include "game/core/time/Clock.h"
#include "game/core/time/TimeUtil.h"
#include "game/core/util/Parsing.h"
#include "game/core/util/TimeFormatting.h"
#include "game/data/profile/Player.h"
#include "game/data/profile/Rewards.h"
#include "game/data/store/DataMgr.h"
#include "game/data/store/LocalFileMgr.h"
#include "game/data/tables/PlayerShopTables.h"
#include "game/net/board/Leaderboard.h"
#include "game/shop/GiftActivityItem.h"
#include "game/shop/PurchaseItem.h"
#include "game/shop/PurchaseSystem.h"
#include "game/shop/RewardTipController.h"

namespace game {
namespace {

constexpr std::string_view kClockId = "WeekRankEndTime";

}  // namespace

bool WeekRankListSystem::CheckUnlock() const { return Player::player->data->UnlockPVPWeekRankList; }

// The total is summed afresh on each call, and the method is its own retry, so a second attempt
// sends the total of that moment rather than the one that failed.
void WeekRankListSystem::PostScore() {
    if (!CanPost()) return;
    const int total = WeekRankListTaskSystem::Instance().GetAllScore();
    // Set only when the total beats the score known so far, and before sending, while playerInfo
    // still holds the old score to compare with.
    if (playerInfo.score < total) LocalFileMgr::SetInt(ConstKey::WeekRankListScoreChange, 1);
    SendScore(total, {this, &WeekRankListSystem::PostScore});
}

HttpArgs WeekRankListSystem::UserInfoForm() const {
    const PlayerData& player = *Player::player->data;
    return {{"cup", player.cup},       {"maxCup", player.maxcup},
            {"level", RankLevel()},    {"playerId", ServerApi::PlayerId()},
            {"name", player.nickName}, {"head", ServerApi::OwnHeadId()},
            {"channel", kChannel}};
}

// Unlike the user info form, this one names the team, so it needs a playerInfo that has been read.
// The time is UTC in milliseconds, taken when the form is built.
HttpArgs WeekRankListSystem::ScoreForm(int score) const {
    const PlayerData& player = *Player::player->data;
    return {{"playerId", ServerApi::PlayerId()},
            {"team", playerInfo.team},
            {"cup", player.cup},
            {"level", RankLevel()},
            {"name", player.nickName},
            {"head", ServerApi::OwnHeadId()},
            {"score", score},
            {"timeStamp", TimeUtil::GetUtcTimeNow().UnixMilliseconds()}};
}

void WeekRankListSystem::ReadUserInfo(const Json&) {
    const DateTime endTime = Util::ConvertUnixTimeToDateTime(playerInfo.createdTime).AddHours(kWeekHours);
    // Comes before the early return because the countdown is needed for a week that is already
    // known too, for example after a restart.
    SetEndClock(endTime);
    // The saved end time identifies the week. Reading the same week again must not close chests
    // that were opened or offer bought packs anew.
    if (endTime == Player::player->data->PVPWeekRankEndTime) return;
    // A new week: its chests are closed and its packs unbought.
    const DataMgr::SaveScope saving;
    Player::player->SetPVPWeekRankEndTime(endTime);
    Player::player->SetPVPWeekRankListOpenChestIndex(0);
    auto& bought = Table<GiftShopActivity>();
    bought.DeleteList(bought.WhereList());
}

void WeekRankListSystem::SetEndClock(DateTime endTime) {
    const DateTime now = TimeUtil::GetServerTimeNow();
    // The cast drops the fraction, so 90.7 seconds left become 90. An end that has already passed
    // gives zero or a negative number.
    const auto seconds = static_cast<int64_t>((endTime - now).TotalSeconds());
    clock = Clock::AddOrUpdate(std::string(kClockId), now, seconds);
    // User info can arrive many times in a run. Removing the handler before adding it keeps a
    // single subscription, so the end of the week is dispatched once.
    clock->OnClockEnd.Remove({this, &WeekRankListSystem::DispatchEnd});
    clock->OnClockEnd.Add({this, &WeekRankListSystem::DispatchEnd});
}

// The end of the week goes out as Event_BuyGiftSuccess, so listeners to that event also run when
// nothing has been bought.
void WeekRankListSystem::DispatchEnd() {
    GameDebug::Log("the week's rank list has ended");
    Events::Event_BuyGiftSuccess.Dispatch();
}

void WeekRankListSystem::LoadConfig(Completion<> then) {
    // RequestConfig returns without running its callback when the configuration is already there,
    // so that case has to be answered here.
    if (getTaskAndReward) return then();
    RequestConfig(std::move(then));
}

void WeekRankListSystem::RequestConfig(Completion<> callback) {
    if (!CheckUnlock() || !isopen || getTaskAndReward) return;
    // The reply is parsed in one closure and used in another that runs later, so both share
    // ownership of it.
    const auto reply = std::make_shared<Json>();
    const auto done = [=, this] {
        // The configuration is read before the callback runs, so the callback already finds the
        // lists and tasks filled.
        ReadConfig(*reply);
        callback();
    };
    ServerApi::Post(path() + "/config", {{"team", playerInfo.team}},
                    {[reply](const Json& data) {
                         if (!data.IsObject()) throw Error("the week's configuration is not an object");
                         *reply = data;
                     },
                     {this, done},
                     OnRequestFail({this, [=, this] { RequestConfig(callback); }}, &requestUserInfo_failed)});
}

void WeekRankListSystem::ReadConfig(const Json& data) {
    // From here on LoadConfig answers at once and RequestConfig sends nothing, until OnClaimStart
    // clears the flag for the next week.
    getTaskAndReward = true;
    // The configuration is read again after a claim, and without clearing, the old week's entries
    // would stay in front of the new ones.
    rewardList.Clear();
    rewardChestList.Clear();
    giftActivityItemList.Clear();
    // A key that is missing or holds something other than an array counts as an empty array, so
    // the loops below run zero times for it.
    const auto array = [&](std::string_view key) {
        return data.Has(key) && data[key].IsArray() ? data[key] : Json::Array();
    };
    purchaseData = array("purchase");
    rankListRewardData = array("rank");
    rankListChestData = array("reward");
    const Json pictures = array("picture");
    pictureConfig =
        pictures.Items().empty() ? WeekRankListPictureConfig{} : WeekRankListPictureConfig::Read(pictures.Items()[0]);
    for (const Json& pack : purchaseData.Items()) giftActivityItemList.Add(FromJson<Ref<GiftActivityItem>>(pack));
    for (const Json& rule : rankListRewardData.Items()) rewardList.Add(RankListRewardMode::Read(rule));
    for (const Json& chest : rankListChestData.Items()) rewardChestList.Add(WeekRankListChestInfo::Read(chest));
    // The tasks take the start of the week from playerInfo, which must therefore belong to the
    // same week as this configuration.
    WeekRankListTaskSystem::Instance().Init(playerInfo.createdTime, data);
}

// The place rewards come from the configuration: this reply has none, and leaves them be.
void WeekRankListSystem::ReadRankList(const Json& data) { ReadPlaces(data); }

void WeekRankListSystem::GrantReward(const ChallengeActivityRewardInfo& reward, int) {
    // A successful claim counts as a success, so the next request that fails may be retried again.
    requestFail_num = 0;
    reward.GetReward("ActivityTask110");
    Player::player->SetPVPWeekRankListOpenChestIndex(0);
}

// The score chests

const WeekRankListChestInfo* WeekRankListSystem::GetChestRewardInfo(int order) const {
    for (const WeekRankListChestInfo& chest : rewardChestList) {
        if (chest.Order == order) return &chest;
    }
    return nullptr;
}

bool WeekRankListSystem::CheckCanGetChestReward() const {
    const int opened = Player::player->data->PVPWeekRankListOpenChestIndex;
    return rewardChestList.Any([&](const WeekRankListChestInfo& chest) {
        return chest.Order > opened && playerInfo.score >= chest.ScoreDemand;
    });
}

// Opens one chest and lets GetChestReward call back here for the next, until none is left within
// reach; only then does the callback run. With demands 100, 200 and 300, one chest opened and a
// score of 250, chest 2 opens, the second pass stops at 300, and the first call returns true.
bool WeekRankListSystem::CheckCanGetChestReward(Completion<> callback) {
    const int opened = Player::player->data->PVPWeekRankListOpenChestIndex;
    for (const WeekRankListChestInfo& chest : rewardChestList) {
        if (chest.Order <= opened) continue;
        // Demands rise along the list, so the chests behind this one are out of reach as well.
        if (playerInfo.score < chest.ScoreDemand) break;
        // A copy, because the callback at the end of the chain runs while this chest is still
        // referred to, and a list refilled by then would leave a reference dangling.
        const WeekRankListChestInfo reached = chest;
        GetChestReward(reached, std::move(callback));
        return true;
    }
    callback();
    return false;
}

void WeekRankListSystem::GetChestReward(const WeekRankListChestInfo& info, Completion<> callback) {
    {
        // The chest's rewards and its mark as opened are one event.
        const DataMgr::SaveScope saving;
        info.rewards.GetReward("ActivityTask113");
        Player::player->SetPVPWeekRankListOpenChestIndex(info.Order);
    }
    // Runs outside the save scope, so each chest is granted and marked in a scope of its own.
    CheckCanGetChestReward(std::move(callback));
}

// The gift packs

bool WeekRankListSystem::IsContainiapid(const std::string& iapid) const {
    return static_cast<bool>(
        Table<GiftShopActivity>().Where([&](const GiftShopActivity& row) { return row.PurchaseIapid == iapid; }));
}

std::string WeekRankListSystem::PurchaseModeOf(const std::string& iapID) const {
    const Ref<GiftActivityItem> pack = GetGiftActivityItem(iapID);
    return pack ? pack->purchaseMode : std::string();
}

List<Ref<GiftActivityItem>> WeekRankListSystem::GetGiftActivityItemList() const {
    return giftActivityItemList.Where(
        [this](const Ref<GiftActivityItem>& pack) { return !IsContainiapid(pack->iapID); });
}

bool WeekRankListSystem::CheckGiftActity() const {
    return !GetGiftActivityItemList().IsEmpty() &&
           TimeUtil::GetUtcTimeNow().UnixSeconds() < playerInfo.createdTime + kWeekSeconds;
}

Ref<GiftActivityItem> WeekRankListSystem::GetGiftActivityItem(const std::string& iapID) const {
    return giftActivityItemList.Find([&](const Ref<GiftActivityItem>& pack) { return pack->iapID == iapID; });
}

// Packs for which the shop has no purchase item have no price and are left out. With prices 5, 20
// and 10 and an earlier maximum of 10, the pack at 10 is chosen; with a maximum of 1, none fits
// and the last one, at 5, is returned. Null when nothing can be offered.
Ref<GiftActivityItem> WeekRankListSystem::GetPopGiftActivityItem() const {
    struct Offer {
        Ref<GiftActivityItem> pack;
        float price;
    };
    List<Offer> offers;
    for (const Ref<GiftActivityItem>& pack : GetGiftActivityItemList()) {
        if (const Ref<PurchaseItem> item = PurchaseSystem::Instance().GetPurchaseItemsByiapid(pack->iapID))
            offers.Add({pack, Util::ToFloat(item->usdPrice)});
    }
    if (offers.IsEmpty()) return nullptr;
    // Dearest first, so the first price within the limit is the highest one. The stable sort keeps
    // the server's order among equal prices.
    std::stable_sort(offers.begin(), offers.end(), [](const Offer& a, const Offer& b) { return a.price > b.price; });
    const float limit = Util::ToFloat(Player::player->data->buyMaxPrice);
    for (const Offer& offer : offers) {
        if (offer.price <= limit) return offer.pack;
    }
    return offers.Last().pack;
}

void WeekRankListSystem::GetGiftReward(const Ref<GiftActivityItem>& pack) {
    if (!pack) return;
    const DataMgr::SaveScope saving;
    // Each reward gets its own slot for a follow-up, and these run only after the reward tip has
    // been shown for the whole pack.
    List<Completion<>> followUps;
    for (const auto& [kind, amount] : pack->GetRewardInfo())
        Util::GetReward(kind, amount, false, followUps.emplace_back(), false);
    RewardTipController::ShowRewardTip();
    for (const Completion<>& followUp : followUps) followUp();
    RewardTipController::ClearAllReward();
    // This row is what takes the pack out of GetGiftActivityItemList for the rest of the week.
    const auto row = New<GiftShopActivity>();
    row->PurchaseIapid = pack->iapID;
    Table<GiftShopActivity>().Insert(row);
}

void WeekRankListSystem::RequestPurchaseData(const std::string& iapID, const std::string& orderId) {
    const auto packs = std::make_shared<List<Ref<GiftActivityItem>>>();
    const auto deliver = [=, this] {
        const Ref<GiftActivityItem> pack =
            packs->Find([&](const Ref<GiftActivityItem>& item) { return item->iapID == iapID; });
        // The order is not recorded as delivered when the reply lacks its pack.
        if (!pack) return;
        DataMgr::Instance().Transaction([&] {
            // The store can report one order more than once. Checking and recording it in the same
            // transaction as the grant lets it pay out a single time.
            if (DeliveredOrders::Contains(orderId)) return;
            GetGiftReward(pack);
            DeliveredOrders::Add(orderId);
            // Granted as the pack bought while its card waited: its count, the spending and the dearest purchase,
            // from which the week's next offer is chosen.
            if (const Ref<PurchaseItem> item = PurchaseSystem::Instance().GetPurchaseItemsByiapid(iapID)) {
                item->GrantPaid(item->Choice());
                PendingPurchases::Forget(item->sku);
            }
        });
    };
    ServerApi::Post(path() + "/purchase", {{"mode", Player::player->data->purchaseMode}},
                    {[packs](const Json& data) {
                         for (const Json& pack : data.Items()) packs->Add(FromJson<Ref<GiftActivityItem>>(pack));
                     },
                     {this, deliver},
                     {}});
}

}  // namespace game
