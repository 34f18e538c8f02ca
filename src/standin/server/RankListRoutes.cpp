// The hourly challenge and the daily and weekly rank lists, with their rank tasks.

#include <span>

#include "standin/server/GameServer.h"
#include "standin/server/Rivals.h"

namespace standin {

using namespace engine;

namespace {

using Call = GameServer::Call;
using Board = List<Rivals::Entry>;

constexpr int kTopScore = 2000;
/// An hour of matches scores far less than a day's or a week's: a player's first good hour reaches its top ten.
constexpr int kHourTopScore = 240;
constexpr int kPeriodNotOver = 400;
/// "Do not ask again": the period is not one that this player could claim.
constexpr int kUnknownPeriod = 99999;

struct Prize {
    int firstPlace;
    int lastPlace;
    int diamonds;
};

constexpr Prize kPrizes[] = {{1, 1, 30}, {2, 3, 20}, {4, 10, 10}, {11, 100, 3}};

/// A single place is named alone, a range by its two ends.
Json RewardMode(const Prize& prize) {
    const bool single = prize.firstPlace == prize.lastPlace;
    return Json::Object(
        {{"rankType", single ? "1" : "2"},
         {"rank", single ? std::to_string(prize.firstPlace) : fmt::format("{}_{}", prize.firstPlace, prize.lastPlace)},
         {"reward1", "diamond"},
         {"num1", std::to_string(prize.diamonds)},
         {"reward2", "0"},
         {"num2", "0"},
         {"reward3", "0"},
         {"num3", "0"}});
}

Json RewardOf(int place, std::span<const Prize> prizes = kPrizes) {
    for (const Prize& prize : prizes) {
        if (prize.firstPlace <= place && place <= prize.lastPlace) return RewardMode(prize);
    }
    return {};
}

/// The caller's own row carries the id that the caller sent, which is empty for a player who has not signed in.
Json Rows(const Board& board, const Call& call) {
    Json rows = Json::Array();
    for (const Rivals::Entry& entry : board) {
        const int place = rows.Count() + 1;
        const bool isCaller = !entry.robot && entry.playerId == call.playerId;
        rows.Add(Json::Object({{"playerId", isCaller ? call.Text("playerId") : entry.playerId},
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

/// A rank task as the lists hand it out: the kind's configuration id, its arguments, how many completions count and
/// the points of each.
struct Task {
    int mission;
    const char* property;
    int most;
    int points;
    const char* text;
    int group = 0;
};

// The configuration ids are the kinds' own numbers.
constexpr Task kDailyTasks[] = {
    {25, "", 5, 10, "RankTask_CompleteBattle"}, {1, "", 600, 1, "RankTask_SingleMaxScore"},
    {17, "3", 3, 20, "RankTask_SingleKill"},    {14, "10", 5, 8, "RankTask_SingleHit"},
    {9, "3", 3, 15, "RankTask_SingleMaxRank"},  {33, "", -1, 2, "RankTask_UseEngine"},
    {54, "1", 3, 20, "RankTask_WatchVideo"},
};

constexpr Task kWeeklyTasks[] = {
    {25, "", 20, 10, "RankTask_CompleteBattle", 1}, {1, "", 1000, 1, "RankTask_SingleMaxScore", 1},
    {15, "3", 5, 20, "RankTask_SingleHeadShot", 1}, {10, "3_4", 1, 100, "RankTask_SingleMaxContinuousRank", 2},
    {7, "", 3, 30, "RankTask_OpenSealChest", 2},    {27, "", 100, 1, "RankTask_PayWithDiamond", 3},
    {54, "2", 3, 40, "RankTask_LookAds", 3},        {26, "3", 2, 50, "RankTask_HourRank", 3},
};

struct Group {
    int group;
    int unlockDay;
    const char* text;
};

constexpr Group kWeeklyGroups[] = {{1, 0, "RankTaskGroup1"}, {2, 2, "RankTaskGroup2"}, {3, 4, "RankTaskGroup3"}};

Json TaskEntry(const Task& task) {
    Json entry = Json::Object({{"missionID", std::to_string(task.mission)},
                               {"missionProperty", task.property},
                               {"missionNum", std::to_string(task.most)},
                               {"rewardProperty", std::to_string(task.points)},
                               {"text", task.text},
                               {"textProperty", ""}});
    if (task.group != 0) entry.Set("group", std::to_string(task.group));
    return entry;
}

template <size_t N>
Json TaskEntries(const Task (&tasks)[N]) {
    Json entries = Json::Array();
    for (const Task& task : tasks) entries.Add(TaskEntry(task));
    return entries;
}

/// The week's score chests: order, score and diamonds.
struct Chest {
    int order;
    int demand;
    int diamonds;
    int pvpGold;
};

constexpr Chest kChests[] = {{1, 100, 10, 100}, {2, 300, 20, 200}, {3, 600, 40, 400}};

constexpr Prize kWeeklyPrizes[] = {{1, 1, 200}, {2, 3, 120}, {4, 10, 60}, {11, 100, 20}, {101, 1000, 5}};

/// The week's gift packs: product, mode and rewards.
struct Pack {
    const char* id;
    const char* iapID;
    const char* mode;
    const char* reward1;
    const char* num1;
    const char* reward2;
    const char* num2;
};

constexpr Pack kPacks[] = {{"1", "22000001", "week1", "diamond", "120", "pvpGold", "600"},
                           {"2", "22000002", "week1", "diamond", "260", "chest", "2"},
                           {"3", "22000003", "week1", "diamond", "600", "chest", "3"}};

/// Chests and packs name all five reward slots, "0" for an empty one.
void NoRewardsFrom(int slot, Json& row) {
    for (; slot <= 5; ++slot) {
        row.Set(fmt::format("reward{}", slot), "0");
        row.Set(fmt::format("num{}", slot), "0");
    }
}

Json Packs() {
    Json packs = Json::Array();
    for (const Pack& pack : kPacks) {
        Json row = Json::Object({{"ID", pack.id},
                                 {"iapID", pack.iapID},
                                 {"purchaseMode", pack.mode},
                                 {"reward1", pack.reward1},
                                 {"num1", pack.num1},
                                 {"reward2", pack.reward2},
                                 {"num2", pack.num2},
                                 {"prefab", "0"}});
        NoRewardsFrom(3, row);
        packs.Add(row);
    }
    return packs;
}

Json WeeklyConfig() {
    Json groups = Json::Array();
    for (const Group& group : kWeeklyGroups) {
        groups.Add(Json::Object({{"group", std::to_string(group.group)},
                                 {"unlock", std::to_string(group.unlockDay)},
                                 {"text", group.text}}));
    }
    Json chests = Json::Array();
    for (const Chest& chest : kChests) {
        chests.Add(Json::Object({{"order", std::to_string(chest.order)},
                                 {"scoreDemand", std::to_string(chest.demand)},
                                 {"reward1", "diamond"},
                                 {"num1", std::to_string(chest.diamonds)},
                                 {"reward2", "pvpGold"},
                                 {"num2", std::to_string(chest.pvpGold)}}));
        NoRewardsFrom(3, chests.Items().back());
    }
    Json rank = Json::Array();
    for (const Prize& prize : kWeeklyPrizes) rank.Add(RewardMode(prize));
    return Json::Object(
        {{"group", groups},
         {"task", TaskEntries(kWeeklyTasks)},
         {"reward", chests},
         {"rank", rank},
         {"purchase", Packs()},
         {"picture",
          Json::Array({Json::Object({{"picture", "week_banner"}, {"property", "0"}, {"color", "255_220_134"}})})}});
}

/// A player's period starts when they first ask, and the next when they claim its reward.
struct Activity {
    GameServer& server;
    std::string name;
    int hours;
    /// The period's tasks, for the user info.
    Json tasks = Json::Array();
    std::span<const Prize> prizes = kPrizes;
    int topScore = kTopScore;

    Json& Standing(const Call& call) const {
        Json& standing = MemberOf(server.Section(name), call.playerId);
        if (!standing.Has("createdTime"))
            standing = Json::Object({{"createdTime", DateTime::UtcNow().UnixSeconds()}, {"score", 0}});
        return standing;
    }
    Board BoardOf(const Call& call) const { return Rivals::Board(topScore, call.playerId, Standing(call)); }

    Json UserInfo(const Call& call) const {
        const int place = Rivals::PlaceOf(BoardOf(call), call.playerId);
        const Json& standing = Standing(call);
        return Json::Object({{"open", true},
                             {"rank", place},
                             {"score", standing["score"]},
                             {"createdTime", standing["createdTime"]},
                             {"team", "1"},
                             {"task", tasks}});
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
        const Json reward = RewardOf(Rivals::PlaceOf(BoardOf(call), call.playerId), prizes);
        last = Json::Object({{"period", std::to_string(started)}, {"reward", reward}});
        Standing(call) = Json::Object();
        return reward;
    }
};

/// The lists are open to a player who has not signed in, as the arena is: without a token the caller is the device's
/// guest, and a signed-in player's token still decides for him.
void RouteList(GameServer& server, const std::string& path, const GameServer::Handler& handler) {
    server.Route(
        path,
        [handler](const Call& call) { return handler(call.playerId.empty() ? Call{call.request, "guest"} : call); },
        GameServer::Access::Public);
}

void AddPeriodRoutes(const Activity& activity) {
    const std::string base = "activity/" + activity.name;
    RouteList(activity.server, base, [activity](const Call& call) { return activity.UserInfo(call); });
    RouteList(activity.server, base + "/reward", [activity](const Call& call) { return activity.Claim(call); });
    RouteList(activity.server, base + "/score", [activity](const Call& call) {
        Rivals::Record(activity.Standing(call), call, "score");
        return Json();
    });
}

Json RankedList(const Board& board, const Call& call, bool withRewards) {
    Json scores = Json::Array();
    for (const Rivals::Entry& entry : board) scores.Add(entry.score);
    Json rewards = Json::Array();
    for (const Prize& prize : kPrizes) rewards.Add(RewardMode(prize));
    Json list = Json::Object({{"scores", scores},
                              {"lastScore", board.Last().score},
                              {"playerNum", board.Count()},
                              {"ranks", Rows(board, call)}});
    if (withRewards) list.Set("rewards", rewards);
    return list;
}

}  // namespace

void AddRankListRoutes(GameServer& server) {
    const Activity hourly{server, "challenge", 1, Json::Array(), kPrizes, kHourTopScore};
    AddPeriodRoutes(hourly);
    RouteList(server, "activity/challenge/rank",
              [hourly](const Call& call) { return Rows(hourly.BoardOf(call), call); });

    const Activity daily{server, "championship", 24, TaskEntries(kDailyTasks)};
    AddPeriodRoutes(daily);
    RouteList(server, "activity/championship/rank",
              [daily](const Call& call) { return RankedList(daily.BoardOf(call), call, true); });

    const Activity weekly{server, "week", 168, Json::Array(), kWeeklyPrizes};
    AddPeriodRoutes(weekly);
    RouteList(server, "activity/week/rank",
              [weekly](const Call& call) { return RankedList(weekly.BoardOf(call), call, false); });
    RouteList(server, "activity/week/config", [](const Call&) { return WeeklyConfig(); });
    RouteList(server, "activity/week/purchase", [](const Call&) { return Packs(); });
}

}  // namespace standin
