/*
 * Connects MqttClient to a broker started for each test and checks the events it raises. Peer
 * turns connection changes and messages into lines of one list, and NextEvent runs frames until a
 * line is there and takes the oldest, so successive calls check the order as well as the content.
 * Where messages are exchanged, the client subscribes to the topics it publishes to and so hears
 * itself.
 */
#include <gmock/gmock.h>

#include "engine/io/Mqtt.h"
#include "support/Frames.h"
#include "support/Network.h"

namespace engine {
namespace {

using support::Broker;
using support::Certificate;
using support::RunUntilAnswered;
using testing::ElementsAre;

/// A client that writes down what happens to it.
struct Peer : Object {
    Ref<MqttClient> client = New<MqttClient>();
    List<std::string> events;

    explicit Peer(const MqttOptions& options) {
        client->onConnected += {this, [this] { events.Add("connected"); }};
        client->onConnectFailed += {this, [this](const std::string& reason) { events.Add("failed: " + reason); }};
        client->onConnectionLost += {this, [this] { events.Add("lost"); }};
        client->onMessage +=
            {this, [this](const std::string& topic, const std::string& text) { events.Add(topic + "=" + text); }};
        // Comes after the listeners are added, so that no event can be missed.
        client->Connect(options);
    }

    std::string NextEvent() {
        // A wait that runs out gives a text that matches no expected event, instead of taking from
        // an empty list.
        return RunUntilAnswered([this] { return !events.IsEmpty(); }) ? events.TakeAt(0) : "nothing";
    }
};

TEST(Mqtt, MessagesArriveInOrderUntilTheBrokerGoes) {
    Broker broker;
    const MqttOptions options{.host = "127.0.0.1", .port = broker.Port(), .clientId = std::string(36, 'a')};
    const Ref<Peer> peer = New<Peer>(options);
    // The connection is not up yet, as its event is awaited just below, so this message is refused
    // and must not turn up later.
    EXPECT_FALSE(peer->client->Publish("early", ""));
    ASSERT_EQ(peer->NextEvent(), "connected");

    peer->client->Subscribe("shop/#");
    peer->client->Publish("shop/1", "弓");
    peer->client->Publish("shop/2", "");
    EXPECT_EQ(peer->NextEvent(), "shop/1=弓");
    EXPECT_EQ(peer->NextEvent(), "shop/2=");

    peer->client->Connect(options);
    EXPECT_EQ(peer->NextEvent(), "connected") << "an orderly end is no loss";
    broker.Stop();
    EXPECT_EQ(peer->NextEvent(), "lost");
    EXPECT_FALSE(peer->client->IsConnected());
}

TEST(Mqtt, AMessageOverTheBoundEndsTheSessionAndIsNeverRaised) {
    Broker broker;
    const Ref<Peer> peer = New<Peer>(MqttOptions{.host = "127.0.0.1", .port = broker.Port(), .mostMessageBytes = 1024});
    ASSERT_EQ(peer->NextEvent(), "connected");
    peer->client->Subscribe("big/#");
    // 1024 bytes is exactly the bound and gets through; one byte more ends the session.
    peer->client->Publish("big/1", std::string(1024, 'x'));
    peer->client->Publish("big/2", std::string(1025, 'y'));
    EXPECT_EQ(peer->NextEvent(), "big/1=" + std::string(1024, 'x'));
    EXPECT_EQ(peer->NextEvent(), "lost");
    support::RunFrames(3);
    EXPECT_TRUE(peer->events.IsEmpty()) << peer->events.First();
    EXPECT_FALSE(peer->client->IsConnected());
}

TEST(Mqtt, ConnectsOnlyToAVerifiedBrokerWithTheRightPassword) {
    const Broker broker({.encrypted = true, .userName = "archer", .password = "secret"});
    const MqttOptions good{.host = "localhost",
                           .port = broker.Port(),
                           .userName = "archer",
                           .password = "secret",
                           .encrypted = true,
                           .caFile = Certificate::Localhost().file};
    // Shown to work first, so that each failure below comes from the one option spoiled in its
    // copy.
    EXPECT_EQ(New<Peer>(good)->NextEvent(), "connected");

    const std::pair<const char*, void (*)(MqttOptions&)> faults[] = {
        {"not authorised", [](MqttOptions& options) { options.password = "wrong"; }},
        {"certificate verify failed", [](MqttOptions& options) { options.caFile = ""; }},
        {"host name verification failed", [](MqttOptions& options) { options.host = "127.0.0.1"; }},
        {"refused", [](MqttOptions& options) { options.port = support::UnusedPort(); }},
    };
    for (const auto& [reason, spoil] : faults) {
        MqttOptions options = good;
        spoil(options);
        const Ref<Peer> peer = New<Peer>(options);
        EXPECT_THAT(peer->NextEvent(), testing::HasSubstr(reason));
    }
}

TEST(Mqtt, AListenerMayDisconnectAndDropTheClient) {
    const Broker broker;
    const Ref<Peer> peer = New<Peer>(MqttOptions{.host = "127.0.0.1", .port = broker.Port()});
    // The listener takes away the peer's reference while the client is still raising the event.
    // The exchange holds it in a temporary until Disconnect returns.
    peer->client->onConnected += {peer, [&] { std::exchange(peer->client, nullptr)->Disconnect(); }};
    ASSERT_TRUE(RunUntilAnswered([&] { return !peer->client; }));
    // Leaves frames enough for a lost event to show, which an orderly disconnect must not raise.
    support::RunFrames(3);
    EXPECT_THAT(peer->events, ElementsAre("connected"));
}

}  // namespace
}  // namespace engine
