#pragma once

#include <memory>
#include <string>

#include "engine/base/Callback.h"

namespace engine {

struct MqttOptions {
    /// Enough for any message of a game server; a larger one is a fault or an attack, and would only fill memory.
    static constexpr int64_t kMostMessageBytes = int64_t{4} << 20;

    std::string host;
    int port = 1883;
    std::string clientId;
    std::string userName;  ///< Empty for an anonymous session.
    std::string password;
    bool encrypted = false;  ///< TLS 1.2 or later, with the broker's certificate and name verified.
    std::string caFile;      ///< The authorities to trust in place of the system's.
    int keepAliveSeconds = 60;
    float timeoutSeconds = 30;
    /// A longer message ends the session, and is never raised.
    int64_t mostMessageBytes = kMostMessageBytes;
};

/// A clean MQTT 3.1 session with a broker. The network runs on a thread of its own; the events are raised on the main
/// thread at the start of a frame. A lost connection is not made again by itself.
class MqttClient : public Object {
public:
    enum class Quality { AtMostOnce, AtLeastOnce, ExactlyOnce };

    Chain<> onConnected;
    /// Carries the reason why an attempt failed.
    Chain<std::string> onConnectFailed;
    /// The network or the broker ended the session, or the broker sent a message over the bound. Disconnect does not
    /// raise it.
    Chain<> onConnectionLost;
    /// Carries the topic and the payload.
    Chain<std::string, std::string> onMessage;

    MqttClient();
    ~MqttClient() override;

    /// Starts an attempt, which ends any earlier session.
    void Connect(const MqttOptions& options);
    void Disconnect();
    bool IsConnecting() const { return session_ && !connected_; }
    bool IsConnected() const { return connected_; }

    /// Both return false when there is no connection or the topic is malformed.
    bool Publish(const std::string& topic, const std::string& payload, Quality quality = Quality::ExactlyOnce);
    bool Subscribe(const std::string& topicFilter, Quality quality = Quality::ExactlyOnce);

    /// Raises the events of every client. The frame loop calls it.
    static void PollAll();

private:
    class Session;
    void Poll();

    std::unique_ptr<Session> session_;
    bool connected_ = false;
};

}  // namespace engine
