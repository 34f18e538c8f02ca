// The hourly challenge and the daily rank list.

#include "standin/server/GameServer.h"
#include "standin/server/Rivals.h"

namespace standin {

using namespace engine;

namespace {

using Call = GameServer::Call;
using Board = List<Rivals::Entry>;

constexpr int kTopScore = 2000;
constexpr int kPeriodNotOver = 400;
/// "Do not ask again": the period is not one that this player could claim.
constexpr int kUnknownPeriod = 99999;

struct Prize {
    int firstPlace;
    int lastPlace;
    int diamonds;
};

constexpr Prize kPrizes[] = {{1, 1, 30}, {2, 3, 20}, {4, 10, 10}, {11, 100, 3}};

Json RewardMode(const Prize& prize) {
    return Json::Object({{"rankType", "2"},
                         {"rank", fmt::format("{}_{}", prize.firstPlace, prize.lastPlace)},
                         {"reward1", "diamond"},
                         {"num1", std::to_string(prize.diamonds)},
                         {"reward2", "0"},
                         {"num2", "0"},
                         {"reward3", "0"},
                         {"num3", "0"}});
}

Json RewardOf(int place) {
    for (const Prize& prize : kPrizes) {
        if (prize.firstPlace <= place && place <= prize.lastPlace) return RewardMode(prize);
    }
    return {};
}

Json Rows(const Board& board) {
    Json rows = Json::Array();
    for (const Rivals::Entry& entry : board) {
        const int place = rows.Count() + 1;
        rows.Add(Json::Object({{"playerId", entry.playerId},
                               {"rank", place},
                               {"robot", entry.robot},
                               {"name", entry.name},
                               {"head", entry.head},
                               {"score", entry.score},
                               {"level", entry.level},
                               {"rewards", RewardOf(place)}}));
    }
    return rows;
}

/// A player's period starts when they first ask, and the next when they claim its reward.
struct Activity {
    GameServer& server;
    std::string name;
    int hours;

    Json& Standing(const Call& call) const {
        Json& standing = MemberOf(server.Section(name), call.playerId);
        if (!standing.Has("createdTime"))
            standing = Json::Object({{"createdTime", DateTime::UtcNow().UnixSeconds()}, {"score", 0}});
        return standing;
    }
    Board BoardOf(const Call& call) const { return Rivals::Board(kTopScore, call.playerId, Standing(call)); }

    Json UserInfo(const Call& call) const {
        const int place = Rivals::PlaceOf(BoardOf(call), call.playerId);
        const Json& standing = Standing(call);
        return Json::Object({{"open", true},
                             {"rank", place},
                             {"score", standing["score"]},
                             {"createdTime", standing["createdTime"]},
                             {"team", "1"},
                             {"task", Json::Array()}});
    }

    // The last claim is kept, so that a game that stopped before paying it gets the same reward when it asks again
    // for that period.
    Json Claim(const Call& call) const {
        Json& last = MemberOf(server.Section(name + "/claims"), call.playerId);
        const std::string period = call.Text("period");
        if (!period.empty() && last.Has("period") && last["period"].ToText() == period) return last["reward"];

        const int64_t started = Standing(call)["createdTime"].AsInt64();
        if (!period.empty() && period != std::to_string(started)) throw GameServer::Refusal{kUnknownPeriod};
        if (DateTime::UtcNow() < DateTime::FromUnixSeconds(started).AddHours(hours))
            throw GameServer::Refusal{kPeriodNotOver};
        const Json reward = RewardOf(Rivals::PlaceOf(BoardOf(call), call.playerId));
        last = Json::Object({{"period", std::to_string(started)}, {"reward", reward}});
        Standing(call) = Json::Object();
        return reward;
    }
};

void AddPeriodRoutes(const Activity& activity) {
    const std::string base = "activity/" + activity.name;
    activity.server.Route(base, [activity](const Call& call) { return activity.UserInfo(call); });
    activity.server.Route(base + "/reward", [activity](const Call& call) { return activity.Claim(call); });
    activity.server.Route(base + "/score", [activity](const Call& call) {
        Rivals::Record(activity.Standing(call), call, "score");
        return Json();
    });
}

Json DailyList(const Board& board) {
    Json scores = Json::Array();
    for (const Rivals::Entry& entry : board) scores.Add(entry.score);
    Json rewards = Json::Array();
    for (const Prize& prize : kPrizes) rewards.Add(RewardMode(prize));
    return Json::Object({{"scores", scores},
                         {"lastScore", board.Last().score},
                         {"playerNum", board.Count()},
                         {"rewards", rewards},
                         {"ranks", Rows(board)}});
}

}  // namespace

void AddRankListRoutes(GameServer& server) {
    const Activity hourly{server, "challenge", 1};
    AddPeriodRoutes(hourly);
    server.Route("activity/challenge/rank", [hourly](const Call& call) { return Rows(hourly.BoardOf(call)); });

    const Activity daily{server, "championship", 24};
    AddPeriodRoutes(daily);
    server.Route("activity/championship/rank", [daily](const Call& call) { return DailyList(daily.BoardOf(call)); });
}

}  // namespace standin
