#include "apps/bench/Figure.h"
#include "engine/io/Database.h"
#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"

namespace {

using namespace game;

void OpenStore() { DataMgr::Instance().Init(New<AsyncLoadProcess>()); }

}  // namespace

/// The first start, which also copies both databases and seeds the save.
FIGURE(store_open_ms) { return bench::ElapsedSeconds(OpenStore) * 1000; }

/// One change of the profile's gold over the bare statement that would store it.
FIGURE(save_write_ratio) {
    constexpr int kRounds = 2001;
    OpenStore();
    Player::Init(New<AsyncLoadProcess>());
    Database& save = *DataMgr::Instance().GetSqlConnection(DataMgr::m_playerName);
    const std::string statement = "UPDATE PlayerData SET gold = ? WHERE ID = 1";
    int64_t gold = kRounds;

    // Taking turns keeps the machine's other load out of the ratio.
    List<double> ratios;
    for (int round = 0; round < kRounds; ++round) {
        const double bare = bench::ElapsedSeconds([&] { save.Prepare(statement).BindInt(++gold).Run(); });
        ratios.Add(bench::ElapsedSeconds([&] { Player::player->gold->Earn(1, false); }) / bare);
    }
    std::ranges::sort(ratios);
    return ratios[kRounds / 2];
}
