#pragma once

#include "game/core/Singleton.h"

namespace game {

/// The client of the game server's PVP service.
class PVPServer : public Singleton<PVPServer> {
public:
    // TODO(net): the whole class.
    void ModifyNickName(const std::string& name) {}
    List<int> RoleList = {};
};

}  // namespace game
