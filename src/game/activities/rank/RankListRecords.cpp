/*
 * Turns the server's JSON for ranked activities into plain records and pays out the rewards they
 * hold. The readers of rows, place ranges and chests hand their JSON to one reward reader, so
 * their rewards share the same numbered-slot form. A payout splits the talent rewards first, then
 * uses that split list both for the window and for the grants.
 */
#include "game/activities/rank/RankListRecords.h"

#include "game/core/Prompts.h"
#include "game/core/util/Parsing.h"
#include "game/core/util/TimeFormatting.h"
#include "game/data/profile/Player.h"
#include "game/data/profile/Rewards.h"
#include "game/data/store/DataMgr.h"
#include "game/net/ServerApi.h"
#include "game/pvp/RankSystem.h"
#include "game/shop/RewardTipController.h"

namespace game {

ChallengeSystem_Player ChallengeSystem_Player::Read(const Json& data, int endHours) {
    const int64_t createdTime = data["createdTime"].AsInt64();
    // The end is the converted start plus `endHours`: a period created at 10:00 with 24 hours ends
    // at 10:00 the next day.
    return {data["rank"].AsInt(), data["score"].AsInt(), data["team"].ToText(), createdTime,
            Util::ConvertUnixTimeToDateTime(createdTime).AddHours(endHours)};
}

ChallengeActivityRewardInfo ChallengeActivityRewardInfo::Read(const Json& data, int slots) {
    ChallengeActivityRewardInfo info;
    for (int slot = 1; slot <= slots && !data.IsNull(); ++slot) {
        const std::string kind = data[fmt::format("reward{}", slot)].ToText();
        // An empty slot is skipped, not taken as the end: with reward1 "0" and reward2 filled, the
        // list starts with slot 2.
        if (kind != "0" && !kind.empty())
            info.rewardDir.Add({Util::ToEnum<CheakPassRewardType>(kind), data[fmt::format("num{}", slot)].ToText()});
    }
    return info;
}

List<RewardEntry> ChallengeActivityRewardInfo::Expanded() const {
    List<RewardEntry> entries;
    for (const RewardEntry& entry : rewardDir)
        entries.AddAll(Util::CheckRewareIsTalent(entry.kind, entry.value).value_or(List<RewardEntry>{entry}));
    return entries;
}

void ChallengeActivityRewardInfo::GetReward(const std::string& title) const {
    const DataMgr::SaveScope saving;
    if (rewardDir.IsEmpty()) return;
    const List<RewardEntry> shown = Expanded();
    Prompts().ShowRewardsPaid(shown, title);
    List<Completion<>> followUps;
    for (const RewardEntry& entry : shown)
        Util::GetReward(entry.kind, entry.value, false, followUps.emplace_back(), false);
    // Follow-ups wait for the last grant, so each finds the whole list already paid.
    for (const Completion<>& followUp : followUps) followUp();
    RewardTipController::ClearAllReward();
}

RankListRewardMode RankListRewardMode::Read(const Json& data) {
    RankListRewardMode mode{.rankType = data["rankType"].ToText(), .rewards = ChallengeActivityRewardInfo::Read(data)};
    // Any other type keeps the default range 0 to -1, which no index fits.
    if (mode.rankType != "1" && mode.rankType != "2") return mode;
    const List<std::string> places = Split(data["rank"].ToText(), '_');
    // "4_10" gives 4 to 10; a single "3" is both first and last, so it gives 3 to 3.
    mode.firstPlace = Util::ToInt(places.First());
    mode.lastPlace = Util::ToInt(places.Last());
    return mode;
}

RankListPlayerInfo RankListPlayerInfo::Read(const Json& entry, int place) {
    return {.name = entry["name"].ToText(),
            .index = place,
            .score = entry["score"].AsInt(),
            .isPlayer = entry["playerId"].ToText() == ServerApi::PlayerId(),
            .robot = entry["robot"].AsBool(),
            .head = ServerApi::HeadIcon(entry["head"].AsInt()),
            .rewardInfo = ChallengeActivityRewardInfo::Read(entry.Has("rewards") ? entry["rewards"] : Json()),
            .rankInfo = RankSystem::Instance().GetRankInfoByRankLevel(entry["level"].AsInt())};
}

RankListPlayerInfo RankListPlayerInfo::SetPlayerSelfData(int index, int score, ChallengeActivityRewardInfo rewards) {
    // `name` stays empty because `Name` reads the profile for a row marked as the player's.
    return {.index = index,
            .score = score,
            .isPlayer = true,
            .head = Player::player->data->HeadImage,
            .rewardInfo = std::move(rewards),
            .rankInfo = RankSystem::Instance().CurrentRankInfo()};
}

std::string RankListPlayerInfo::Name() const { return isPlayer ? Player::player->data->nickName : name; }

WeekRankListChestInfo WeekRankListChestInfo::Read(const Json& data) {
    constexpr int kChestSlots = 5;
    return {Util::ToInt(data["order"].ToText()), Util::ToInt(data["scoreDemand"].ToText()),
            ChallengeActivityRewardInfo::Read(data, kChestSlots)};
}

WeekRankListPictureConfig WeekRankListPictureConfig::Read(const Json& data) {
    // The text must hold at least three numbers. They are scaled from 255 down to 1, so 51 becomes
    // 0.2, and the colour is opaque.
    const List<float> channels = Util::ToFloatArray(data["color"].ToText());
    return {data["picture"].ToText(),
            data["property"].ToText(),
            {channels[0] / 255, channels[1] / 255, channels[2] / 255, 1}};
}

}  // namespace game
