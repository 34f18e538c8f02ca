#include <gmock/gmock.h>
#include <httplib.h>

#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "standin/server/GameServer.h"

namespace standin {
namespace {

using namespace engine;

constexpr char kBase[] = "/game/";
constexpr char kApi[] = "/game/api/v1/";

/// The stand-in game server alone, with two players who have a record in every part of it: one a visitor, the other
/// signed in through a channel.
class GameServerRoutes : public testing::Test {
protected:
    struct Player {
        std::string id;
        std::string token;
    };

    Server server;
    Player visitor, channelUser;

    void SetUp() override {
        GameServer::Open(server, kBase);
        visitor = SignIn({{"type", "visitor"}});
        channelUser = SignIn({{"type", "google"}, {"sdkId", "g-1"}, {"token", "google-token"}});
        ASSERT_FALSE(visitor.id.empty());
        ASSERT_FALSE(channelUser.id.empty());
        for (const Player& player : {visitor, channelUser}) {
            const TextMap fields{{"playerId", player.id}, {"name", "Archer"}, {"head", "2"}, {"level", "3"},
                                 {"cup", "120"},          {"score", "90"},    {"team", "1"}, {"code", "WELCOME2025"},
                                 {"content", "saved"},    {"tag", "B"}};
            for (const char* path :
                 {"activity/redeem", "user/archives", "user/tag", "activity/challenge/score",
                  "activity/championship/score", "activity/week/score", "activity/pvp/season", "activity/gve/season"}) {
                ASSERT_EQ(Ask(path, fields, player.token)["code"].ToText(), "200") << path;
            }
        }
    }

    Json Ask(const std::string& path, const TextMap& fields, const std::string& token = {}) const {
        httplib::Client client(server.Address());
        httplib::Headers headers;
        if (!token.empty()) headers.emplace("Authorization", "Bearer " + token);
        httplib::Params params;
        for (const auto& [name, value] : fields) params.emplace(name, value);
        const httplib::Result result = client.Post(path.starts_with('/') ? path : kApi + path, headers, params);
        if (!result) throw Error("no answer from " + path);
        const Json answer = Json::TryParse(result->body);
        return answer.IsObject() ? answer : Json::Object({{"status", result->status}});
    }

    Player SignIn(const TextMap& fields) const {
        const Json answer = Ask("user/login", fields);
        if (answer["code"].ToText() != "200") return {};
        return {answer["userId"].AsString(), answer["token"].AsString()};
    }

    static Json State() { return Json::Parse(Files::ReadText(Paths::Data("standin/server.json"))); }

