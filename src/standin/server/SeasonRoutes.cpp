// The season boards of PVP and GVE.

#include "standin/server/GameServer.h"
#include "standin/server/Rivals.h"

namespace standin {

using namespace engine;

namespace {

using Call = GameServer::Call;
using Board = List<Rivals::Entry>;

constexpr int kTopScore = 1500;
constexpr int kNamesAtOnce = 10;
constexpr int kFirstGVEYear = 2024;

/// One mode's board. It remembers the running season and the one before.
struct Mode {
    GameServer& server;
    std::string name;

    Json& Standing(const Call& call, std::string_view season = "now") const {
        return MemberOf(MemberOf(server.Section(name), call.playerId), season);
    }
    Board BoardOf(const Call& call, std::string_view season = "now") const {
        return Rivals::Board(kTopScore, call.playerId, Standing(call, season));
    }

    Json Summary(const Call& call, std::string_view season = "now") const {
        const Board board = BoardOf(call, season);
        const int place = Rivals::PlaceOf(board, call.playerId);
        return Json::Object(
            {{"mincup", board.Last().score}, {"total", board.Count()}, {"rank", place}, {"enter", place > 0}});
    }

    Json Update(const Call& call) const {
        Rivals::Record(Standing(call), call, "cup");
        return Summary(call);
    }

    Json EnterSeason(const Call& call) const {
        // The game names the season that has ended, or -1 when it only enters the running one again. The standing
        // of an ended season is kept the first time that it is named: an entry that the game repeats, after a stop
        // with the season's award still to be confirmed, already carries the reset standing of the next.
        // Each standing is looked up afresh, since making one member of the player's record may move the others.
        const int season = call.Number("season");
        if (season > 0 && !Keeps(call, season)) {
            Json ended = Standing(call);
            ended.Set("season", season);
            Standing(call, "pre") = std::move(ended);
        }
        return Json::Object({{"now", Update(call)}, {"pre", Summary(call, "pre")}});
    }

    /// Whether the caller's standing of that ended season is kept.
    bool Keeps(const Call& call, int season) const {
        const Json& ended = Standing(call, "pre");
        return ended.Has("season") && ended["season"].AsInt() == season;
    }

    /// The board of a past season: the caller's standing only in the season that it was kept for.
    Board PastBoard(const Call& call, int season) const {
        return Rivals::Board(kTopScore, call.playerId, Keeps(call, season) ? Standing(call, "pre") : Json(), season);
    }
};

Json Rows(const Board& board) {
    Json rows = Json::Array();
    for (const Rivals::Entry& entry : board)
        rows.Add(
            Json::Object({{"name", entry.name}, {"head", entry.head}, {"cup", entry.score}, {"level", entry.level}}));
    return rows;
}

void AddBoardRoutes(const Mode& mode) {
    const std::string base = "activity/" + mode.name;
    mode.server.Route(base + "/season", [mode](const Call& call) { return mode.EnterSeason(call); });
    mode.server.Route(base + "/finish", [mode](const Call& call) { return mode.Update(call); });
    mode.server.Route(base + "/rank/current", [mode](const Call& call) {
        Json data = mode.Summary(call);
        data.Set("list", Rows(mode.BoardOf(call)));
        return data;
    });
}

Json TellNames(const Mode& mode, const Call& call) {
    const int group = call.Number("i") + 1;
    Json names = Json::Array();
    for (int name = 0; name < kNamesAtOnce; ++name) names.Add(Rivals::Name(group % 2 * kNamesAtOnce + name));
    Json data = mode.Summary(call);
    data.Set("i", group);
    data.Set("names", names);
    return data;
}

/// A GVE season is a calendar month.
Json TellGVESeason(const Mode& mode, const Call& call) {
    const DateTime now = DateTime::Now();
    const DateTime start(now.Year(), now.Month(), 1);
    Json data = mode.Summary(call);
    data.Set("index", (now.Year() - kFirstGVEYear) * 12 + now.Month());
    data.Set("start", start.Format());
    data.Set("end", start.AddMonths(1).AddSeconds(-1).Format());
    return data;
}

}  // namespace

void AddSeasonRoutes(GameServer& server) {
    const Mode pvp{server, "pvp"};
    AddBoardRoutes(pvp);
    for (const char* path : {"day", "player/name", "player/head"}) {
        server.Route(std::string("activity/pvp/") + path, [pvp](const Call& call) { return pvp.Update(call); });
    }
    server.Route("activity/pvp/name", [pvp](const Call& call) { return TellNames(pvp, call); });
    server.Route("activity/pvp/rank/previous", [pvp](const Call& call) {
        const int season = call.Number("season");
        return Json::Object({{"season", season}, {"list", Rows(pvp.PastBoard(call, season)).Dump()}});
    });
    server.Route("user/other", [](const Call&) { return Json::Object({{"r", Json::Array()}, {"f", Json::Array()}}); });

    const Mode gve{server, "gve"};
    AddBoardRoutes(gve);
    server.Route("activity/gve/day", [gve](const Call& call) { return TellGVESeason(gve, call); });
}

}  // namespace standin
