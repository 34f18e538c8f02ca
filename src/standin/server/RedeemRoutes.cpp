// Redeem codes. The server alone knows the codes and what each grants. Each player may use a code once: a repeat
// from the same player gets the same reward again, so that a game that stopped before paying it can ask again, and
// the game itself refuses a code that its save has paid. Only the bearer token says who the player is: a request
// without a valid one is answered, but its use is written into nobody's record, whatever `playerId` it names.

#include "engine/io/Crypto.h"
#include "engine/io/Encoding.h"
#include "game/net/RedeemCode.h"
#include "standin/server/GameServer.h"

namespace standin {

using namespace engine;

namespace {

using Call = GameServer::Call;
using Refusal = GameServer::Refusal;

constexpr int kUnknown = 4002;
constexpr int kWrongPlayer = 4003;

/// Kinds of reward, as the game numbers them.
enum Property { Diamond = 1, Gold = 2, Vigor = 3, SkillPage = 7 };

struct Reward {
    Property property;
    int count;
};

struct Code {
    std::string_view text;
    std::initializer_list<Reward> rewards;
};

const Code kCodes[] = {
    {"WELCOME2025", {{Diamond, 50}, {Gold, 1000}}},
    {"STEADYAIM", {{SkillPage, 3}, {Vigor, 10}}},
    {"HARBOURFOG", {{Gold, 2500}}},
};

/// The player is the one whose token came with the request, and nobody (empty) without one; a signed-in request that
/// names another is refused.
std::string Redeemer(const Call& call) {
    const std::string claimed = call.Text("playerId");
    if (!call.playerId.empty() && !claimed.empty() && claimed != call.playerId) throw Refusal{kWrongPlayer};
    return call.playerId;
}

Json Redeem(GameServer& server, const Call& call) {
    const std::string typed = game::RedeemCode(call.Text("code"));
    const auto code = std::ranges::find_if(kCodes, [&](const Code& entry) { return entry.text == typed; });
    if (code == std::end(kCodes)) throw Refusal{kUnknown};

    if (const std::string player = Redeemer(call); !player.empty()) {
        Json& used = MemberOf(server.Section("redeemed"), player);
        if (!used.Has(typed)) used.Set(typed, DateTime::UtcNow().UnixSeconds());
    }

    Json rewards = Json::Array();
    for (const Reward& reward : code->rewards) {
        rewards.Add(
            Json::Object({{"id", 0}, {"count", reward.count}, {"property", static_cast<int>(reward.property)}}));
    }
    return Json::Object({{"reward", rewards}});
}

std::string NewDeviceId() { return Hex::Lower(Crypto::RandomBytes(8)); }

}  // namespace

void AddRedeemRoutes(GameServer& server) {
    // Without a code, the same address gives the account service a device id.
    server.RouteFlat(
        "activity/redeem",
        [&server](const Call& call) {
            if (call.Text("code").empty()) return Json::Object({{"uid", NewDeviceId()}});
            return Json::Object({{"data", Redeem(server, call)}});
        },
        GameServer::Access::Public);
}

}  // namespace standin
