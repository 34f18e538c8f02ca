#pragma once

#include "game/core/Singleton.h"

namespace game {

/// The client of the game server's PVP service.
class PVPServer : public Singleton<PVPServer> {
public:
    /// Maps that the server has closed, and the (shape, attribute) families of seals that it has released.
    List<std::string> limitMapList;
    List<std::pair<int, int>> SealList;

    // TODO(net): the whole class.
    void ModifyNickName(const std::string& name) {}
    List<int> RoleList = {};
};

}  // namespace game
