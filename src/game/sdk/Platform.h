#pragma once

#include "game/core/AppVersion.h"
#include "game/core/Singleton.h"

namespace game {

/// What the game knows of its device and of the server that it talks to.
class Platform : public Singleton<Platform> {
public:
    static constexpr int ChannelID = 1;
    static constexpr int GameID = 101;

    /// Ends with a slash; requests add a path under "api/v1/".
    std::string Server_Address;
    /// The host of the mail broker.
    std::string Server_Ip;
    std::string Version{kAppVersion};
    /// Identifies the device until the profile is loaded, and the player from then on.
    std::string UserID;

    /// Reads the settings.
    void Init();
    void SetServerAddress(std::string address) { Server_Address = std::move(address); }
    bool IsProductionServer() const;

private:
    void Construct() override { Init(); }
};

}  // namespace game
