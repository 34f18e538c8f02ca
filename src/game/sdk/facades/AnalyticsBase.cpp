/*
 * Passes events and user properties to the Java analytics manager, with JSON flattened to text and
 * the receiving service given by name as the last argument. InitAnalytics must bind the bridge
 * before anything is sent.
 */
#include "game/sdk/facades/AnalyticsBase.h"

namespace game {

void AnalyticsBase::InitAnalytics() { jo.Bind("Brevolin.analytics.AnalyticsManager", "Instance"); }

void AnalyticsBase::OnEvent(const std::string& eventId, AnalyticsType type) {
    jo.Call("onEvent", {eventId, ToString(type)});
}

void AnalyticsBase::OnEvent(const std::string& eventId, const Json& eventData, AnalyticsType type) {
    jo.Call("onEvent", {eventId, eventData.ToText(), ToString(type)});
}

void AnalyticsBase::OnUserSetOnce(const Json& eventData, AnalyticsType type) {
    jo.Call("onUserSetOnce", {eventData.ToText(), ToString(type)});
}

void AnalyticsBase::OnUserSet(const Json& eventData, AnalyticsType type) {
    jo.Call("onUserSet", {eventData.ToText(), ToString(type)});
}

void AnalyticsBase::OnUserAdd(const Json& eventData, AnalyticsType type) {
    jo.Call("onUserAdd", {eventData.ToText(), ToString(type)});
}

// One slot serves all services, so a second request with a callback takes over the answer to the
// first. An empty callback leaves the slot alone and still sends the request.
void AnalyticsBase::OnPlayerTag(AnalyticsType type, Completion<std::string> callback) {
    if (callback) PlayerTagCallBack = std::move(callback);
    jo.Call("onPlayerTag", {ToString(type)});
}

void AnalyticsBase::GetRemoteConfig(AnalyticsType type, Completion<std::string> callback) {
    if (callback) RemoteConfigCallBack = std::move(callback);
    jo.Call("getRemoteConfig", {ToString(type)});
}

}  // namespace game
