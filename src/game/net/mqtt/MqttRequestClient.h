#pragma once

#include <functional>

#include "game/core/Singleton.h"

namespace engine {
class MqttClient;
}

namespace game {

/// Requests and replies over MQTT. A request is published under its topic and a running number, again and again until
/// the server answers on that same topic. The client connects when there is work and disconnects when none is left; it
/// never subscribes at the broker. The settings under "broker" say where and as whom.
class MqttRequestClient : public Singleton<MqttRequestClient> {
public:
    /// Gets each message, and returns true to end the subscription.
    using Subscriber = std::shared_ptr<const std::function<bool(const std::string&)>>;

    Chain<> ConnectionSucceeded;
    Chain<> ConnectionFailed;

    MqttRequestClient();
    ~MqttRequestClient() override;

    bool IsConnected() const;
    /// The callback gets the reply or, when the connection fails or ends, an object whose `Error` is "1".
    void Public(const std::string& topic, std::string payload, Completion<std::string> callback, float retrySeconds);
    /// Subscribing the same subscriber twice keeps one.
    void SubscribeTopics(const std::string& topic, const Subscriber& subscriber);
    void Connect();
    /// At the end of the frame.
    void Disconnect();

private:
    struct TopicInfo {
        std::string Data;
        Completion<std::string> CB;
        float timeRetry = 0;
        /// Unscaled time; 0 until the first publish.
        double timeResend = 0;
    };

    void Construct() override;
    void Update();
    void PublicTopics();
    void DecodeMessage(const std::string& topic, const std::string& text);
    Routine DoConnect();
    Routine DoDisconnect();
    void OnConnected();
    void OnConnectionFailed(const std::string& reason);
    void OnConnectionLost();
    void EndPendingWork(const std::string& toRequests, const std::string& toSubscribers);

    Ref<MqttClient> client;
    int msgId = 0;
    bool mIsConnecting = false;
    OrderedMap<std::string, TopicInfo> mTopics;
    OrderedMap<std::string, List<Subscriber>> mSubTopics;
};

}  // namespace game
