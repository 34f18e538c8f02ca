#pragma once

#include "standin/server/Server.h"

namespace standin {

/// Whether the settings leave the address of any server empty.
bool IsServerNeeded();

/// Puts the operator's services on the server, and gives their addresses to the settings that name none.
void OpenServices(Server& server);

}  // namespace standin
