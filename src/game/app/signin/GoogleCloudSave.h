#pragma once

#include "game/core/BattleStatic.h"
#include "game/ui/framework/WinName.h"

namespace game {

/// What is known of the cloud archive, whether it came from the game server or from Google's saved games.
struct GoogleCloudSave {
    /// The last archive seen.
    static inline RunStatic<std::string> result;
    /// While it is set, nothing is uploaded to the game server.
    static inline RunStatic<bool> resultFromGoogle{false};
    /// The archive differs from the save.
    static inline RunStatic<bool> IsTipCloudSave{false};

    /// Runs after an upload to Google's saved games, which no screen of this game starts.
    static inline Chain<> UploadData2CloudCallBack;

    /// Until the device has taken or declined an archive.
    static bool IsNewUser();
    static void SetUserOld();
    static bool IsDataExist();
    /// The hooks that screens call after a change of the save and after a sign-in; neither has work to do here.
    static void UploadData2Cloud(bool isAuto) {}
    static void CheckNeedPop(WinName window) {}
    /// Replaces the save by `result`, or tells the player that it could not.
    static bool CloudData2Local();

    /// When the archive was uploaded; empty if it does not say. Throws on a bad archive.
    static std::string TickOf(const std::string& archive);
    /// Six lines for the player; empty for a bad archive.
    static std::string GetPlayerSomeDataFromJson(const std::string& archive);
};

}  // namespace game
