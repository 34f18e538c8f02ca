#include "standin/server/GameServer.h"

#include <random>

#include "engine/base/Log.h"
#include "engine/io/Crypto.h"
#include "engine/io/Encoding.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"

namespace standin {

using namespace engine;

namespace {

constexpr std::string_view kBearer = "Bearer ";
constexpr int kPVPGate = 4;

/// Every feature is on, and every version may play.
Json TellFeature(const GameServer::Call& call) {
    return Json::Object(
        {{"open", true}, {"param", call.Number("feature") == kPVPGate ? R"({"low_ver":0,"limit":[]})" : "{}"}});
}

/// A damaged state would otherwise stop the game from starting, even offline; the server starts afresh instead, as a
/// real one restored from nothing would, and the old state is kept for whoever wants to mend it.
Json Load(const std::string& file) {
    if (!Files::Exists(file)) return Json::Object();
    Json state = Json::TryParse(Files::ReadText(file));
    if (state.IsObject()) return state;
    const std::string kept = Files::SetAside(file);
    Log::Warning("{} is not a JSON object. It was kept as {}, and the built-in server starts afresh.", file, kept);
    return Json::Object();
}

}  // namespace

std::string DigestOf(std::string_view token) { return Hex::Lower(Crypto::Digest(Crypto::Hash::Sha256, token)); }

Json& MemberOf(Json& object, std::string_view name) {
    return object.Has(name) ? *object.Find(name) : object.Set(name, Json::Object());
}

GameServer::GameServer(Server& server, std::string basePath)
    : server_(server), basePath_(std::move(basePath)), file_(Paths::Data("standin/server.json")) {
    state_ = Load(file_);
    saved_ = state_.Dump();
}

void GameServer::Open(Server& server, const std::string& basePath) {
    const std::shared_ptr<GameServer> game(new GameServer(server, basePath));
    game->self_ = game;
    game->Route("activity/config", TellFeature, Access::Public);
    AddAccountRoutes(*game);
    AddSeasonRoutes(*game);
    AddRankListRoutes(*game);
    AddMailRoutes(*game);
    AddRedeemRoutes(*game);
}

void GameServer::Route(const std::string& path, Handler handler, Access access) {
    RouteFlat(path, [handler](const Call& call) { return Json::Object({{"data", handler(call)}}); }, access);
}

void GameServer::RouteFlat(const std::string& path, Handler handler, Access access) {
    server_.Route(basePath_ + "api/v1/" + path, [self = self_.lock(), handler, access](const Request& request) {
        return self->Answer(request, handler, access);
    });
}

Json& GameServer::Section(std::string_view name) { return MemberOf(state_, name); }

std::string GameServer::IssueToken(const std::string& playerId) {
    std::random_device random;
    const std::string token = fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
    Section("tokens").Set(DigestOf(token), playerId);
    return token;
}

Reply GameServer::Answer(const Request& request, const Handler& handler, Access access) {
    const std::string header = request.headers.GetOr("authorization");
    const Json* tokens = state_.Find("tokens");
    const Json* player =
        tokens && header.starts_with(kBearer) ? tokens->Find(DigestOf(header.substr(kBearer.size()))) : nullptr;
    if (!player && access == Access::SignedIn) return {.status = 401, .body = "Unauthorized"};

    Json answer;
    try {
        answer = handler({request, player ? player->AsString() : ""});
        answer.Set("code", 200);
    } catch (const Refusal& refusal) {
        answer = Json::Object({{"code", refusal.code}, {"msg", "refused"}});
    }
    if (std::string state = state_.Dump(); state != saved_) {
        Files::Write(file_, state);
        saved_ = std::move(state);
        if (afterWrite) afterWrite();
    }
    return Reply::Of(answer);
}

}  // namespace standin
