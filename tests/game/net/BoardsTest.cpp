/*
 * Drives the PVP, GVE and hourly challenge boards against the server that the test host runs. A
 * test queues a fault or a canned body for a path, sends a request through one of the game's
 * singletons, and pumps with RunUntilAnswered until a callback fires or a polled value changes.
 * The singletons keep what an answer left in them, so the order of steps within a test matters.
 * Requests depend on the token in LoginState, which some tests forge or empty to see the server
 * refuse.
 */
#include <gmock/gmock.h>

#include "game/activities/rank/RankedActivity.h"
#include "game/app/LoginState.h"
#include "game/core/events/Events.h"
#include "game/core/time/NetTimeService.h"
#include "game/data/profile/Currencies.h"
#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"
#include "game/data/tables/PlayerActivityTables.h"
#include "game/data/tables/PlayerData.h"
#include "game/net/GVEServer.h"
#include "game/net/PVPServer.h"
#include "game/net/ServerApi.h"
#include "standin/server/Server.h"
#include "support/Game.h"
#include "support/Network.h"

namespace game {
namespace {

using support::RunUntilAnswered;

/// The game, with a player whom the stand-in server knows.
class Boards : public support::GameTest {
protected:
    void SetUp() override { LaunchSignedIn("test-token"); }

    // The canned body serves one request; a later request to the path gets the next queued fault
    // or the server's own answer.
    void Answer(const std::string& path, const std::string& body) {
        host->Server().AddFault(path, {.body = body, .times = 1});
    }

