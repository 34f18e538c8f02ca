#pragma once

#include "game/core/BattleStatic.h"

namespace game {

/// What is known of the cloud archive, whether it came from the game server or from Google's saved games.
struct GoogleCloudSave {
    /// The last archive seen.
    static inline RunStatic<std::string> result;
    /// While it is set, nothing is uploaded to the game server.
    static inline RunStatic<bool> resultFromGoogle{false};
    /// The archive differs from the save.
    static inline RunStatic<bool> IsTipCloudSave{false};

    /// Until the device has taken or declined an archive.
    static bool IsNewUser();
    static void SetUserOld();
    static bool IsDataExist();
    /// Replaces the save by `result`, or tells the player that it could not.
    static bool CloudData2Local();

    /// When the archive was uploaded; empty if it does not say. Throws on a bad archive.
    static std::string TickOf(const std::string& archive);
    /// Six lines for the player; empty for a bad archive.
    static std::string GetPlayerSomeDataFromJson(const std::string& archive);
};

}  // namespace game