    /// Everything that the state keeps of these players: their member of each section, the tokens that stand for
    /// them and the channels that lead to them.
    static std::string RecordsOf(const List<std::string>& ids) {
        const Json state = State();
        Json records = Json::Object();
        for (const auto& [section, members] : state.Members()) {
            if (!members.IsObject()) continue;
            for (const auto& [key, value] : members.Members()) {
                const bool isTheirs = ids.Contains(key) || (value.IsString() && ids.Contains(value.AsString()));
                if (isTheirs) records.Set(section + "." + key, value);
            }
        }
        if (const Json* owners = state.Find("owners")) {
            for (const auto& [channelId, owner] : owners->Members()) {
                if (ids.Contains(owner.ToText()))
                    records.Set("channelTokens." + channelId, state["channelTokens"][channelId]);
            }
        }
        return records.Dump();
    }
};

TEST_F(GameServerRoutes, NoRouteChangesAPlayersRecordWithoutHisToken) {
    // Whatever the request says of whom it is for, and a code that neither player has used.
    const TextMap claims{
        {"playerId", visitor.id}, {"uid", "g-1"},       {"sdkId", "g-1"}, {"type", "google"}, {"token", "made-up"},
        {"code", "HARBOURFOG"},   {"name", "Intruder"}, {"head", "9"},    {"level", "9"},     {"cup", "999"},
        {"maxCup", "999"},        {"score", "999"},     {"team", "1"},    {"teamId", "1"},    {"period", "0"},
        {"content", "stolen"},    {"tag", "C"},         {"season", "1"},  {"i", "1"},         {"feature", "4"},
        {"mode", "week1"}};
    std::string before = RecordsOf({visitor.id, channelUser.id});
    ASSERT_THAT(before, testing::HasSubstr("redeemed." + visitor.id));
    const List<std::string> routes = server.Routes();
    ASSERT_GE(routes.Count(), 30);
    for (const std::string& route : routes) {
        for (const std::string token : {"", "made-up-token"}) {
            const Json answer = Ask(route, claims, token);
            const std::string after = RecordsOf({visitor.id, channelUser.id});
            EXPECT_EQ(after, before) << route << (token.empty() ? " without a token" : " with a made-up token")
                                     << " answered " << answer.Dump();
            // Each route is judged on its own.
            before = after;
        }
    }
}

TEST_F(GameServerRoutes, ABoundChannelSignsInOnlyWithTheTokenThatItWasBoundWith) {
    const Json made = Ask("user/login", {{"type", "google"}, {"sdkId", "g-1"}, {"token", "made-up"}});
    EXPECT_EQ(made["code"].ToText(), "401");
    EXPECT_FALSE(made.Has("userId"));

    EXPECT_EQ(SignIn({{"type", "google"}, {"sdkId", "g-1"}, {"token", "google-token"}}).id, channelUser.id);
    // A channel id that nobody has bound takes any token, as the stand-in asks no channel.
    const Player newcomer = SignIn({{"type", "facebook"}, {"sdkId", "f-1"}, {"token", "anything"}});
    EXPECT_FALSE(newcomer.id.empty());
    EXPECT_NE(newcomer.id, channelUser.id);

    // The visitor binds a channel of his own with its token, which then leads to him alone.
    const TextMap binding{{"type", "apple"}, {"uid", "a-1"}, {"token", "apple-token"}};
    ASSERT_EQ(Ask("user/bind", binding, visitor.token)["code"].ToText(), "200");
    EXPECT_EQ(Ask("user/login", {{"type", "apple"}, {"sdkId", "a-1"}, {"token", "other"}})["code"].ToText(), "401");
    EXPECT_EQ(SignIn({{"type", "apple"}, {"sdkId", "a-1"}, {"token", "apple-token"}}).id, visitor.id);
}

TEST_F(GameServerRoutes, ACodeRedeemedWithoutATokenIsAnsweredAndRecordedForNobody) {
    const Json answer = Ask("activity/redeem", {{"playerId", channelUser.id}, {"code", "STEADYAIM"}});
    EXPECT_EQ(answer["code"].ToText(), "200");
    EXPECT_EQ(answer["data"]["reward"].Count(), 2);
    EXPECT_FALSE(State()["redeemed"][channelUser.id].Has("STEADYAIM"));
    EXPECT_FALSE(State()["redeemed"].Has(""));

    EXPECT_EQ(
        Ask("activity/redeem", {{"playerId", visitor.id}, {"code", "STEADYAIM"}}, channelUser.token)["code"].ToText(),
        "4003")
        << "a signed-in player names nobody else";
    Ask("activity/redeem", {{"code", "STEADYAIM"}}, channelUser.token);
    EXPECT_TRUE(State()["redeemed"][channelUser.id].Has("STEADYAIM"));
}

TEST_F(GameServerRoutes, AnEndedSeasonsStandingIsKeptThroughARepeatedEntry) {
    for (const std::string mode : {"pvp", "gve"}) {
        SCOPED_TRACE(mode);
        const auto enter = [&](const std::string& season) {
            return Ask("activity/" + mode + "/season", {{"cup", "0"}, {"season", season}}, channelUser.token);
        };
        ASSERT_EQ(Ask("activity/" + mode + "/finish", {{"cup", "1400"}}, channelUser.token)["code"].ToText(), "200");
        const Json ended = enter("7")["data"]["pre"];
        ASSERT_TRUE(ended["enter"].AsBool()) << ended.Dump();
        // A stop before the award is confirmed, and the next start enters again with the reset standing.
        EXPECT_EQ(enter("7")["data"]["pre"].Dump(), ended.Dump());
        EXPECT_EQ(enter("-1")["data"]["pre"].Dump(), ended.Dump()) << "entering the running season again";
        // The next season's end keeps its own standing.
        EXPECT_NE(enter("8")["data"]["pre"].Dump(), ended.Dump());
    }
}

// A player whose first word to a board is an entry that names an ended season: his record gets both standings at
// once.
TEST_F(GameServerRoutes, AnEndedSeasonIsKeptForAPlayerWithNoStandingYet) {
    for (const std::string mode : {"pvp", "gve"}) {
        SCOPED_TRACE(mode);
        const Player newcomer = SignIn({{"type", "visitor"}});
        const Json answer =
            Ask("activity/" + mode + "/season", {{"name", "Newcomer"}, {"cup", "40"}, {"season", "5"}}, newcomer.token);
        ASSERT_EQ(answer["code"].ToText(), "200") << answer.Dump();
        const Json record = State()[mode][newcomer.id];
        ASSERT_TRUE(record["pre"].Has("season")) << record.Dump();
        EXPECT_EQ(record["pre"]["season"].AsInt(), 5);
        EXPECT_EQ(record["now"]["score"].AsInt(), 40);
        EXPECT_EQ(record["now"]["name"].ToText(), "Newcomer");
    }
}

}  // namespace
}  // namespace standin
