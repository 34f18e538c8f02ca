#pragma once

#include <functional>

#include "game/net/NetWorkHttp.h"

/// The game server's conventions: a path below its address, the bearer token, thirty seconds, and an answer that is a
/// JSON object whose `code` reads "200" and whose `data` is the payload.
namespace game::ServerApi {

/// How long a request to the game server may take.
inline constexpr int kTimeoutSeconds = 30;

struct Failure {
    /// False when the request never got an answer.
    bool wasAnswered = false;
    /// The answer's code; empty when it has none.
    std::string code;
};

/// What to do with the outcome. Any of the three may be left out.
struct Handlers {
    /// Takes the payload. When it throws, as it does for a missing member, the answer counts as failed.
    std::function<void(const Json& data)> read;
    Completion<> success;
    Completion<Failure> failure;
};

/// The address of `path` below the game server's.
std::string UrlOf(std::string_view path);
void Get(std::string_view path, const HttpArgs& args, Handlers handlers);
void Post(std::string_view path, const HttpArgs& args, Handlers handlers);

/// The server account's id; empty before the first sign-in.
std::string PlayerId();
/// `playerId` and `clientId`, followed by `more`.
HttpArgs WithIds(const HttpArgs& more = {});
/// The id of the player's portrait, and the icon of anybody's. An unknown one is portrait 1.
int OwnHeadId();
std::string HeadIcon(int head);

}  // namespace game::ServerApi
