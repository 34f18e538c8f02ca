// Purchases from the device's store cut short right after each commit: the next start delivers what the store charged
// as what the player bought, and leaves the save as the purchase answered at once does.

#include <optional>

#include "engine/ui/Canvas.h"
#include "game/activities/rank/WeekRankListSystem.h"
#include "game/app/LoginState.h"
#include "game/app/signin/SignInNodes.h"
#include "game/data/tables/PlayerData.h"
#include "game/data/tables/PlayerShopTables.h"
#include "game/shop/PurchaseItem.h"
#include "game/shop/PurchaseSystem.h"
#include "game/shop/ui/FirstBuyPopWin.h"
#include "game/shop/ui/WeeklyPackCards.h"
#include "game/ui/framework/UICommpont.h"
#include "game/ui/framework/UIController.h"
#include "save/EventKill.h"
#include "standin/sdk/Prompt.h"

namespace game {
namespace {

using namespace support;
using namespace eventkill;

/// A currency pack whose first-purchase offer takes the weekly VIP subscription, the product that the premium window
/// sells for its first period.
constexpr int kPackWithWeeklyVip = 100001;
std::string Bought() {
    const Player& player = *Player::player;
    return fmt::format("{} vip {} orders {} spent {}", Purse(), player.IsVip(), player.data->OrderTotal,
                       player.data->buyIapExpenditure);
}

/// With the offers recorded as bought, and the dearest purchase.
std::string BoughtAndRecorded() {
    std::string text = fmt::format("{} dearest {}", Bought(), Player::player->data->buyMaxPrice);
    for (const Ref<PlayerIapData>& row : Table<PlayerIapData>().WhereList()) {
        text += fmt::format(" {}x{}", row->iapId, row->buyCount);
    }
    return text;
}

// The first-purchase offer was left before the store answered; the same product bought later in the premium window
// is the subscription alone, however late its order arrives.
TEST_F(EventUnderKill, PremiumBoughtAfterAFirstPurchaseOfferWasLeft) {
    CheckEveryCommit({
        .earlier =
            [] {
                PastTheFirstMissions();
                Player::player->Write(&PlayerData::HadFreeVip, true);
                // The store's panel waits, and the run ends with it unanswered.
                standin::Prompt::Script(standin::Topic::Purchase, std::nullopt);
                UIController& windows = UIController::Instance();
                windows.PopupWin(FirstBuyPopWinArgs{PurchaseSystem::Instance().GetPurchaseItems(kPackWithWeeklyVip)});
                ASSERT_TRUE(support::RunUntil([&] { return windows.IsOpen(WinName::FirstBuyPopWin); }));
                const Ref<FirstBuyPopWin> offer = windows.ViewOf<FirstBuyPopWin>(WinName::FirstBuyPopWin);
                offer->SelectRight();
                offer->Buy();
                support::RunFrames(5);
                ASSERT_FALSE(Player::player->data->pendingPurchases.empty());
            },
        .prepare =
            [this] {
                PaysInTheStore();
                GameTest::Open(WinName::PremiumPopUI);
            },
        .make =
            [this] {
                Tap("PremiumPopUI/premium_obj/Content/buy");
                AwaitTheStore();
            },
        .read = Bought,
        .owed = Charged,
        .resume = AwaitDeliveries,
    });
}

// The week's pack, delivered late through the server, is counted as bought and raises the dearest purchase, from
// which the next week's offer is chosen.
TEST_F(EventUnderKill, AWeekPackAndWhatItsPurchaseRecords) {
    CheckEveryCommit({
        .earlier = PastTheFirstMissions,
        .prepare = OfferTheWeekPack,
        .make = BuyTheWeekPack,
        .read =
            [] {
                return fmt::format("{} pack {}", BoughtAndRecorded(),
                                   WeekRankListSystem::Instance().IsContainiapid(kWeekPack));
            },
        .owed = Charged,
        .resume = AwaitDeliveries,
    });
}

}  // namespace
}  // namespace game
