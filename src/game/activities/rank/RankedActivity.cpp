/*
 * Keeps the ranked activities in step with the PVP server: reads the player's standing and the
 * places, posts scores and claims rewards. RequestUserInfo comes first, since it fills playerInfo
 * and isopen, on which the rank and reward requests rely. Reads and claims report through success
 * and failed chains, which the action lists wait on. An activity's requests share requestFail_num,
 * which allows one automatic retry, and its stored claim row keeps a period's reward from being
 * paid twice.
 */
#include "game/activities/rank/RankedActivity.h"

#include "game/activities/rank/RankTaskLists.h"
#include "game/battle/kinds/pvp/MatchScore.h"
#include "game/core/ConstKey.h"
#include "game/core/Prompts.h"
#include "game/core/events/Events.h"
#include "game/core/language/LanguageController.h"
#include "game/core/time/TimeUtil.h"
#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"
#include "game/data/store/LocalFileMgr.h"
#include "game/data/tables/PlayerActivityTables.h"
#include "game/net/PVPServer.h"
#include "game/pvp/RankSystem.h"

namespace game {
namespace {

constexpr float kRetrySeconds = 2;
constexpr float kPostDelaySeconds = 0.5f;

// The hourly challenge keeps the best score of a PVP match.
void HearMatch(const PVPMatchScore& match) { ChallengeSystem::Instance().PostScore(match.score); }
AT_STARTUP(PVPMatchScores::Join(PVPMatchScores::kListsPlace, HearMatch));
/// The server's code for "do not ask again".
constexpr std::string_view kFinalRefusal = "99999";
}  // namespace

int RankedActivity::RankLevel() { return RankSystem::Instance().CurrentRankInfo()->rankLevel; }

void RankedActivity::Init() {
    const Callback<> repost{this, &RankedActivity::PlayerInfoChange};
    Player::player->changeNameCallback += repost;
    Player::player->replaceHeadImageCallback += repost;
    PVPServer::Instance().onCupChagedCallback += repost;
}

bool RankedActivity::CheckTime() const {
    return TimeUtil::GetUtcTimeNow() < DateTime::FromUnixSeconds(playerInfo.createdTime).AddHours(periodHours);
}

void RankedActivity::RequestUserInfo(Completion<> callback) {
    if (!CheckUnlock()) return;
    const auto read = [this](const Json& data) {
        if (data["open"].AsBool()) {
            // playerInfo is replaced before ReadUserInfo, because the daily list takes its period
            // from playerInfo.createdTime there. A closed list keeps the old playerInfo.
            playerInfo = ChallengeSystem_Player::Read(data, periodHours);
            ReadUserInfo(data);
        }
        isopen = data["open"].AsBool();
    };
    const auto report = [=, this] {
        if (!isopen) return;
        requestFail_num = 0;
        LoadConfig({this, [=, this] { ReportUserInfo(callback); }});
    };
    ServerApi::Post(path_, UserInfoForm(),
                    {read,
                     {this, report},
                     OnRequestFail({this, [=, this] { RequestUserInfo(callback); }}, &requestUserInfo_failed)});
}

// ResumeClaim comes last: by now playerInfo holds the team that the claim form sends, so a claim
// left unpaid earlier can be asked for again.
void RankedActivity::ReportUserInfo(const Completion<>& callback) {
    requestUserInfo_success();
    callback();
    OnUserInfo();
    ResumeClaim();
}

void RankedActivity::RequestRankListInfo() {
    if (!CheckUnlock() || !isopen) return;
    const auto read = [this](const Json& data) {
        // Emptied only when an answer is here, so the old places stay during the request. The
        // readers number their rows from PlayerDir.Count(), which must start at 0.
        PlayerDir.Clear();
        ReadRankList(data);
        requestFail_num = 0;
    };
    ServerApi::Post(path_ + "/rank", {{"playerId", ServerApi::PlayerId()}, {"team", playerInfo.team}},
                    {read,
                     {this, [this] { requestRankListInfo_success(); }},
                     OnRequestFail({this, &RankedActivity::RequestRankListInfo}, &requestRankListInfo_failed)});
}

// Settles one claim per call. With an unpaid row for period 100 while 200 is current, this call
// sends 100; the next finds it paid, records 200 and sends that. A current period that is already
// paid reports success without asking the server.
void RankedActivity::RequestGetReward() {
    if (!CheckUnlock() || !isopen) return;
    const int64_t period = playerInfo.createdTime;
    const Ref<PlayerRankClaimData> claim = ClaimRow();
    if (claim && claim->period == period && claim->paid) return requestGetReward_success();
    // An earlier claim that a stop cut short is paid first, so that no record of it is lost.
    if (claim && !claim->paid && claim->period != period)
        return SendClaim(claim->period, {this, &RankedActivity::RequestGetReward}, true);
    // Recorded before asking: the server grants a claim once, and answers its repeat with the same reward.
    if (!claim || claim->paid) {
        // One row per activity: a settled claim is overwritten by the next. The score is copied
        // into it because playerInfo may belong to a later period when the reward is paid.
        Table<PlayerRankClaimData>().Upsert([this](const PlayerRankClaimData& row) { return row.activity == path_; },
                                            [&](PlayerRankClaimData& row) {
                                                row.activity = path_;
                                                row.period = period;
                                                row.score = playerInfo.score;
                                                row.paid = false;
                                            });
    }
    SendClaim(period, {this, &RankedActivity::RequestGetReward}, true);
}

Ref<PlayerRankClaimData> RankedActivity::ClaimRow() const {
    return Table<PlayerRankClaimData>().Where([this](const PlayerRankClaimData& row) { return row.activity == path_; });
}

void RankedActivity::SendClaim(int64_t period, Completion<> retry, bool reported) {
    // Granted only once the whole answer is read, so that a damaged one can be asked for again.
    const auto reward = std::make_shared<ChallengeActivityRewardInfo>();
    const auto grant = [=, this] {
        PayClaim(period, *reward);
        if (reported) requestGetReward_success();
    };
    // A period that the server will never grant is settled without a reward, so that it blocks no later claim.
    const auto fail = [this, period,
                       tryAgain = OnRequestFail(std::move(retry), reported ? &requestGetReward_failed : nullptr)](
                          const ServerApi::Failure& failure) {
        // The refusal goes on to tryAgain as well, which sees the same code and does not retry.
        if (failure.code == kFinalRefusal) PayClaim(period, {});
        tryAgain(failure);
    };
    HttpArgs form = ClaimForm();
    form.Set("period", period);
    ServerApi::Post(path_ + "/reward", form,
                    {[reward](const Json& data) { *reward = ChallengeActivityRewardInfo::Read(data); },
                     {this, grant},
                     {this, fail}});
}

// Granting and marking as paid share one transaction, so that they are stored together. The row is
// read again inside it: if it is paid by now, or holds another period, nothing is granted.
void RankedActivity::PayClaim(int64_t period, const ChallengeActivityRewardInfo& reward) {
    DataMgr::Instance().Transaction([&] {
        // Two requests for one claim may both be answered.
        const Ref<PlayerRankClaimData> claim = ClaimRow();
        if (!claim || claim->period != period || claim->paid) return;
        GrantReward(reward, claim->score);
        claim->paid = true;
        Table<PlayerRankClaimData>().Update(claim);
    });
}

// Retries through itself, so the row is read afresh and a claim paid in the meantime is not sent
// again. No chain hears the outcome.
void RankedActivity::ResumeClaim() {
    const Ref<PlayerRankClaimData> claim = ClaimRow();
    if (!claim || claim->paid) return;
    const int64_t period = claim->period;
    SendClaim(period, {this, &RankedActivity::ResumeClaim}, false);
}

HttpArgs RankedActivity::ClaimForm() const {
    return {{"playerId", ServerApi::PlayerId()}, {"teamId", playerInfo.team}};
}

// Never posts less than the confirmed score: 120 against a playerInfo.score of 150 sends 150. The
// new score is kept only once the server has accepted it.
void RankedActivity::SendScore(int score, Completion<> retry, Completion<> onEnd) {
    const int postScore = std::max(score, playerInfo.score);
    const auto confirm = [=, this] {
        requestFail_num = 0;
        playerInfo.score = postScore;
        onEnd();
    };
    const auto fail = [onEnd, tryAgain = OnRequestFail(std::move(retry), nullptr)](const ServerApi::Failure& failure) {
        // onEnd must come before the retry: it clears tempPostScore, without which
        // ChallengeSystem::PostScore would take the retry for a post already under way and drop
        // it.
        onEnd();
        tryAgain(failure);
    };
    ServerApi::Post(path_ + "/score", ScoreForm(postScore), {{}, {this, confirm}, fail});
}

HttpArgs RankedActivity::UserInfoForm() const {
    const PlayerData& player = *Player::player->data;
    return {{"level", RankLevel()},
            {"cup", player.cup},
            {"playerId", ServerApi::PlayerId()},
            {"name", player.nickName},
            {"head", ServerApi::OwnHeadId()},
            {"channel", kChannel}};
}

HttpArgs RankedActivity::ScoreForm(int score) const {
    const PlayerData& player = *Player::player->data;
    return {{"playerId", ServerApi::PlayerId()},
            {"team", playerInfo.team},
            {"level", RankLevel()},
            {"cup", player.cup},
            {"name", player.nickName},
            {"head", ServerApi::OwnHeadId()},
            {"score", score},
            {"timeStamp", TimeUtil::GetUtcTimeNow().UnixMilliseconds()}};
}

// Gives a failed request one more try. The first failure sets requestFail_num to 1 and repeats
// after two seconds; a second, with no success between to reset it, runs `failed` instead. The
// final refusal skips the retry. With a null `failed` nothing is reported.
Completion<ServerApi::Failure> RankedActivity::OnRequestFail(Completion<> retry, Chain<>* failed) {
    return {this, [=, this](const ServerApi::Failure& failure) {
                const bool mayRetry = requestFail_num == 0 && failure.code != kFinalRefusal;
                requestFail_num = 1;
                if (mayRetry) {
                    Delay::Seconds(kRetrySeconds, retry);
                } else if (failed) {
                    (*failed)();
                }
            }};
}

void RankedActivity::EnterActivityUI(Completion<> callback) {
    RenewChain();
    actionList->AddAction({this, &RankedActivity::RequestRankListInfo},
                          {&requestRankListInfo_success, &requestRankListInfo_failed}, &OnNetError);
    StartChain(callback);
}

// The player's info is asked for after the claim, so that playerInfo reflects the server's state
// following it.
void RankedActivity::ClickGetReward(Completion<> callback) {
    OnClaimStart();
    RenewChain();
    actionList->AddAction({this, &RankedActivity::RequestGetReward},
                          {&requestGetReward_success, &requestGetReward_failed}, &OnNetError);
    actionList->AddAction({this, [this] { RequestUserInfo(); }}, {&requestUserInfo_success, &requestUserInfo_failed},
                          &OnNetError);
    StartChain(callback);
}

// The new list is in place before the old one is disposed, so actionList is not left on a disposed
// list. It must not be null on entry.
void RankedActivity::RenewChain() { std::exchange(actionList, New<ActionList>())->Dispose(); }

void RankedActivity::StartChain(const Completion<>& callback) {
    actionList->AddAction(callback);
    actionList->StartAction();
}

void RankedActivity::OnNetError() { Prompts().TellRankListsUnreachable(); }

bool ChallengeSystem::CheckUnlock() const { return Player::player->data->UnlockPVPHourRankList; }

// tempPostScore is the score on its way to the server. While 300 is being sent, 250 is dropped as
// covered and 320 goes out; when a post ends, either way, it falls back to kNoPost.
void ChallengeSystem::PostScore(int score) {
    if (!CanPost() || score == 0) return;
    if (playerInfo.score < score) LocalFileMgr::SetInt(ConstKey::HourRankListScoreChange, 1);
    const int postScore = std::max(score, playerInfo.score);
    if (tempPostScore >= postScore) return;
    tempPostScore = postScore;
    SendScore(postScore, {this, [=, this] { PostScore(postScore); }}, {this, [this] { tempPostScore = kNoPost; }});
}

void ChallengeSystem::OnUserInfo() {
    if (!CheckTime()) Events::Event_ChallengeRankListEnd.Dispatch(playerInfo.rank, playerInfo.createdTime);
}

void ChallengeSystem::ReadRankList(const Json& data) {
    for (const Json& entry : data.Items())
        PlayerDir.Set(PlayerDir.Count() + 1, RankListPlayerInfo::Read(entry, entry["rank"].AsInt()));
}

HttpArgs ChallengeSystem::ClaimForm() const {
    const auto text = [](DateTime time) { return time.Format(DateTime::kGeneralPattern); };
    HttpArgs form = RankedActivity::ClaimForm();
    form.Set("timeMsg", fmt::format("localTime:{}, serverTime:{}, utcTime:{}, endTime:{}", text(DateTime::Now()),
                                    text(TimeUtil::GetServerTimeNow()), text(TimeUtil::GetUtcTimeNow()),
                                    text(playerInfo.end_time)));
    return form;
}

void ChallengeSystem::GrantReward(const ChallengeActivityRewardInfo& reward, int score) {
    // A claim with score 0 gets nothing here, yet PayClaim still marks it as paid, so it is not
    // asked for again.
    if (score == 0) return;
    requestFail_num = 0;
    reward.GetReward("ActivityTask112");
}

bool DayRankListSystem::CheckUnlock() const { return Player::player->data->UnlockPVPDayRankList; }

void DayRankListSystem::PostScore() {
    if (!CanPost()) return;
    const int total = DayRankListTaskSystem::Instance().GetAllScore();
    if (playerInfo.score < total) LocalFileMgr::SetInt(ConstKey::DayRankListScoreChange, 1);
    // The retry calls PostScore anew, so it sends the sum of that moment, with points won during
    // the wait.
    SendScore(total, {this, &DayRankListSystem::PostScore});
}

void DayRankListSystem::ReadUserInfo(const Json& data) {
    DayRankListTaskSystem::Instance().Init(playerInfo.createdTime, data["task"]);
}

void DayRankListSystem::ReadRankList(const Json& data) {
    rewardList.Clear();
    // The rules must be in rewardList before ReadPlaces, which looks up the rewards of the rows.
    for (const Json& rule : data["rewards"].Items()) rewardList.Add(RankListRewardMode::Read(rule));
    ReadPlaces(data);
}

// The lists ranked by their scores

void ScoreListActivity::WaitPostScore() {
    // Each call restarts the wait, so a burst makes one post: calls at 0, 0.3 and 0.6 seconds post
    // at 1.1.
    pendingPost.Stop();
    pendingPost = Delay::Seconds(kPostDelaySeconds, {this, &ScoreListActivity::PostScore});
}

void ScoreListActivity::ReadPlaces(const Json& data) {
    const auto scoreList = FromJson<List<int>>(data["scores"]);
    minScoreLastSeason = data["lastScore"].AsInt();
    totalPeople = data["playerNum"].AsInt();
    for (const Json& entry : data["ranks"].Items()) {
        // A place is the score's position in `scores`: with 90, 70, 50 a score of 70 is second,
        // and equal scores share a place.
        RankListPlayerInfo row = RankListPlayerInfo::Read(entry, scoreList.IndexOf(entry["score"].AsInt()) + 1);
        if (row.score != 0) row.rewardInfo = GetRewardJsonData(row.index);
        PlayerDir.Set(PlayerDir.Count() + 1, row);
    }
}

ChallengeActivityRewardInfo ScoreListActivity::GetRewardJsonData(int index) const {
    // Relies on the rules being sorted by place, since the last one sets the limit: if its
    // lastPlace is 100, place 101 gets an empty reward.
    if (rewardList.IsEmpty() || index > rewardList.Last().lastPlace) return {};
    return rewardList.Find([&](const RankListRewardMode& rule) { return rule.CheckIndex(index); }).rewards;
}

// Returns an estimated place, not a percentage: a share of 0.25 among 1,000 people with a
// firstEstimatedPlace of 1 gives 251.
int ScoreListActivity::SetRankPercentLastSeason() const {
    if (playerInfo.score == minScoreLastSeason) return totalPeople;
    return TruncateToInt(RankEstimate::ShareAhead(playerInfo.score, minScoreLastSeason) * totalPeople +
                         firstEstimatedPlace);
}

// The score is ignored: unlike in the hourly challenge, a day claimed at 0 is granted whatever
// reward the server answered.
void DayRankListSystem::GrantReward(const ChallengeActivityRewardInfo& reward, int) {
    requestFail_num = 0;
    reward.GetReward("ActivityTask108");
}

}  // namespace game
