// Signing in, binding, the cloud archive and the player's tag. The stand-in asks no channel whether its token is
// genuine, so by design it takes any token that is not empty for a channel id that nobody has bound. The first token
// that a channel id is bound or signed in with is kept (as a digest), and from then on that id signs in with it alone:
// a made-up token never reaches an account whose channel was bound with another.

#include "engine/io/Crypto.h"
#include "engine/io/Encoding.h"
#include "standin/server/GameServer.h"

namespace standin {

using namespace engine;

namespace {

using Call = GameServer::Call;
using Access = GameServer::Access;

constexpr int kTokenDays = 30;
constexpr int kBadCredentials = 401;
constexpr int kBoundElsewhere = 3002;

std::string NewId() { return Hex::Lower(Crypto::RandomBytes(8)); }

/// The member that holds a user's id with that channel: "g", "a" or "f".
std::string ChannelKey(const Call& call) {
    const std::string type = call.Text("type");
    if ((type != "google" && type != "apple" && type != "facebook") || call.Text("token").empty())
        throw GameServer::Refusal{kBadCredentials};
    return type.substr(0, 1);
}

std::string TextOf(const Json& object, std::string_view member) {
    return object.Has(member) ? object[member].AsString() : "";
}

struct Accounts {
    GameServer& server;

    Json& User(const std::string& id) const { return MemberOf(server.Section("users"), id); }

    Json Bindings(const std::string& id) const {
        Json bindings = Json::Object();
        for (const char* channel : {"g", "a", "f"}) bindings.Set(channel, TextOf(User(id), channel));
        return bindings;
    }

    std::string OwnerOf(const std::string& channel, const std::string& channelId) const {
        return TextOf(server.Section("owners"), channel + channelId);
    }

    void Link(const Call& call, const std::string& id, const std::string& channel, const std::string& channelId) const {
        User(id).Set(channel, channelId);
        server.Section("owners").Set(channel + channelId, id);
        server.Section("channelTokens").Set(channel + channelId, DigestOf(call.Text("token")));
    }

    /// A channel id that was bound with another token is not this caller's.
    void CheckToken(const Call& call, const std::string& channel, const std::string& channelId) const {
        const std::string kept = TextOf(server.Section("channelTokens"), channel + channelId);
        if (!kept.empty() && kept != DigestOf(call.Text("token"))) throw GameServer::Refusal{kBadCredentials};
    }

    // The `uid` that the client sends proves nothing, so a visitor is always somebody new.
    Json SignIn(const Call& call) const {
        std::string id = NewId();
        if (call.Text("type") != "visitor") {
            const std::string channel = ChannelKey(call);
            if (const std::string owner = OwnerOf(channel, call.Text("sdkId")); !owner.empty()) {
                CheckToken(call, channel, call.Text("sdkId"));
                id = owner;
            }
            Link(call, id, channel, call.Text("sdkId"));
        }
        Json answer = Bindings(id);
        answer.Set("userId", id);
        answer.Set("token", server.IssueToken(id));
        answer.Set("expire", DateTime::UtcNow().AddDays(kTokenDays).UnixSeconds());
        return answer;
    }

    Json Bind(const Call& call) const {
        if (call.Text("type").empty()) return Json::Object({{"data", Bindings(call.playerId)}});
        const std::string channel = ChannelKey(call);
        const std::string owner = OwnerOf(channel, call.Text("uid"));
        if (!owner.empty() && owner != call.playerId) throw GameServer::Refusal{kBoundElsewhere};
        Link(call, call.playerId, channel, call.Text("uid"));
        return Json::Object({{"sdkId", call.Text("uid")}});
    }

    Json Delete(const Call& call) const {
        for (const std::string channel : {"g", "a", "f"}) {
            const std::string key = channel + TextOf(User(call.playerId), channel);
            server.Section("owners").Set(key, "");
            server.Section("channelTokens").Set(key, "");
        }
        return User(call.playerId) = Json::Object();
    }

    /// Stores the field if it is given, and answers with what is stored.
    Json Keep(const Call& call, const std::string& field) const {
        if (!call.Text(field).empty()) User(call.playerId).Set(field, call.Text(field));
        return Json::Object({{field, TextOf(User(call.playerId), field)}});
    }
};

}  // namespace

void AddAccountRoutes(GameServer& server) {
    const Accounts accounts{server};
    server.RouteFlat("user/login", [accounts](const Call& call) { return accounts.SignIn(call); }, Access::Public);
    server.RouteFlat("user/bind", [accounts](const Call& call) { return accounts.Bind(call); });
    server.Route("user/unbind", [accounts](const Call& call) { return accounts.Delete(call); });
    server.Route("user/archives", [accounts](const Call& call) { return accounts.Keep(call, "content"); });
    server.Route("user/tag", [accounts](const Call& call) { return accounts.Keep(call, "tag"); });
}

}  // namespace standin
