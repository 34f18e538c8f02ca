#pragma once

#include "game/core/AsyncLoadProcess.h"
#include "game/core/Singleton.h"

namespace game {

/// The file that remembers which content version last ran here.
namespace VersionConfig {

inline constexpr char assetName[] = "gameVersion.json";
std::string GetConfigSavePath();
/// Empty when the file is missing or cannot be read.
std::string ReadStoredVersion();

}  // namespace VersionConfig

/// Addresses on the content server.
namespace URLConfig {

std::string GetVersionServerURL();
std::string GetUpdateNoticeURL(std::string_view version);

}  // namespace URLConfig

/// Compares the content version with the last run's and with the server's, at start-up.
class VersionManager : public Singleton<VersionManager> {
public:
    /// This game was installed over an older one, whose version was `beforeVersion`.
    bool isOverride = false;
    std::string beforeVersion;
    std::string localVersion;
    /// As received; empty when the server did not answer.
    std::string serverVersion;
    /// JSON. Unless it is empty, the player must update before playing.
    std::string updateNotice;

    void Init(const Ref<AsyncLoadProcess>& process);
    bool IsNeedGameVersionUpdate() const;
    /// Number by number; "1.3" is less than "1.3.0". Throws on a text that is no version.
    static bool IsVersionLessThan(std::string_view version, std::string_view targetVersion);

private:
    Routine InitCor(Ref<AsyncLoadProcess> process);
    void CheckLocalVersion();
};

}  // namespace game
