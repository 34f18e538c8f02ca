/*
 * Runs requests and subscriptions over one MQTT connection. New work is put into one of two tables
 * and starts a connection if there is none; the update each frame publishes what is due and
 * disconnects once both tables are empty. An incoming message is matched to its work by topic. A
 * failed, lost or closed connection ends in the same place, which empties the tables and answers
 * whatever was waiting with an error object.
 */
#include "game/net/mqtt/MqttRequestClient.h"

#include <random>

#include "engine/io/Http.h"
#include "engine/io/Mqtt.h"
#include "engine/io/Settings.h"
#include "game/app/GameHooks.h"
#include "game/core/GameDebug.h"
#include "game/sdk/Platform.h"

namespace game {
namespace {

constexpr float kConnectionDelay = 0.5f;
constexpr float kSettleSeconds = 0.2f;
constexpr char kError[] = R"({"Error": "1"})";

// Not from the game's random source: two runs with one seed must not take over each other's session.
std::string NewClientId() {
    std::random_device random;
    // Shifting a 32-bit draw right by 16 leaves at most four hex digits, which keeps the groups at
    // 8-4-4-4-12.
    return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:04x}{:08x}", random(), random() >> 16, random() >> 16,
                       random() >> 16, random() >> 16, random());
}

MqttOptions BrokerOptions() {
    const std::string address = Settings::GetString("broker.address");
    return {.host = address.empty() ? Platform::Instance().Server_Ip : address,
            .port = Settings::GetInt("broker.port"),
            .clientId = NewClientId(),
            .userName = Settings::GetString("broker.userName"),
            .password = Settings::GetString("broker.password"),
            .encrypted = Settings::GetBool("broker.encrypted"),
            .caFile = Settings::GetString("broker.caFile")};
}

}  // namespace

MqttRequestClient::MqttRequestClient() : client(New<MqttClient>()) {}

MqttRequestClient::~MqttRequestClient() = default;

void MqttRequestClient::Construct() {
    client->onConnected += {this, &MqttRequestClient::OnConnected};
    client->onConnectFailed += {this, &MqttRequestClient::OnConnectionFailed};
    client->onConnectionLost += {this, &MqttRequestClient::OnConnectionLost};
    client->onMessage += {this, &MqttRequestClient::DecodeMessage};
    GameHooks::OnGameUpdate += {this, &MqttRequestClient::Update};
}

// False during the settling time after the broker has accepted, so nothing is published until that
// is over.
bool MqttRequestClient::IsConnected() const { return client->IsConnected() && !mIsConnecting; }

void MqttRequestClient::Public(const std::string& topic, std::string payload, Completion<std::string> callback,
                               float retrySeconds) {
    // The running number gives each request a topic of its own, so replies cannot be mixed up: two
    // requests under "a" become "a/0" and "a/1". The entry must be stored before connecting,
    // because without a network `Connect` fails at once and the callback runs before this method
    // returns.
    mTopics.Set(fmt::format("{}/{}", topic, msgId++), {std::move(payload), std::move(callback), retrySeconds});
    if (!IsConnected()) Connect();
}

void MqttRequestClient::SubscribeTopics(const std::string& topic, const Subscriber& subscriber) {
    List<Subscriber>& subscribers = mSubTopics.GetOrAdd(topic);
    // Compares pointers, so two separately made subscribers with the same function both stay.
    if (!subscribers.Contains(subscriber)) subscribers.Add(subscriber);
    if (!IsConnected()) Connect();
}

void MqttRequestClient::Update() {
    if (!IsConnected()) return;
    PublicTopics();
    if (mTopics.IsEmpty() && mSubTopics.IsEmpty()) Disconnect();
}

void MqttRequestClient::PublicTopics() {
    for (auto& [topic, request] : mTopics) {
        // A new request has time 0 and goes out on the first connected update. With a `timeRetry`
        // of 10 it is published again about every ten seconds until its entry is gone.
        if (request.timeResend >= Time::UnscaledNow()) continue;
        request.timeResend = Time::UnscaledNow() + request.timeRetry;
        client->Publish(topic, request.Data);
    }
}

void MqttRequestClient::DecodeMessage(const std::string& topic, const std::string& text) {
    // The callback is copied and the entry removed before the call, so the callback may queue new
    // requests, and a repeated reply finds no entry to answer twice.
    const Completion<std::string> callback = mTopics.GetOr(topic).CB;
    mTopics.Remove(topic);
    callback(text);

    for (const Subscriber& subscriber : mSubTopics.GetOr(topic)) {
        if ((*subscriber)(text)) mSubTopics.GetOrAdd(topic).Remove(subscriber);
    }
    if (mSubTopics.GetOr(topic).IsEmpty()) mSubTopics.Remove(topic);
}

void MqttRequestClient::Connect() {
    if (HttpRequest::IsOffline()) return OnConnectionFailed("No Net");
    // The exchange sets the flag and tells whether it was set already, so calls during an attempt
    // do not start a second one.
    if (client->IsConnected() || std::exchange(mIsConnecting, true)) return;
    StartRoutine(DoConnect());
}

Routine MqttRequestClient::DoConnect() {
    co_await RealSeconds(kConnectionDelay);
    try {
        client->Connect(BrokerOptions());
    } catch (const Error& error) {
        // An error thrown while connecting takes the path of a refused connection; otherwise the
        // flag would stay set and block later attempts.
        OnConnectionFailed(error.what());
    }
}

void MqttRequestClient::OnConnected() {
    ConnectionSucceeded();
    // The flag outlives the connection's start by the settling time, which holds back `Update` and
    // its publishing.
    Delay::Seconds(kSettleSeconds, {this, [this] { mIsConnecting = false; }});
}

void MqttRequestClient::Disconnect() { StartRoutine(DoDisconnect()); }

Routine MqttRequestClient::DoDisconnect() {
    co_await EndOfFrame();
    client->Disconnect();
    // Work still in the tables gets an error, so that its callers do not wait for a reply that can
    // no longer come.
    EndPendingWork(kError, kError);
}

void MqttRequestClient::OnConnectionFailed(const std::string& reason) {
    GameDebug::Log("Connection failed. {}", reason);
    // Cleared before any callback runs, so that a callback with new work can begin another
    // attempt.
    mIsConnecting = false;
    ConnectionFailed();
    EndPendingWork(R"({"Error": "1", "result":{"msg":"1"}})", kError);
}

void MqttRequestClient::OnConnectionLost() {
    constexpr char kLost[] = R"({"Error": "1", "result":{}})";
    GameDebug::Log("CONNECTION LOST!");
    EndPendingWork(kLost, kLost);
}

// Both tables are emptied first, so that a callback may start new work.
void MqttRequestClient::EndPendingWork(const std::string& toRequests, const std::string& toSubscribers) {
    const auto requests = std::exchange(mTopics, {});
    const auto subscriptions = std::exchange(mSubTopics, {});
    for (const auto& [topic, request] : requests) request.CB(toRequests);
    for (const auto& [topic, subscribers] : subscriptions) {
        // The returned value is ignored, since the subscription has already been dropped.
        for (const Subscriber& subscriber : subscribers) (*subscriber)(toSubscribers);
    }
}

}  // namespace game
