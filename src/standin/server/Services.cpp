/*
 * Puts the time, content and game services on one server and points the settings at it.
 * `IsServerNeeded` tells whether any address is unset and has to be asked before `OpenServices`,
 * which fills those in. An address that is already set is left alone, so single services can live
 * elsewhere.
 */
#include "standin/server/Services.h"

#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/io/Settings.h"
#include "standin/server/GameServer.h"

namespace standin {

using namespace engine;

namespace {

constexpr char kGamePath[] = "/game/";
constexpr char kTimePath[] = "/ServerTime/";
constexpr char kContentPath[] = "/content/";
constexpr char kUpdatePath[] = "/Service/Valdu2/";
/// The content version that this server announces as the latest.
constexpr char kContentVersion[] = "1.3.2";

struct Service {
    const char* setting;
    const char* path;
};

// Pairs each address setting with the path that is appended to the server's address to fill it.
constexpr Service kServices[] = {{"server.address", kGamePath},
                                 {"server.timeUrl", kTimePath},
                                 {"server.contentAddress", kContentPath},
                                 {"server.updateAddress", kUpdatePath}};

bool IsUnset(const Service& service) { return Settings::GetString(service.setting).empty(); }

Reply TellTime(const Request&) {
    const std::string now = DateTime::UtcNow().Format("yyyy-MM-ddTHH:mm:ss.fff");
    return Reply::Of(Json::Object({{"code", 200}, {"data", Json::Object({{"currentTime", now}})}}));
}

Reply TellVersion(const Request& request) {
    // The slash asks for a folder in between: "a/gameVersion.json" gets the version, a bare
    // "gameVersion.json" gets 404.
    return request.rest.ends_with("/gameVersion.json") ? Reply{.body = kContentVersion} : Reply::NotFound();
}

Server::Handler FilesOf(std::string folder) {
    return [folder = std::move(folder)](const Request& request) {
        const std::string file = folder + "/" + request.rest;
        // The path is checked before the disk is touched. The file is read anew for each request,
        // so a changed file is served without a restart.
        if (!Paths::StaysInside(request.rest) || !Files::Exists(file)) return Reply::NotFound();
        return Reply{.body = Files::Read(file), .contentType = "application/octet-stream"};
    };
}

}  // namespace

bool IsServerNeeded() { return std::ranges::any_of(kServices, IsUnset); }

void OpenServices(Server& server) {
    server.Route(kTimePath, TellTime);
    // Longer than `kContentPath`, so it wins for its own paths whichever is added first.
    server.Route(std::string(kContentPath) + "Version/", TellVersion);
    server.Route(kContentPath, FilesOf(Paths::Install("server")));
    GameServer::Open(server, kGamePath);

    for (const Service& service : kServices) {
        if (IsUnset(service)) Settings::Set(service.setting, server.Address() + service.path);
    }
}

}  // namespace standin
