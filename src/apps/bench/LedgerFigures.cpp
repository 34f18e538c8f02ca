/*
 * Times a boot of the game up to the moment when every order that the store still owes has been
 * delivered. OweOrders first prepares the save and the store's ledger on disk, untimed;
 * BootDelivering then boots a host on them and steps it until the profile's order count reaches
 * the number owed.
 */
#include <sys/wait.h>
#include <unistd.h>

#include "apps/bench/Figure.h"
#include "apps/host/Host.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "game/campaign/ChapterController.h"
#include "game/campaign/Mission.h"
#include "game/data/profile/Player.h"
#include "game/data/tables/PlayerData.h"
#include "game/sdk/SDKMgr.h"
#include "game/sdk/facades/PaySDKBase.h"
#include "game/ui/framework/UIController.h"

namespace {

using namespace game;

constexpr std::string_view kPackSku = "bowshot.diam.99";
/// Far more frames than delivering takes.
constexpr int kMostSteps = 100000;

void ReachHub(host::Host& host) {
    const UIController& windows = UIController::Instance();
    while (windows.CurrentWinName() != WinName::SubpageUI) host.Step();
}

/// A save past the missions after which the store's undelivered orders are delivered, and a store that owes that
/// many orders of the smallest diamond pack.
void OweOrders(int count) {
    // The save is made in a child, so that this first boot leaves nothing of the game loaded in
    // the process that measures.
    const pid_t firstRun = bench::ForkChild();
    if (firstRun == 0) {
        {
            // The inner block destroys the host before `_exit`, which runs no destructors.
            host::Host firstRun({});
            ReachHub(firstRun);
            for (const int id : {100101, 100102, 100103, 100104, 100105}) {
                ChapterController::Instance().FindMission(id)->StoreStation(MissionStation::Complete);
            }
        }
        _exit(0);
    }
    bench::WaitForChild(firstRun);
    Json orders = Json::Array();
    for (int index = 0; index < count; ++index) {
        orders.Add(Json::Object({{"sku", kPackSku},
                                 {"token", fmt::format("token{:08}", index)},
                                 {"orderId", fmt::format("SIM.{:08}", index)},
                                 {"milliseconds", int64_t{1700000000000} + index}}));
    }
    const Json ledger = Json::Object({{"unconsumed", orders}, {"vipEnd", 0}, {"vipPlusEnd", 0}});
    Files::Write(Paths::Data("sdk/store.json"), ledger.Dump(2), {.ownerOnly = true});
}

/// From nothing loaded to the hub with every owed order delivered.
double BootDelivering(int count) {
    OweOrders(count);
    // Declared outside the timed work, so that taking the host down is not counted.
    std::optional<host::Host> host;
    int delivered = 0;
    const double seconds = bench::ElapsedSeconds([&] {
        ReachHub(host.emplace(host::HostOptions()));
        const PlayerData& profile = *Player::player->data;
        for (int step = 0; step < kMostSteps && profile.OrderTotal < count; ++step) host->Step();
        delivered = profile.OrderTotal;
    });
    // Running out of steps ends the loop too, so the count is checked before the time is given.
    if (delivered != count) throw Error(fmt::format("{} of {} orders were delivered", delivered, count));
    return seconds * 1000;
}

}  // namespace

FIGURE(boot_owing_500_orders_ms) { return BootDelivering(500); }
FIGURE(boot_owing_5000_orders_ms) { return BootDelivering(5000); }
