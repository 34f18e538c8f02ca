#pragma once

#include "engine/io/JavaBridge.h"
#include "game/Prelude.h"

namespace game {

/// The services that receive analytics: general, attribution, and our own.
ENUM(AnalyticsType, FireBase, Adjust, Tessmar);

/// Sends events and user properties. `eventData` is a JSON object or its text.
class AnalyticsBase : public Object {
public:
    Completion<std::string> PlayerTagCallBack;
    Completion<std::string> RemoteConfigCallBack;

    void InitAnalytics();

    void OnEvent(const std::string& eventId, AnalyticsType type);
    void OnEvent(const std::string& eventId, const Json& eventData, AnalyticsType type);
    void OnUserSetOnce(const Json& eventData, AnalyticsType type);
    void OnUserSet(const Json& eventData, AnalyticsType type);
    void OnUserAdd(const Json& eventData, AnalyticsType type);

    /// Asks for the campaign that brought the player.
    void OnPlayerTag(AnalyticsType type, Completion<std::string> callback);
    void GetRemoteConfig(AnalyticsType type, Completion<std::string> callback);

private:
    JavaObject jo;
};

}  // namespace game
