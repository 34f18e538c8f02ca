#include "game/net/GVEServer.h"

#include "game/core/ConstKey.h"
#include "game/core/Prompts.h"
#include "game/core/events/Events.h"
#include "game/core/time/NetTimeService.h"
#include "game/core/time/TimeUtil.h"
#include "game/core/util/Parsing.h"
#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"
#include "game/data/store/LocalFileMgr.h"
#include "game/data/tables/PlayerActivityTables.h"
#include "game/data/tables/RankTables.h"
#include "game/net/ServerApi.h"

namespace game {
namespace {

using ServerApi::Failure;
using ServerApi::WithIds;
using Stored = PlayerGVESeasonData;

constexpr int kBattlesForAGift = 3;
constexpr int kMostResends = 5;
constexpr float kResendSeconds = 2;

/// The player's standing, with the souls that the player holds unless others are given.
HttpArgs StandingForm(std::optional<int> souls = std::nullopt) {
    return WithIds({{"cup", souls.value_or(Player::player->GVE_Soul())},
                    {"name", Player::player->data->nickName},
                    {"head", ServerApi::OwnHeadId()},
                    {"season", GVEServer::StoredSeasonId()}});
}

}  // namespace

void GVEServer::Init() {
    if (NetTimeService::Instance().IsServerTime) return RequestFirstLogin();
    NetTimeService::Instance().GetTimeSuccessCallBack += {this, &GVEServer::OnServerTime};
}

void GVEServer::OnServerTime() {
    NetTimeService::Instance().GetTimeSuccessCallBack -= {this, &GVEServer::OnServerTime};
    RequestFirstLogin();
}

void GVEServer::RequestFirstLogin() {
    // A refusal must not hold up the way into the GVE screens.
    const auto goOn = [this](const Failure& failure) {
        if (failure.wasAnswered) OnInitServerSuccess();
    };
    ServerApi::Post("api/v1/activity/gve/day", WithIds(),
                    {[this](const Json& data) { ReadDailyEntry(data); }, {}, {this, goOn}});
}

void GVEServer::ReadDailyEntry(const Json& data) {
    board = BoardSize::Read(data);
    const Ref<SeasonData> season = New<SeasonData>();
    season->ID = data["index"].AsInt();
    season->seasonStart = Util::ToDateTime(data["start"].ToText());
    season->seasonEnd = Util::ToDateTime(data["end"].ToText());
    gveseasonInfo = New<SeasonInfo>(*season);
    if (!Table<Stored>().Where()) StoreSeason();
}

void GVEServer::StoreSeason() const {
    Table<Stored>().Upsert([](const Stored&) { return true; },
                           [this](Stored& row) {
                               row.currentID = gveseasonInfo->id;
                               row.lastStartGameTime = DateTime::Now();
                               row.currentSeasonStartTime = gveseasonInfo->startTime;
                               row.nextSeasonStartTime = gveseasonInfo->endTime;
                           });
}

int GVEServer::StoredSeasonId() {
    const Ref<Stored> row = Table<Stored>().Where();
    return row ? row->currentID : 0;
}

void GVEServer::InitServer() {
    if (!gveseasonInfo) RequestFirstLogin();
    const Ref<Stored> row = Table<Stored>().Where();
    if (row && row->lastStartGameTime.Day() != DateTime::Now().Day())
        Table<Stored>().Update(&Stored::lastStartGameTime, DateTime::Now());
    if (!watcher.IsRunning()) watcher = StartRoutine(WatchSeason());
    Events::GVENewSeasonStart.Register({this, &GVEServer::RequestNewSeasonEnter});
    Events::OnGVECupChanged.Register({this, &GVEServer::OnGVECupChanged});
    OnInitServerSuccess();
}

TimeSpan GVEServer::GetLeftTime() const { return gveseasonInfo->endTime - TimeUtil::GetServerTimeNow(); }

bool GVEServer::HasSeasonEnded() const {
    return NetTimeService::Instance().IsServerTime && gveseasonInfo && GetLeftTime() <= TimeSpan();
}

Routine GVEServer::WatchSeason() {
    while (true) {
        co_await RealSeconds(1);
        if (HasSeasonEnded()) RequestFirstLogin();
    }
}

void GVEServer::StartRun() {
    // The announcement of a new season reaches only the listeners that preparing the screens registers.
    if (!std::exchange(screensPrepared, true)) InitServer();
    if (gveseasonInfo && std::exchange(runLoopEnded, false)) StartRoutine(RunLoop());
}

Routine GVEServer::RunLoop() {
    // The watcher may learn of the next season before this loop sees the old one end.
    while (StoredSeasonId() == gveseasonInfo->id && !HasSeasonEnded()) co_await Seconds(1);
    if (HasSeasonEnded()) RequestFirstLogin();
    LocalFileMgr::SetInt(ConstKey::NewSeasonGVEItemRedPoint, 1);
    Events::GVENewSeasonStart.Dispatch();
}

void GVEServer::RequestNewSeasonEnter() {
    Player& player = *Player::player;
    if (!soulsAtSeasonEnd) soulsAtSeasonEnd = player.GVE_Soul();
    // The entry itself carries the reset souls. Uploaded apart, the reset could reach the server first and wipe the
    // ended season's standing before the server keeps it, and with it the place that the season's gift pays. The
    // save resets them only as the player moves into the new season, with the gift: a game that ends before keeps
    // the souls, and the next start settles the season again.

    const auto resend = [this](const Failure&) {
        if (enterSeasonFailedNum == kMostResends) return;
        ++enterSeasonFailedNum;
        Delay::Seconds(kResendSeconds, {this, &GVEServer::RequestNewSeasonEnter});
    };
    ServerApi::Post(
        "api/v1/activity/gve/season", StandingForm(0),
        {[this](const Json& data) { ReadSeasonEntry(data); }, {this, &GVEServer::OnSeasonSettled}, {this, resend}});
}

void GVEServer::ReadSeasonEntry(const Json& data) {
    board = BoardSize::Read(data["now"]);
    const bool hasPrevious = data.Has("pre");
    lastSeasonBoard = hasPrevious ? BoardSize::Read(data["pre"]) : BoardSize();
    GVELeaderSystem& leaders = GVELeaderSystem::Instance();
    leaders.rankOnSeasonEnd = hasPrevious ? data["pre"]["rank"].AsInt() : 0;
    if (leaders.rankOnSeasonEnd == BoardSize::kUnranked) leaders.SetRankPercentLastSeason();
}

void GVEServer::OnSeasonSettled() {
    Player::player->SetGveSeasonMaxRank(GVELeaderSystem::Instance().rankOnSeasonEnd);
    if (Player::player->data->gveEndTotalCount < kBattlesForAGift) return UpdatePlayerGveSeason();
    Prompts().AnnounceDefenceSeasonGift();
}

void GVEServer::UpdatePlayerGveSeason() {
    {
        // The new season and its reset souls are one change, made with the ended season's gift where it has one.
        const DataMgr::SaveScope moving;
        StoreSeason();
        Player& player = *Player::player;
        // The server has had the reset souls with the season's entry.
        enteringSeason = true;
        player.GetSoul(-player.GVE_Soul());
        enteringSeason = false;
    }
    soulsAtSeasonEnd.reset();
    runLoopEnded = true;
}

void GVEServer::OnGVECupChanged() {
    if (enteringSeason) return;
    ServerApi::Post("api/v1/activity/gve/finish", StandingForm(),
                    {[this](const Json& data) { TakeBoard(data, data["enter"].AsBool()); }});
}

void GVEServer::TakeBoard(const Json& data, bool isRanked) {
    board = BoardSize::Read(data);
    if (!isRanked) GVELeaderSystem::Instance().SetRankPercent();
}

void GVEServer::RequestLeaderInfo(Completion<bool> callback) {
    const auto read = [this](const Json& data) {
        leaderInfo = LeaderInfo::ReadList(data["list"], gveseasonInfo ? gveseasonInfo->id : 0);
        TakeBoard(data, data["rank"].AsInt() != BoardSize::kUnranked);
    };
    const auto tell = [=, this](bool arrived) {
        callback(arrived);
        (arrived ? RequestLeaderInfoSuc : RequestLeaderInfoFail)();
    };
    ServerApi::Get("api/v1/activity/gve/rank/current", WithIds({{"rank", 0}}),
                   {read, [tell] { tell(true); }, [tell](const Failure&) { tell(false); }});
}

}  // namespace game