    /// Whether the PVP list arrived; nothing if the caller was never told.
    static std::optional<bool> FetchPVPList() {
        // Three outcomes stay apart: true for success, false for a reported failure, and empty
        // when the callback never ran. An empty optional equals neither true nor false, so a
        // forgotten caller fails either comparison.
        std::optional<bool> arrived;
        PVPServer::Instance().RequestLeaderInfo([&](bool result) { arrived = result; });
        RunUntilAnswered([&] { return arrived.has_value(); });
        return arrived;
    }
};

TEST_F(Boards, ThePVPListArrivesOrItsCallerIsTold) {
    SeasonSystem::Instance().StartRun();
    ASSERT_EQ(FetchPVPList(), true);
    // A reference, so the checks after the second fetch see the new rows without asking again.
    const List<LeaderInfo>& rows = PVPServer::Instance().leaderInfo;
    // An empty list or a single row would count as sorted and make the next check worthless.
    ASSERT_GT(rows.Count(), 1);
    EXPECT_TRUE(std::ranges::is_sorted(rows, std::greater(), &LeaderInfo::cup));

    // The code arrives as the string "200" and must still be taken as success. Head 98765 is
    // expected to show as icon 1.
    Answer("pvp/rank",
           R"({"code":"200","data":{"mincup":1,"total":1,"rank":1,"list":[{"name":"A","head":98765,"cup":5}]}})");
    ASSERT_EQ(FetchPVPList(), true);
    EXPECT_EQ(rows.First().head, ServerApi::HeadIcon(1));

    // In order: an error status, a body that is not JSON, a refusal inside a successful response,
    // a success without its list, and a connection cut after ten bytes. Each must reach the
    // callback as false.
    const standin::Fault faults[] = {{.status = 500},
                                     {.body = "<html>"},
                                     {.body = R"({"code":403})"},
                                     {.body = R"({"code":200,"data":{}})"},
                                     {.cutAfter = 10}};
    for (const standin::Fault& fault : faults) {
        host->Server().AddFault("pvp/rank", fault);
        EXPECT_EQ(FetchPVPList(), false);
        // These faults set no count of times, so each is removed before the next is queued and
        // cannot hide it.
        host->Server().ClearFaults();
    }
}

TEST_F(Boards, TheServerRefusesAnUnknownToken) {
    LoginState::Instance().ServerToken = "forged";
    EXPECT_EQ(FetchPVPList(), false);
}

/// The game as it starts, signing itself in.
class SignedIn : public support::GameTest {};

TEST_F(SignedIn, StartUpSignsInAndTheArenaAnswersOnlyWithItsToken) {
    // Unlike the fixture above, this one sets no token of its own, so the later requests need the
    // one that start-up obtains.
    ASSERT_TRUE(RunUntilAnswered([] { return LoginState::Instance().ServerLoginSuccess; }));
    ASSERT_FALSE(LoginState::Instance().ServerToken.empty());
    SeasonSystem::Instance().StartRun();
    std::optional<bool> arrived;
    PVPServer::Instance().RequestLeaderInfo([&](bool result) { arrived = result; });
    ASSERT_TRUE(RunUntilAnswered([&] { return arrived.has_value(); }));
    EXPECT_TRUE(*arrived);

    // The form names the player and the device, but that proves nothing.
    const std::string token = std::exchange(LoginState::Instance().ServerToken, "");
    for (const char* path : {"api/v1/activity/pvp/rank/current", "api/v1/activity/pvp/name",
                             "api/v1/activity/pvp/finish", "api/v1/user/other"}) {
        std::optional<bool> answered;
        ServerApi::Get(path, ServerApi::WithIds(),
                       {{}, [&] { answered = true; }, [&](const ServerApi::Failure&) { answered = false; }});
        ASSERT_TRUE(RunUntilAnswered([&] { return answered.has_value(); }));
        EXPECT_FALSE(*answered) << path;
    }
    // One request is the fetch with the token, the other the loop's attempt without it. The
    // refused request was therefore sent and received, not stopped in the client.
    EXPECT_EQ(host->Server().Received("pvp/rank/current").Count(), 2);
    LoginState::Instance().ServerToken = token;
}

TEST_F(Boards, APlaceOutsideTheListEarnsItsPercentilesReward) {
    const SeasonRewards rewards = LeaderSystem::RewardsOf(1);
    const int best = rewards.OfStanding(1, 0.9f)->num1;
    const int tier = rewards.GetRewardFromPrecent(0.9f)->num1;
    // The two amounts must differ, or the loop below could not tell which rule chose the reward.
    EXPECT_GT(best, tier);
    // Place 1 earns the better reward, while -1, 0 and 101 fall back to the one for the 0.9
    // percentile.
    for (const int place : {-1, 0, 101}) EXPECT_EQ(rewards.OfStanding(place, 0.9f)->num1, tier) << place;
}

TEST_F(Boards, TheFinalGVEPlaceIsEstimatedFromTheSoulsBeforeTheirReset) {
    GVEServer& server = GVEServer::Instance();
    server.InitServer();
    ASSERT_TRUE(RunUntilAnswered([&] { return bool(server.gveseasonInfo); }));
    Player::player->GetSoul(400);

    // The first request fails and the second gets the body below, so the place is found only if
    // the game asks again. The rank of -1 there gives no place, which leaves the estimate to
    // supply it.
    host->Server().AddFault("gve/season", {.status = 500, .times = 1});
    Answer("gve/season",
           R"({"code":200,"data":{"now":{"mincup":0,"total":0},"pre":{"mincup":500,"total":9000,"rank":-1}}})");
    Events::GVENewSeasonStart.Dispatch();
    // Refers to the live field, which the wait below polls until it leaves -1.
    const int& place = GVELeaderSystem::Instance().rankOnSeasonEnd;
    ASSERT_TRUE(RunUntilAnswered([&] { return place != -1; }));

    EXPECT_EQ(Player::player->GVE_Soul(), 0);
    EXPECT_EQ(place, RankEstimate::Final(400, {500, 9000}).place);
    // More souls give a smaller, better place. An estimate made after the reset would use 0 souls
    // instead of 400 and fail here.
    EXPECT_LT(place, RankEstimate::Final(0, {500, 9000}).place);
}

TEST_F(Boards, TheHourlyChallengeKeepsTheBestScore) {
    Player::player->Write(&PlayerData::UnlockPVPHourRankList, true);
    ChallengeSystem& challenge = ChallengeSystem::Instance();
    bool isDone = false;
    // The exchange clears the flag as it is read, so the same wait works for the next callback
    // too.
    const auto wait = [&] { return RunUntilAnswered([&] { return std::exchange(isDone, false); }); };
    challenge.RequestUserInfo([&] { isDone = true; });
    ASSERT_TRUE(wait());

    challenge.PostScore(5000);
    // The high score must be recorded before the low one is posted; otherwise the order of the two
    // would prove nothing.
    ASSERT_TRUE(RunUntilAnswered([&] { return challenge.playerInfo.score == 5000; }));
    challenge.PostScore(10);
    challenge.EnterActivityUI([&] { isDone = true; });
    ASSERT_TRUE(wait());
    // The key is the place, so this is the top row. It would not show 5000 if the 10 had replaced
    // it.
    EXPECT_EQ(challenge.PlayerDir[1].score, 5000);
}

// The hour's window shows its ten best: a first good hour of matches earns a place among them.
TEST_F(Boards, AFirstGoodHourIsAmongTheHoursTenBest) {
    Player::player->Write(&PlayerData::UnlockPVPHourRankList, true);
    ChallengeSystem& challenge = ChallengeSystem::Instance();
    bool isDone = false;
    challenge.RequestUserInfo([&] { isDone = true; });
    ASSERT_TRUE(RunUntilAnswered([&] { return isDone; }));
    challenge.PostScore(150);
    ASSERT_TRUE(RunUntilAnswered([&] { return challenge.playerInfo.score == 150; }));
    // The first callback left the flag true; without this the next wait would end at once, before
    // the rows arrive.
    isDone = false;
    challenge.EnterActivityUI([&] { isDone = true; });
    ASSERT_TRUE(RunUntilAnswered([&] { return isDone; }));
    // Stays 0 if no row is the player's, which falls outside the range of 1 to 10 and fails the
    // check.
    int place = 0;
    for (const auto& [position, row] : challenge.PlayerDir)
        if (row.isPlayer) place = position;
    EXPECT_THAT(place, testing::AllOf(testing::Ge(1), testing::Le(10)));
}

// Each past season has a board of its own.
TEST_F(Boards, TwoPastSeasonsHaveTheirOwnBoards) {
    // Fetches one season's board and flattens each row to its name and cups, so that two boards
    // compare by value.
    const auto board = [](int season) {
        std::optional<bool> arrived;
        PVPServer::Instance().RequestHistoryLeaderInfo(season, [&](bool ok) { arrived = ok; });
        EXPECT_TRUE(RunUntilAnswered([&] { return arrived.has_value(); }));
        List<std::string> names;
        for (const LeaderInfo& row : PVPServer::Instance().GetHistoryRankList(season).value_or(List<LeaderInfo>{}))
            names.Add(fmt::format("{} {}", row.name, row.cup));
        return names;
    };
    const List<std::string> second = board(2), third = board(3);
    // An empty board would differ from a filled one, and the comparison below would pass for the
    // wrong reason.
    ASSERT_FALSE(second.IsEmpty());
    EXPECT_NE(second, third);
}

TEST_F(Boards, ARankClaimTheServerNeverGrantsBlocksNoLaterOne) {
    Player::player->Write(&PlayerData::UnlockPVPHourRankList, true);
    ChallengeSystem& challenge = ChallengeSystem::Instance();
    bool isDone = false;
    challenge.RequestUserInfo([&] { isDone = true; });
    ASSERT_TRUE(RunUntilAnswered([&] { return std::exchange(isDone, false); }));
    challenge.PostScore(5000);
    ASSERT_TRUE(RunUntilAnswered([&] { return challenge.playerInfo.score == 5000; }));

    // Left by a stop, for a period that this server has never heard of.
    const Ref<PlayerRankClaimData> stale = New<PlayerRankClaimData>();
    stale->activity = "api/v1/activity/challenge";
    stale->period = 12345;
    stale->score = 100;
    Table<PlayerRankClaimData>().Insert(stale);

    // Moves past the hour in which the 5000 was scored, so that its reward can be claimed.
    WallClock::Advance(TimeSpan::FromHours(2));
    const int64_t diamonds = Player::player->diamond->OwnCount();
    challenge.RequestUserInfo([&] { isDone = true; });
    // The refused claim is still marked paid: the mark means that it is settled, not that diamonds
    // came.
    ASSERT_TRUE(RunUntilAnswered([&] { return isDone && Table<PlayerRankClaimData>().Where()->paid; }));
    EXPECT_EQ(Player::player->diamond->OwnCount(), diamonds) << "a refused claim pays nothing";

    challenge.RequestGetReward();
    ASSERT_TRUE(RunUntilAnswered([&] {
        // Looked up afresh at each poll, since the claim for the finished hour has to take the
        // place of the stale one.
        const Ref<PlayerRankClaimData> claim = Table<PlayerRankClaimData>().Where();
        return claim->period != 12345 && claim->paid;
    }));
    EXPECT_GT(Player::player->diamond->OwnCount(), diamonds);
}

}  // namespace
}  // namespace game
