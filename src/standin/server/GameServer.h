#pragma once

#include <functional>
#include <string>

#include "standin/server/Server.h"

namespace standin {

/// The stand-in for the operator's game server: its saved state, its tokens and the envelope of its answers. Each
/// family of routes is added by a function of its own, listed in GameServer.cpp.
class GameServer {
public:
    /// A request from a signed-in player.
    struct Call {
        const Request& request;
        /// Whom the bearer token stands for; empty on a public route without one.
        std::string playerId;

        std::string Text(const std::string& field) const { return request.fields.GetOr(field); }
        int Number(const std::string& field) const { return engine::TryParseInt(Text(field)).value_or(0); }
    };
    /// Thrown by a route to answer with a code other than 200.
    struct Refusal {
        int code;
    };
    /// Returns the answer's `data`.
    using Handler = std::function<engine::Json(const Call&)>;
    enum class Access { SignedIn, Public };

    /// Called on the server's thread right after each write of its saved state, so that a test can stop the game
    /// there.
    static inline std::function<void()> afterWrite;

    /// The routes keep the game server alive.
    static void Open(Server& server, const std::string& basePath);

    /// `path` is below "api/v1/". Without a valid token a `SignedIn` route answers status 401.
    void Route(const std::string& path, Handler handler, Access access = Access::SignedIn);
    /// The same for an answer whose members stand beside `code`.
    void RouteFlat(const std::string& path, Handler handler, Access access = Access::SignedIn);
    /// A member of the saved state, made as an object if it is new. Changes are saved after each request.
    engine::Json& Section(std::string_view name);
    /// A new bearer token. Only its digest is saved.
    std::string IssueToken(const std::string& playerId);

private:
    GameServer(Server& server, std::string basePath);
    Reply Answer(const Request& request, const Handler& handler, Access access);

    Server& server_;
    std::string basePath_;
    std::string file_;
    engine::Json state_;
    std::string saved_;
    std::weak_ptr<GameServer> self_;
};

/// What the state keeps of a token in place of the token.
std::string DigestOf(std::string_view token);

/// The member of that name, made as an object if it is new.
engine::Json& MemberOf(engine::Json& object, std::string_view name);

void AddAccountRoutes(GameServer& server);
void AddSeasonRoutes(GameServer& server);
void AddRankListRoutes(GameServer& server);
void AddMailRoutes(GameServer& server);
void AddRedeemRoutes(GameServer& server);

}  // namespace standin
