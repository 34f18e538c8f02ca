// Rewards that come from the server, cut short after each commit and started again.

#include "game/data/tables/PlayerShopTables.h"
#include "game/shop/RedeemManager.h"
#include "save/EventKill.h"
#include "standin/server/Server.h"
#include "support/Network.h"

namespace game {
namespace {

using namespace support;
using namespace eventkill;

/// The stand-in's own answer for the code, with a card that the content lacks.
constexpr char kAnswerWithAnUnknownCard[] =
    R"({"code":200,"data":{"reward":[{"id":0,"count":50,"property":1},{"id":999999,"count":1,"property":6},)"
    R"({"id":0,"count":1000,"property":2}]}})";

std::string PurseAndPaidCodes() {
    std::string text = Purse();
    for (const Ref<PlayerUsedCDKeyData>& row : Table<PlayerUsedCDKeyData>().WhereList()) {
        text += fmt::format(" {}{}", row->Key, row->pending ? " pending" : "");
    }
    return text;
}

TEST_F(EventUnderKill, ACodeWhoseAnswerNamesAnUnknownCard) {
    CheckEveryCommit({
        .prepare =
            [this] { host->Server().AddFault("activity/redeem", {.body = kAnswerWithAnUnknownCard, .times = 1}); },
        .make =
            [] {
                std::optional<Redemption> answer;
                RedeemManager::Instance().Redeem("WELCOME2025", [&](const Redemption& result) { answer = result; });
                ASSERT_TRUE(RunUntilAnswered([&] { return answer.has_value(); }));
                EXPECT_NE(answer->outcome, RedeemOutcome::Refused);
            },
        .read = PurseAndPaidCodes,
        .repeatable = true,
        // A code that was sent and not paid is asked for again at the start, of the stand-in's own answer.
        .resume =
            [] {
                ASSERT_TRUE(RunUntilAnswered([] {
                    return !Table<PlayerUsedCDKeyData>().Where(
                        [](const PlayerUsedCDKeyData& row) { return row.pending; });
                }));
                support::RunFrames(5);
            },
    });
}

}  // namespace
}  // namespace game
