#pragma once

#include <functional>

#include "game/Prelude.h"

namespace game {

/// A service of the game server that speaks JSON over MQTT, on topics that begin with its name.
class Service {
public:
    static constexpr std::string_view KEY_ERROR = "Error";
    static constexpr std::string_view KEY_Result = "Result";

    const std::string ServiceName;
    /// Seconds between repeats by full topic, for those that differ from ten.
    OrderedMap<std::string, float> TopicRetryTime;

    explicit Service(std::string name) : ServiceName(std::move(name)) {}

    std::string GetTopic(const std::string& topicName) const { return ServiceName + "/" + topicName; }
    /// Null data sends an empty payload. A reply that is damaged, or that the callback cannot read, is only logged.
    void StartTopic(const std::string& topicName, const Json& data, Completion<Json> callback) const;
    /// The predicate gets each message, and returns true to end the subscription.
    void SubTopic(const std::string& topicName, std::function<bool(const Json&)> predicate) const;
    /// Sets the fields that name the game, the channel, the version and the user.
    static Json AddCommonParam(Json data);
};

}  // namespace game
