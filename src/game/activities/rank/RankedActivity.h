#pragma once

#include "game/activities/rank/ActionList.h"
#include "game/activities/rank/RankListRecords.h"
#include "game/core/Singleton.h"
#include "game/net/ServerApi.h"

namespace game {

struct PlayerRankClaimData;

/// The client of a PVP ranking that the server runs in periods: the player is put into a group, posts a score while the
/// period runs, and afterwards claims the reward for their place. A request that fails is tried once more, but only one
/// until something succeeds.
class RankedActivity {
public:
    /// Where each request's outcome is told, whoever asked.
    Chain<> requestUserInfo_success, requestUserInfo_failed;
    Chain<> requestRankListInfo_success, requestRankListInfo_failed;
    Chain<> requestGetReward_success, requestGetReward_failed;
    ChallengeSystem_Player playerInfo;
    /// The last list, by position from 1.
    OrderedMap<int, RankListPlayerInfo> PlayerDir;
    /// The server has said that the activity runs. Until then only `RequestUserInfo` sends anything.
    bool isopen = false;

    virtual ~RankedActivity() = default;

    /// From now on a new name, portrait or cup count reaches the server with the score.
    void Init();
    virtual bool CheckUnlock() const = 0;
    /// The period of `playerInfo` still runs.
    bool CheckTime() const;

    void RequestUserInfo(Completion<> callback = {});
    void RequestRankListInfo();
    void RequestGetReward();

    // For the screens. A failure shows the network error and the callback does not run.
    void EnterActivityUI(Completion<> callback);
    /// Claims the reward, then fetches the next period.
    void ClickGetReward(Completion<> callback);
    void ExitActivityUI() { actionList->Dispose(); }

protected:
    RankedActivity(std::string path, int periodHours) : path_(std::move(path)), periodHours(periodHours) {}

    virtual void PlayerInfoChange() = 0;
    virtual void ReadUserInfo(const Json& data) {}
    /// Runs `then` once whatever the list needs beside the user info has arrived; a failure reports the user info as
    /// failed.
    virtual void LoadConfig(Completion<> then) { then(); }
    /// After everybody has heard of the new state.
    virtual void OnUserInfo() {}
    virtual void ReadRankList(const Json& data) = 0;
    virtual HttpArgs ClaimForm() const;
    /// The fields in the order that the server expects them.
    virtual HttpArgs UserInfoForm() const;
    virtual HttpArgs ScoreForm(int score) const;
    /// `score` is the player's in the period that the reward is for.
    virtual void GrantReward(const ChallengeActivityRewardInfo& reward, int score) = 0;

    /// The channel that every user info names.
    static constexpr int kChannel = 3;
    /// The player's PVP rank level, as the forms give it.
    static int RankLevel();

    bool CanPost() const { return CheckUnlock() && CheckTime() && isopen; }
    const std::string& path() const { return path_; }
    /// Posts `score`, or the confirmed score if that is higher. `onEnd` runs however the request ends.
    void SendScore(int score, Completion<> retry, Completion<> onEnd = {});

    int requestFail_num = 0;
    Completion<ServerApi::Failure> OnRequestFail(Completion<> retry, Chain<>* failed);
    /// A claim is about to be made.
    virtual void OnClaimStart() {}

private:
    void ReportUserInfo(const Completion<>& callback);
    Ref<PlayerRankClaimData> ClaimRow() const;
    /// Asks for the reward of that period, and pays it with the record of the claim in one transaction.
    /// Reported to the claim's slots unless `reported` is false.
    void SendClaim(int64_t period, Completion<> retry, bool reported);
    void PayClaim(int64_t period, const ChallengeActivityRewardInfo& reward);
    /// A claim that a stop cut short is asked for again.
    void ResumeClaim();
    void StartChain(const Completion<>& callback);
    void RenewChain();
    static void OnNetError();

    const std::string path_;
    const int periodHours;
    Ref<ActionList> actionList = New<ActionList>();
};

/// The hourly challenge: the best PVP battle score of the hour.
class ChallengeSystem : public Singleton<ChallengeSystem>, public RankedActivity {
public:
    ChallengeSystem() : RankedActivity("api/v1/activity/challenge", 1) {}

    bool CheckUnlock() const override;
    void PostScore(int score);

private:
    static constexpr int kNoPost = -1;

    void PlayerInfoChange() override { PostScore(playerInfo.score); }
    void OnUserInfo() override;
    void ReadRankList(const Json& data) override;
    HttpArgs ClaimForm() const override;
    void GrantReward(const ChallengeActivityRewardInfo& reward, int score) override;

    /// The score that is on its way.
    int tempPostScore = kNoPost;
};

/// A list whose places the client works out from the server's scores, whose score is the sum of its rank tasks, and
/// whose player, when the list lacks them, gets an estimated place.
class ScoreListActivity : public RankedActivity {
public:
    /// The place rewards, in the server's order.
    List<RankListRewardMode> rewardList;

    /// None for a place that no rule covers.
    ChallengeActivityRewardInfo GetRewardJsonData(int index) const;
    /// The estimated place of a player whom the server does not place.
    int SetRankPercentLastSeason() const;
    /// Posts half a second after the last of a burst of calls.
    void WaitPostScore();
    virtual void PostScore() = 0;

protected:
    ScoreListActivity(std::string path, int periodHours, int firstEstimatedPlace)
        : RankedActivity(std::move(path), periodHours), firstEstimatedPlace(firstEstimatedPlace) {}

    /// The scores decide the places: equal scores share one, and a score that is not listed has place 0, which earns
    /// nothing.
    void ReadPlaces(const Json& data);

private:
    void PlayerInfoChange() override { PostScore(); }

    const int firstEstimatedPlace;
    int minScoreLastSeason = 0;
    int totalPeople = 0;
    RoutineHandle pendingPost;
};

/// The daily list: the sum of the day's rank tasks.
class DayRankListSystem : public Singleton<DayRankListSystem>, public ScoreListActivity {
public:
    /// The first place behind the listed hundred and the player just outside them.
    static constexpr int kFirstEstimatedPlace = 102;

    DayRankListSystem() : ScoreListActivity("api/v1/activity/championship", 24, kFirstEstimatedPlace) {}

    bool CheckUnlock() const override;
    void PostScore() override;

private:
    void ReadUserInfo(const Json& data) override;
    void ReadRankList(const Json& data) override;
    void GrantReward(const ChallengeActivityRewardInfo& reward, int score) override;
};

}  // namespace game
