/*
 * Puts JSON on top of the shared MQTT client. Outgoing data is dumped to text and published under
 * the service's full topic, and what comes back is parsed before the caller sees it. The fields
 * that identify the game and user are added separately, by callers that want them.
 */
#include "game/net/mqtt/Service.h"

#include "game/core/GameDebug.h"
#include "game/net/mqtt/MqttRequestClient.h"
#include "game/sdk/Platform.h"

namespace game {
namespace {

constexpr float kDefaultRetrySeconds = 10;

}  // namespace

void Service::StartTopic(const std::string& topicName, const Json& data, Completion<Json> callback) const {
    const std::string topic = GetTopic(topicName);
    const auto parse = [=](const std::string& reply) {
        // The callback runs inside the try, so an `Error` that it throws is logged as well; when
        // parsing throws, the callback is not called.
        try {
            callback(Json::Parse(reply));
        } catch (const Error& error) {
            GameDebug::LogError("Convert Server topic[{}] Return Data[{}] Error: {}", topic, reply, error.what());
        }
    };
    // Retry times are looked up by the full topic, not by `topicName`; topics without an entry
    // retry after ten seconds.
    MqttRequestClient::Instance().Public(topic, data.IsNull() ? "" : data.Dump(), parse,
                                         TopicRetryTime.GetOr(topic, kDefaultRetrySeconds));
}

void Service::SubTopic(const std::string& topicName, std::function<bool(const Json&)> predicate) const {
    if (!predicate) return GameDebug::LogError("Service SubTopic but no Cb");
    const auto parse = [predicate](const std::string& message) { return predicate(Json::TryParse(message)); };
    // Each call makes a new pointer, so subscribing the same predicate twice gives two
    // subscriptions.
    MqttRequestClient::Instance().SubscribeTopics(
        GetTopic(topicName), std::make_shared<const std::function<bool(const std::string&)>>(parse));
}

Json Service::AddCommonParam(Json data) {
    data.Set("game", Platform::GameID);
    data.Set("channel", Platform::ChannelID);
    data.Set("version", Platform::Instance().Version);
    data.Set("user_id", Platform::Instance().UserID);
    return data;
}

}  // namespace game
