/*
 * Checks what the client's GET queries, MQTT requests and framed socket messages look like on the
 * wire and how they end. The query test only compares strings. The MQTT tests use a broker with
 * TLS, then a plain TCP peer for which the test writes the packets by hand; a request ends in a
 * reply or in an error object. The socket test also plays the server, and cuts its byte stream in
 * the middle of a frame.
 */
#include <gmock/gmock.h>

#include "engine/io/Mqtt.h"
#include "engine/io/Settings.h"
#include "game/core/events/EventCenter.h"
#include "game/net/NetWorkHttp.h"
#include "game/net/mqtt/MqttRequestClient.h"
#include "game/net/mqtt/Service.h"
#include "game/net/socket/GameMemoryStream.h"
#include "game/net/socket/NetWorkSocket.h"
#include "support/Game.h"
#include "support/Network.h"

namespace game {
namespace {

using namespace std::string_literals;
using support::RunUntilAnswered;
using testing::ElementsAre;

TEST(NetWorkHttp, AQueryKeepsItsOrderAndCannotBeBrokenOutOf) {
    // The value's &, = and space are escaped, so it cannot start a parameter of its own. The keys
    // stay as given, z before a, and true is written as True.
    EXPECT_EQ(NetWorkHttp::CombineGetUrl("http://host/a", {{"z", "x&y=1 2"}, {"a", 3}, {"flag", true}}),
              "http://host/a?z=x%26y%3D1%202&a=3&flag=True");
}

class MqttRequests : public support::GameTest {
protected:
    const Service mail{"Mail"};
    List<std::string> replies;

    static void UseBroker(const std::string& address, int port) {
        Settings::Set("broker.address", address);
        Settings::Set("broker.port", port);
    }
    // Any reply with an Error member is noted as "error", so the tests do not depend on its other
    // contents.
    void Ask() {
        mail.StartTopic("List", Json::Object({{"n", 1}}),
                        [this](const Json& reply) { replies.Add(reply.Has("Error") ? "error" : reply.Dump()); });
    }
    bool WaitForReply() {
        return RunUntilAnswered([this] { return !replies.IsEmpty(); });
    }
};

TEST_F(MqttRequests, ARequestIsRepeatedOverTlsUntilTheBrokerGoes) {
    support::Broker broker({.encrypted = true});
    const std::string& authority = support::Certificate::Localhost().file;
    UseBroker("localhost", broker.Port());
    Settings::Set("broker.encrypted", true);

    Ask();
    ASSERT_TRUE(WaitForReply());
    // Taking the entry out leaves the list empty, which the later checks and WaitForReply rely on.
    EXPECT_EQ(replies.TakeAt(0), "error") << "nobody vouches for the broker yet";

    List<std::string> heard;
    // A second client that trusts the certificate from the start and sees what reaches the broker.
    // It subscribes before the next request so as to hear it.
    const Ref<MqttClient> listener = New<MqttClient>();
    listener->onMessage +=
        {listener, [&](const std::string& topic, const std::string& text) { heard.Add(topic + text); }};
    listener->Connect({.host = "localhost", .port = broker.Port(), .encrypted = true, .caFile = authority});
    ASSERT_TRUE(RunUntilAnswered([&] { return listener->IsConnected(); }));
    listener->Subscribe("Mail/#");

    Settings::Set("broker.caFile", authority);
    Ask();
    ASSERT_TRUE(RunUntilAnswered([&] { return heard.Count() >= 2; }));
    // The failed request used number 0, so this one has 1. Repeats keep the same number and body.
    EXPECT_THAT(heard, testing::Each(R"(Mail/List/1{"n":1})"));
    EXPECT_TRUE(replies.IsEmpty());

    broker.Stop();
    ASSERT_TRUE(WaitForReply());
    EXPECT_THAT(replies, ElementsAre("error"));
}

TEST_F(MqttRequests, AReplyOnItsTopicEndsTheRequestAndTheConnection) {
    support::TcpPeer server;
    // The second header byte holds the length of the rest, which is what gets returned. One byte
    // is enough for lengths up to 127.
    const auto takePacket = [&] { return server.Take(static_cast<unsigned char>(server.Take(2)[1])); };
    const auto publish = [&](const std::string& topic, const std::string& text) {
        // The topic's length takes two bytes, high byte first, so a topic here must stay below 256
        // bytes. For Mail/List/0 and its reply the body is 2 + 11 + 12 = 25 bytes.
        const std::string body = "\0"s + static_cast<char>(topic.size()) + topic + text;
        server.Send("\x30"s + static_cast<char>(body.size()) + body);
    };
    UseBroker("127.0.0.1", server.Port());

    Ask();
    takePacket();
    // Accepts the connection. The s suffix keeps the two zero bytes, at which a plain literal
    // would end.
    server.Send("\x20\x02\0\0"s);
    EXPECT_THAT(takePacket(), testing::HasSubstr("Mail/List/0"));
    // Number 7 belongs to no request made here, so this reply must leave the request 0 waiting.
    publish("Mail/List/7", R"({"for":"another"})");
    publish("Mail/List/0", R"({"Result":2})");

    ASSERT_TRUE(WaitForReply());
    EXPECT_TRUE(RunUntilAnswered([] { return !MqttRequestClient::Instance().IsConnected(); }));
    EXPECT_THAT(replies, ElementsAre(R"({"Result":2})"));
}

class Socket : public support::GameTest {};

TEST_F(Socket, SplitFramesArriveAndDamagedOnesAreDropped) {
    // The digits 1 to 9 are the customary check input for a CRC, so the result pins down the
    // variant in use.
    EXPECT_EQ(CalculateCrc16("123456789"), 0x374B);

    support::TcpPeer server;
    NetWorkSocket::Instance().Init("127.0.0.1", server.Port());
    NetWorkSocket::Instance().SendData("hello");
    const std::string sent = NetWorkSocket::MakeSendData("hello");
    EXPECT_EQ(server.Take(sent.size()), sent);

    // A frame from the server has the message's number after the length.
    const auto frameOf = [](const std::string& message) {
        const std::string body = NetWorkSocket::MakeSendData(message).substr(2);
        GameMemoryStream head;
        // The length counts the two bytes of the number and the body, but not itself.
        head.Write(static_cast<uint16_t>(body.size() + 2));
        head.Write(uint16_t{12});
        return head.bytes + body;
    };
    List<std::string> messages;
    Event<uint16_t, std::string>{"12"}.Register(
        {&NetWorkSocket::Instance(), [&](uint16_t, const std::string& text) { messages.Add(text); }});
    std::string damaged = frameOf("damaged");
    // Bytes 0 to 3 hold the length and the number, so byte 5 lies in the body. The reader can
    // still find where the next frame begins.
    damaged[5] ^= 1;
    const std::string compressed(500, 'x');
    const std::string stream = damaged + frameOf("short") + frameOf(compressed);

    // Holds back five bytes of the last frame. Only "short" can arrive yet, which also shows that
    // the damaged frame did not stop the stream.
    server.Send(stream.substr(0, stream.size() - 5));
    ASSERT_TRUE(RunUntilAnswered([&] { return messages.Count() == 1; }));
    server.Send(stream.substr(stream.size() - 5));
    ASSERT_TRUE(RunUntilAnswered([&] { return messages.Count() == 2; }));
    EXPECT_THAT(messages, ElementsAre("short", compressed));
}

}  // namespace
}  // namespace game
