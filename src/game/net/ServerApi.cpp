/*
 * Wraps the HTTP client in the game server's conventions. A request goes out with two replies: one
 * parses the body, checks its code and lets the caller read the payload before success is
 * reported, the other covers requests that got no answer. The remaining functions supply what
 * callers put into requests or show from answers, namely account ids and portraits.
 */
#include "game/net/ServerApi.h"

#include "game/core/ConstKey.h"
#include "game/core/GameDebug.h"
#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"
#include "game/data/store/LocalFileMgr.h"
#include "game/data/tables/RoleTables.h"
#include "game/sdk/Platform.h"

namespace game::ServerApi {
namespace {

constexpr int kDefaultHead = 1;

NetWorkHttp::Reply OnAnswer(std::string_view path, const Handlers& handlers) {
    return [path = std::string(path), handlers](const std::string& body) {
        const Json answer = Json::TryParse(body);
        const std::string code = answer.Has("code") ? answer["code"].ToText() : "";
        try {
            // Thrown so that a wrong code and an error from `read` share one path. After a failed
            // `read`, `failure` therefore gets code "200".
            if (code != "200") throw Error("code " + code);
            if (handlers.read) handlers.read(answer.Has("data") ? answer["data"] : Json());
        } catch (const Error& error) {
            GameDebug::LogError("{} was refused: {}", path, error.what());
            return handlers.failure({true, code});
        }
        // Outside the try, so that an error thrown by `success` does not make `failure` run as
        // well.
        handlers.success();
    };
}

NetWorkHttp::Reply OnNoAnswer(const Handlers& handlers) {
    return [failure = handlers.failure](const std::string&) { failure({}); };
}

}  // namespace

std::string UrlOf(std::string_view path) { return Platform::Instance().Server_Address + std::string(path); }

void Get(std::string_view path, const HttpArgs& args, Handlers handlers) {
    NetWorkHttp::Get(NetWorkHttp::CombineGetUrl(UrlOf(path), args), OnAnswer(path, handlers), OnNoAnswer(handlers),
                     kTimeoutSeconds, NetWorkHttp::GetServerHeader());
}

void Post(std::string_view path, const HttpArgs& args, Handlers handlers) {
    NetWorkHttp::Post(UrlOf(path), args, OnAnswer(path, handlers), OnNoAnswer(handlers), kTimeoutSeconds,
                      NetWorkHttp::GetServerHeader());
}

std::string PlayerId() { return LocalFileMgr::GetString(ConstKey::PlayerServerUID); }

HttpArgs WithIds(const HttpArgs& more) {
    HttpArgs args{{"playerId", PlayerId()}, {"clientId", Player::player->data->UID}};
    for (const auto& [name, value] : more) args.Set(name, value);
    return args;
}

int OwnHeadId() {
    // The profile holds the portrait's icon and not its id, hence the search by icon.
    const auto portrait = Table<PortraitData>().Where(
        [](const PortraitData& row) { return row.icon == Player::player->data->HeadImage; });
    return portrait ? portrait->ID : kDefaultHead;
}

std::string HeadIcon(int head) {
    const Ref<PortraitData> portrait = Table<PortraitData>().WithID(head);
    // Portrait 1 must be in the table, as the fallback is dereferenced unchecked.
    return (portrait ? portrait : Table<PortraitData>().WithID(kDefaultHead))->icon;
}

}  // namespace game::ServerApi
