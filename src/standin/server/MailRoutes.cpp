// The operator's mail: one gift, the same for everybody.

#include "standin/server/GameServer.h"

namespace standin {

using namespace engine;

namespace {

constexpr int kGiftMail = 1;
constexpr int kGiftDays = 30;

Json GiftMail(GameServer& server) {
    Json& state = server.Section("mail");
    if (!state.Has("sent")) state.Set("sent", DateTime::UtcNow().UnixSeconds());
    const DateTime sent = DateTime::FromUnixSeconds(state["sent"].AsInt64());
    return Json::Object({{"id", kGiftMail},
                         {"sender", "Quartermaster"},
                         {"title", "Supplies for the road"},
                         {"context", "Every archer needs a start. Put this towards your bow, and shoot straight."},
                         {"sendTime", sent.UnixSeconds()},
                         {"expireTime", sent.AddDays(kGiftDays).UnixSeconds()},
                         {"type", 0},
                         {"rewards", Json::Object({{"gem", 20}, {"gold", 300}})}});
}

}  // namespace

void AddMailRoutes(GameServer& server) {
    // Public, because the game asks at start-up, before anybody has signed in.
    server.Route(
        "ope/mail",
        [&server](const GameServer::Call&) { return Json::Object({{"mails", Json::Array({GiftMail(server)})}}); },
        GameServer::Access::Public);
}

}  // namespace standin
