#pragma once

#include "game/Prelude.h"

namespace game {

/// Uploads a cloud archive to the game server.
class SaveCloudNode {
public:
    /// Makes a restored archive the server's current one.
    static void UploadOnceStarted(const std::string& archive) {
        // TODO(app): run a tree of one such node on the text, at once (logging "设置resultFromGooglefalse") if
        // start-up is complete, else on GameHooks::OnGameInit
    }
};

}  // namespace game
