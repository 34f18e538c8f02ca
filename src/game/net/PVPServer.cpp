/*
 * Reports the player's cup, season entry, name and head to the PVP service and takes the board,
 * places, leader lists and opponents' names from its answers. A request carries up to three
 * handlers: one stores the data, one runs after that, and one takes a failure. Several answers
 * overwrite `board`, which OnCupChanged then reads to decide whether a report is needed. Season
 * history lives in memory and as JSON in local storage; Init has to load it before StoreHistory
 * runs, because that rewrites the stored list from memory.
 */
#include "game/net/PVPServer.h"

#include "game/core/ConstKey.h"
#include "game/core/events/Events.h"
#include "game/core/time/TimeUtil.h"
#include "game/core/util/Formatting.h"
#include "game/core/util/Parsing.h"
#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"
#include "game/data/store/LocalFileMgr.h"
#include "game/data/tables/PlayerActivityTables.h"
#include "game/net/ConfigService.h"
#include "game/net/ServerApi.h"
#include "game/net/season/SeasonSystem.h"
#include "game/pvp/RankSystem.h"

namespace game {
namespace {

using ServerApi::WithIds;

constexpr int kOpponentsInAMatch = 7;
constexpr float kUnlockRefreshSeconds = 3600;

// Only a missing member gives the fallback; ReadSeasonEntry relies on this when the answer has no
// previous season.
int IntOr(const Json& object, std::string_view member, int fallback) {
    return object.Has(member) ? object[member].AsInt() : fallback;
}

void TakeRank(int place) {
    if (place == BoardSize::kUnranked) {
        LeaderSystem::Instance().SetRankPercent();
    } else {
        LeaderSystem::SetRank(place);
    }
}

// `read` comes before the callback hears true, so the members it fills are ready for whoever is
// told.
ServerApi::Handlers Telling(const Completion<bool>& callback, std::function<void(const Json&)> read) {
    return {std::move(read), [callback] { callback(true); },
            [callback](const ServerApi::Failure&) { callback(false); }};
}

}  // namespace

void PVPServer::Init(const Ref<AsyncLoadProcess>& process) {
    LoadHistory();
    GetSealAndRole();
    const Ref<PlayerSeasonData> season = Table<PlayerSeasonData>().Where();
    const DateTime now = TimeUtil::GetServerTimeNow();
    if (season && season->lastStartGameTime.Day() != now.Day()) {
        // The new time is stored before the request goes out, so another Init on the same day
        // sends none, even if this one fails. Without a stored season nothing is sent either.
        Table<PlayerSeasonData>().Update(&PlayerSeasonData::lastStartGameTime, now);
        RequestFirstLogin();
    }
    Events::OnCupChanged.Register({this, &PVPServer::OnCupChanged});
    // Completes without waiting for the requests above, so loading does not depend on their
    // answers.
    process->SetComplete();
}

void PVPServer::LoadHistory() {
    const Json stored = Json::TryParse(LocalFileMgr::GetString(ConstKey::Event_PVP_SeasonHistoryRankSave));
    allHistoryRank = FromJson<List<HistoryRank>>(stored.Has("allHistoryRank") ? stored["allHistoryRank"] : Json());
}

void PVPServer::RequestFirstLogin() {
    ServerApi::Post("api/v1/activity/pvp/day", WithIds(),
                    {[this](const Json& data) { board = BoardSize::Read(data); }});
}

void PVPServer::GetSealAndRole() {
    const auto read = [this](const Json& data) {
        for (const Json& role : data["r"].Items()) RoleList.Add(Util::ToInt(role.ToText()));
        for (const Json& seal : data["f"].Items())
            SealList.Add({Util::ToInt(seal["shape"].ToText()), Util::ToInt(seal["attr"].ToText())});
    };
    // The next round is timed from the answer, accepted or refused, and not from the request, so a
    // slow answer cannot make one chain of rounds overlap itself.
    const auto repeat = [this] { Delay::Seconds(kUnlockRefreshSeconds, {this, &PVPServer::GetSealAndRole}); };
    ServerApi::Get("api/v1/user/other", {}, {read, repeat, [repeat](const ServerApi::Failure& failure) {
                                                 if (failure.wasAnswered) repeat();
                                             }});
}

// ConfigService answers a known feature inside GetConfig, so RequestPVPVersionCallBack can run
// before this method returns; listeners have to be registered before the call. Waiting is set
// first for the same reason, as otherwise it would overwrite the result. The feature's open flag
// plays no part in the verdict.
void PVPServer::JudgePVPVersion() {
    requestVersionResult = PVPVersionResult::Waiting;
    ConfigService::Instance().GetConfig(
        E_ConfigType::PVPNew, {this, [this](bool, const Json& param) { ReportVersion(ReadVersionGate(param)); }},
        {this, [this] { ReportVersion(PVPVersionResult::NetError); }});
}

// The version must be above `low_ver` and absent from `limit`: with low_ver 100 and limit [105],
// 100 and 105 are refused while 104 passes. The handler around the whole body turns an Error from
// reading the parameters into NetError.
PVPVersionResult PVPServer::ReadVersionGate(const Json& param) try {
    const int version = Util::VersionToInt();
    const bool isAllowed = param["low_ver"].AsInt() < version && !FromJson<List<int>>(param["limit"]).Contains(version);
    // The number of members decides what is read: a third brings the map list, a fourth the
    // request type. With two, the map list is emptied while the stored request type stays as it
    // was.
    limitMapList = param.Count() > 2 ? FromJson<List<std::string>>(param["limit_level"]) : List<std::string>();
    if (param.Count() > 3) LocalFileMgr::SetInt(ConstKey::IsNeedRequestPVPServer, param["request_type"].AsInt());
    return isAllowed ? PVPVersionResult::Success : PVPVersionResult::VersionLimit;
} catch (const Error&) {
    return PVPVersionResult::NetError;
}

void PVPServer::ReportVersion(PVPVersionResult result) {
    requestVersionResult = result;
    RequestPVPVersionCallBack(result);
}

void PVPServer::RequestNewSeasonEnter(Completion<> success, Completion<> failure) {
    const RankSystem& ladder = RankSystem::Instance();
    const int storedSeason = SeasonSystem::Instance().currentSeasonInfo->id;
    const int realSeason = SeasonSystem::Instance().realCurrentSeasonInfo->id;
    Ref<RankInfo> tier = ladder.CurrentRankInfo();
    int cup = 0;
    // Each season passed moves the player on once: the tier's `nextCup` becomes the cup, and that
    // cup picks the tier for the next step. From stored season 5 to real season 7 this runs twice.
    // When both are equal it does not run, and the cup stays 0.
    for (int season = storedSeason; season < realSeason; ++season) {
        cup = tier->nextCup;
        tier = ladder.CheckRankInfo(cup);
    }
    Player::player->PassSeasonCup = cup;

    // `season` names the stored season only if it differs from the real one, and is -1 otherwise.
    // The level reached is sent only when the caller passed a success completion; without one it
    // is 1.
    const HttpArgs form = WithIds({{"cup", cup},
                                   {"name", Player::player->data->nickName},
                                   {"head", ServerApi::OwnHeadId()},
                                   {"season", storedSeason != realSeason ? storedSeason : -1},
                                   {"level", success ? tier->rankLevel : 1}});
    ServerApi::Post("api/v1/activity/pvp/season", form,
                    {[this](const Json& data) { ReadSeasonEntry(data); }, success, {this, failure}});
}

void PVPServer::ReadSeasonEntry(const Json& data) {
    const Json& now = data["now"];
    // Thrown before anything is written, so the board and the rank keep their earlier values.
    if (now.IsNull()) throw Error("season enter now data is null");
    board = {IntOr(now, "mincup", 0), IntOr(now, "total", 0)};
    LeaderSystem::SetRank(IntOr(now, "rank", BoardSize::kUnranked));

    // Without `pre` the last season's board and place are set to 0, replacing what an earlier
    // entry left. A missing rank thus counts as 0 here, but as unranked for the running season
    // above.
    const Json previous = data.Has("pre") ? data["pre"] : Json();
    lastSeasonBoard = {IntOr(previous, "mincup", 0), IntOr(previous, "total", 0)};
    LeaderSystem& leaders = LeaderSystem::Instance();
    leaders.rankOnSeasonEnd = IntOr(previous, "rank", 0);
    if (leaders.rankOnSeasonEnd == BoardSize::kUnranked) leaders.SetRankPercentLastSeason();
}

void PVPServer::OnCupChanged() {
    // Local listeners hear of the change first, whether or not a report follows.
    onCupChagedCallback();
    const PlayerData& player = *Player::player->data;
    // Skips the report only if both tests hold. With a board minimum of 3000, a player at 2900
    // beyond the listed places becomes unranked locally, while one within them still reports the
    // drop. At exactly 3000 the report is sent.
    if (player.cup < board.minCupOnline && player.rank > SeasonRewards::kLastListedPlace)
        return TakeRank(BoardSize::kUnranked);

    const HttpArgs form = WithIds({{"cup", player.cup},
                                   {"name", player.nickName},
                                   {"head", ServerApi::OwnHeadId()},
                                   {"rank", player.rank},
                                   {"season", SeasonSystem::Instance().currentSeasonInfo->id},
                                   {"level", RankSystem::Instance().CurrentRankInfo()->rankLevel}});
    ServerApi::Post("api/v1/activity/pvp/finish", form, {[this](const Json& data) {
                        board = BoardSize::Read(data);
                        // Without `enter` the answer's rank is not read and the player counts as
                        // unranked.
                        TakeRank(data["enter"].AsBool() ? data["rank"].AsInt() : BoardSize::kUnranked);
                    }});
}

// The handlers are empty, so nothing here reacts to the answer or to a failure.
void PVPServer::ModifyNickName(const std::string& name) {
    ServerApi::Post("api/v1/activity/pvp/player/name", WithIds({{"name", name}, {"rank", LeaderSystem::Rank()}}), {});
}

void PVPServer::ModifyHead(int head) {
    ServerApi::Post("api/v1/activity/pvp/player/head", WithIds({{"head", head}, {"rank", LeaderSystem::Rank()}}), {});
}

// Sends the place held now and takes over the one in the answer, so fetching the list also brings
// the player's own rank up to date.
void PVPServer::RequestLeaderInfo(Completion<bool> callback) {
    ServerApi::Get("api/v1/activity/pvp/rank/current", WithIds({{"rank", LeaderSystem::Rank()}}),
                   Telling(callback, [this](const Json& data) {
                       board = BoardSize::Read(data);
                       leaderInfo = LeaderInfo::ReadList(data["list"], SeasonSystem::Instance().currentSeasonInfo->id);
                       TakeRank(data["rank"].AsInt());
                   }));
}

void PVPServer::RequestHistoryLeaderInfo(int season, Completion<bool> callback) {
    ServerApi::Get("api/v1/activity/pvp/rank/previous", WithIds({{"season", season}}),
                   Telling(callback, [this](const Json& data) { StoreHistory(data); }));
}

void PVPServer::StoreHistory(const Json& data) {
    const int season = data["season"].AsInt();
    // The list is JSON inside a string and needs a second parse.
    const HistoryRank history{season, LeaderInfo::ReadList(Json::Parse(data["list"].AsString()), season)};
    // Keeps one entry per season: with 3 and 4 stored, another answer for 4 replaces its entry,
    // while 5 is appended.
    const int known = allHistoryRank.FindIndex([&](const HistoryRank& each) { return each.seasonIndex == season; });
    (known < 0 ? allHistoryRank.emplace_back() : allHistoryRank[known]) = history;
    LocalFileMgr::SetString(ConstKey::Event_PVP_SeasonHistoryRankSave,
                            Json::Object({{"allHistoryRank", ToJson(allHistoryRank)}}).Dump());
}

// Empty means that the season was never stored here, which differs from a stored season whose list
// has no players.
std::optional<List<LeaderInfo>> PVPServer::GetHistoryRankList(int season) const {
    const int known = allHistoryRank.FindIndex([&](const HistoryRank& each) { return each.seasonIndex == season; });
    return known < 0 ? std::nullopt : std::optional(allHistoryRank[known].LeaderInfoList);
}

void PVPServer::RequestAIName() {
    // With enough names in hand this returns without running RequestAINameCallBack, so a caller
    // must check `aiNames` before waiting for it.
    if (aiNames.Count() >= kOpponentsInAMatch) return;
    const Completion<bool> tell{this, [this](bool arrived) { RequestAINameCallBack(arrived); }};
    ServerApi::Get("api/v1/activity/pvp/name", {{"i", nameGroupIndex}}, Telling(tell, [this](const Json& data) {
                       board = BoardSize::Read(data);
                       // The answer names the group to ask for next, and its names are added
                       // behind those still unused.
                       nameGroupIndex = data["i"].AsInt();
                       aiNames.AddAll(FromJson<List<std::string>>(data["names"]));
                   }));
}

}  // namespace game
